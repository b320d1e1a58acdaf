// The Radio Wide Configuration Report: what the window's controls show, line by line. Lines of
// controls the window does not show are left out, so one report serves every radio kind.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "editors/radio_wide_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/control.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

// Turns the current contents of the window's controls into a text report; nothing is read from the
// radio's data here. OnPrint hands PrintReport a callback that creates the document, and
// BuildReport fills it section by section. BuildReport picks the field numbers and their order by
// radio kind, while PrintRadioWideField knows each field's wording and the condition for printing
// it. A line therefore appears only if its number is listed for the kind of radio and its
// condition holds.
constexpr std::string_view kTitle = "Radio Wide Configuration Report";
// The spacing matches the rows built in BuildReport: a pin label of 5 characters, then columns
// starting at 5, 31, 42 and 51. For example, the direction starts at 5 + 25 + 1 = 31. Change this
// heading together with the widths below or the separators in the rows.
constexpr std::string_view kPinHeading =
    "PIN  FUNCTION                  DIRECTION  DEBOUNCE ACT LEVEL";
constexpr std::size_t kFunctionWidth = 25;
constexpr std::size_t kColumnWidth = 8;

const PrintFailureBox kFailureBox{
    PrintFailureBox::Kind::Shared,
    {std::string(kPrintErrorText), "Operation Was Aborted.", " ", " "},
    0,
    "Warning"};

using OptionGroup = toolkit::ControlArray<toolkit::OptionButton>;

// The selected button of a group; the first when none is.
const toolkit::OptionButton& Selected(const OptionGroup& group) {
    // Returns a reference to the button itself, not to a copy, which FirstSelected relies on.
    for (const int index : group.Indices()) {
        if (group[index].Value()) {
            return group[index];
        }
    }
    // Needs a group with at least one button; front() has no valid result on an empty list.
    return group[group.Indices().front()];
}

// Compares addresses, so equal captions can't confuse it. It is also true when no button is
// selected, because Selected then falls back to the first.
bool FirstSelected(const OptionGroup& group) {
    return &Selected(group) == &group[group.Indices().front()];
}

// A check box's caption with ": ENABLED" or ": DISABLED".
std::string OptionLine(const toolkit::CheckBox& box) {
    // Only the value 1 counts as enabled; any other value prints as disabled.
    return box.Text() + (box.Value() == 1 ? ": ENABLED" : ": DISABLED");
}

std::string Labelled(std::string_view label, const toolkit::Control& control) {
    return std::string(label) + control.Text();
}

// The text padded with blanks to `width`; a longer text is kept whole.
std::string LeftAligned(std::string_view text, std::size_t width) {
    // Each '@' stands for one character or a blank, and '!' fills them from the left, so the
    // blanks end up on the right. With width 8, "IN" becomes "IN" and six blanks. Without the '!'
    // the text would be right-aligned.
    return toolkit::Format(text, "!" + std::string(width, '@'));
}

// The condition under which a field's line is printed. Never lets a row be switched off by an
// expression inside the table, as field 9 does for portables.
enum class When {
    Always,
    Shown,            // the control and every frame around it visible
    ShownAndEnabled,  // and enabled
    Never,
};

// `control` serves only the visibility test and need not be the source of `text`: the audio mode
// rows test a frame but take their text from the selected button. It is a reference, so a line
// must not outlive the window's controls.
struct FieldLine {
    std::int16_t id;
    When when;
    const toolkit::Control& control;
    std::string text;
};

bool Printed(const FieldLine& line) {
    switch (line.when) {
        case When::Always:
            return true;
        case When::Shown:
            return toolkit::ShownInWindow(line.control);
        case When::ShownAndEnabled:
            return toolkit::ShownAndEnabledInWindow(line.control);
        case When::Never:
            // Leaves the switch for the shared `return false`, which also covers a value outside
            // the enumeration.
            break;
    }
    return false;
}

}  // namespace

// The report is built inside the callback, so the controls are read when PrintReport asks for the
// document. The tab is refreshed only if PrintReport returns true.
void RadioWideWindow::OnPrint() {
    if (PrintReport(
            *this,
            [this] {
                ReportDocument report{ReportHeader(kTitle, HeaderForm::Full)};
                BuildReport(report);
                return report;
            },
            kFailureBox)) {
        OnTabChange();
    }
}

