// One technician's session per radio kind: read the radio, change fields of every class in every
// editor window the kind has, print every report, save an archive, program the radio, read it
// back through a second simulator and the archive back, then read and write a value in each
// alignment window, print the alignment summary, and initialise a blank board (a repeater's
// with its tuning values cloned from the archive).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blank_board_fixture.h"
#include "editors/phone_list_window.h"
#include "editors/print_mode_window.h"
#include "editors/radio_wide_window.h"
#include "editors/scan_window.h"
#include "editors/signalling_window.h"
#include "end_to_end_fixture.h"
#include "service/coarse_power_window.h"
#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service/receiver_windows.h"
#include "service/relative_value_window.h"
#include "service/service_window.h"
#include "shell/config_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "toolkit/scroll_bar.h"

namespace end_to_end_test {
namespace {

using veskar::ServiceWindow;

constexpr std::uint16_t kIdentity = 0x2D80;
constexpr int kYes = 6;
using shell_test::kNotSaved;
constexpr std::size_t kRadioWideOffset = 58;    // programming writes from here on
// 39 is bytes 19 to 57 of the image and the next 50 begin at byte 58, so the two blocks are
// compared as one run of 89 bytes.
constexpr std::size_t kServiceBytes = 39 + 50;  // alignment and radio-wide blocks

veskar::MainWindow& Main() {
    return veskar::frmMainMen();
}

template <class Window>
Window& Form(const char* name) {
    // The reference belongs to the window loaded under that name; ask again after a step that may
    // have unloaded it.
    return veskar::Forms().Get<Window>(name);
}

// A .FRE file of Generic bytes: the high, then the low nibble of each.
std::string FreFile(int bytes) {
    // Byte i is 0x1A + 37 * i reduced to eight bits, so the values vary: byte 0 gives 0x01 and
    // 0x0A, byte 1 is 0x3F and gives 0x03 and 0x0F, and byte 7 wraps from 285 to 0x1D. The file is
    // twice as long as the byte count, and its first byte is the "1A" checked after the import.
    std::string file;
    for (int i = 0; i < bytes; ++i) {
        const auto byte = static_cast<std::uint8_t>(0x1A + 37 * i);
        file.push_back(static_cast<char>(byte >> 4));
        file.push_back(static_cast<char>(byte & 0x0F));
    }
    return file;
}

Bytes FileBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty vector,
    // which the size checks on the results catch.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which kinds a step is for.
enum Kinds : unsigned { kMobile = 1, kPortable = 2, kRepeater = 4, kAll = 7 };

// One bit per kind, so a table row or step can name several kinds and For() tests them with a
// single AND; kMobile | kPortable is 3.
unsigned KindBit(RadioKind kind) {
    switch (kind) {
        case RadioKind::Mobile:
            return kMobile;
        case RadioKind::Portable:
            return kPortable;
        case RadioKind::Repeater:
            break;
    }
    return kRepeater;
}

// An alignment window, the bar a technician moves in it and the report it prints.
struct AlignmentStep {
    // A pointer to member: the table is built without a main window, and ServiceSide() applies it
    // to Main() when the step runs.
    toolkit::MenuItem veskar::MainWindow::*item;
    service_test::ServiceWindowName window;
    const char* title;
    unsigned kinds;
    // Chosen by a function because the windows name their bars differently and some pick another
    // bar for a repeater.
    toolkit::ScrollBar& (*bar)(ServiceWindow&, RadioKind);
};

template <class Window>
Window& As(ServiceWindow& window) {
    // The reference cast throws std::bad_cast if the window is of another type, instead of giving
    // a wrong bar.
    return dynamic_cast<Window&>(window);
}

// Row order is both the order in which ServiceSide() visits the windows and the order
// ExpectedReports() predicts, so a new row needs no second list. Six rows are for every kind, the
// coarse power one for repeaters and the bias one for portables: a mobile goes through 6 windows,
// the others through 7.
const AlignmentStep kAlignmentSteps[] = {
    {&veskar::MainWindow::mnuTransmitPowerCalibration, service_test::kPowerWindow,
     "Transmit Power Calibration Report", kAll,
     [](ServiceWindow& w, RadioKind k) -> toolkit::ScrollBar& {
         auto& power = As<veskar::PowerCalibrationWindow>(w);
         return k == RadioKind::Repeater ? power.vsbLow(2) : power.vsbHigh(5);
     }},
    {&veskar::MainWindow::mnuCoarseTransmitPowerAdjustment, service_test::kCoarseWindow,
     "Coarse Transmit Power Adjustment Report", kRepeater,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::CoarsePowerWindow>(w).hsbHighPower;
     }},
    {&veskar::MainWindow::mnuReceiveLevelSetAdjustment, service_test::kReceiveWindow,
     "Receive Level Set Adjustments Report", kAll,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::ReceiveLevelsWindow>(w).hsbVolume;
     }},
    {&veskar::MainWindow::mnuTransmitDeviationAdjustment, service_test::kDeviationAdjustmentWindow,
     "Transmit Deviation Adjustment Report", kAll,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::DeviationAdjustmentWindow>(w).hsbRelative;
     }},
    {&veskar::MainWindow::mnuTransmitFrequencyWarp, service_test::kWarpWindow,
     "Transmit Frequency Warp Report", kAll,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::FrequencyWarpWindow>(w).hsbRelative;
     }},
    {&veskar::MainWindow::mnuSquelchAdjustment, service_test::kSquelchWindow,
     "Squelch Adjustment Report", kAll,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::SquelchWindow>(w).hsbRelative12;
     }},
    {&veskar::MainWindow::mnutransmitDeviationCalibration,
     service_test::kDeviationCalibrationWindow, "Transmit Deviation Calibration Report", kAll,
     [](ServiceWindow& w, RadioKind k) -> toolkit::ScrollBar& {
         return As<veskar::DeviationCalibrationWindow>(w).vsbBin(k == RadioKind::Repeater ? 2 : 7);
     }},
    {&veskar::MainWindow::mnuPowerBiasAdjustment, service_test::kBiasWindow,
     "Power Bias Adjustment Report", kPortable,
     [](ServiceWindow& w, RadioKind) -> toolkit::ScrollBar& {
         return As<veskar::PowerBiasWindow>(w).hsbRelative;
     }},
};

