/*
 * Runs two windows that read a few one-byte settings from the radio, show them on bars and option
 * buttons, and write them back in one call per window. Each read clears the window's buffers,
 * fills them and shows the first byte of each. A write and a report take their values from the
 * controls, not from the buffers. The exception is a choice with no button selected, for which the
 * receive level window writes back the code it read, so its buffers must last until the write.
 */
#include "service/receiver_windows.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

constexpr int kValueWidth = 4320;
// The value frames span 120 to 4440, so the command column starts at 4560 and the window is 6840
// wide.
constexpr int kCommandLeft = 120 + kValueWidth + 120;
constexpr int kClientWidth = kCommandLeft + 2160 + 120;
constexpr int kBarFrameHeight = 780;
constexpr int kBarFrameStep = 840;

constexpr int kSquelchMaximum = 15;
constexpr int kSquelchDesign = 4;
constexpr int kVolumeMaximum = 245;
constexpr int kGainMaximum = 31;

constexpr const char* kDeviationCaptions[] = {"Low", "Medium", "High"};
constexpr const char* kDeviationReport[] = {"QY Deviation: LOW", "QY Deviation: MEDIUM",
                                            "QY Deviation: HIGH"};
constexpr const char* kGainCaptions[] = {"-3 dB", " 0 dB", " 3 dB", " 6 dB"};

// Bar and label share a line inside the frame: the bar runs from 240 to 3360 and the label from
// 3480 to 4080 of its 4320.
void PlaceBarFrame(toolkit::Frame& frame, toolkit::ScrollBar& bar, toolkit::Label& label, int top) {
    Place(frame, 120, top, kValueWidth, kBarFrameHeight);
    Place(bar, 240, 330, kValueWidth - 1200, kSpinWidth);
    Place(label, kValueWidth - 840, 330, 600, kLabelHeight);
}

}  // namespace

// Squelch

SquelchWindow::SquelchWindow()
    : ServiceWindow({.caption = "Squelch Adjustment",
                     .helpTopic = "SERVICE,Squelch_Adjustment,",
                     .reportTitle = "Squelch Adjustment Report",
                     .resetsAfterWrite = true}) {
    fraRelative12.SetText("12.5 KHz Relative Value");
    fraRelative25.SetText("25.0 KHz Relative Value");
    int top = 60;
    for (const auto& [frame, bar, label] :
         {std::tuple{&fraRelative12, &hsbRelative12, &lblRelative12},
          std::tuple{&fraRelative25, &hsbRelative25, &lblRelative25}}) {
        bar->SetMin(0);
        bar->SetMax(kSquelchMaximum);
        // Range and value are set before SetUpValueBar, so the bar starts within its limits when
        // the handlers are attached.
        bar->SetValue(kSquelchDesign);
        SetUpValueBar(*bar, *label);
        // The pointer is captured by value because the list of tuples is gone after the loop,
        // while the bar is a member and lives as long as the window.
        bar->KeyDown.Connect([bar](int& key, int) { HorizontalBarKey(*bar, key); });
        PlaceBarFrame(*frame, *bar, *label, top);
        top += kBarFrameStep;
    }
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    // After two frames top is 60 + 2 * 840 = 1740. The row goes at 1800, or lower when the command
    // column is longer, so that its lower edge lines up with the column's.
    PlaceButtonRow(120, std::max(top + 60, bottom - kCommandHeight));
    SetClientSize(kClientWidth, std::max(top + 60 + kCommandHeight, bottom) + 120);
}

void SquelchWindow::EnableValueControls(bool enabled) {
    hsbRelative12.SetEnabled(enabled);
    hsbRelative25.SetEnabled(enabled);
}

void SquelchWindow::ShowNoValues() {
    lblRelative12.SetText(kNoValue);
    lblRelative25.SetText(kNoValue);
}

// Each value has a buffer of its own, of which only the first byte is used later. Both are cleared
// first so that no earlier value remains in them.
std::int16_t SquelchWindow::ReadValues() {
    narrow_ = {};
    wide_ = {};
    return ReadSquelchValues(CommPort, narrow_.data(), wide_.data());
}

void SquelchWindow::ShowValuesRead() {
    ShowOnBar(hsbRelative12, narrow_[0]);
    ShowOnBar(hsbRelative25, wide_[0]);
}

