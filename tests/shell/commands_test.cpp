// ProcessCommand: the senders, the resource thresholds and what each code opens or runs.
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QMdiSubWindow>
#include <QTest>

#include "platform/system.h"
#include "shell/config_form.h"
#include "shell/editor_form.h"
#include "shell/forms.h"
#include "shell/get_save_form.h"
#include "shell/main_window.h"
#include "shell/service_form.h"
#include "shell/shared_state.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using veskar::MainWindow;
using Log = std::vector<std::string>;

// A main window that records the commands it is sent, then carries them out.
class RecordingMainWindow final : public MainWindow {
public:
    // Both arguments are references that the base class may change, so they are recorded before
    // the command is carried out. The recorded pair is therefore what the sender passed.
    void ProcessCommand(std::int16_t& command, std::int16_t& resourceAllowed) override {
        commands.emplace_back(command, resourceAllowed);
        MainWindow::ProcessCommand(command, resourceAllowed);
    }
    std::vector<std::pair<int, int>> commands;
};

// Takes the place of the Get/Save window and writes each operation to the shared log instead of
// touching a radio or a file. Both checks answer 0. The Activate handler also logs
// bSaveArchivePending as it stands at that moment, which shows whether the flag was set before the
// window came up.
class FakeGetSave final : public veskar::GetSaveForm {
public:
    explicit FakeGetSave(Log& log) : log_(log) {
        Activate.Connect([this] {
            log_.push_back(std::string("Activate pending=") +
                           (veskar::bSaveArchivePending ? "1" : "0"));
        });
    }
    void Initialize_Vars() override { log_.push_back("Initialize_Vars"); }
    void ResetAllFunctions() override { log_.push_back("ResetAllFunctions"); }
    std::int16_t CheckArchiveFile() override { return 0; }
    std::int16_t CheckRadio() override { return 0; }
    void ReadRadioCodeplug() override { log_.push_back("ReadRadioCodeplug"); }
    void ReadArchiveFile() override { log_.push_back("ReadArchiveFile"); }
    void SaveArchiveFile() override { log_.push_back("SaveArchiveFile"); }
    void ProgramRadioCodeplug() override { log_.push_back("ProgramRadioCodeplug"); }
    void CloseAllForms() override { log_.push_back("CloseAllForms"); }

private:
    Log& log_;
};

// Logs whether the window was already visible when InitializeForm ran. The order of showing and
// initialising is part of what the tests expect, so swapping the two in ProcessCommand changes the
// log text.
class FakeService final : public veskar::ServiceForm {
public:
    explicit FakeService(Log& log) : log_(log) {}
    void InitializeForm() override {
        log_.push_back(Name() + (isVisible() ? " initialised while shown" : " initialised"));
    }

private:
    Log& log_;
};

// Does the same for LoadInfo2Form: the log tells a form filled before it is shown from one filled
// afterwards.
class FakeConfig final : public veskar::ConfigForm {
public:
    explicit FakeConfig(Log& log) : log_(log) {}
    void LoadInfo2Form() override {
        log_.push_back(Name() + (isVisible() ? " filled while shown" : " filled"));
    }

private:
    Log& log_;
};