// The editor methods run in a fixed order on one codeplug and leave their edits in place, since
// the archive and the programmed radio are later checked against the sum of them. Except for
// EditScan(), which gets an open window, each opens its window from the menu, makes its edits
// through Edit(), prints and closes it again.
class EndToEnd : public EndToEndTest {
protected:
    bool For(unsigned kinds) const { return (kinds & KindBit(kind())) != 0; }
    static void Trigger(toolkit::MenuItem& item) {
        // A disabled item ends only this function, so the editor methods go on to assert that
        // their window is visible.
        ASSERT_TRUE(item.Enabled());
        item.Action().trigger();
        Settle();
    }
    // The same limit as in BuildRadioImage(), so this is the number of modes in the image.
    int Modes() const { return std::min(4, mode_test::InfoOf(GetParam().model).maxModes); }

    void ReadFromMenu() {
        // Cleared first because an earlier read leaves its code behind, and "READ" must come from
        // this one.
        veskar::SetStatusCode("");
        Trigger(Main().mnuReadRadio);
        ASSERT_EQ(StatusCode(), "READ") << StatusText() << testing::PrintToString(BoxTexts());
    }

    void EditMode();
    void EditRadioWide();
    void EditScan(veskar::ScanWindow& scan);
    void EditSignalling();
    void EditPhoneList();
    void ServiceSide();
    void BlankBoard(const std::filesystem::path& archive, const Bytes& archived);

    Lines ExpectedReports() const {
        // Follows the path of the session. A portable prints its scan report during the Mode
        // steps, before the radio-wide one, and a mobile from the Radio Wide window, after it; a
        // repeater prints none. For the mobile this gives 15 titles: 7 from the editors and
        // configuration, 6 alignment reports, the summary and the blank board.
        Lines titles = {"Mode Report (Summary)", "Mode Report"};
        if (Is(RadioKind::Portable)) {
            titles.emplace_back("Scan Report");
        }
        titles.emplace_back("Radio Wide Configuration Report");
        if (Is(RadioKind::Mobile)) {
            titles.emplace_back("Scan Report");
        }
        if (GetParam().signalling) {
            titles.emplace_back("Signalling Report");
        }
        if (GetParam().signalling && !Is(RadioKind::Repeater)) {
            titles.emplace_back("Phone List");
        }
        titles.emplace_back("Computer Configuration");
        for (const AlignmentStep& step : kAlignmentSteps) {
            if (For(step.kinds)) {
                titles.emplace_back(step.title);
            }
        }
        titles.emplace_back("Alignment Summary");
        titles.emplace_back("Blank Board Initialization Report");
        return titles;
    }
};

