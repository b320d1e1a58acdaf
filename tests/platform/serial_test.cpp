/*
 * Exercises the serial port functions against a pseudo-terminal that stands in for the line. The
 * fixture opens the pair, gives the slave deliberately unsuitable settings and points COM1 at it
 * through an environment variable; a test then opens the port and plays the remote end through the
 * master. Characters need a moment to cross, so tests wait for the queue to fill before they check
 * counts. Line statistics and the wait hook are not tied to a port, so the fixture resets the
 * statistics and the tests that set a hook take it out again.
 */
#include "platform/serial.h"

#include "pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Sets (or, for nullptr, removes) an environment variable until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the variable changes, because the pointer
        // from getenv may not survive a later setenv.
        if (const char* const old = std::getenv(name)) {
            previous_ = old;
        }
        Set(value);
    }
    // An empty optional means the variable did not exist and is removed again; a variable that
    // existed with an empty value gets that empty value back.
    ~ScopedEnv() { Set(previous_ ? previous_->c_str() : nullptr); }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const char* value) const {
        if (value != nullptr) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> previous_;
};

TEST(SerialDevicePathTest, MapsComNamesToDevices) {
    // COMn maps to /dev/ttyS(n-1) for n from 1 to 4, so COM4 gives /dev/ttyS3. A non-empty
    // VESKAR_COMn replaces that path, an empty one counts as unset, and a variable for another
    // port has no effect. Names outside the range, in lower case or with extra characters give an
    // empty path even when a variable is set.
    const struct {
        const char* name;
        const char* variable;
        const char* value;
        const char* expected;
    } cases[] = {
        {"COM1", "VESKAR_COM1", nullptr, "/dev/ttyS0"},
        {"COM4", "VESKAR_COM4", nullptr, "/dev/ttyS3"},
        {"COM2", "VESKAR_COM2", "/dev/pts/9", "/dev/pts/9"},
        {"COM3", "VESKAR_COM3", "", "/dev/ttyS2"},
        {"COM3", "VESKAR_COM2", "/dev/pts/9", "/dev/ttyS2"},
        {"COM0", "VESKAR_COM0", "/dev/pts/9", ""},
        {"COM5", "VESKAR_COM5", "/dev/pts/9", ""},
        {"COM12", "VESKAR_COM1", "/dev/pts/9", ""},
        {"com1", "VESKAR_COM1", "/dev/pts/9", ""},
        {"COM1:", "VESKAR_COM1", nullptr, ""},
        {"COM", "VESKAR_COM1", nullptr, ""},
        {"LPT1", "VESKAR_COM1", nullptr, ""},
        {"", "VESKAR_COM1", nullptr, ""},
        {nullptr, "VESKAR_COM1", nullptr, ""},
    };
    for (const auto& c : cases) {
        const ScopedEnv env(c.variable, c.value);
        EXPECT_EQ(SerialDevicePath(c.name), c.expected)
            << (c.name ? c.name : "(null)") << " with " << c.variable << "="
            << (c.value ? c.value : "(unset)");
    }
}