// Both values go out together even if only one was changed. The bars run from 0 to 15, so each
// fits a byte.
std::int16_t SquelchWindow::WriteValues() {
    const auto narrow = static_cast<std::uint8_t>(hsbRelative12.Value());
    const auto wide = static_cast<std::uint8_t>(hsbRelative25.Value());
    return SetSquelchValues(CommPort, &narrow, &wide);
}

// Prints what the bars show, written to the radio or not.
void SquelchWindow::AddReportBody(ReportDocument& report) const {
    report.Add({"12.5 KHz Relative Value: ", hsbRelative12.Value()});
    report.Add();
    report.Add({"25 KHz Relative Value: ", hsbRelative25.Value()});
    report.Add();
}

// Receive levels

ReceiveLevelsWindow::ReceiveLevelsWindow()
    : ServiceWindow({.caption = "Receive Level Set Adjustments",
                     .helpTopic = "SERVICE,Receive_Level_Set_Adjustment,",
                     .reportTitle = "Receive Level Set Adjustments Report",
                     .resetsAfterWrite = true}) {
    fraVolume.SetText("Maximum Volume Level");
    fraRepeaterGain.SetText("Repeater Gain");
    fraDeviation.SetText("QY Deviation");
    fraMicrophone.SetText("Microphone Gain");
    lblVolume.SetText(kNoValue);
    lblRepeaterGain.SetText(kNoValue);
    for (const auto& [bar, label, maximum] :
         {std::tuple{&hsbVolume, &lblVolume, kVolumeMaximum},
          std::tuple{&hsbRepeaterGain, &lblRepeaterGain, kGainMaximum}}) {
        bar->SetMin(0);
        bar->SetMax(maximum);
        SetUpValueBar(*bar, *label);
        bar->KeyDown.Connect([bar](int& key, int) { HorizontalBarKey(*bar, key); });
    }
    for (int i = 0; i < 3; ++i) {
        optDev[i].SetText(kDeviationCaptions[i]);
    }
    for (int i = 0; i < 4; ++i) {
        optGain[i].SetText(kGainCaptions[i]);
    }
    // SetUpValueBar serves only the bars, so the option buttons have to report a change
    // themselves.
    optDev.Click.Connect([this](int) { NoteChange(); });
    optGain.Click.Connect([this](int) { NoteChange(); });
    // These two frames have the same place for every radio; the other two are placed in
    // ArrangeForRadio, as theirs depends on bRepeater.
    PlaceBarFrame(fraVolume, hsbVolume, lblVolume, 60);
    PlaceBarFrame(fraRepeaterGain, hsbRepeaterGain, lblRepeaterGain, 60 + kBarFrameStep);
}

// Places the movable frames and their buttons in full in either branch, so a call for another kind
// of radio replaces the earlier layout. Here top is the next free height: it ends at 3180 for
// repeaters and at 3000 otherwise, and sets the button row and the window height.
void ReceiveLevelsWindow::ArrangeForRadio() {
    // Two halves of 2100 with 120 between them: the second starts at 2340 and ends at 4440, flush
    // with the full-width frames.
    constexpr int kHalfWidth = (kValueWidth - 120) / 2;
    constexpr int kChoiceStep = 270;
    fraRepeaterGain.SetVisible(bRepeater);
    int top = 60 + kBarFrameStep;
    if (bRepeater) {
        // Microphone and deviation side by side below the gain, the buttons one above another.
        top += kBarFrameStep;
        Place(fraMicrophone, 120, top, kHalfWidth, 1380);
        Place(fraDeviation, 240 + kHalfWidth, top, kHalfWidth, 1380);
        for (int i = 0; i < 3; ++i) {
            Place(optDev[i], 240, 270 + i * kChoiceStep, kHalfWidth - 360, kButtonHeight);
        }
        top += 1440;
    } else {
        // The microphone in the gain's place; the deviation below across, its buttons in a row.
        Place(fraMicrophone, 120, top, kValueWidth, 1380);
        top += 1440;
        Place(fraDeviation, 120, top, kValueWidth, 600);
        for (int i = 0; i < 3; ++i) {
            // The row starts its buttons at 240, 1620 and 3000; the last ends at 4200, inside the
            // 4320 of the frame.
            Place(optDev[i], 240 + i * 1380, 270, 1200, kButtonHeight);
        }
        top += 660;
    }
    // Common to both layouts, because the places count from the microphone frame, which is 1380
    // high in either. The last button starts at 270 + 3 * 270 = 1080.
    for (int i = 0; i < 4; ++i) {
        Place(optGain[i], 240, 270 + i * kChoiceStep, 1500, kButtonHeight);
    }
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    PlaceButtonRow(120, top + 60);
    SetClientSize(kClientWidth, std::max(top + 60 + kCommandHeight, bottom) + 120);
}