class ShellCommands : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Redefines the main form after the base set-up and before any Start(), so the window that
        // Start() creates is the recording one.
        veskar::DefineTopForm("frmMainMen", [] { return std::make_unique<RecordingMainWindow>(); });
    }

    // The cast to a reference throws std::bad_cast if the main form was defined as something else,
    // so a wrong set-up fails here and not in a later comparison.
    RecordingMainWindow& StartRecording() { return dynamic_cast<RecordingMainWindow&>(Start()); }

    // A bare window is enough where a test asks only whether a command opened it.
    void DefinePlain(const std::string& name) {
        veskar::DefineChildForm(name, [] { return std::make_unique<toolkit::Window>(); });
    }
    void DefineGetSave() {
        veskar::DefineChildForm("frmGetSave",
                                [this] { return std::make_unique<FakeGetSave>(log); });
    }
    // IsLoaded is asked first and cuts the expression short, so Get is never called for a window
    // that is not loaded.
    bool Shown(const std::string& name) const {
        return veskar::Forms().IsLoaded(name) && veskar::Forms().Get(name).isVisible();
    }
    // Code and threshold are taken by value because ProcessCommand wants references it can write
    // to. These local copies let callers pass literals. Settle() then lets pending window work
    // finish before the caller looks at the result.
    static void Send(MainWindow& main, std::int16_t code, std::int16_t allowed = 15) {
        main.ProcessCommand(code, allowed);
        Settle();
    }
    // Kind 1 reads the system figure, kind 2 the graphics figure, and any other kind the window
    // figure. The values are captured by copy, so the handler stays valid after this function
    // returns.
    static void InjectResources(std::int32_t system, std::int32_t graphics, std::int32_t window) {
        platform::SetFreeResourceHandler([=](int kind) {
            return kind == 1 ? system : kind == 2 ? graphics : window;
        });
    }

    // The fakes hold a reference to this one log, so entries from different windows fall into a
    // single sequence and their order can be compared. It has to outlive those windows.
    Log log;
};

