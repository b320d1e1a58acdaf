// radiosim: the simulated radio and interface box as a program.
#include <signal.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "blank_board.h"
#include "frame_codec.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "service_memory.h"

namespace {

// The --help text, written to stdout as it stands. Option names, defaults and limits are repeated
// here as plain text, so a change in ParseCommandLine, ApplyFault or ParseBlankBoard needs the
// matching edit here.
constexpr const char* kUsage = R"(Usage: radiosim [OPTION]...
Simulates a radio and its radio interface box on a pseudo-terminal. Prints the port path
(PATH of --link, else the slave device) on stdout and runs until SIGTERM or SIGINT.

  --image FILE      load the 640-byte image at 0x2D80 (default: memory all zero)
  --sample KIND     load a sample codeplug of KIND (mobile, portable or repeater) at
                    0x2D80 in place of an --image
  --save FILE       on SIGTERM or SIGINT, write the 640 bytes at 0x2D80 to FILE
                    (may be the --image file)
  --link PATH       create the symlink PATH to the slave device; removed on exit
  --service         set up the working memory of a radio in service: the pointer at
                    0xFF9E, its pointer table, the test buffers, the warp registers
                    and flag and the remote-control byte
  --blank KIND[:INDEX]
                    give the radio the identity block of a blank board of KIND
                    (mobile, portable or repeater) with the factory model INDEX
                    (0 to 255; default 3 for a mobile or repeater, 12 for a
                    portable), after any --image
  --pace            delay characters as on a real line (character time = bits per
                    character / baud of the line as the PC set it)
  --fault NAME[=K]  switch on a fault; may be repeated:
      silent-box            the interface box echoes nothing, the radio hears nothing
      wrong-echo=K          the K-th character received is echoed wrong
      radio-silent          characters are echoed, the radio never answers
      wrong-reply-opcode    read replies carry 0x35 instead of 0x38
      wrong-reply-checksum  read replies carry wrong checksum characters
      cut-reply-checksum    read replies end before their checksum characters
      silent-after=K        the radio answers the first K frames it hears, then nothing
      vanish-after=K        the --link symlink is removed after the K-th open of the port
  --log             print on stderr every frame received (with what the radio made of
                    it) and every keying, de-keying, stop and restart of the radio
  --help            show this text

The radio listens at 1200 baud after power-up and after a reset, at 9600 baud after a
speed switch. Characters at another line speed are echoed but not heard. Frames with a
bad checksum are not answered.
)";

// Accepts a decimal number from 1 to the largest int that fills the whole text. "3" gives 3, while
// "", "0", "-2", "+3" and "3x" give nothing. Zero is refused because RadioSim takes a count of
// zero as a fault that is off.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers empty text, text without a leading number and overflow; the end check
    // covers characters left over after the number.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Sets one fault from NAME or NAME=K and leaves the others as they are, so repeated --fault
// options add up. On false nothing in faults has changed.
bool ApplyFault(std::string_view text, radiosim::Faults& faults) {
    const std::size_t equals = text.find('=');
    // Without an equals sign this is npos, and substr(0, npos) then yields the whole text as the
    // name.
    const std::string_view name = text.substr(0, equals);
    const std::optional<int> count =
        equals == std::string_view::npos ? std::nullopt : ParseCount(text.substr(equals + 1));
    // Kept apart from count, which is empty both for a missing and for a malformed number:
    // "silent-box=x" must be refused, not taken as plain "silent-box".
    const bool hasArgument = equals != std::string_view::npos;

    // Each row ties a name to a member of Faults through a member pointer, so a new on/off fault
    // needs only a row here, beside its help text.
    struct Flag {
        std::string_view name;
        bool radiosim::Faults::*member;
    };
    constexpr Flag kFlags[] = {
        {"silent-box", &radiosim::Faults::silentBox},
        {"radio-silent", &radiosim::Faults::radioSilent},
        {"wrong-reply-opcode", &radiosim::Faults::wrongReplyOpcode},
        {"wrong-reply-checksum", &radiosim::Faults::wrongReplyChecksum},
        {"cut-reply-checksum", &radiosim::Faults::cutReplyChecksum},
    };
    struct Counted {
        std::string_view name;
        int radiosim::Faults::*member;
    };
    constexpr Counted kCounted[] = {
        {"wrong-echo", &radiosim::Faults::wrongEchoAt},
        {"silent-after", &radiosim::Faults::silentAfterFrames},
        {"vanish-after", &radiosim::Faults::vanishAfterOpens},
    };
    for (const Flag& flag : kFlags) {
        if (name == flag.name && !hasArgument) {
            faults.*flag.member = true;
            return true;
        }
    }
    for (const Counted& counted : kCounted) {
        // A counted fault needs a valid number: "wrong-echo" and "wrong-echo=0" both fall through
        // to the false at the end.
        if (name == counted.name && count) {
            faults.*counted.member = *count;
            return true;
        }
    }
    return false;
}

