// The Signalling window in the running program: codeplugs with given signalling system types,
// area-4 tag and radio-wide bytes, loaded through the archive path, the window opened by the
// main window's command 4 and driven as a technician drives it (the driving helpers of the
// Mode window's fixture).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editors/signalling_window.h"
#include "mode_window_fixture.h"
#include "sample_codeplug.h"

namespace signalling_test {

using mode_test::ModeImage;
using mode_test::Model;

// Type codes of signalling systems.
inline constexpr std::uint8_t kZvrk = '+';
inline constexpr std::uint8_t kGeneric = '-';
inline constexpr std::uint8_t kHwk = '.';
inline constexpr std::uint8_t kDtmf = ')';

// Radio-wide byte 32: bit 6 the second protocol generation ("TRUVO 2.0").
inline constexpr int kProtocolByte = 32;
inline constexpr std::uint8_t kTruvo2 = 0x40;

struct SignallingSample {
    Model model = Model::Mobile150;
    std::vector<std::uint8_t> types{};  // one per system; empty: no system
    bool truvo2 = true;
    std::uint8_t tag = 0;  // the area-4 tag; 0: 63 on TRUVO 2.0 mobiles and portables, else 'Z'
    std::vector<fixtures::RadioWideByte> radioWide{};  // further radio-wide bytes
    int modes = 4;
};

fixtures::SampleLayout SignallingLayout(const SignallingSample& sample);
ModeImage SignallingImage(const SignallingSample& sample);

class SignallingTest : public mode_test::ModeWindowTest {
protected:
    // Loads the image through the archive path and opens the window through command 4; the
    // window is shown and active, the data count as saved.
    veskar::SignallingWindow& OpenSignalling(const ModeImage& image);
    veskar::SignallingWindow& OpenSignalling(const SignallingSample& sample);
    veskar::SignallingWindow& ReopenSignalling();
    veskar::SignallingWindow& signalling() const;
    static bool SignallingLoaded();

    // System n's entry as the engine holds it (type byte first).
    static std::vector<std::uint8_t> SystemRecord(int system);
    static int SystemCount();
    static int SystemType(int system);  // RadioInfo(4, n)
    static int SystemTag();             // area-4 header byte 0
    // The entries of a combo's list, the visible tabs' captions.
    static std::vector<std::string> Entries(const toolkit::ComboBox& combo);
    static std::vector<std::string> TabCaptions(const toolkit::TabDialog& tabs);
    // The texts of the boxes shown since `from`.
    std::vector<std::string> BoxTexts(std::size_t from = 0) const;
};

}  // namespace signalling_test
