/*
 * Runs the simulated radio on a pseudo-terminal. Start opens the terminal, makes the optional link
 * and starts a service thread that polls for characters and for opens of the port. Each character
 * passes through TakeCharacter, which settles echo, parsing and answer under the mutex, and then
 * Send, which writes without it, paced or at once. Memory, frames, state and faults are reached
 * under the same mutex, so other threads can use them while the line runs. Stop joins the thread
 * before it gives up the terminal and the link.
 */
#include "radio_sim.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fstream>
#include <iterator>
#include <utility>

namespace radiosim {

namespace {

// Poll period of the service thread: how soon Stop() is noticed.
constexpr int kPollMilliseconds = 20;
// How long a paced line is watched for the PC's next character after an answer.
constexpr std::chrono::nanoseconds kAnswerWatch = std::chrono::milliseconds(2);

// Filled by position, so the order must follow the fields of ReplyFaults.
ReplyFaults ReplyFaultsOf(const Faults& faults) {
    return {faults.wrongReplyOpcode, faults.wrongReplyChecksum, faults.cutReplyChecksum};
}

}  // namespace

// faults_ is the live set that SetFaults replaces. It reads options_, not the moved-from
// parameter, so options_ must be declared before it.
RadioSim::RadioSim(Options options) : options_(std::move(options)), faults_(options_.faults) {}

RadioSim::~RadioSim() {
    Stop();
}

// A failed step undoes the ones before it. Memory, recorded frames and current faults carry over
// from an earlier run; line speed, parser and counters start afresh.
bool RadioSim::Start() {
    // The thread stays joinable until Stop joins it, even if Run has returned by itself after a
    // poll error.
    if (thread_.joinable()) {
        return false;
    }
    if (options_.faults.vanishAfterOpens > 0 && options_.linkPath.empty()) {
        return false;
    }
    std::optional<Pty> pty = OpenPty();
    if (!pty) {
        return false;
    }
    pty_ = std::move(*pty);
    slavePath_ = pty_.slavePath;
    if (!options_.linkPath.empty() && !CreateLink()) {
        pty_ = {};
        return false;
    }
    // After the simulator's own open of the slave, so that only others' opens count.
    if (!openWatch_.Start(slavePath_)) {
        RemoveLink();
        pty_ = {};
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        radio_.PowerUp();
        parser_ = {};
        charactersSinceFaults_ = 0;
        framesSinceFaults_ = 0;
        opensSinceFaults_ = 0;
        opensSeen_ = 0;
    }
    // Needs no lock: the pacer belongs to the service thread, which starts only on the next line,
    // when everything it uses is ready.
    pacer_ = {};
    thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
    return true;
}

void RadioSim::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    thread_.request_stop();
    // The thread uses the watch, the link and the terminal, so they may be released only after the
    // join.
    thread_.join();
    openWatch_.Stop();
    RemoveLink();
    pty_ = {};
}

std::string RadioSim::PortPath() const {
    return options_.linkPath.empty() ? slavePath_ : options_.linkPath;
}

void RadioSim::LoadImage(std::span<const std::uint8_t> image) {
    const std::lock_guard lock(mutex_);
    // A longer image is cut to the image size; a shorter one leaves the remaining bytes as they
    // were.
    radio_.Write(kImageAddress, image.first(std::min(image.size(), kImageSize)));
}

bool RadioSim::LoadImageFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    const std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    // The size must match exactly, and the check comes before LoadImage, so a refused file leaves
    // memory untouched.
    if (file.bad() || image.size() != kImageSize) {
        return false;
    }
    LoadImage(image);
    return true;
}

bool RadioSim::SaveImageFile(const std::string& path) const {
    // Copies under the lock and writes the file without it, so a slow disk does not hold up the
    // radio.
    const std::vector<std::uint8_t> image = Memory(kImageAddress, kImageSize);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    // Closed before the test so that an error in the final flush is seen too. A failed open also
    // shows in fail().
    file.close();
    return !file.fail();
}

std::vector<std::uint8_t> RadioSim::Memory(std::uint16_t address, std::size_t count) const {
    const std::lock_guard lock(mutex_);
    return radio_.Read(address, count);
}

void RadioSim::SetMemory(std::uint16_t address, std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(mutex_);
    radio_.Write(address, bytes);
}

std::vector<ReceivedFrame> RadioSim::Frames() const {
    const std::lock_guard lock(mutex_);
    return frames_;
}

void RadioSim::ClearFrames() {
    const std::lock_guard lock(mutex_);
    frames_.clear();
}