// Deviation codes start at 1 and the texts at 0, so code 3 prints the third text. The range test
// also keeps the index inside the array.
void ReceiveLevelsWindow::AddDeviationLine(ReportDocument& report, int code) {
    if (code >= 1 && code <= 3) {
        report.Add({kDeviationReport[code - 1]});
    }
}

void ReceiveLevelsWindow::AddMicrophoneLine(ReportDocument& report, int code) {
    if (code >= 0 && code <= 3) {
        report.Add({std::string("Microphone Gain: ") + kGainCaptions[code]});
    }
}

// Returns the first selected index in the order of Indices. Callers must handle -1, which is no
// valid index for either array.
int ReceiveLevelsWindow::Selected(const toolkit::ControlArray<toolkit::OptionButton>& options) {
    for (const int index : options.Indices()) {
        if (options[index].Value()) {
            return index;
        }
    }
    return -1;
}

// Disabling also clears the choices, while the bars keep their positions. Enabling does not bring
// the choices back: ShowValuesRead or the user has to select again, and until then Selected
// returns -1.
void ReceiveLevelsWindow::EnableValueControls(bool enabled) {
    hsbVolume.SetEnabled(enabled);
    hsbRepeaterGain.SetEnabled(enabled);
    for (auto* const options : {&optDev, &optGain}) {
        for (const int index : options->Indices()) {
            (*options)[index].SetEnabled(enabled);
            if (!enabled) {
                (*options)[index].SetValue(false);
            }
        }
    }
}

void ReceiveLevelsWindow::ShowNoValues() {
    lblVolume.SetText(kNoValue);
}

std::int16_t ReceiveLevelsWindow::ReadValues() {
    microphone_ = {};
    volume_ = {};
    deviation_ = {};
    gain_ = {};
    // The order is microphone, volume, deviation, gain, the same as in SetReceiveValues. All four
    // buffers have one type, so the compiler would not notice a swap.
    return ReadReceiveValues(CommPort, microphone_.data(), volume_.data(), deviation_.data(),
                             gain_.data());
}

void ReceiveLevelsWindow::ShowValuesRead() {
    // Set even when the gain frame is hidden, because WriteValues sends this bar's value for every
    // kind of radio.
    ShowOnBar(hsbRepeaterGain, gain_[0]);
    ShowOnBar(hsbVolume, volume_[0]);
    // The microphone code is the button's index itself. A code above 3 has no button and selects
    // none, which makes WriteValues send it back as read.
    if (microphone_[0] < 4) {
        optGain[microphone_[0]].SetValue(true);
    }
    // A deviation code without a button (0) selects none.
    if (deviation_[0] >= 1 && deviation_[0] <= 3) {
        optDev[deviation_[0] - 1].SetValue(true);
    }
}

std::int16_t ReceiveLevelsWindow::WriteValues() {
    const int gainChoice = Selected(optGain);
    const int deviationChoice = Selected(optDev);
    // Without a selected button the code read goes back.
    const auto microphone =
        static_cast<std::uint8_t>(gainChoice >= 0 ? gainChoice : microphone_[0]);
    // Turns the button back into a code: index 2 is sent as 3. With none selected, a code 0 read
    // from the radio goes back as 0.
    const auto deviation =
        static_cast<std::uint8_t>(deviationChoice >= 0 ? deviationChoice + 1 : deviation_[0]);
    const auto volume = static_cast<std::uint8_t>(hsbVolume.Value());
    const auto gain = static_cast<std::uint8_t>(hsbRepeaterGain.Value());
    return SetReceiveValues(CommPort, &microphone, &volume, &deviation, &gain);
}

void ReceiveLevelsWindow::AddReportBody(ReportDocument& report) const {
    report.Add({"Maximum Volume Level: ", hsbVolume.Value()});
    if (bRepeater) {
        report.Add();
        report.Add({"Repeater Gain Level: ", hsbRepeaterGain.Value()});
    }
    report.Add();
    // With no button selected this passes -1 + 1 = 0 and the microphone call below passes -1. Both
    // are outside the accepted codes, so no line is printed for them.
    AddDeviationLine(report, Selected(optDev) + 1);
    report.Add();
    AddMicrophoneLine(report, Selected(optGain));
    report.Add();
}

}  // namespace veskar
