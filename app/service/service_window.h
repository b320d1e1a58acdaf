// The common behaviour of the alignment windows. A window reads one family of tuning values
// from the connected radio, shows them on scroll bars (and option buttons), writes the values
// shown back into the radio and prints them; its values live only in its controls.
//
// States: fresh (after Initialize: Read, Close and Help usable), read (the value controls,
// Write after a change, Close, Print and Help usable) and, in TransmitterWindow, keyed.
//
// Every library result is examined: an action stops at its first failed call and ends with
// "ERROR" and status 35 (with the beep), never with the success status 114. A Read that fails
// leaves the window fresh; a Write that fails leaves Write enabled and the saved values as they
// were.
//
// Unloading (Close, the control menu, the frame closing) is never refused. It runs: the de-key
// of a keyed window; the question about unwritten values and their write; the radio's reset
// when a Read was made since the last Initialize (failed or not: its stop command may have
// reached the radio).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "service/service_status.h"
#include "shell/report.h"
#include "shell/service_form.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"

namespace veskar {

// A text buffer of the alignment exports, created zeroed for each call.
using ServiceBuffer = std::array<std::uint8_t, 16>;

// The label texts of a value and of a test frequency that were not read.
inline constexpr std::string_view kNoValue = "***";
inline constexpr std::string_view kNoFrequency = "***.***";

class ServiceWindow : public ServiceForm {
public:
    // Back to the fresh state; sends nothing to the radio (a keyed window de-keys first).
    void InitializeForm() override;

    bool ValuesRead() const { return bValuesRead; }

    toolkit::Frame fraRead{*this};
    toolkit::CommandButton cmdRead{fraRead};
    toolkit::Frame fraWrite{*this};
    toolkit::CommandButton cmdWrite{fraWrite};
    toolkit::CommandButton cmdClose{*this};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::HelpButton PushHelp1{*this};

protected:
    struct Setup {
        std::string_view caption;  // empty: the window sets it at load
        std::string_view helpTopic;
        std::string_view reportTitle;
        // Write resets the radio, pauses, then sends the remote-down command.
        bool resetsAfterWrite = false;
    };
    explicit ServiceWindow(const Setup& setup);

    // What each window gives.
    // The Enabled state of its value controls (EnableAdjustControls covers them).
    virtual void EnableValueControls(bool enabled) = 0;
    // Its value labels after Initialize.
    virtual void ShowNoValues() = 0;
    // Its read export into fresh buffers the window keeps; the export's result (0: read).
    virtual std::int16_t ReadValues() = 0;
    // The values just read into the controls and the saved values (limits first).
    virtual void ShowValuesRead() = 0;
    // Its write export(s) with the values shown; the saved values take them once written.
    // The first failed result, else 0.
    virtual std::int16_t WriteValues() = 0;
    // The report's lines after the title's rule and the empty line.
    virtual void AddReportBody(ReportDocument& report) const = 0;

    // Where a kind of window differs.
    // The read export runs before the beep and status 1 of Read.
    virtual bool ReadsBeforeBeep() const { return false; }
    // The test channel a Read loads after the read export; false when a call failed.
    virtual bool LoadReadTestChannel() { return true; }
    // At an unload and at Initialize, before anything else.
    virtual void LeaveKeyedState() {}
    // The fresh state's own parts (Transmit, the test frequency).
    virtual void ShowFresh() {}
    // The set-up that depends on the radio's kind, at Load and at every Initialize (service
    // windows stay loaded across radio reads).
    virtual void ArrangeForRadio() {}

    // Read, Write, Close, Print and the value controls enabled or disabled.
    virtual void EnableAdjustControls(bool enabled);

    // The frame of an action on the radio: hourglass, beep, "SERVICE" and status 1.
    void BeginRadioAction();
    // Its end: "SERVICE" and status 114 with the beep, or "ERROR" and status 35 with the beep;
    // then the default pointer.
    void EndRadioAction(bool succeeded);
    // "SERVICE" and status 114 with the beep.
    static void ShowSuccess();
    static void ShowFailure() { ShowServiceFailure(); }
    static void SetHourglass(bool on) { SetServiceHourglass(on); }

