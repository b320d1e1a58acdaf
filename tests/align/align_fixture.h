// The alignment exports against the radio simulator. Every test loads its own copy of
// libquendal.so, so it starts from the library's state after load (product line 255, no current
// radio), and binds the exports by name as the program does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "service_memory.h"

namespace align_test {

inline constexpr int kPort = 4;
inline constexpr platform::Hwnd kHidden = 10;

// Results.
inline constexpr int kOk = 0;
inline constexpr int kPortFailure = 0x100;
inline constexpr int kBoxFailure = 0x200;
inline constexpr int kRadioFailure = 0x300;
inline constexpr int kRefused = 0x400;

// Radio addresses.
inline constexpr std::uint16_t kAlignment = 0x2D93;  // 39 bytes, checksum last
inline constexpr std::uint16_t kAlignmentChecksum = 0x2DB9;
inline constexpr std::uint16_t kRadioWide = 0x2DBA;  // 50 bytes, checksum last
inline constexpr std::uint16_t kRadioWideChecksum = 0x2DEB;

#define ALIGN_EXPORTS(X)        \
    X(READRADIO)                \
    X(GETBYTECP)                \
    X(RESETRADIO)               \
    X(TOGGLEPTT)                \
    X(SETREMOTEDOWN)            \
    X(LOADPERSONALITY)          \
    X(LOADFREQ)                 \
    X(GETFREQSTR)               \
    X(READBINVALUES)            \
    X(SETBINVALUE)              \
    X(SETALLPWRBINS)            \
    X(READCOARSEPOWER)          \
    X(SETCOARSEPOWER)           \
    X(READDEVVALUES)            \
    X(SETDEVVALUE)              \
    X(SETALLDEVBINS)            \
    X(READDEVADJVALUES)         \
    X(SETDEVADJVALUE)           \
    X(READWARPVALUE)            \
    X(SETWARPVALUE)             \
    X(READSQUELCHVALUES)        \
    X(SETSQUELCHVALUES)         \
    X(READBIASVALUE)            \
    X(SETBIASVALUE)             \
    X(READRECEIVEVALUES)        \
    X(SETRECEIVEVALUES)         \
    X(BLANKBOARDVERIFICATION)   \
    X(BLANKBOARDINITIALIZATION) \
    X(CLONETUNING)

struct Exports {
#define ALIGN_DECLARE(name) decltype(&::name) name = nullptr;
    ALIGN_EXPORTS(ALIGN_DECLARE)
#undef ALIGN_DECLARE
};

// A copy of libquendal.so from beside the test program, loaded from `folder`.
class PrivateEngine {
public:
    explicit PrivateEngine(const std::filesystem::path& folder);
    ~PrivateEngine();
    PrivateEngine(const PrivateEngine&) = delete;
    PrivateEngine& operator=(const PrivateEngine&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const Exports& exports() const { return exports_; }

private:
    void* handle_ = nullptr;
    Exports exports_;
};

// One frame the radio heard, as the tests name it.
struct Step {
    std::uint8_t opcode = 0;
    std::uint16_t address = 0;
    std::vector<std::uint8_t> data;  // data frames
    int count = 0;                   // reads: the bytes asked for
    bool operator==(const Step&) const = default;
};
void PrintTo(const Step& step, std::ostream* os);

Step Stop();
Step Reset();
Step Read(std::uint16_t address, int count);
Step Y(std::uint16_t address, std::vector<std::uint8_t> data);  // memory map
Step X(std::uint16_t address, std::vector<std::uint8_t> data);  // working memory
Step Key(std::uint8_t data);
// The checksum operations with the checksum byte they write.
std::vector<Step> Block2Checksum(std::uint8_t checksum);
std::vector<Step> Block3Checksum(std::uint8_t checksum);
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts);

// The radio kinds of the two product-line families.
struct Line {
    const char* name;
    fixtures::RadioKind kind;
    std::uint8_t kindByte;
    std::uint8_t productLine;
    bool lineB;
};
inline constexpr Line kMobile{"mobile", fixtures::RadioKind::Mobile, 0x0C, '1', false};
inline constexpr Line kPortable{"portable", fixtures::RadioKind::Portable, 0x0D, '2', false};
inline constexpr Line kRepeater{"repeater", fixtures::RadioKind::Repeater, 0x0F, '3', true};

inline void PrintTo(const Line& line, std::ostream* os) {
    *os << line.name;
}

// A codeplug image of a radio of the line with model index 1, the band code, the serial number
// "SN00012345" and an alignment block of varied bytes; every checksum correct.
fixtures::Image RadioImage(const Line& line, std::uint8_t bandCode = 22);

class AlignFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const Exports& api() const { return engine_->exports(); }

    // The simulator with the image at 0x2D80 and the service memory of `service_`.
    void StartRadio(const fixtures::Image& image);
    // StartRadio, then READRADIO, so that the engine has the radio's product line; the frame
    // log is cleared afterwards.
    void ReadRadio(const Line& line, std::uint8_t bandCode = 22);
    // Points the port at a device that does not exist.
    void UnplugPort();

    std::vector<Step> Steps() const;  // frames heard since the log was last cleared
    void ClearFrames() { sim_->ClearFrames(); }
    std::vector<std::uint8_t> Memory(std::uint16_t address, std::size_t count) const {
        return sim_->Memory(address, count);
    }
    std::uint8_t Byte(std::uint16_t address) const { return Memory(address, 1)[0]; }
    void SetByte(std::uint16_t address, std::uint8_t value);
    // The 8-bit sum of radio bytes; 0 for a block with a correct checksum.
    std::uint8_t Sum(std::uint16_t address, std::size_t count) const;
    // The write frames ('X' and 'Y') among Steps().
    std::vector<Step> Writes() const;

    std::filesystem::path dir_;
    std::unique_ptr<PrivateEngine> engine_;
    radiosim::ServiceMemory service_;
    std::unique_ptr<radiosim::RadioSim> sim_;
    std::vector<std::string> boxes_;

private:
    platform::MemoryControlHost host_;
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
};

}  // namespace align_test