int RadioSim::RadioBaud() const {
    const std::lock_guard lock(mutex_);
    return radio_.Baud();
}

RadioState RadioSim::State() const {
    const std::lock_guard lock(mutex_);
    return radio_.State();
}

int RadioSim::OpensSeen() const {
    const std::lock_guard lock(mutex_);
    return opensSeen_;
}

// The K of each counted fault is counted from this call. opensSeen_ is left alone, as it is the
// total since Start.
void RadioSim::SetFaults(const Faults& faults) {
    const std::lock_guard lock(mutex_);
    faults_ = faults;
    charactersSinceFaults_ = 0;
    framesSinceFaults_ = 0;
    opensSinceFaults_ = 0;
}

void RadioSim::Run(std::stop_token stop) {
    if (options_.pace) {
        LinePacer::UseExactTimers();
    }
    bool answered = false;
    while (!stop.stop_requested()) {
        if (answered) {
            // After input on a paced line the PC's next character is likely soon; watching without
            // sleep keeps its measured arrival time close to the real one.
            WatchLine(stop);
        }
        answered = false;
        std::array<pollfd, 2> fds{{{pty_.master.Get(), POLLIN, 0}, {openWatch_.Fd(), POLLIN, 0}}};
        const int ready = ::poll(fds.data(), fds.size(), kPollMilliseconds);
        if (ready < 0 && errno != EINTR) {
            return;
        }
        // A timeout or an interrupted poll only leads back to the test for a stop.
        if (ready <= 0) {
            continue;
        }
        // Opens first: the PC opens the port before it writes to it.
        if (fds[1].revents & POLLIN) {
            TakeOpens();
        }
        if (fds[0].revents & POLLIN) {
            TakeInput(stop);
            answered = options_.pace;
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // No busy loop while the line is down.
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        }
    }
}

// Spins for at most kAnswerWatch and returns early when a character waits or the ioctl fails;
// Run's poll then deals with either. Opens are still taken, with a zero timeout.
void RadioSim::WatchLine(std::stop_token stop) {
    const std::chrono::nanoseconds until = LinePacer::Now() + kAnswerWatch;
    while (!stop.stop_requested() && LinePacer::Now() < until) {
        pollfd opens{openWatch_.Fd(), POLLIN, 0};
        if (::poll(&opens, 1, 0) == 1) {
            TakeOpens();
        }
        // Unlike poll and read, FIONREAD does not wait for characters that are still being
        // passed through the pseudo-terminal, so it never puts the thread to sleep.
        int waiting = 0;
        if (::ioctl(pty_.master.Get(), FIONREAD, &waiting) != 0 || waiting > 0) {
            return;
        }
    }
}

void RadioSim::TakeOpens() {
    const int opens = openWatch_.TakeOpens();
    bool vanish = false;
    {
        const std::lock_guard lock(mutex_);
        opensSeen_ += opens;
        opensSinceFaults_ += opens;
        // At least, not equal, because one batch can hold several opens: with K = 2, one open
        // followed by a batch of two gives 3. Later opens repeat the removal, which does nothing
        // once the link is gone.
        vanish = faults_.vanishAfterOpens > 0 && opensSinceFaults_ >= faults_.vanishAfterOpens;
    }
    if (vanish) {
        RemoveLink();
    }
}

void RadioSim::TakeInput(std::stop_token stop) {
    char c = 0;
    // One character per read, so that each gets its own arrival time and the line settings in
    // force, which the PC may change between characters.
    while (!stop.stop_requested() && ::read(pty_.master.Get(), &c, 1) == 1) {
        const std::chrono::nanoseconds arrival = LinePacer::Now();
        const std::chrono::steady_clock::time_point arrivalTime = std::chrono::steady_clock::now();
        const LineFormat line = ReadLineFormat(pty_.master.Get());
        const Output output = TakeCharacter(c, line, arrivalTime);
        // Set only when an observer exists, so the call never meets an empty function. It runs
        // outside the mutex, which lets the observer use the locking accessors.
        if (output.event) {
            options_.observer(*output.event);
        }
        Send(output, line, arrival, stop);
    }
}