    // A value bar: LargeChange 10, SmallChange 1; its Change shows the value in the label, runs
    // `selects` (the bar's bin or power level) and enables Write once the values are read. An
    // event has one handler, so the window's own part of Change comes in here.
    void SetUpValueBar(toolkit::ScrollBar& bar, toolkit::Label& label,
                       std::function<void()> selects = {});
    // The key handlers: arrows and Page Up/Down move the value and the key is discarded.
    static void HorizontalBarKey(toolkit::ScrollBar& bar, int& key);
    // Min is the larger value, at the top: the increases stop at Min, the decreases at Max.
    static void VerticalBarKey(toolkit::ScrollBar& bar, int& key);
    // Sets the value, a value beyond the bar's range going to the nearer end.
    void ShowOnBar(toolkit::ScrollBar& bar, int value);
    // A value changed by the user: Write is enabled once the values are read.
    void NoteChange();

    // Places Read and Write (and what TransmitterWindow adds) one above the other at left from
    // top, each in its frame; returns the bottom of the column.
    virtual int PlaceCommandColumn(int left, int top);
    // Close, Print and Help side by side from left at top.
    void PlaceButtonRow(int left, int top);
    // Sets the client area's size (twips) for a window with a fixed border.
    void SetClientSize(int width, int height);

    bool bValuesRead = false;

private:
    // The fresh state without leaving the keyed state.
    void ShowFreshState();
    void OnRead();
    void OnWrite();
    void OnUnload();
    void OnPrint();
    // The unwritten values' question and write of an unload.
    void OfferUnwrittenValues();

    // The reset, the pause and the remote-down command after a Write; false when a call failed.
    bool ResetAfterWrite();

    std::string reportTitle_;
    bool resetsAfterWrite_;
    bool readSinceInitialize_ = false;
    std::vector<std::pair<toolkit::ScrollBar*, toolkit::Label*>> valueLabels_;
};

// An alignment window that keys the transmitter with a trial value on a test channel.
//
// Keying sends the trial value, then the key frame; de-keying sends the saved value, then the
// de-key frame, also when the saved value failed. Once keying started the window is keyed
// (only Transmit usable) whatever failed, and it stays keyed when a de-key failed, so the next
// Transmit sends the saved value back and de-keys again.
class TransmitterWindow : public ServiceWindow {
public:
    // A keyed window de-keys before the program ends.
    void DeKeyBeforeEnd() override;

    bool Transmitting() const { return bTransmitting; }

    toolkit::Frame fraTransmit{*this};
    toolkit::CommandButton cmdTransmit{fraTransmit};
    toolkit::Frame fraFreq{*this};
    toolkit::Label lblFreq{fraFreq};
    toolkit::Label lblMHz{fraFreq};

protected:
    struct Keying {
        std::int16_t readChannel;      // the test channel a Read loads
        bool statusBeforeToggle;       // status 114 and the beep come before the key frame
        bool transmitOnlyWhenEnabled;  // EnableAdjustControls(false) leaves Transmit alone
    };
    TransmitterWindow(const Setup& setup, const Keying& keying);

    // The value under trial (keying) and the saved value (de-keying) sent to the radio.
    virtual std::int16_t SendTrialValue() = 0;
    virtual std::int16_t SendSavedValue() = 0;

    // The test channel's text into lblFreq, then (with the test mode first when asked) the
    // channel loaded; false when a call failed.
    bool LoadTestChannel(std::int16_t textChannel, std::int16_t loadChannel,
                         bool testModeFirst = false);

    void EnableAdjustControls(bool enabled) override;
    bool LoadReadTestChannel() override;
    void LeaveKeyedState() override;
    void ShowFresh() override;
    int PlaceCommandColumn(int left, int top) override;

    bool bTransmitting = false;
    std::int16_t nPttState = 0;
    bool bReadWasEnabled = false;
    bool bWriteWasEnabled = false;

private:
    // Keys or de-keys in the frame of an action on the radio.
    void Transmit(bool alwaysLeaveKeyed);
    // Sends the saved value and the de-key frame; the window leaves the keyed state when both
    // went out, or always when `always`. False when a call failed.
    bool DeKey(bool always);
    bool Key();

    Keying keying_;
};

}  // namespace veskar