TEST_F(ShellCommands, EveryMenuItemAndToolButtonSendsItsCodeAndThreshold) {
    RecordingMainWindow& main = StartRecording();
    for (const toolkit::Window* window : veskar::Forms().Loaded()) {
        ASSERT_EQ(window, &main);  // nothing else is defined: every command stops at its window
    }
    // Each row pairs a sender with the exact code and threshold it must pass. Menu item, function
    // key and button for the same window must agree: Radio Wide sends code 2 with threshold 35
    // from all three, while every other row uses 15.
    const struct {
        const char* name;
        std::function<void()> send;
        std::vector<std::pair<int, int>> commands;
    } senders[] = {
        {"File > Read Archive", [&] { main.mnuReadArchiveFile.Action().trigger(); }, {{16, 15}}},
        {"File > Save Archive", [&] { main.mnuSaveArchiveFile.Action().trigger(); }, {{19, 15}}},
        {"View > Computer Configuration", [&] { main.mnuConfig.Action().trigger(); }, {{15, 15}}},
        {"View > Get/Save", [&] { main.mnuGetSave.Action().trigger(); }, {{1, 15}}},
        {"View > RadioWide", [&] { main.mnuRadioWide.Action().trigger(); }, {{2, 35}}},
        {"View > Mode", [&] { main.mnuMode.Action().trigger(); }, {{3, 15}}},
        {"View > Signalling", [&] { main.mnuViewSignalling.Action().trigger(); }, {{4, 15}}},
        {"View > Phone List", [&] { main.mnuPhoneList.Action().trigger(); }, {{5, 15}}},
        {"Radio > Read", [&] { main.mnuReadRadio.Action().trigger(); }, {{17, 15}}},
        {"Radio > Program", [&] { main.mnuProgramRadio.Action().trigger(); }, {{18, 15}}},
        {"Transmit Power Calibration",
         [&] { main.mnuTransmitPowerCalibration.Action().trigger(); },
         {{6, 15}}},
        {"Coarse Transmit Power Adjustment",
         [&] { main.mnuCoarseTransmitPowerAdjustment.Action().trigger(); },
         {{21, 15}}},
        {"Receive Level Set Adjustment",
         [&] { main.mnuReceiveLevelSetAdjustment.Action().trigger(); },
         {{7, 15}}},
        {"Transmit Deviation Adjustment",
         [&] { main.mnuTransmitDeviationAdjustment.Action().trigger(); },
         {{8, 15}}},
        {"Transmit Frequency Warp",
         [&] { main.mnuTransmitFrequencyWarp.Action().trigger(); },
         {{9, 15}}},
        {"Squelch Adjustment", [&] { main.mnuSquelchAdjustment.Action().trigger(); }, {{10, 15}}},
        {"Transmit Deviation Calibration",
         [&] { main.mnutransmitDeviationCalibration.Action().trigger(); },
         {{11, 15}}},
        {"Blank Board Initialization",
         [&] { main.mnuBlankBoardInitialization.Action().trigger(); },
         {{12, 15}}},
        {"Power Bias Adjustment",
         [&] { main.mnuPowerBiasAdjustment.Action().trigger(); },
         {{13, 15}}},
        {"F9", [&] { QTest::keyClick(&main, Qt::Key_F9); }, {{15, 15}}},
        {"F3", [&] { QTest::keyClick(&main, Qt::Key_F3); }, {{1, 15}}},
        {"F2", [&] { QTest::keyClick(&main, Qt::Key_F2); }, {{2, 35}}},
        {"F5", [&] { QTest::keyClick(&main, Qt::Key_F5); }, {{3, 15}}},
        {"F7", [&] { QTest::keyClick(&main, Qt::Key_F7); }, {{4, 15}}},
        {"F6", [&] { QTest::keyClick(&main, Qt::Key_F6); }, {{5, 15}}},
        {"Get/Save button", [&] { main.sscGetSave.Press(); }, {{1, 15}}},
        {"Radio Wide button", [&] { main.sscRadioWide.Press(); }, {{2, 35}}},
        {"Mode button", [&] { main.sscMode.Press(); }, {{3, 15}}},
        {"Signalling button", [&] { main.sscSignalling.Press(); }, {{4, 15}}},
        {"Phone button", [&] { main.sscPhone.Press(); }, {{5, 15}}},
    };
    // Every sender enabled, as after a read.
    for (toolkit::MenuItem* item :
         {&main.mnuSaveArchiveFile, &main.mnuRadioWide, &main.mnuMode, &main.mnuViewSignalling,
          &main.mnuPhoneList, &main.mnuProgramRadio, &main.mnuPowerBiasAdjustment}) {
        item->SetEnabled(true);
        item->SetVisible(true);
    }
    main.mnuService.SetEnabled(true);
    for (toolkit::ThreeDButton* button :
         {&main.sscRadioWide, &main.sscMode, &main.sscSignalling, &main.sscPhone}) {
        button->SetEnabled(true);
    }
    for (const auto& sender : senders) {
        // Emptied per sender, so the comparison covers the whole list: a sender that fires twice,
        // or sends a second command, fails as surely as one that sends nothing.
        main.commands.clear();
        sender.send();
        Settle();
        EXPECT_EQ(main.commands, sender.commands) << sender.name;
    }
}