void EndToEnd::EditMode() {
    Trigger(Main().mnuMode);
    veskar::ModeWindow& w = mode();
    ASSERT_TRUE(w.isVisible());
    const Model model = GetParam().model;
    // The focus goes to the Close button without a click, which commits an edit and keeps the
    // window open.
    toolkit::Control& leave = w.cmdClose;
    // Modes() + 1 is a mode beyond those in the image, 5 for four modes, so its receive frequency
    // is a new value and the edit shows as a change.
    Edit("receive frequency typed", leave,
         [&] { TypeInto(w.txtFreq[0], mode_test::KnownMode(model, Modes() + 1).rx); });
    Edit("transmit frequency spun", leave, [&] { SpinUp(w.spnTXFreq); });
    Edit("receive squelch type chosen", leave, [&] { Choose(w.cboSquelchType[0], "DQY"); });
    Edit("channel spacing", leave, [&] { ClickOther(w.optChanSp0); });
    Edit("Q-Vorn", leave, [&] { Click(w.chkCompanding); });
    if (For(kMobile | kPortable)) {
        Edit("alias chosen", leave, [&] { Choose(w.cboAlias, mode_test::AliasName(kind(), 3)); });
    }
    if (For(kMobile)) {
        Edit("local or distance", leave, [&] { ClickOther(w.optLocDX); });
    }
    if (For(kPortable)) {
        Edit("battery saver", leave, [&] { Choose(w.cboBatterySaver, "Long"); });
        Edit("VOX", leave, [&] { Click(w.chkVOX); });
    }
    if (For(kRepeater)) {
        Edit("LED alias typed", leave, [&] { TypeInto(w.txtChanAlias, "42"); });
        Edit("time-out spun", leave, [&] { SpinUp(w.spnTot); });
        Edit("front end", leave, [&] { Click(w.optRXFESelect[2]); });
    }

    Printed("Mode Report (Summary)", [&] {
        Click(w.cmdPrint);
        auto& print = Form<veskar::PrintModeWindow>("frmPrintMode");
        Click(print.optPrint[0]);
        Click(print.cmdPrint);
    });
    Printed("Mode Report", [&] {
        Click(w.cmdPrint);
        auto& print = Form<veskar::PrintModeWindow>("frmPrintMode");
        Click(print.Option1[1]);
        Click(print.cmdPrint);
    });

    if (For(kPortable)) {
        // Mode 2 becomes the scan mode, whose Scan button opens the Scan Features window.
        ClickTab(2);
        Edit("channel type", leave, [&] { Click(w.optChanType[0]); });
        ASSERT_TRUE(w.cmdScan.Visible());
        Click(w.cmdScan);
        ASSERT_TRUE(veskar::Forms().IsLoaded(veskar::kScanFormName));
        ASSERT_NO_FATAL_FAILURE(EditScan(scan()));
    }
    // The scan steps may have taken the Mode window down, so it is looked up again instead of
    // using w, which could then refer to a window that is gone.
    if (veskar::Forms().IsLoaded("frmMode")) {
        Click(mode().cmdClose);
    }
}

// Used from the Mode window for a portable and from the Radio Wide window for a mobile; the caller
// has opened the window and this method closes it.
void EndToEnd::EditScan(veskar::ScanWindow& scan) {
    ASSERT_TRUE(scan.isVisible());
    toolkit::Control& leave = scan.cmdPrint;
    ClickTabOf(scan.sstbScan, 0);
    Edit("scan talkback", leave, [&] { Click(scan.chkScanTalk); });
    Edit("hang time typed", leave, [&] { TypeInto(scan.txtHangTime, "3.3"); });
    Edit("priority rate spun", leave, [&] { SpinUp(scan.spnPrioRate); });
    Edit("priority type chosen", leave, [&] {
        ChooseOther(scan.cboPrioType, {"Dual Priority", "Single Priority", "Non-priority"});
    });
    ClickTabOf(scan.sstbScan, 1);
    // Of two modes one scans and the other is the priority channel: no list to choose.
    if (Modes() > 2) {
        Edit("scan list", leave, [&] {
            // Boxes that cannot be chosen are disabled; the first enabled one is clicked, and the
            // return leaves only this edit.
            for (int i = 0; i < Modes(); ++i) {
                if (scan.chkList(i).Enabled()) {
                    Click(scan.chkList(i));
                    return;
                }
            }
            ADD_FAILURE() << "no scan-list box to click";
        });
    }
    Printed("Scan Report", [&] { Click(scan.cmdPrint); });
    Click(scan.cmdClose);
    EXPECT_FALSE(veskar::Forms().IsLoaded(veskar::kScanFormName));
}

