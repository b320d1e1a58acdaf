// A stand-in radio with its interface box, answering the serial link from a pseudo-terminal.
//
// The PC side opens PortPath() (the symlink when one is asked for, else the slave device) and
// sets its line speed there; the simulator reads that speed from the master for every
// character. The interface box echoes every character at any speed; the radio hears only
// characters at its own speed: 1200 baud after Start() and after a reset, 9600 after an
// acknowledged speed switch (data byte 0x19 or 0x1B). A frame with a bad checksum is recorded
// and otherwise ignored: no answer, no effect.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frame_codec.h"
#include "line.h"
#include "line_pacer.h"
#include "open_watch.h"
#include "radio.h"

namespace radiosim {

inline constexpr std::uint16_t kImageAddress = 0x2D80;
inline constexpr std::size_t kImageSize = 640;

// The counts k below run from Start() or from the latest SetFaults(), whichever is later.
struct Faults {
    bool silentBox = false;           // no echo; the radio hears nothing
    int wrongEchoAt = 0;              // k > 0: the k-th character received is echoed with its
                                      // lowest bit inverted (the radio hears it unchanged)
    bool radioSilent = false;         // echo only; the radio neither answers nor acts
    bool wrongReplyOpcode = false;    // read replies carry 0x35 instead of 0x38
    bool wrongReplyChecksum = false;  // read replies carry a wrong checksum
    bool cutReplyChecksum = false;    // read replies end before their two checksum characters
    int silentAfterFrames = 0;        // k > 0: the radio answers and acts on the first k frames
                                      // it hears with a good checksum, then behaves as
                                      // radioSilent
    int vanishAfterOpens = 0;         // k > 0: the symlink is removed after the k-th open of
                                      // the slave by others; needs Options::linkPath
};

struct ReceivedFrame {
    std::vector<std::uint8_t> bytes;  // decoded, after the lead, checksum included
    int lineBaud = 0;                 // PC line speed when the lead arrived
    bool heard = false;               // every character passed the box at the radio's speed
    bool checksumOk = false;
    // When the frame's lead (its first character) was taken from the pty: the clock is read
    // right after the read, so pauses between the PC's frames show as sent.
    std::chrono::steady_clock::time_point arrival;

    std::uint8_t Opcode() const { return FrameView{bytes}.Opcode(); }
    std::uint16_t Address() const { return FrameView{bytes}.Address(); }
    // The count byte: n + 1 for a read of n bytes or a data frame of n bytes.
    std::uint8_t Count() const { return FrameView{bytes}.Count(); }
    // The data bytes of a data frame; empty for a command frame.
    std::vector<std::uint8_t> Data() const {
        const std::span<const std::uint8_t> data = FrameView{bytes}.Data();
        return {data.begin(), data.end()};
    }
};

// A frame as recorded, with what the radio made of it.
struct FrameEvent {
    ReceivedFrame frame;
    bool acted = false;  // heard with a good checksum and answered (no silencing fault)
    RadioState before;   // the radio's state before and after the frame
    RadioState after;
};

struct Options {
    Faults faults;
    bool pace = false;     // delay characters as on a real line (see LinePacer)
    std::string linkPath;  // symlink to the slave to create; empty: none
    // Called for every frame recorded, acted on or not: on the service thread, outside the
    // simulator's lock, before the frame's last echo and its answer are sent, so a PC that has
    // the answer finds the call made. It may use the accessors but not Start() or Stop().
    std::function<void(const FrameEvent&)> observer;
};

class RadioSim {
public:
    explicit RadioSim(Options options = {});
    ~RadioSim();
    RadioSim(const RadioSim&) = delete;
    RadioSim& operator=(const RadioSim&) = delete;

    // Creates the pty (and the symlink) and starts the service thread; the radio powers up at
    // 1200 baud. False on failure, when already running, or for vanishAfterOpens without a
    // link path. An existing symlink at the link path is replaced; any other file is not.
    bool Start();
    // Stops the thread, closes the pty and removes the symlink. Memory and frames are kept.
    void Stop();

    const std::string& SlavePath() const { return slavePath_; }
    std::string PortPath() const;

    // The image occupies kImageSize bytes at kImageAddress; LoadImage copies at most that many.
    void LoadImage(std::span<const std::uint8_t> image);
    bool LoadImageFile(const std::string& path);  // false unless exactly kImageSize bytes
    bool SaveImageFile(const std::string& path) const;

    std::vector<std::uint8_t> Memory(std::uint16_t address, std::size_t count) const;
    void SetMemory(std::uint16_t address, std::span<const std::uint8_t> bytes);

    std::vector<ReceivedFrame> Frames() const;
    void ClearFrames();

    int RadioBaud() const;
    RadioState State() const;  // keyed, stopped, stops and resets seen
    int OpensSeen() const;     // opens of the slave by others since Start()

    // vanishAfterOpens has no effect without a link path.
    void SetFaults(const Faults& faults);

private:
    // What goes back to the PC for one character taken from it.
    struct Output {
        std::optional<char> echo;
        std::string reply;
        std::optional<FrameEvent> event;  // for the observer, when a frame ends
    };

    void Run(std::stop_token stop);
    // After an answer on a paced line: waits without sleeping, for at most kAnswerWatch, until
    // the PC's next character is there, taking opens meanwhile. A wake-up from poll would
    // hold the character back by the scheduler's latency, which a real interface box has not.
    void WatchLine(std::stop_token stop);
    void TakeInput(std::stop_token stop);
    void TakeOpens();
    Output TakeCharacter(char c, const LineFormat& line,
                         std::chrono::steady_clock::time_point arrival);
    bool RadioResponds();
    // Echo and reply of a character that arrived at the arrival time (LinePacer::Now()).
    void Send(const Output& output, const LineFormat& line, std::chrono::nanoseconds arrival,
              std::stop_token stop);
    void Write(std::string_view text, std::stop_token stop);
    bool CreateLink() const;
    void RemoveLink() const;

    const Options options_;
    std::string slavePath_;
    Pty pty_;
    OpenWatch openWatch_;
    LinePacer pacer_;  // service thread only
    std::jthread thread_;

    mutable std::mutex mutex_;  // guards everything below
    Radio radio_;
    FrameParser parser_;
    Faults faults_;
    std::vector<ReceivedFrame> frames_;
    int frameBaud_ = 0;
    std::chrono::steady_clock::time_point frameArrival_;
    bool frameHeard_ = false;
    int charactersSinceFaults_ = 0;
    int framesSinceFaults_ = 0;
    int opensSinceFaults_ = 0;
    int opensSeen_ = 0;
};

}  // namespace radiosim