TEST_F(ShellCommands, LowResourcesRefuseTheCommandAtOrBelowItsThreshold) {
    // A window opens when all three figures are above the threshold. At 15, a level of 16 passes
    // and 15 is refused, and one low figure is enough: 20, 90, 90 is refused against 35. The
    // refused rows for Mode put the low figure in each position in turn, so a figure left out of
    // the check would show.
    const struct {
        const char* name;
        std::int16_t code;
        std::int16_t allowed;
        std::int32_t system, graphics, window;
        bool opens;
    } cases[] = {
        {"Mode, all at 16", 3, 15, 16, 16, 16, true},
        {"Mode, system at 15", 3, 15, 15, 80, 80, false},
        {"Mode, graphics at 15", 3, 15, 80, 15, 80, false},
        {"Mode, window at 15", 3, 15, 80, 80, 15, false},
        {"Mode, window at 0", 3, 15, 80, 80, 0, false},
        {"Radio Wide, all at 36", 2, 35, 36, 36, 36, true},
        {"Radio Wide, one at 35", 2, 35, 36, 35, 36, false},
        {"Radio Wide, one at 20", 2, 35, 20, 90, 90, false},
    };
    // Indexed by command code. The two empty entries fill places 0 and 1, and the cases use codes
    // 2 and 3 alone; a case with a higher code would need the table extended.
    const char* const names[] = {"", "", "frmRadWide", "frmMode"};
    for (const auto& c : cases) {
        // Every case starts from fresh form definitions and a new frame, so a window opened by an
        // earlier row cannot count as opened by this one.
        veskar::ResetForms();
        veskar::DefineShellForms();
        DefinePlain("frmMode");
        DefinePlain("frmRadWide");
        MainWindow& main = Start();
        boxes.clear();
        // Injected after Start(), so the low figures meet the command under test and not the
        // start-up.
        InjectResources(c.system, c.graphics, c.window);
        // Gives the status code a visible value. Otherwise the check that a refusal blanks it to a
        // single space would prove nothing.
        main.lblStatusCode.SetText("READ");
        Send(main, c.code, c.allowed);
        EXPECT_EQ(Shown(names[c.code]), c.opens) << c.name;
        if (c.opens) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1U) << c.name;
        EXPECT_EQ(boxes[0].caption, "Extremely Low Resources");
        EXPECT_EQ(boxes[0].text,
                  "Not enough resources to open window.\rPlease close open windows to free "
                  "resources.");
        // The mask keeps the low byte of the style, so flags in the higher bits do not affect the
        // comparison.
        EXPECT_EQ(boxes[0].style & 0xFFU, 64U);
        EXPECT_EQ(main.lblStatusCode.Text(), " ");
        EXPECT_EQ(StatusText(), " ");
        EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default);
    }
}

TEST_F(ShellCommands, EachCodeOpensItsWindowOrRunsItsOperation) {
    DefineGetSave();
    const char* const plain[] = {"frmRadWide",   "frmMode", "frmSig",
                                 "frmPhoneList", "frmScan", "frmBlankBoardInitialization"};
    for (const char* name : plain) {
        DefinePlain(name);
    }
    const char* const service[] = {
        "frmTransmitPowerCalibration",    "frmReceiveLevelSetAdjustments",
        "frmTransmitDeviationAdjustment", "frmTransmitFrequencyWarp",
        "frmSquelchAdjustment",           "frmtransmitDeviationCalibration",
        "frmPowerBiasAdjustment",         "frmCoarseTransmitPowerAdjustment"};
    for (const char* name : service) {
        veskar::DefineChildForm(name, [this] { return std::make_unique<FakeService>(log); });
    }
    veskar::DefineChildForm("frmConfig", [this] { return std::make_unique<FakeConfig>(log); });
    MainWindow& main = Start();

    // Codes 16, 17 and 18 run an operation on the Get/Save form without showing or activating it:
    // their log has no Activate entry and no window is expected. Codes 1 and 19 both show that
    // form and differ in the pending flag, which 19 must set before activation. Code 14 and the
    // codes outside the range, 0, 22 and -1, must leave no trace.
    const struct {
        std::int16_t code;
        const char* shown;  // the window shown (and active) afterwards, "" none
        Log log;
    } cases[] = {
        {1, "frmGetSave", {"Activate pending=0"}},
        {2, "frmRadWide", {}},
        {3, "frmMode", {}},
        {4, "frmSig", {}},
        {5, "frmPhoneList", {}},
        {6, "frmTransmitPowerCalibration", {"frmTransmitPowerCalibration initialised while shown"}},
        {7,
         "frmReceiveLevelSetAdjustments",
         {"frmReceiveLevelSetAdjustments initialised while shown"}},
        {8,
         "frmTransmitDeviationAdjustment",
         {"frmTransmitDeviationAdjustment initialised while shown"}},
        {9, "frmTransmitFrequencyWarp", {"frmTransmitFrequencyWarp initialised while shown"}},
        {10, "frmSquelchAdjustment", {"frmSquelchAdjustment initialised while shown"}},
        {11,
         "frmtransmitDeviationCalibration",
         {"frmtransmitDeviationCalibration initialised while shown"}},
        {12, "frmBlankBoardInitialization", {}},
        {13, "frmPowerBiasAdjustment", {"frmPowerBiasAdjustment initialised while shown"}},
        {14, "", {}},
        {15, "frmConfig", {"frmConfig filled while shown"}},
        {16, "", {"ReadArchiveFile"}},
        {17, "", {"ReadRadioCodeplug"}},
        {18, "", {"ProgramRadioCodeplug"}},
        {19, "frmGetSave", {"Activate pending=1"}},
        {20, "frmScan", {}},
        {21,
         "frmCoarseTransmitPowerAdjustment",
         {"frmCoarseTransmitPowerAdjustment initialised while shown"}},
        {0, "", {}},
        {22, "", {}},
        {-1, "", {}},
    };
    for (const auto& c : cases) {
        // Each case from the frame alone, so that a window shown is a window newly shown.
        for (toolkit::Window* window : veskar::Forms().Loaded()) {
            // The frame stays loaded because every case sends its command through it.
            if (window != &main) {
                window->UnloadWindow();
            }
        }
        // Pending window work is finished before the log is emptied, so entries written while the
        // last case's windows close do not count against this one.
        Settle();
        log.clear();
        // The save command of code 19 leaves this set, and without the reset code 1 or a later row
        // could log the wrong pending value.
        veskar::bSaveArchivePending = false;
        Send(main, c.code);
        EXPECT_EQ(log, c.log) << c.code;
        for (toolkit::Window* window : veskar::Forms().Loaded()) {
            // Together with the check after the loop this works both ways: no visible window may
            // have another name, and the expected one must be visible. Where the expected name is
            // empty, any visible window besides the frame fails.
            if (window != &main && window->isVisible()) {
                EXPECT_EQ(window->Name(), c.shown) << c.code;
            }
        }
        if (*c.shown != '\0') {
            EXPECT_TRUE(Shown(c.shown)) << c.code;
        }
        EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default) << c.code;
        EXPECT_TRUE(boxes.empty()) << c.code;
    }
}