// A repeater has its own set of controls on this window; the other kinds share one and then go on
// to the controls that differ between them. Tabs 1 and 2 are asserted to be enabled before they
// are clicked, so a tab that is not offered fails there and not at the first edit on it.
void EndToEnd::EditRadioWide() {
    Trigger(Main().mnuRadioWide);
    auto& w = Form<veskar::RadioWideWindow>("frmRadWide");
    ASSERT_TRUE(w.isVisible());
    toolkit::Control& leave = w.cmdClose;
    ClickTabOf(w.sstbRadwide, 0);
    if (For(kRepeater)) {
        Edit("courtesy tone", leave, [&] { Click(w.chkOverCourTone); });
        Edit("mute", leave, [&] { ClickOther(w.ecOptMute); });
        Edit("hang time chosen", leave, [&] { Choose(w.ecCboRepHangTime, "6 Sec"); });
        ASSERT_TRUE(w.sstbRadwide.TabEnabled(2));
        ClickTabOf(w.sstbRadwide, 2);
        Edit("CWID typed", leave, [&] { TypeInto(w.ecTxtCWID, "KB9"); });
        Edit("CWID frequency chosen", leave, [&] { Choose(w.ecCboCWIDFreq, "1500 Hz"); });
    } else {
        Edit("time-out typed", leave, [&] { TypeInto(w.txtTOT, "120"); });
        Edit("time-out spun", leave, [&] { SpinUp(w.spnTOT); });
        Edit("rekey", leave, [&] { Click(w.chkTOTRekey); });
        Edit("mute", leave, [&] { ClickOther(w.optMute); });
        Edit("option button chosen", leave, [&] {
            // The list's own entries are added after the three preferred ones, so a list without
            // those still offers a choice; the edit fails only if it holds nothing but the entry
            // shown.
            std::vector<std::string> entries = {"Volume Set", "LCD BackLight", "Null"};
            for (int i = 0; i < w.cboOptButA.Count(); ++i) {
                entries.push_back(w.cboOptButA.Item(i));
            }
            ChooseOther(w.cboOptButA, entries);
        });
        if (For(kMobile)) {
            ASSERT_TRUE(w.sstbRadwide.TabEnabled(1));
            ClickTabOf(w.sstbRadwide, 1);
            Edit("power delay typed", leave, [&] { TypeInto(w.TxtPowerDelay, "2"); });
            Edit("power delay spun", leave, [&] { SpinUp(w.SpnPowerDelay); });
        }
        ASSERT_TRUE(w.sstbRadwide.TabEnabled(2));
        ClickTabOf(w.sstbRadwide, 2);
        if (For(kMobile)) {
            Edit("display", leave, [&] { ClickOther(w.optDisplay); });
        } else {
            Edit("battery gauge", leave, [&] { Click(w.chkBatGauge); });
            Edit("threshold typed", leave, [&] { TypeInto(w.txtRSSIThresh, "90"); });
            Edit("vox side", leave, [&] { ClickOther(w.optVox); });
        }
    }
    Printed("Radio Wide Configuration Report", [&] { Click(w.cmdPrint); });

    if (For(kMobile)) {
        // The scan button's choice opens the Scan Features window from here.
        ClickTabOf(w.sstbRadwide, 0);
        // Not wrapped in Edit(): this choice serves to enable the Scan button, and the codeplug is
        // not compared.
        Choose(w.cboScanBut, "Scan/NuisDel");
        ASSERT_TRUE(w.cmdScan.Enabled());
        Click(w.cmdScan);
        ASSERT_TRUE(veskar::Forms().IsLoaded(veskar::kScanFormName));
        ASSERT_NO_FATAL_FAILURE(EditScan(scan()));
    }
    if (veskar::Forms().IsLoaded("frmRadWide")) {
        Click(Form<veskar::RadioWideWindow>("frmRadWide").cmdClose);
    }
}