// Exact, case-sensitive names, shared by --sample and --blank.
std::optional<radiosim::BoardKind> ParseBoardKind(std::string_view text) {
    if (text == "mobile") {
        return radiosim::BoardKind::Mobile;
    }
    if (text == "portable") {
        return radiosim::BoardKind::Portable;
    }
    if (text == "repeater") {
        return radiosim::BoardKind::Repeater;
    }
    return std::nullopt;
}

// The index is already settled here: either the one given or the default for the kind.
struct BlankBoard {
    radiosim::BoardKind kind;
    std::uint8_t factoryModelIndex;
};

// KIND or KIND:INDEX.
std::optional<BlankBoard> ParseBlankBoard(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::optional<radiosim::BoardKind> kind = ParseBoardKind(text.substr(0, colon));
    if (!kind) {
        return std::nullopt;
    }
    // Only a text without a colon gets the default index. "mobile:" has a colon but no digits and
    // is refused below.
    if (colon == std::string_view::npos) {
        return BlankBoard{*kind, radiosim::DefaultFactoryModelIndex(*kind)};
    }
    const std::string_view digits = text.substr(colon + 1);
    // Parsed in a type wider than a byte so that the range check precedes the cast, which would
    // turn 256 into 0. "mobile:12" gives 12; "mobile:256" and "mobile:-1" are refused.
    unsigned index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        index > 0xFF) {
        return std::nullopt;
    }
    return BlankBoard{*kind, static_cast<std::uint8_t>(index)};
}

// What the arguments ask for. The options member goes to RadioSim; main itself acts on the rest.
// An empty path or optional means the option was not given.
struct CommandLine {
    radiosim::Options options;
    std::string imagePath;
    std::optional<radiosim::BoardKind> sample;
    std::string savePath;
    bool service = false;
    std::optional<BlankBoard> blankBoard;
    bool log = false;
};

// Empty on a usage error (reported on stderr); exits for --help.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but stands last matches none of the branches that test this
        // and ends in the bad-argument message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--pace") {
            line.options.pace = true;
        } else if (arg == "--image" && hasValue) {
            line.imagePath = argv[++i];
        } else if (arg == "--sample" && hasValue) {
            // The increment happens here, so argv[i] in the message below is the value, not the
            // option name. The --blank and --fault branches rely on the same order.
            line.sample = ParseBoardKind(argv[++i]);
            if (!line.sample) {
                std::fprintf(stderr, "radiosim: unknown radio kind '%s'\n", argv[i]);
                return std::nullopt;
            }
        } else if (arg == "--save" && hasValue) {
            line.savePath = argv[++i];
        } else if (arg == "--link" && hasValue) {
            line.options.linkPath = argv[++i];
        } else if (arg == "--log") {
            line.log = true;
        } else if (arg == "--service") {
            line.service = true;
        } else if (arg == "--blank" && hasValue) {
            line.blankBoard = ParseBlankBoard(argv[++i]);
            if (!line.blankBoard) {
                std::fprintf(stderr, "radiosim: bad blank board '%s'\n", argv[i]);
                return std::nullopt;
            }
        } else if (arg == "--fault" && hasValue) {
            if (!ApplyFault(argv[++i], line.options.faults)) {
                std::fprintf(stderr, "radiosim: unknown fault '%s'\n", argv[i]);
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "radiosim: bad argument '%s' (see --help)\n", argv[i]);
            return std::nullopt;
        }
    }
    // Checked after the loop because --link may follow --fault. RadioSim::Start refuses the same
    // combination, but main could then print only its general message.
    if (line.options.faults.vanishAfterOpens > 0 && line.options.linkPath.empty()) {
        std::fputs("radiosim: vanish-after needs --link\n", stderr);
        return std::nullopt;
    }
    return line;
}