TEST_F(ShellCommands, WindowsAreChildrenOfTheFrameAndComeForwardWhenOpen) {
    DefinePlain("frmMode");
    DefinePlain("frmSig");
    MainWindow& main = Start();
    Send(main, 3);
    Send(main, 4);
    // The second request for Mode finds it open behind the signalling window. It must come to the
    // front as the same window, so the count below stays at three: the frame and two children.
    Send(main, 3);
    toolkit::Window& mode = veskar::Forms().Get("frmMode");
    // QWidget::window() climbs to the top-level ancestor, so this holds when the form is embedded
    // in the frame and fails if it floats on its own.
    EXPECT_EQ(mode.window(), &main);
    EXPECT_EQ(main.ClientArea().activeSubWindow()->widget(), &mode);
    EXPECT_EQ(veskar::Forms().Loaded().size(), 3U);
}

TEST_F(ShellCommands, ACommandWithoutItsWindowDoesNothing) {
    MainWindow& main = Start();
    // The shell alone defines none of these windows.
    for (const std::int16_t code : {1, 2, 3, 4, 6, 17, 19, 20}) {
        // Code 19 is among these: with no Get/Save form defined it must not leave the pending flag
        // set, or a later opening of that form would find a save request nobody made.
        veskar::bSaveArchivePending = false;
        // A known text, so that a command which touches the status line without opening anything
        // is noticed.
        main.txtStatusMessage.SetText("before");
        Send(main, code);
        EXPECT_EQ(StatusText(), "before") << code;
        EXPECT_FALSE(veskar::bSaveArchivePending) << code;
        EXPECT_EQ(veskar::Forms().Loaded().size(), 1U) << code;
        EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default) << code;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellCommands, FailuresWhileOpening) {
    // Two factories fail in different ways. Running out of memory is told to the user with a box
    // and blanks both status fields, while any other exception, here a runtime_error, is
    // swallowed: no box appears and the status text stays as it was.
    veskar::DefineChildForm("frmMode",
                            []() -> std::unique_ptr<toolkit::Window> { throw std::bad_alloc(); });
    veskar::DefineChildForm(
        "frmSig", []() -> std::unique_ptr<toolkit::Window> { throw std::runtime_error("broken"); });
    MainWindow& main = Start();
    main.lblStatusCode.SetText("READ");
    Send(main, 3);
    EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Out of Resources"});
    EXPECT_EQ(main.lblStatusCode.Text(), " ");
    EXPECT_EQ(StatusText(), " ");
    EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default);

    // The first failure left its box in the list, which has to go before the silent case can be
    // checked.
    boxes.clear();
    main.txtStatusMessage.SetText("before");
    Send(main, 4);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(StatusText(), "before");
    EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Hourglass);  // left as it was
}

