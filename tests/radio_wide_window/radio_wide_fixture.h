// The Radio Wide window in the running program: codeplugs of known content with given
// radio-wide bytes, loaded through the archive path, the window opened by the main window's
// command 2 and driven as a technician drives it (the driving helpers of the Mode window's
// fixture).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editors/radio_wide_window.h"
#include "mode_window_fixture.h"
#include "sample_codeplug.h"

namespace radio_wide_test {

using mode_test::ModeImage;
using mode_test::Model;

// Radio-wide byte offsets the window's fields live in.
namespace rw_byte {
inline constexpr int kScanButton = 4;
inline constexpr int kOptionButtonA = 5;  // B 6, C 7
inline constexpr int kOptions = 8;        // rekey, power-up, mute, start-up power, colour ...
inline constexpr int kTimeOut = 9;        // mobile and portable; repeater: CWID flag and more
inline constexpr int kAccessories = 12;   // handset, accessories, audio options
inline constexpr int kThreshold = 22;
inline constexpr int kPinConfig = 24;   // mobile; repeater 23
inline constexpr int kPowerDelay = 25;  // mobile
inline constexpr int kBattery = 31;     // portable; mobile: pin 04
inline constexpr int kOptionBoard = 32;
}  // namespace rw_byte

// The Mode window fixture's layout for the model (4 modes of known content unless given) with
// the radio-wide bytes set over the builder's ones.
fixtures::SampleLayout RadioWideLayout(Model model, std::vector<fixtures::RadioWideByte> bytes = {},
                                       int modes = 4);
// The image of RadioWideLayout.
ModeImage RadioWideImage(Model model, std::vector<fixtures::RadioWideByte> bytes = {},
                         int modes = 4);

class RadioWideTest : public mode_test::ModeWindowTest {
protected:
    // Loads the image through the archive path and opens the window through command 2; the
    // window is shown and active, the data count as saved.
    veskar::RadioWideWindow& OpenRadioWide(const ModeImage& image);
    veskar::RadioWideWindow& OpenRadioWide(const fixtures::Image& image);
    // Opens the window again through command 2 (after it was closed or another window was
    // active).
    veskar::RadioWideWindow& ReopenRadioWide();
    veskar::RadioWideWindow& radioWide() const;
    // True while the window is loaded.
    static bool RadioWideLoaded();

    // The signalling list header byte (GetHDByteCP(offset, 2)), the radio-wide block's used
    // length and the number of CWID records.
    static int SystemHeaderByte(int offset);
    static int CwidRecords();
    // The start of the talkaround area (radio-wide bytes 47 and 48); 0 when it is absent.
    static int TalkaroundStart();
    // The checksum verdict of the image as programming assembles it (AssembleInfo, then
    // CheckCheckSums): 0 when a radio would take it.
    static int ProgrammedChecksums();
    // The entries of a combo's list.
    static std::vector<std::string> Entries(const toolkit::ComboBox& combo);
    // The texts of the boxes shown since `from`.
    std::vector<std::string> BoxTexts(std::size_t from = 0) const;
};

}  // namespace radio_wide_test