// A pseudo-terminal whose slave is COM1. On Linux the master's termios calls act on the
// slave's settings, so the test reads the line's settings through the master.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        const testsupport::PseudoTerminal pty = testsupport::OpenPseudoTerminal();
        // Stored before the checks, so that TearDown closes the master even if a later check ends
        // SetUp.
        master_ = pty.master;
        slavePath_ = pty.slavePath;
        ASSERT_GE(master_, 0);
        ASSERT_FALSE(slavePath_.empty());
        // A cooked line (translation, echo, signals, flow control), which the port must undo.
        termios settings{};
        ASSERT_EQ(tcgetattr(master_, &settings), 0);
        settings.c_iflag |= ICRNL | IXON | IXOFF | ISTRIP;
        settings.c_oflag |= OPOST | ONLCR;
        settings.c_lflag |= ECHO | ICANON | ISIG | IEXTEN;
        ASSERT_EQ(tcsetattr(master_, TCSANOW, &settings), 0);
        // Built in place because ScopedEnv cannot be copied. It lasts until the fixture is
        // destroyed, which is after TearDown has closed the port.
        env_.emplace("VESKAR_COM1", slavePath_.c_str());
        ResetLineStatistics();
    }
    void TearDown() override {
        if (port_ >= 0) {
            CloseComm(port_);
        }
        if (master_ >= 0) {
            close(master_);
        }
    }

    // Keeps the id in port_, where the helpers find it and TearDown closes it. A failed open
    // leaves a negative id, which TearDown skips.
    int Open() {
        port_ = OpenComm("COM1", 4096, 4096);
        return port_;
    }

    // In canonical mode the terminal reports only finished lines as readable, so characters
    // without a line end would not be counted.
    void MakeLineRaw() const {
        termios settings = LineSettings();
        cfmakeraw(&settings);
        ASSERT_EQ(tcsetattr(master_, TCSANOW, &settings), 0);
    }

    termios LineSettings() const {
        termios settings{};
        // A fatal assertion can only be used in a function returning void, so a failure here is
        // recorded and the zeroed settings are returned.
        EXPECT_EQ(tcgetattr(master_, &settings), 0);
        return settings;
    }

    void WriteToLine(std::string_view bytes) const {
        // A partial write counts as a failure, since the tests rely on exact character counts.
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the port sent, up to count bytes within the time limit.
    std::string ReadFromLine(std::size_t count, std::chrono::milliseconds limit = 2s) const {
        std::string received;
        const auto deadline = Clock::now() + limit;
        while (received.size() < count && Clock::now() < deadline) {
            pollfd entry{master_, POLLIN, 0};
            // Polling in steps of 50 ms lets the loop notice the deadline on a silent line; it can
            // overrun the limit by about one step.
            if (poll(&entry, 1, 50) == 1) {
                char chunk[4096];
                // The read is capped at what is still missing, so the result does not exceed
                // count.
                const ssize_t got =
                    read(master_, chunk, std::min(sizeof chunk, count - received.size()));
                if (got > 0) {
                    received.append(chunk, static_cast<std::size_t>(got));
                }
            }
        }
        return received;
    }

    // Gives the pseudo-terminal time to pass characters written into the master on.
    static bool WaitForQueue(int fd, int count) {
        const auto deadline = Clock::now() + 2s;
        int waiting = 0;
        // Reads the number of waiting characters without consuming them. If the query fails, the
        // loop ends at once and the last count decides the result.
        while (ioctl(fd, FIONREAD, &waiting) == 0 && waiting < count && Clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        return waiting >= count;
    }
    // Does the same through the port's own count. The final query decides, so characters that
    // arrive just at the deadline still count.
    bool WaitForPortQueue(int count) const {
        const auto deadline = Clock::now() + 2s;
        while (ReceiveQueueCount(port_) < count && Clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        return ReceiveQueueCount(port_) >= count;
    }

    int master_ = -1;
    int port_ = -1;
    std::string slavePath_;
    std::optional<ScopedEnv> env_;
};

TEST_F(SerialPortTest, OpenFailsNegativeForUnknownNamesAndUnusableDevices) {
    EXPECT_LT(OpenComm("COM9", 1024, 1024), 0);
    EXPECT_LT(OpenComm(nullptr, 1024, 1024), 0);
    // The first path cannot be opened at all; /dev/null can be opened but is not a terminal.
    for (const char* device : {"/nonexistent/ttyS9", "/dev/null"}) {
        const ScopedEnv env("VESKAR_COM2", device);
        EXPECT_LT(OpenComm("COM2", 1024, 1024), 0) << device;
    }
}

TEST_F(SerialPortTest, OpenSetsRawModeAndReportsTheLineFormat) {
    ASSERT_GE(Open(), 0);

    const termios line = LineSettings();
    EXPECT_EQ(line.c_lflag & (ECHO | ICANON | ISIG), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    // CLOCAL makes the line ignore modem control signals and CREAD enables the receiver.
    EXPECT_EQ(line.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(CommBitsPerChar(port_), 10) << "eight bits, no parity, one stop bit";
    EXPECT_EQ(CommBaud(port_), 38400) << "a pseudo-terminal starts at 38400 baud";
}

TEST_F(SerialPortTest, SettingsTextIsApplied) {
    ASSERT_GE(Open(), 0);
    // Bits per character are one start bit, the data bits, a parity bit unless the letter is n,
    // and the stop bits: "O,8,3" gives 1 + 8 + 1 + 2 = 12 and "n,5,1" gives 1 + 5 + 0 + 1 = 7.
    // Mark parity shows as odd and space parity as not odd. The last case shows that spaces are
    // accepted and that the port id, not the COM number in the text, selects the port.
    const struct {
        const char* text;
        speed_t speed;
        bool twoStopBits;
        bool oddParity;
        int baud;
        int bitsPerChar;
    } cases[] = {
        {"COM1:9600,e,7,1", B9600, false, false, 9600, 10},
        {"COM1:1200,n,8,2", B1200, true, false, 1200, 11},
        {"COM1:19200,O,8,3", B19200, true, true, 19200, 12},  // field 3 runs two stop bits
        {"COM1:115200,n,5,1", B115200, false, false, 115200, 7},
        {"COM1:110,s,6,2", B110, true, false, 110, 10},
        {"COM2: 300 , m , 7 , 1", B300, false, true, 300, 10},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(SetCommSettings(port_, c.text), 0) << c.text;
        const termios line = LineSettings();
        EXPECT_EQ(cfgetospeed(&line), c.speed) << c.text;
        EXPECT_EQ((line.c_cflag & CSTOPB) != 0, c.twoStopBits) << c.text;
        EXPECT_EQ((line.c_cflag & PARODD) != 0, c.oddParity) << c.text;
        // Pseudo-terminals report CS8 without PARENB whatever was set; the port keeps the
        // format it was given.
        EXPECT_EQ(CommBaud(port_), c.baud) << c.text;
        EXPECT_EQ(CommBitsPerChar(port_), c.bitsPerChar) << c.text;
    }
}

TEST_F(SerialPortTest, RejectedSettingsLeaveTheLineAsItWas) {
    ASSERT_GE(Open(), 0);
    // A known starting point that differs from the default speed, so that a partly applied text
    // would show.
    ASSERT_EQ(SetCommSettings(port_, "COM1:4800,e,7,1"), 0);

    // Each text breaks one rule: an unsupported speed, an unknown parity letter, data or stop bits
    // out of range, a missing or extra field, or a bad prefix. "96OO" contains letters instead of
    // zeros.
    for (const char* text : {"COM1:9601,n,8,1", "COM1:14400,n,8,1", "COM1:9600,x,8,1",
                             "COM1:9600,n,9,1", "COM1:9600,n,4,1", "COM1:9600,n,8,0",
                             "COM1:9600,n,8,4", "COM1:9600,n,8", "COM1:9600,n,8,1,1", "9600,n,8,1",
                             "COM1:,n,8,1", "COM1:96OO,n,8,1", "COMx:9600,n,8,1", ""}) {
        EXPECT_LT(SetCommSettings(port_, text), 0) << text;
        const termios line = LineSettings();
        EXPECT_EQ(cfgetospeed(&line), B4800) << text;
        EXPECT_EQ(line.c_cflag & CSTOPB, 0u) << text;
        EXPECT_EQ(CommBaud(port_), 4800) << text;
        EXPECT_EQ(CommBitsPerChar(port_), 10) << text;
    }
    EXPECT_LT(SetCommSettings(port_, nullptr), 0);
}

TEST_F(SerialPortTest, WrittenCharactersArriveUnchanged) {
    ASSERT_GE(Open(), 0);
    // The explicit length keeps the zero byte and what follows; without it the string would end
    // after three characters.
    const std::string sent("A\n\r\x00\xff\x11\x13", 7);
    for (const char c : sent) {
        ASSERT_EQ(WriteCommChar(port_, static_cast<std::uint8_t>(c)), 1);
    }

    // Asking for one character more than was sent exposes an inserted one, such as a carriage
    // return before the newline. When all is well the call therefore runs for its full 300 ms.
    EXPECT_EQ(ReadFromLine(sent.size() + 1, 300ms), sent) << "no output translation";
    EXPECT_EQ(GetLineStatistics().charactersWritten, sent.size());
}

TEST_F(SerialPortTest, CharactersFromTheLineAreCountedAndRead) {
    ASSERT_GE(Open(), 0);
    // Carriage return, interrupt, flow-control and eighth-bit characters all pass as data.
    const std::string sent("\r\x03\x11\x13\x85\n\x7f", 7);
    WriteToLine(sent);

    ASSERT_TRUE(WaitForPortQueue(static_cast<int>(sent.size())));
    EXPECT_EQ(ReceiveQueueCount(port_), static_cast<int>(sent.size()));
    std::string received;
    std::uint8_t c = 0;
    // Reading stops at the first result other than 1; an empty queue gives 0 and does not block.
    while (ReadCommChar(port_, &c) == 1) {
        received += static_cast<char>(c);
    }
    EXPECT_EQ(received, sent);
    EXPECT_EQ(ReceiveQueueCount(port_), 0);
    EXPECT_EQ(ReadCommChar(port_, &c), 0) << "nothing waiting";
    EXPECT_EQ(GetLineStatistics().charactersRead, sent.size());
}

TEST_F(SerialPortTest, CharactersWaitingBeforeOpenAreDiscarded) {
    MakeLineRaw();  // so that the waiting characters can be counted
    // A second descriptor on the slave lets the test see the queued characters without reading
    // them. O_NOCTTY keeps the terminal from becoming the controlling terminal of the test
    // process.
    const int watcher = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(watcher, 0);
    WriteToLine("stale");
    EXPECT_TRUE(WaitForQueue(watcher, 5)) << "the characters were waiting";

    ASSERT_GE(Open(), 0);
    EXPECT_EQ(ReceiveQueueCount(port_), 0);

    // A character sent after the open must be the first one read, which shows that only the older
    // ones were dropped.
    WriteToLine("F");
    ASSERT_TRUE(WaitForPortQueue(1));
    std::uint8_t c = 0;
    EXPECT_EQ(ReadCommChar(port_, &c), 1);
    EXPECT_EQ(c, 'F');
    close(watcher);
}

TEST_F(SerialPortTest, WaitTimesOutAfterTheRequestedTime) {
    ASSERT_GE(Open(), 0);

    const auto start = Clock::now();
    EXPECT_EQ(WaitCommInput(port_, 0.2), 0);
    const std::chrono::duration<double> waited = Clock::now() - start;
    // The lower bound leaves 10 ms for timer rounding, and the upper one leaves room for a busy
    // machine.
    EXPECT_GE(waited.count(), 0.19);
    EXPECT_LT(waited.count(), 1.5);

    // Zero and negative times report a timeout, not an error.
    EXPECT_EQ(WaitCommInput(port_, 0.0), 0);
    EXPECT_EQ(WaitCommInput(port_, -1.0), 0);
}

TEST_F(SerialPortTest, WaitReturnsAtOnceWhenDataWaits) {
    ASSERT_GE(Open(), 0);
    WriteToLine("x");
    ASSERT_TRUE(WaitForPortQueue(1));

    const auto start = Clock::now();
    // The limit is far above the bound checked next, so a wait that ignored the queued character
    // would be noticed.
    EXPECT_EQ(WaitCommInput(port_, 10.0), 1);
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(ReceiveQueueCount(port_), 1) << "waiting does not consume";
}

TEST_F(SerialPortTest, WaitWakesWhenDataArrives) {
    ASSERT_GE(Open(), 0);
    // The thread joins when it leaves the test body, before TearDown closes the master it writes
    // to.
    std::jthread sender([this] {
        std::this_thread::sleep_for(100ms);
        WriteToLine("y");
    });

    const auto start = Clock::now();
    EXPECT_EQ(WaitCommInput(port_, 10.0), 1);
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST_F(SerialPortTest, WritesWaitForRoomWhenTheLineIsBusy) {
    ASSERT_GE(Open(), 0);
    // Far more than a pseudo-terminal buffers, read only after a delay.
    constexpr std::size_t kCount = 200000;
    // Declared before the thread that fills it, so it outlives that thread even when an assertion
    // leaves the test early.
    std::string received;
    std::jthread reader([&] {
        std::this_thread::sleep_for(200ms);
        received = ReadFromLine(kCount, 10s);
    });

    for (std::size_t i = 0; i < kCount; ++i) {
        // A period of 251 does not divide the usual buffer sizes, so a lost block shifts the
        // pattern: dropping 4096 characters moves it by 4096 % 251 = 80.
        ASSERT_EQ(WriteCommChar(port_, static_cast<std::uint8_t>(i % 251)), 1) << i;
    }
    // The received text belongs to the reader thread until the join and may only be examined after
    // it.
    reader.join();

    ASSERT_EQ(received.size(), kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(static_cast<std::uint8_t>(received[i]), i % 251) << i;
    }
}

// The wait hook: served while a wait runs, at least every slice, also while characters keep
// arriving faster than a slice; never when nothing waits; gone once removed.
TEST_F(SerialPortTest, TheWaitHookIsServedWhilePortsWait) {
    ASSERT_GE(Open(), 0);
    std::vector<Clock::time_point> services;
    SetCommWaitHook([&] { services.push_back(Clock::now()); });

    const auto start = Clock::now();
    EXPECT_EQ(WaitCommInput(port_, 0.3), 0);
    ASSERT_GE(services.size(), 5u) << "a 300 ms wait serves the hook in slices";
    // The first gap runs from the start of the wait to the first service, so a late first call
    // counts too.
    auto longest = services.front() - start;
    for (std::size_t i = 1; i < services.size(); ++i) {
        longest = std::max(longest, services[i] - services[i - 1]);
    }
    EXPECT_LT(longest, kCommWaitSlice + 30ms);

    // Characters every 5 ms, each taken as it comes: the hook still runs every slice.
    services.clear();
    std::jthread sender([this] {
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(5ms);
            WriteToLine("z");
        }
    });
    // Each wait lasts only about 5 ms, so a hook that ran only after a full slice within one wait
    // would not be served here.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(WaitCommInput(port_, 2.0), 1);
        std::uint8_t c = 0;
        ASSERT_EQ(ReadCommChar(port_, &c), 1);
    }
    sender.join();
    EXPECT_GE(services.size(), 4u) << "about 200 ms of arriving characters";

    // A character already waiting needs no service.
    services.clear();
    SetCommWaitHook([&] { services.push_back(Clock::now()); });
    WriteToLine("x");
    ASSERT_TRUE(WaitForPortQueue(1));
    EXPECT_EQ(WaitCommInput(port_, 1.0), 1);
    EXPECT_TRUE(services.empty());

    // Installing an empty hook hands back the previous one, which must be the one set above.
    EXPECT_TRUE(SetCommWaitHook({}));
    // The "x" is still queued, so even a wait of zero length succeeds. Once it is read, the next
    // wait has to run its full time without calling the removed hook.
    EXPECT_EQ(WaitCommInput(port_, 0.0), 1);
    std::uint8_t c = 0;
    ASSERT_EQ(ReadCommChar(port_, &c), 1);
    EXPECT_EQ(WaitCommInput(port_, 0.1), 0);
    EXPECT_TRUE(services.empty());
}

// Waiting for a known number of characters: at once when they are queued, once the last has
// come while they arrive, and after about their line time when some never come; the wait hook
// is served meanwhile.
TEST_F(SerialPortTest, WaitingForACountOfCharacters) {
    ASSERT_GE(Open(), 0);
    MakeLineRaw();
    ASSERT_EQ(SetCommSettings(port_, "COM1:1200,e,7,1"), 0);  // 10 bits: 8.3 ms a character
    int services = 0;
    SetCommWaitHook([&services] { ++services; });

    WriteToLine("abc");
    ASSERT_TRUE(WaitForPortQueue(3));
    EXPECT_EQ(WaitCommInputCount(port_, 3), 1);

    // 30 more, one every 5 ms: all of them are queued when it returns.
    std::jthread sender([this] {
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(5ms);
            WriteToLine("d");
        }
    });
    // The count covers the whole queue, including the three characters not yet read: 3 + 30 = 33.
    EXPECT_EQ(WaitCommInputCount(port_, 33), 1);
    EXPECT_GE(ReceiveQueueCount(port_), 33);
    sender.join();
    EXPECT_GE(services, 3) << "about 150 ms of waiting";

    // Ten more wanted, none coming: about their line time (83 ms) and the slack, not longer.
    const auto start = Clock::now();
    // With 33 characters still queued, 10 are missing, and 10 characters of 10 bits at 1200 baud
    // take 83 ms.
    EXPECT_EQ(WaitCommInputCount(port_, 43), 0);
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 80ms);
    EXPECT_LT(waited, 1s);

    // The hook refers to a local counter, so it has to go before the test ends.
    SetCommWaitHook({});
    EXPECT_LT(WaitCommInputCount(99, 1), 0) << "an unknown port";
}

TEST_F(SerialPortTest, StatisticsAddBitsPerBaudAtTheCurrentSettings) {
    ASSERT_GE(Open(), 0);
    ASSERT_EQ(SetCommSettings(port_, "COM1:1200,e,7,1"), 0);  // 10 bits
    // The string view leaves out the terminator that a loop over the literal itself would also
    // send.
    for (const char c : std::string_view("abc")) {
        ASSERT_EQ(WriteCommChar(port_, static_cast<std::uint8_t>(c)), 1);
    }
    ASSERT_EQ(SetCommSettings(port_, "COM1:9600,o,8,2"), 0);  // 12 bits
    WriteToLine("de");
    ASSERT_TRUE(WaitForPortQueue(2));
    std::uint8_t c = 0;
    ASSERT_EQ(ReadCommChar(port_, &c), 1);
    ASSERT_EQ(ReadCommChar(port_, &c), 1);

    const LineStatistics statistics = GetLineStatistics();
    EXPECT_EQ(statistics.charactersWritten, 3u);
    EXPECT_EQ(statistics.charactersRead, 2u);
    // Each character is charged at the settings in force when it passed: 3 * 10 / 1200 = 0.025 s
    // written and 2 * 12 / 9600 = 0.0025 s read, together 0.0275 s.
    EXPECT_NEAR(statistics.lineSeconds, 3 * 10 / 1200.0 + 2 * 12 / 9600.0, 1e-12);

    ResetLineStatistics();
    EXPECT_EQ(GetLineStatistics().charactersWritten, 0u);
    EXPECT_EQ(GetLineStatistics().lineSeconds, 0.0);
}

TEST_F(SerialPortTest, ClosedAndUnknownPortsFail) {
    ASSERT_GE(Open(), 0);
    const int closed = port_;
    ASSERT_EQ(CloseComm(closed), 0);
    // Keeps TearDown from closing the same port a second time.
    port_ = -1;

    for (const int id : {closed, -1, 8, 1000}) {
        std::uint8_t c = 0;
        EXPECT_LT(CloseComm(id), 0) << id;
        EXPECT_LT(SetCommSettings(id, "COM1:9600,n,8,1"), 0) << id;
        EXPECT_LT(WriteCommChar(id, 'a'), 0) << id;
        EXPECT_LT(ReadCommChar(id, &c), 0) << id;
        EXPECT_LT(ReceiveQueueCount(id), 0) << id;
        EXPECT_LT(WaitCommInput(id, 0.0), 0) << id;
        // The two queries for the format answer 0 for a bad id, where the other calls answer with
        // a negative number.
        EXPECT_EQ(CommBaud(id), 0) << id;
        EXPECT_EQ(CommBitsPerChar(id), 0) << id;
    }
    // The refused writes above must not be counted.
    EXPECT_EQ(GetLineStatistics().charactersWritten, 0u);
}

}  // namespace
}  // namespace platform
