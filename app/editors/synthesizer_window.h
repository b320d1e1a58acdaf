// The Synthesizer Selections window frmSynSel: forces the synthesizer reference with which the
// receive or the transmit frequency of the mode shown in the Mode window is encoded, or gives
// the choice back to the frequency field. Opened modeless by Shift+F2 in a frequency box of the
// Mode window; a mouse press on an option sets the reference, re-stores the frequency and
// closes the window. Keys only move the selection.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/option_button.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kSynthesizerCaption = "Synthesizer Selections";
// The option standing for the automatic choice; options 0 to 2 are the reference codes.
inline constexpr int kAutoSynthesizer = 3;

class SynthesizerWindow final : public toolkit::Window {
public:
    SynthesizerWindow();

    toolkit::Frame Frame1{*this};
    toolkit::Frame fraRXSyn{static_cast<toolkit::Control&>(Frame1)};
    toolkit::Frame frmTXSyn{static_cast<toolkit::Control&>(Frame1)};
    // Created top to bottom: 2.1, 2.225, 2.4 MHz, then Auto Setting.
    toolkit::ControlArray<toolkit::OptionButton> optRXSyn{fraRXSyn, "optRXSyn", {2, 1, 0, 3}};
    toolkit::ControlArray<toolkit::OptionButton> optTXSyn{frmTXSyn, "optTXSyn", {2, 1, 0, 3}};

private:
    void BuildControls();
    void OnLoad();
    // Selects the option of the reference stored for field 4 or 5 of the mode; stores nothing.
    static void ShowStoredReference(toolkit::ControlArray<toolkit::OptionButton>& options,
                                    std::int16_t field, std::int16_t mode);
    // Sets the reference of field 4 or 5 (option 3: automatic), re-stores that frequency of the
    // mode shown and unloads the window.
    void ChooseReference(std::int16_t field, int option);
};

}  // namespace veskar