void EndToEnd::EditSignalling() {
    Trigger(Main().mnuViewSignalling);
    auto& w = Form<veskar::SignallingWindow>("frmSig");
    ASSERT_TRUE(w.isVisible());
    toolkit::Control& leave = w.cmdPrint;
    const bool repeater = For(kRepeater);
    // A system's fields are stored as it is left for another system.
    const int zvrk = repeater ? 0 : 1;
    const int generic = repeater ? 1 : 2;
    // Goes to the system, edits, and moves on to the Generic tab inside the edit: without that
    // move the change would not be in the codeplug yet when Edit() compares it. The system must
    // therefore be another tab than the Generic one.
    const auto onSystem = [&](int system, const char* what, const std::function<void()>& edit) {
        ClickTabOf(w.tabSystem, system);
        Edit(what, leave, [&] {
            edit();
            ClickTabOf(w.tabSystem, generic);
        });
    };
    if (!repeater) {
        ClickTabOf(w.tabSystem, 0);
        ASSERT_EQ(w.cboType.Text(), "DTMF/PHONE");
        onSystem(0, "access code typed", [&] { TypeInto(w.txtAccess, "123"); });
        onSystem(0, "tone duration spun", [&] { SpinUp(w.spbTxToneDur); });
        onSystem(0, "sidetone", [&] { Click(w.chkSidetone); });
        onSystem(0, "tone duration choice", [&] { ClickOther(w.optTxTone); });
    }
    ClickTabOf(w.tabSystem, zvrk);
    ASSERT_EQ(w.cboType.Text(), "ZVRK");
    onSystem(zvrk, "call type chosen", [&] { Choose(w.cboZVRKCallType, "Call Alert"); });
    onSystem(zvrk, "signalling squelch", [&] { Click(w.chkZVSigSq); });

    // The Generic system takes its bytes from a file.
    ClickTabOf(w.tabSystem, generic);
    ASSERT_EQ(w.cboType.Text(), "Generic");
    const std::filesystem::path folder = archives / "generic";
    std::filesystem::create_directories(folder);
    // Holds half as many bytes as the Generic system has, in the folder that becomes the working
    // directory, so that the import window lists it. The change of directory is process-wide and
    // stays after this method.
    shell_test::WriteBytes(folder / "TONES.FRE", FreFile(veskar::GenericByteCount / 2));
    std::filesystem::current_path(folder);
    Edit("Generic file imported", leave, [&] {
        ASSERT_TRUE(w.cmdImpfile.Visible() && w.cmdImpfile.Enabled());
        // Queued before the click, because the import window is answered from the event loop that
        // runs while it is open.
        AnswerImport("TONES.FRE");
        Click(w.cmdImpfile);
        EXPECT_FALSE(veskar::Forms().IsLoaded("frmImpFile"));
        EXPECT_EQ(w.txtGenByte(0).Text(), "1A");
        // Leaves the Generic tab, which stores the imported bytes, before Edit() compares.
        ClickTabOf(w.tabSystem, 0);
    });

    Printed("Signalling Report", [&] { Click(w.cmdPrint); });
    Click(w.cmdClose);
}

void EndToEnd::EditPhoneList() {
    Trigger(Main().mnuPhoneList);
    auto& w = Form<veskar::PhoneListWindow>("frmPhoneList");
    ASSERT_TRUE(w.isVisible());
    toolkit::Control& leave = w.cmdPrint;
    Edit("phone number typed", leave, [&] { TypeInto(w.txtPhoneList(0), "5550123"); });
    if (!GetParam().phoneAliases) {
        EXPECT_FALSE(w.fraLCDDisp(0).Visible());
        EXPECT_FALSE(w.cboAlias(0).Visible());
    } else {
        Edit("alias typed", leave, [&] {
            // Clicked only if another choice is selected; the alias combo has to be enabled by
            // then.
            if (!w.optLCD0(0).Value()) {
                Click(w.optLCD0(0));
            }
            toolkit::ComboBox& alias = w.cboAlias(0);
            ASSERT_TRUE(alias.Enabled());
            Focus(alias);
            // End, Shift+Home and Backspace select and delete the shown name, so DEPOT replaces it
            // instead of joining it. The alias is stored when Edit() moves the focus away.
            PressKey(Qt::Key_End);
            PressKey(Qt::Key_Home, Qt::ShiftModifier);
            PressKey(Qt::Key_Backspace);
            Type("DEPOT");
        });
    }
    Printed("Phone List", [&] { Click(w.cmdPrint); });
    Click(w.cmdOK);
}