// One line for a frame: opcode, address and count bytes, the data of a data frame, and why the
// radio did not act on it.
std::string DescribeFrame(const radiosim::FrameEvent& event) {
    const radiosim::ReceivedFrame& frame = event.frame;
    // Reused for each formatted piece. The longest is the 40-character opening, so 64 leaves room,
    // and snprintf would cut a longer piece rather than overrun.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "radiosim: frame %02X address %04X count %02X",
                  unsigned{frame.Opcode()}, unsigned{frame.Address()}, unsigned{frame.Count()});
    std::string line = text.data();
    if (!radiosim::IsCommandOpcode(frame.Opcode())) {
        line += " data";
        for (const std::uint8_t byte : frame.Data()) {
            std::snprintf(text.data(), text.size(), " %02X", unsigned{byte});
            line += text.data();
        }
    }
    // The order of the tests matters, as only the first reason is printed. A frame that was heard
    // with a good checksum but not acted on can only have been stopped by the radio-silent or
    // silent-after fault, hence the last text.
    if (!frame.heard) {
        std::snprintf(text.data(), text.size(), " (not heard: line at %d baud)", frame.lineBaud);
        line += text.data();
    } else if (!frame.checksumOk) {
        line += " (bad checksum)";
    } else if (!event.acted) {
        line += " (radio silent)";
    }
    return line + "\n";
}

// Observer for --log. RadioSim calls it on the service thread, without its lock and before the
// echo and reply of the frame's last character are sent, so slow output here holds up the answer.
void LogFrame(const radiosim::FrameEvent& event) {
    struct Change {
        bool radiosim::RadioState::*member;
        const char* on;
        const char* off;
    };
    // State flags whose changes are reported, with the text for each direction.
    constexpr Change kChanges[] = {
        {&radiosim::RadioState::keyed, "radiosim: transmitter keyed\n",
         "radiosim: transmitter de-keyed\n"},
        {&radiosim::RadioState::stopped, "radiosim: radio stopped\n", "radiosim: radio running\n"},
    };
    std::string text = DescribeFrame(event);
    for (const Change& change : kChanges) {
        const bool after = event.after.*change.member;
        // Compares the state around the frame, so a second stop command in a row adds no line,
        // while a reset of a keyed and stopped radio adds two: de-keyed and running.
        if (event.before.*change.member != after) {
            text += after ? change.on : change.off;
        }
    }
    // In one call, so that the lines of a frame stay together.
    std::fputs(text.c_str(), stderr);
}

}  // namespace

// Fills the memory, starts the simulator, waits for a signal, then stops and saves. Exit status is
// 2 for a usage error, 1 when loading, starting or saving fails, else 0.
int main(int argc, char** argv) {
    const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
    if (!line) {
        return 2;
    }
    // A copy, because line is const and its options could not be moved into the simulator.
    radiosim::Options options = line->options;
    if (line->log) {
        options.observer = LogFrame;
    }
    radiosim::RadioSim sim(std::move(options));
    if (!line->imagePath.empty() && !sim.LoadImageFile(line->imagePath)) {
        std::fprintf(stderr, "radiosim: cannot load a 640-byte image from '%s'\n",
                     line->imagePath.c_str());
        return 1;
    }
    // The memory steps run in a fixed order whatever the order of the arguments: image, sample,
    // service memory, blank board. Where two write the same address, the later one wins.
    if (line->sample) {
        // Indexed by the numeric value of BoardKind, so the entries must stand in the order of its
        // enumerators.
        constexpr fixtures::RadioKind kKinds[] = {fixtures::RadioKind::Mobile,
                                                  fixtures::RadioKind::Portable,
                                                  fixtures::RadioKind::Repeater};
        fixtures::SampleLayout layout;
        layout.kind = kKinds[static_cast<int>(*line->sample)];
        sim.LoadImage(fixtures::BuildSample(layout).image);
    }
    if (line->service) {
        radiosim::InstallServiceMemory(sim);
    }
    if (line->blankBoard) {
        radiosim::InstallBlankBoard(sim, line->blankBoard->kind,
                                    line->blankBoard->factoryModelIndex);
    }

    // Blocked before the service thread starts, so that only sigwait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits this mask. A signal that arrives during Start stays pending and is
    // taken by sigwait, so the link is still removed.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (!sim.Start()) {
        std::fputs("radiosim: cannot create the pseudo-terminal or the link\n", stderr);
        return 1;
    }
    // Printed only after Start, which sets the path and makes the port ready to open. The flush
    // matters when stdout is a pipe: the line would otherwise sit in the buffer while the program
    // waits.
    std::printf("%s\n", sim.PortPath().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
    // Stopping joins the service thread first, so the saved image holds every write the radio
    // acted on. The memory outlives the stop.
    sim.Stop();
    if (!line->savePath.empty() && !sim.SaveImageFile(line->savePath)) {
        std::fprintf(stderr, "radiosim: cannot write the image to '%s'\n", line->savePath.c_str());
        return 1;
    }
    return 0;
}
