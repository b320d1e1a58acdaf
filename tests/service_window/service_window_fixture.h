// The alignment windows in the running program against the radio simulator with the working
// memory of a radio in service: a sample radio read through the Get/Save window first, then
// each window opened by the main window's command and driven with the mouse and the keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mode_window_fixture.h"
#include "radio_sim.h"
#include "shell/forms.h"
#include "toolkit/date_time.h"

namespace service_test {

using fixtures::RadioKind;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// Radio addresses.
inline constexpr std::uint16_t kAlignment = 0x2D93;  // 39 bytes, the checksum last
inline constexpr std::size_t kAlignmentSize = 39;
inline constexpr std::uint16_t kRadioWide = 0x2DBA;  // 50 bytes, the checksum last
inline constexpr std::size_t kRadioWideSize = 50;
inline constexpr std::uint16_t kBandCode = 0x2D8E;
inline constexpr std::uint8_t kUhfBand = 22;  // test channels "450.000" to "474.000"

// Frame opcodes and the key frame's data.
inline constexpr std::uint8_t kMemoryWrite = 0x59;   // 'Y'
inline constexpr std::uint8_t kWorkingWrite = 0x58;  // 'X'
inline constexpr std::uint8_t kKeyFrame = 0x4C;      // 'L'
inline constexpr std::uint8_t kResetFrame = 0x23;
inline constexpr std::uint8_t kReadFrame = 0x79;
inline constexpr std::uint8_t kKeyOn = 0x01;
inline constexpr std::uint8_t kKeyOff = 0x81;

// A window of the catalogue and the main window's command that opens it.
struct ServiceWindowName {
    const char* name;
    std::int16_t command;
};
inline constexpr ServiceWindowName kPowerWindow{"frmTransmitPowerCalibration", 6};
inline constexpr ServiceWindowName kReceiveWindow{"frmReceiveLevelSetAdjustments", 7};
inline constexpr ServiceWindowName kDeviationAdjustmentWindow{"frmTransmitDeviationAdjustment", 8};
inline constexpr ServiceWindowName kWarpWindow{"frmTransmitFrequencyWarp", 9};
inline constexpr ServiceWindowName kSquelchWindow{"frmSquelchAdjustment", 10};
inline constexpr ServiceWindowName kDeviationCalibrationWindow{"frmtransmitDeviationCalibration",
                                                               11};
inline constexpr ServiceWindowName kBiasWindow{"frmPowerBiasAdjustment", 13};
inline constexpr ServiceWindowName kCoarseWindow{"frmCoarseTransmitPowerAdjustment", 21};

// Bytes of the radio's memory map set before the radio is read (address, value); the identity,
// alignment and radio-wide checksums are made right afterwards.
using RadioBytes = std::vector<std::pair<std::uint16_t, std::uint8_t>>;

// The sample image of the kind with the bytes set and the checksums right.
fixtures::Image ServiceImage(RadioKind kind, const RadioBytes& bytes = {});

// The 7-bit reversal in which line B (repeaters) stores power bins and coarse values.
std::uint8_t Reversed7(std::uint8_t value);
// Alignment block values inside every bar's range, of the kind's product line: power bins low
// {0, 10, ... 70} (0 shows 5) and high {250 (shows 249), 100, 110, ... 160} on line A, {127,
// 100, 110, 120, 121, ... 124} on line B; deviation bins 1 to 8 under the limit 63;
// adjustment 12 (line B 9); warp 100 (line B 15); squelch 3 and 12; line A bias 77; line B
// coarse power 33 and 44.
RadioBytes AlignmentInRange(RadioKind kind);

class ServiceWindowTest : public mode_test::ModeWindowTest {
protected:
    // The report clock stands still for the test.
    void SetUp() override;
    void TearDown() override;

    // Starts the simulator on COM1 with the image and the working memory of a radio in
    // service, reads it through the Get/Save window (which must succeed; the codeplug in
    // memory counts as saved first, so that no question comes), then sets the band
    // code to 22 in the radio's memory and forgets the frames received so far.
    void ReadServiceRadio(const fixtures::Image& image);
    void ReadServiceRadio(RadioKind kind, const RadioBytes& bytes = {});

    // Opens the window through its command (shown, then initialised).
    template <class Window>
    Window& OpenService(const ServiceWindowName& window) {
        Command(window.command);
        return veskar::Forms().Get<Window>(window.name);
    }
    static bool IsLoaded(const ServiceWindowName& window) {
        return veskar::Forms().IsLoaded(window.name);
    }

    // The radio's memory.
    std::uint8_t RadioByte(std::uint16_t address);
    Bytes RadioBytesAt(std::uint16_t address, std::size_t count);
    // The 8-bit sum of the alignment block (0 when its checksum is right).
    int AlignmentSum();
    int RadioWideSum();

    // The frames received since the last ClearFrames (or the read).
    std::vector<radiosim::ReceivedFrame> Frames();
    void ClearFrames();
    // The frames of one opcode, and the key frames' data bytes in order.
    std::vector<radiosim::ReceivedFrame> FramesOf(std::uint8_t opcode);
    Bytes KeyFrameData();
    bool Keyed();

    static std::string StatusCode();
    // The lines of the document sent last, after the report head of the title.
    static Lines ReportBody(const std::string& title);

private:
    toolkit::Clock savedClock_;
};

}  // namespace service_test