RadioSim::Output RadioSim::TakeCharacter(char c, const LineFormat& line,
                                         std::chrono::steady_clock::time_point arrival) {
    const std::lock_guard lock(mutex_);
    Output output;
    ++charactersSinceFaults_;
    if (!faults_.silentBox) {
        // The counter was raised just before, so K counts from 1. Flipping the lowest bit turns
        // 'A' (0x41) into '@' (0x40).
        output.echo = charactersSinceFaults_ == faults_.wrongEchoAt ? static_cast<char>(c ^ 1) : c;
    }
    const bool heard = !faults_.silentBox && line.baud == radio_.Baud();
    // A lead character starts a new frame, which takes its recorded speed and arrival time from
    // it.
    if (c == kPcLead) {
        frameBaud_ = line.baud;
        frameArrival_ = arrival;
        frameHeard_ = true;
    }
    // One character at the wrong speed makes the whole frame unheard, until the next lead sets the
    // flag again.
    frameHeard_ = frameHeard_ && heard;
    std::optional<std::vector<std::uint8_t>> frame = parser_.Feed(c);
    if (!frame) {
        return output;
    }
    const bool checksumOk = ChecksumMatches(*frame);
    const RadioState before = radio_.State();
    // RadioResponds must stay last: it counts the frame, and only frames heard with a good
    // checksum count towards silent-after.
    const bool acted = frameHeard_ && checksumOk && RadioResponds();
    if (acted) {
        output.reply = radio_.Answer(*frame, ReplyFaultsOf(faults_));
    }
    // Moves the frame away, so the checksum test and the answer have to come first. The event
    // copies the stored record instead.
    frames_.push_back({std::move(*frame), frameBaud_, frameHeard_, checksumOk, frameArrival_});
    if (options_.observer) {
        output.event = FrameEvent{frames_.back(), acted, before, radio_.State()};
    }
    return output;
}

// Call once per frame, as it counts. With silent-after 2, frames 1 and 2 are answered and the
// third is not. Frames met by radio-silent are not counted.
bool RadioSim::RadioResponds() {
    if (faults_.radioSilent) {
        return false;
    }
    ++framesSinceFaults_;
    return faults_.silentAfterFrames <= 0 || framesSinceFaults_ <= faults_.silentAfterFrames;
}

void RadioSim::Send(const Output& output, const LineFormat& line, std::chrono::nanoseconds arrival,
                    std::stop_token stop) {
    if (!options_.pace) {
        if (output.echo) {
            Write(std::string_view(&*output.echo, 1), stop);
        }
        Write(output.reply, stop);
        return;
    }
    const std::chrono::nanoseconds characterTime = CharacterTime(line);
    // Booked even without an echo, since the incoming character occupies the line anyway. At 1200
    // baud and 10 bits a character takes 8.33 ms, so on an idle line the echo is due 16.67 ms
    // after arrival: one time to receive, one to send.
    pacer_.Receive(characterTime, arrival);
    if (output.echo) {
        pacer_.Transmit(characterTime);
        Write(std::string_view(&*output.echo, 1), stop);
    }
    for (const char c : output.reply) {
        // Tested for each character, because a long paced reply would otherwise delay Stop until
        // its end.
        if (stop.stop_requested()) {
            return;
        }
        pacer_.Transmit(characterTime);
        Write(std::string_view(&c, 1), stop);
    }
}

// Repeats after partial writes until all is sent. A full terminal buffer is waited on in steps of
// the poll period until there is room or a stop is asked for; another error drops the rest.
void RadioSim::Write(std::string_view text, std::stop_token stop) {
    while (!text.empty()) {
        const ssize_t written = ::write(pty_.master.Get(), text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN || stop.stop_requested()) {
            return;
        }
        pollfd fd{pty_.master.Get(), POLLOUT, 0};
        ::poll(&fd, 1, kPollMilliseconds);
    }
}

bool RadioSim::CreateLink() const {
    // lstat looks at the link itself, so a stale link whose target is gone is found and replaced.
    // Anything other than a symlink is kept and makes Start fail.
    struct stat existing {};
    if (::lstat(options_.linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode) || ::unlink(options_.linkPath.c_str()) != 0) {
            return false;
        }
    }
    return ::symlink(slavePath_.c_str(), options_.linkPath.c_str()) == 0;
}

// Only a link that still points to this simulator's slave.
void RadioSim::RemoveLink() const {
    if (options_.linkPath.empty()) {
        return;
    }
    std::array<char, PATH_MAX> target{};
    // readlink adds no terminator, so the comparison uses the returned length; it is -1 when the
    // link is already gone.
    const ssize_t length = ::readlink(options_.linkPath.c_str(), target.data(), target.size() - 1);
    if (length > 0 &&
        std::string_view(target.data(), static_cast<std::size_t>(length)) == slavePath_) {
        ::unlink(options_.linkPath.c_str());
    }
}

}  // namespace radiosim