// Lines come out in the order of the calls and number lists here; the order of the rows in
// PrintRadioWideField has no effect. Only control texts are read, so values changed in the window
// are printed as they stand.
void RadioWideWindow::BuildReport(ReportDocument& report) const {
    report.Add();
    report.Add({"Radio Summary:"});
    report.Add({"Model: ", lblModel.Text()});
    report.Add({"Power: ", lblPower.Text()});
    report.Add({"Band: ", lblBand.Text()});
    report.Add({"Serial Number: ", lblSerNum.Text()});
    report.Add({"Squelch: ", lblSquelch.Text()});
    report.Add({"Conventional Modes: ", lblModes.Text()});
    report.Add({" "});

    // Listing a number doesn't guarantee a line: PrintRadioWideField drops those whose condition
    // fails. That is why 9 can stay in the list shared with portables.
    const auto fields = [&](std::initializer_list<std::int16_t> ids) {
        for (const std::int16_t id : ids) {
            PrintRadioWideField(report, id);
        }
    };

    report.Add({"Radio Wide Options: "});
    // A repeater has a list of its own. The others share a base with variations: a portable that
    // isn't a mobile prints from 13, 21, 12, 11, 15, 84, 16, 85, 10 under the advanced heading,
    // while a mobile that isn't a portable has 22 in place of 21 and 86 in place of 15, 84, 16.
    if (bRepeater) {
        fields({13, 115, 101, 105, 166, 167, 168, 9, 102, 100, 103, 108, 113, 161, 11});
    } else {
        fields({14, 23, 8, 83, 9, 17, 18, 19, 20});
        PrintSectionTitle(report, "Advanced Functions:");
        fields({13});
        if (bMobile) {
            fields({22});
        } else {
            fields({21});
        }
        fields({12, 11});
        if (bPortable) {
            fields({15, 84, 16});
        } else {
            fields({86});
        }
        fields({85, 10});
    }

    // The CWID rows are marked Always in the table, so this test alone keeps them out when the
    // identification is off.
    if (bRepeater && chkConWaveID.Value() == 1) {
        PrintSectionTitle(report, "CWID:");
        fields({200, 203, 204, 201, 202, 206, 205});
    }

    // Portables end here, without the accessory settings and the pin table.
    if (bPortable) {
        return;
    }
    PrintSectionTitle(report, "External Accessories:");
    report.Add({"Acc External: ", cboAccExternal.Text()});
    report.Add({"Power-up Delay: ", TxtPowerDelay.Text()});
    report.Add({"Rx Audio Output: ", cboRxAudio.Text()});
    if (bRepeater) {
        report.Add({"Rx Audio Muting: ", cboRXAudioMute.Text()});
    }
    report.Add({"Acc Custom: ", txtAccCustom.Text()});
    report.Add({"External Mic: ", cboExtMic.Text()});
    report.Add({"Tx Flat Audio Input: ", cboTxFlatAudioInp.Text()});
    if (bRepeater) {
        report.Add({"Page PTT Tx Audio: ", cboPagePttTxAud.Text()});
    }
    report.Add();
    report.Add({kPinHeading});

    // The array indexes don't follow the pin numbers: pin 10 uses debounce 5 and level 6, while
    // pin 12 uses 3 and 4. Pin 4 has a debounce text of its own, so for the other pins the level
    // index is one above the debounce index. Labels are padded to five characters to keep the
    // columns in line.
    const struct {
        std::string_view pin;
        const toolkit::Control& function;
        const toolkit::Control& direction;
        const toolkit::Control& debounce;
        const toolkit::Control& level;
        bool repeaterOnly;
    } pins[] = {
        {" 4   ", cbo4Function, txt4Direction, txt4Debounce, cboActLevel[0], false},
        {" 6   ", cbo6Function, txt6Direction, cboDebounce[0], cboActLevel[1], false},
        {" 8   ", cbo8Function, cbo8Direction, cboDebounce[1], cboActLevel[2], false},
        {" 9   ", cbo9Function, txt9Direction, cboDebounce[2], cboActLevel[3], false},
        {"10   ", cbo10Function, txt10Direction, cboDebounce[5], cboActLevel[6], true},
        {"12   ", cbo12Function, cbo12Direction, cboDebounce[3], cboActLevel[4], false},
        {"14   ", cbo14Function, cbo14Direction, cboDebounce[4], cboActLevel[5], false},
    };
    for (const auto& pin : pins) {
        // Pin 10 is listed for repeaters only, so other radios get six rows instead of seven.
        if (pin.repeaterOnly && !bRepeater) {
            continue;
        }
        // Texts are padded but never cut. A function text of 27 characters pushes the rest of its
        // row two places to the right of the heading.
        report.Add({pin.pin, LeftAligned(pin.function.Text(), kFunctionWidth), " ",
                    LeftAligned(pin.direction.Text(), kColumnWidth), "   ",
                    LeftAligned(pin.debounce.Text(), kColumnWidth), " ",
                    LeftAligned(pin.level.Text(), kColumnWidth)});
    }
}

// Sets the title between two rules of equal length and adds the separating line before them, so
// callers need no spacing of their own.
void RadioWideWindow::PrintSectionTitle(ReportDocument& report, std::string_view title) const {
    const std::string rule(kRuleWidth, '-');
    report.Add();
    report.Add({rule});
    report.Add({title});
    report.Add({rule});
}