void EndToEnd::ServiceSide() {
    const std::uint8_t band[] = {service_test::kUhfBand};
    radio.sim().SetMemory(service_test::kBandCode, band);
    for (const AlignmentStep& step : kAlignmentSteps) {
        toolkit::MenuItem& item = Main().*step.item;
        // Checked for each row, so a window offered to the wrong kind fails as well as a missing
        // one.
        EXPECT_EQ(item.Enabled() && item.Visible(), For(step.kinds)) << step.title;
        if (!For(step.kinds)) {
            continue;
        }
        SCOPED_TRACE(step.title);
        Trigger(item);
        auto& window = Form<ServiceWindow>(step.window.name);
        ASSERT_TRUE(window.isVisible());
        Click(window.cmdRead);
        ASSERT_TRUE(window.ValuesRead()) << StatusText();
        const Bytes before = RadioBytesAt(service_test::kAlignment, kServiceBytes);
        toolkit::ScrollBar& bar = step.bar(window, kind());
        // A bar already at the end that Page Up moves towards does not change, so Write stays
        // disabled; Page Down then moves it the other way.
        PressKey(bar, Qt::Key_PageUp);
        if (!window.cmdWrite.Enabled()) {
            PressKey(bar, Qt::Key_PageDown);
        }
        ASSERT_TRUE(window.cmdWrite.Enabled());
        Click(window.cmdWrite);
        EXPECT_FALSE(window.cmdWrite.Enabled());
        EXPECT_EQ(StatusCode(), "SERVICE");
        EXPECT_NE(RadioBytesAt(service_test::kAlignment, kServiceBytes), before);
        // The write has to renew the checksums: both blocks must still sum to zero with the
        // changed value in them.
        EXPECT_EQ(AlignmentSum(), 0);
        EXPECT_EQ(RadioWideSum(), 0);
        Printed(step.title, [&] { Click(window.cmdPrint); });
        Click(window.cmdClose);
        EXPECT_FALSE(IsLoaded(step.window));
    }
    Printed("Alignment Summary", [&] { Trigger(Main().mnuPrintAlignmentSummary); });
}

void EndToEnd::BlankBoard(const std::filesystem::path& archive, const Bytes& archived) {
    const KindCase& c = GetParam();
    const fixtures::Image board = blank_board_test::BlankBoardImage(c.board);
    ASSERT_NO_FATAL_FAILURE(StartServiceRadio(Bytes(board.begin(), board.end())));
    // The values written in service count as unsaved: the technician discards them.
    boxes.clear();
    // One answer for the question about unsaved values; the second box, about the board, follows
    // in the same read. Of its text only the first sentence, 23 characters, is compared.
    answers = {kYes};
    Trigger(Main().mnuReadRadio);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(BoxText(0), kNotSaved);
    EXPECT_EQ(BoxText(1).substr(0, 23), "Board is uninitialized.");
    boxes.clear();
    Trigger(Main().mnuBlankBoardInitialization);
    ASSERT_TRUE(veskar::Forms().IsLoaded(blank_board_test::kWindowName));
    auto& w = Form<veskar::BlankBoardWindow>(blank_board_test::kWindowName);
    ASSERT_TRUE(w.BoardVerified());
    Focus(w.txtSerialNumber);
    Type(c.serial);
    Click(w.cmdWrite);
    // The serial numbers of the cases are ten characters long, so these ten bytes must be the
    // typed serial and nothing else.
    const Bytes identity = RadioBytesAt(kIdentity, 10);
    EXPECT_EQ(std::string(identity.begin(), identity.end()), c.serial);
    Printed("Blank Board Initialization Report", [&] { Click(w.cmdPrint); });
    EXPECT_EQ(w.cmdClone.Enabled(), For(kRepeater));
    if (For(kRepeater)) {
        boxes.clear();
        ChooseArchive(archive);
        Click(w.cmdClone);
        EXPECT_EQ(BoxTexts(), Lines{"Service cloning was successful."});
        // The tuning values of the archive: alignment bytes 19 to 47 and the radio-wide ones.
        EXPECT_EQ(RadioBytesAt(service_test::kAlignment, 29),
                  Bytes(archived.begin() + 19, archived.begin() + 48));
        EXPECT_EQ(AlignmentSum(), 0);
        EXPECT_EQ(RadioWideSum(), 0);
    }
}