// An editor whose leaving checks are logged and pass unless told to warn.
class CheckedEditor final : public veskar::EditorForm {
public:
    // The warning switch is kept by reference, so a test can turn it on after the window has been
    // created. The log, the name and the switch must all outlive the editor.
    CheckedEditor(Log& log, const char* name, const bool& warns)
        : log_(log), name_(name), warns_(warns) {}
    bool Form_Deactivate() override {
        log_.push_back(name_);
        // False means the check warned, and the caller must not go on.
        return !warns_;
    }

private:
    Log& log_;
    const char* name_;
    const bool& warns_;
};

TEST_F(ShellCommands, RadioReadAndProgramCloseTheEditorsFirst) {
    DefineGetSave();
    Log deactivations;
    bool modeWarns = false;
    // A named variable and not a literal, because the editor keeps a reference to it and a
    // temporary would be gone by the time the check runs.
    const bool radioWideWarns = false;
    veskar::DefineChildForm("frmMode", [&] {
        return std::make_unique<CheckedEditor>(deactivations, "frmMode", modeWarns);
    });
    veskar::DefineChildForm("frmRadWide", [&] {
        return std::make_unique<CheckedEditor>(deactivations, "frmRadWide", radioWideWarns);
    });
    MainWindow& main = Start();
    main.mnuProgramRadio.SetEnabled(true);

    main.mnuReadRadio.Action().trigger();
    // Closing the forms comes before the read, even with no editor open.
    EXPECT_EQ(log, (Log{"CloseAllForms", "ReadRadioCodeplug"}));

    // With both editors open and active in turn, their checks run before the program.
    Send(main, 3);
    Send(main, 2);
    // Both logs are emptied once the editors are open, so what follows comes from the program
    // command alone.
    deactivations.clear();
    log.clear();
    // These flags decide which checks run. With both set, Radio Wide is checked before Mode, and
    // the forms close and the radio is programmed after both have passed.
    veskar::bRadioWideActive = true;
    veskar::bModeActive = true;
    main.mnuProgramRadio.Action().trigger();
    EXPECT_EQ(deactivations, (Log{"frmRadWide", "frmMode"}));
    EXPECT_EQ(log, (Log{"CloseAllForms", "ProgramRadioCodeplug"}));

    // A check that warned stops before the editors close: nothing is programmed.
    deactivations.clear();
    log.clear();
    // Reaches the editor through its reference. Radio Wide still passes and is logged first; then
    // Mode warns, and the empty operation log shows that neither CloseAllForms nor the programming
    // was reached.
    modeWarns = true;
    veskar::bModeActive = true;
    main.mnuProgramRadio.Action().trigger();
    EXPECT_EQ(deactivations, (Log{"frmRadWide", "frmMode"}));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default);

    deactivations.clear();
    // With both flags down no check is run, although modeWarns is still true, so the warning
    // cannot hold back the command.
    veskar::bRadioWideActive = false;
    veskar::bModeActive = false;
    main.mnuProgramRadio.Action().trigger();
    EXPECT_TRUE(deactivations.empty());
    EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default);
}

