// Line timing with pacing on and off.
#include <gtest/gtest.h>

#include <chrono>

#include "line.h"
#include "sim_fixture.h"

namespace radiosim_test {
namespace {

using std::chrono::duration;
using std::chrono::steady_clock;

// A character is one start bit, the data bits, a parity bit if PARENB is set, and one stop bit or
// two with CSTOPB. So CS7 with both flags gives 1 + 7 + 1 + 2 = 11, and plain CS5 gives 1 + 5 + 1
// = 7.
TEST(CharacterFormatTest, CountsStartDataParityAndStopBits) {
    struct Case {
        tcflag_t cflag;
        int bits;
    };
    const Case cases[] = {
        {CS8, 10}, {CS7 | PARENB, 10}, {CS7 | PARENB | CSTOPB, 11}, {CS8 | PARENB | CSTOPB, 12},
        {CS5, 7},  {CS6 | CSTOPB, 9},
    };
    for (const Case& c : cases) {
        termios attributes{};
        attributes.c_cflag = c.cflag;
        EXPECT_EQ(radiosim::BitsPerCharacter(attributes), c.bits) << std::hex << c.cflag;
    }
}

radiosim::Options Paced(bool pace) {
    radiosim::Options options;
    options.pace = pace;
    return options;
}

class PacedTest : public SimFixture {
protected:
    PacedTest() : SimFixture(Paced(true)) {}
};

// A read of no data at 1200 baud, 7E2: 13 characters received and echoed, then 13 sent.
TEST(PacingTest, PacedReplyTakesItsLineTime) {
    const std::string read = ReadCommand(0x2D80, 0);
    const std::string reply = ReadReply(0x2D80, {});
    constexpr double kLineSeconds = (2 * 13 + 13) * 11 / 1200.0;
    struct Case {
        bool pace;
        double minSeconds;
        double maxSeconds;
    };
    // The constant comes to 0.3575 s, so the unpaced run must end within about 0.09 s and the
    // paced one must take between 0.3575 s and about 0.64 s. The ranges do not overlap, so each
    // run also proves that the setting has an effect.
    const Case cases[] = {
        {false, 0.0, 0.25 * kLineSeconds},
        {true, kLineSeconds, 1.5 * kLineSeconds + 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pace);
        radiosim::RadioSim sim(Paced(c.pace));
        ASSERT_TRUE(sim.Start());
        PcPort port;
        ASSERT_TRUE(port.Open(sim.PortPath()));
        // Open leaves the line at 8 data bits without parity, 10 bits a character; the time above
        // is reckoned with 11.
        ASSERT_TRUE(port.SetLine(1200, CS7 | PARENB | CSTOPB));

        const auto start = steady_clock::now();
        // Transact returns as soon as the full length has arrived, so no quiet time is added to
        // the measurement.
        EXPECT_EQ(port.Transact(read, reply.size()), read + reply);
        const double seconds = duration<double>(steady_clock::now() - start).count();
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
    }
}

TEST_F(PacedTest, StopsPromptlyInTheMiddleOfAReply) {
    // About 1.1 s of line time at 1200 baud.
    ASSERT_TRUE(port_.Write(ReadCommand(0x2D80, 48)));
    // The echo has 13 characters, so 20 reach into the reply, which has 111. Most of it is still
    // to be sent when Stop is called, far more than the 0.2 s allowed below.
    ASSERT_FALSE(port_.Read(20).empty());
    const auto start = steady_clock::now();
    sim_.Stop();
    EXPECT_LT(duration<double>(steady_clock::now() - start).count(), 0.2);
}

}  // namespace
}  // namespace radiosim_test