TEST_P(EndToEnd, ATechniciansSessionThroughTheWindows) {
    OpenArchives();
    const fixtures::Image radioImage = BuildRadioImage();
    const Bytes original(radioImage.begin(), radioImage.end());
    ASSERT_NO_FATAL_FAILURE(StartServiceRadio(original));
    ASSERT_NO_FATAL_FAILURE(ReadFromMenu());
    // BuildRadioImage() returns what the program itself assembles, so a read must give back the
    // same 640 bytes; a difference let through here would later look like an edit.
    ASSERT_EQ(LoadedImage(), original);

    ASSERT_NO_FATAL_FAILURE(EditMode());
    ASSERT_NO_FATAL_FAILURE(EditRadioWide());
    EXPECT_EQ(Main().mnuViewSignalling.Enabled(), GetParam().signalling);
    if (GetParam().signalling) {
        ASSERT_NO_FATAL_FAILURE(EditSignalling());
    }
    EXPECT_EQ(Main().mnuPhoneList.Enabled(), GetParam().signalling && !Is(RadioKind::Repeater));
    if (Main().mnuPhoneList.Enabled()) {
        ASSERT_NO_FATAL_FAILURE(EditPhoneList());
    }
    Trigger(Main().mnuConfig);
    Printed("Computer Configuration",
            [&] { Click(Form<veskar::ConfigWindow>("frmConfig").cmdPrint); });

    // The archive, then the radio.
    const Bytes edited = LoadedImage();
    ASSERT_NE(edited, original);
    const std::filesystem::path archive = archives / "SESSION.ARC";
    SaveArchiveFromMenu(archive);
    ASSERT_EQ(FileBytes(archive).size(), 700U);
    EXPECT_TRUE(veskar::bCodeplugSaved);
    ProgramFromMenu();
    ASSERT_EQ(StatusText(), "Radio Successful");
    // Programming writes from byte 58 on, so the radio keeps its first 58 bytes, alignment
    // included, and takes the edited remainder.
    const Bytes programmed = RadioMemory();
    EXPECT_TRUE(
        std::equal(programmed.begin(), programmed.begin() + kRadioWideOffset, original.begin()));
    EXPECT_TRUE(std::equal(programmed.begin() + kRadioWideOffset, programmed.end(),
                           edited.begin() + kRadioWideOffset));

    // The archive read back.
    ChooseArchive(archive);
    Trigger(Main().mnuReadArchiveFile);
    EXPECT_EQ(LoadedImage(), edited);

    // A second radio loaded from the first one's memory, read back.
    const std::filesystem::path memory = radio.folder() / "programmed.img";
    ASSERT_TRUE(radio.sim().SaveImageFile(memory.string()));
    ASSERT_NO_FATAL_FAILURE(StartServiceRadio(FileBytes(memory)));
    // The archive just read counts as unsaved: the technician discards it.
    boxes.clear();
    answers = {kYes};
    ASSERT_NO_FATAL_FAILURE(ReadFromMenu());
    EXPECT_EQ(BoxTexts(), Lines{kNotSaved});
    // The radio kept its own first 58 bytes, so this also shows that no edit changed them.
    EXPECT_EQ(LoadedImage(), edited);

    ASSERT_NO_FATAL_FAILURE(ServiceSide());
    ASSERT_NO_FATAL_FAILURE(BlankBoard(archive, edited));

    // Compares the order too, so a report printed twice, left out or out of turn fails.
    EXPECT_EQ(printed, ExpectedReports());
}

// phoneAliases is looked at only where there is a Phone List window, so it stays false for the
// two-mode portable and the repeater. The Portable0E and Portable0D rows differ in it and cover
// both forms of that window.
const KindCase kKinds[] = {
    {"Mobile", Model::Mobile150, "869A0B1C2D", radiosim::BoardKind::Mobile, true, true},
    {"Portable0E", Model::Portable150, "475Z9Y8X7W", radiosim::BoardKind::Portable, true, false},
    {"Portable0D", Model::Portable0D136, "475Z9Y8X7W", radiosim::BoardKind::Portable, true, true},
    {"PortableTwoModes", Model::Portable2Mode150, "475Z9Y8X7W", radiosim::BoardKind::Portable,
     false, false},
    {"Repeater", Model::Repeater146, "7801234567", radiosim::BoardKind::Repeater, true, false},
};

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EndToEnd, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace end_to_end_test