void RadioWideWindow::PrintRadioWideField(ReportDocument& report, std::int16_t id) const {
    // Element 1 of these arrays belongs to the repeater, the same element BindRepeaterOptions
    // binds; other radios use element 0.
    const toolkit::CheckBox& handset = chkHandset[bRepeater ? 1 : 0];
    const toolkit::ComboBox& optionBoard = cboOptBoard[bRepeater ? 1 : 0];
    const OptionGroup& powerUp = bRepeater ? ecOptPowerUp : optPowerUp;
    const auto caption = [](std::string_view label, const OptionGroup& group) {
        return std::string(label) + Selected(group).Text();
    };

    // The whole table is built on each call, before a row is chosen. Every control named here is
    // therefore read even for an unrelated number, and each option group must have a button
    // whatever the radio kind.
    const FieldLine lines[] = {
        {14, When::Shown, Selected(optMute),
         FirstSelected(optMute) ? "Unmute/Mute Type: AND/OR" : "Unmute/Mute Type: AND/STD"},
        {23, When::Shown, Selected(optPower),
         FirstSelected(optPower) ? "Start Up Power: HIGH" : "Start Up Power: LOW"},
        {8, When::Always, chkTOTRekey, OptionLine(chkTOTRekey)},
        {83, When::ShownAndEnabled, chkTalkAround, OptionLine(chkTalkAround)},
        {9, bPortable ? When::Never : When::Shown, handset, OptionLine(handset)},
        {17, When::Shown, cboScanBut, Labelled("Scan Button: ", cboScanBut)},
        {18, When::Shown, cboOptButA, Labelled("Option Button A: ", cboOptButA)},
        {19, When::Shown, cboOptButB, Labelled("Option Button B: ", cboOptButB)},
        {20, When::Shown, cboOptButC, Labelled("Option Button C: ", cboOptButC)},
        {100, When::Always, chkOverCourTone, OptionLine(chkOverCourTone)},
        {103, When::Always, chkPermOnHook, OptionLine(chkPermOnHook)},
        {108, When::Always, chkIntSpkrMute, OptionLine(chkIntSpkrMute)},
        {113, When::Always, ecCboRepHangTime, Labelled("Repeater Hang Time: ", ecCboRepHangTime)},
        {161, When::Always, ecCboOptBut, Labelled("OPT Button: ", ecCboOptBut)},
        {11, When::Always, optionBoard, Labelled("Opt Board Type: ", optionBoard)},
        {101, When::Always, ecFraOpMode, caption("Operation Mode: ", ecOptRadioOpMode)},
        {105, When::Shown, ecFraAudioMute, caption("Repeater Audio Mode: ", ecOptAuMode)},
        {166, When::Shown, ecFraBSAudioMode,
         caption("Base Station Audio Mode: ", ecOptBSAudioMode)},
        {167, When::Always, chkDqyPolarity, OptionLine(chkDqyPolarity)},
        {168, When::Always, cboRptEnButton, Labelled("RPT EN BUTTON: ", cboRptEnButton)},
        {13, When::Always, powerUp[0], caption("Power Up Mode: ", powerUp)},
        {115, When::Always, ecFraMute, caption("Unmute/Mute Type: ", ecOptMute)},
        {22, When::Shown, fraDisplay, caption("Display Color: ", optDisplay)},
        {21, When::Shown, fraVox, caption("Vox SideVoice: ", optVox)},
        {12, When::Always, cboOptProtocal[0],
         Labelled("Option Board Protocal: ", cboOptProtocal[0])},
        {15, When::Shown, chkBatGauge, OptionLine(chkBatGauge)},
        {91, When::Shown, cboBatType, lblBatType.Text() + ": " + cboBatType.Text()},
        {84, When::Shown, cboBatOffset, Labelled("Battery Offset (v): ", cboBatOffset)},
        {16, When::Shown, cboLowBat, Labelled("Low Battery: ", cboLowBat)},
        {86, When::Shown, fraChannels,
         FirstSelected(optChans) ? "Maximum Channels: 20" : "Maximum Channels: 24"},
        {85, When::Shown, txtRSSIThresh, Labelled("Auto Power Adjust (db): ", txtRSSIThresh)},
        {127, When::Shown, cboRSSITimer, lblRSSITimer.Text() + ": " + cboRSSITimer.Text()},
        {10, When::Shown, cboAcesory, Labelled("Accessories: ", cboAcesory)},
        {200, When::Always, ecFraCWIDRate, caption("Rate: ", ecOptCWIDRate)},
        {203, When::Always, ecFraCWIDLOC, caption("CWID Internal Speaker: ", ecOptLocMute)},
        {204, When::Always, chkQYStrip, OptionLine(chkQYStrip)},
        {201, When::Always, chkInterrupt, OptionLine(chkInterrupt)},
        {202, When::Always, ecCboCWIDFreq, Labelled("Frequency: ", ecCboCWIDFreq)},
        {205, When::Always, ecCboCWIDOp, Labelled("CWID Operation: ", ecCboCWIDOp)},
        {206, When::Always, ecTxtCWID, Labelled("CWID: ", ecTxtCWID)},
    };
    // Takes the first row with this number, so a second row with the same number would never
    // print. An unknown number and a failed condition both add nothing, without an error.
    const auto line = std::ranges::find(lines, id, &FieldLine::id);
    if (line != std::end(lines) && Printed(*line)) {
        report.Add({line->text});
    }
}

}  // namespace veskar