TEST_F(ShellCommands, EnableWindowsRestoresTheMenusForTheRadioKind) {
    MainWindow& main = Start();
    // Power Bias follows the two portable flags alone: a stale bPortable, a repeater and a
    // mobile get none.
    const struct {
        const char* kind;
        bool mobile, portable, portable0D, portable0E, repeater;
        bool powerBias;
    } kinds[] = {
        {"mobile", true, false, false, false, false, false},
        {"portable 0D", false, true, true, false, false, true},
        {"portable 0E", false, true, false, true, false, true},
        {"repeater", false, false, false, false, true, false},
        {"repeater, bPortable stale", false, true, false, false, true, false},
    };
    // One frame serves all the rows, so their order matters: the repeater comes after a portable
    // that had Power Bias switched on, and enableWindows must take it away again, not merely leave
    // it alone.
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        veskar::bMobile = k.mobile;
        veskar::bPortable = k.portable;
        veskar::bPortable0D = k.portable0D;
        veskar::bPortable0E = k.portable0E;
        veskar::bRepeater = k.repeater;
        // Items are switched off before the call, so finding them enabled afterwards is the work
        // of enableWindows and not left over from start-up or the row before.
        main.mnuView.SetEnabled(false);
        main.mnuGetSave.SetEnabled(false);
        main.mnuRadio.SetEnabled(false);
        main.mnuReadRadio.SetEnabled(false);
        main.mnuReadArchiveFile.SetEnabled(false);
        main.sscGetSave.SetEnabled(false);
        // Switched off like the others but expected to stay off, which shows that enableWindows
        // does not touch this item.
        main.mnuCoarseTransmitPowerAdjustment.SetEnabled(false);
        for (toolkit::MenuItem* item :
             {&main.mnuTransmitPowerCalibration, &main.mnuReceiveLevelSetAdjustment,
              &main.mnuTransmitDeviationAdjustment, &main.mnuTransmitFrequencyWarp,
              &main.mnuSquelchAdjustment, &main.mnutransmitDeviationCalibration,
              &main.mnuPrintAlignmentSummary}) {
            item->SetEnabled(false);
        }

        main.enableWindows();
        EXPECT_TRUE(main.mnuView.Enabled());
        EXPECT_TRUE(main.mnuGetSave.Enabled());
        EXPECT_TRUE(main.mnuRadio.Enabled());
        EXPECT_TRUE(main.mnuReadRadio.Enabled());
        EXPECT_TRUE(main.mnuReadArchiveFile.Enabled());
        EXPECT_TRUE(main.mnuService.Enabled());
        EXPECT_TRUE(main.sscGetSave.Enabled());
        EXPECT_EQ(main.mnuPowerBiasAdjustment.Enabled(), k.powerBias);
        // Being enabled and being visible are separate states of a menu item, and both must follow
        // the radio kind.
        EXPECT_EQ(main.mnuPowerBiasAdjustment.Visible(), k.powerBias);
        EXPECT_FALSE(main.mnuBlankBoardInitialization.Enabled());
        EXPECT_FALSE(main.mnuCoarseTransmitPowerAdjustment.Enabled());  // keeps its state
        for (toolkit::MenuItem* item :
             {&main.mnuTransmitPowerCalibration, &main.mnuReceiveLevelSetAdjustment,
              &main.mnuTransmitDeviationAdjustment, &main.mnuTransmitFrequencyWarp,
              &main.mnuSquelchAdjustment, &main.mnutransmitDeviationCalibration,
              &main.mnuPrintAlignmentSummary}) {
            EXPECT_TRUE(item->Enabled()) << item->Caption();
        }
    }
}

}  // namespace
}  // namespace shell_test
