// The Phone List window's controls: captions, limits, places in twips and the window's own
// events.
#include "editors/phone_list_window.h"

#include <string>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;

using toolkit::Place;

constexpr int kClientWidth = 7320;
constexpr int kClientHeight = 5640;
// The tabs take the top 4320 twips; the remaining 1320 hold the Frame1 counter and the button row,
// both placed relative to this height.
constexpr int kTabsHeight = 4320;

constexpr int kChoiceHeight = 225;

// The panels of a tab: below the column heads, one above the other.
constexpr int kFirstPanelTop = 400;
// Three panels fit a tab: 400 + 3 * 1080 = 3640, below kTabsHeight. A taller panel or a fourth one
// needs this sum checked again.
constexpr int kPanelHeight = 1080;
constexpr int kPanelWidth = 7080;

constexpr int kMaxDigits = 16;
// One slash for each of the kMaxDigits places, so the two constants change together.
// PhoneNumberKey also turns a typed blank into "/".
constexpr std::string_view kEmptyDigits = "////////////////";
constexpr std::int16_t kPhoneArea = 5;

}  // namespace

// Only the panel takes the tab page as its parent; the other controls hang on the panel or its
// display frame through their member initialisers, so fraPhoneList has to stay declared first.
PhoneListWindow::Entry::Entry(toolkit::Control& page) : fraPhoneList(page) {}

// The entries must exist before BuildControls and PlaceControls, which reach them through
// entry(i). Events are connected last, so the texts set while building don't run the Change
// handlers.
PhoneListWindow::PhoneListWindow() {
    SetText(kPhoneListCaption);
    for (int i = 0; i < kPhoneEntries; ++i) {
        // Integer division picks the page: entries 0 to 2 go to page 0, and entry 7 goes to 7 / 3
        // = page 2.
        entries_[static_cast<std::size_t>(i)] =
            std::make_unique<Entry>(tabPhone.Page(i / kEntriesPerTab));
    }
    BuildControls();
    PlaceControls();
    ConnectWindowEvents();
    for (int i = 0; i < kPhoneEntries; ++i) {
        ConnectEntryEvents(i);
    }
}

PhoneListWindow::~PhoneListWindow() = default;

void PhoneListWindow::BuildControls() {
    tabPhone.SetTabCaption(0, "Phone Entry 1 - 3");
    tabPhone.SetTabCaption(1, "Phone Entry 4 - 6");
    tabPhone.SetTabCaption(2, "Phone Entry 7 - 9");
    for (int tab = 0; tab < 3; ++tab) {
        lblNumberHead[static_cast<std::size_t>(tab)].SetText("No.");
        lblPhoneHead[static_cast<std::size_t>(tab)].SetText("Phone Number");
    }
    for (int i = 0; i < kPhoneEntries; ++i) {
        Entry& e = entry(i);
        // Panels start hidden because the number of entries isn't read here; BindEntries deals
        // with them on Load.
        e.fraPhoneList.SetVisible(false);
        e.lblPhoneList.SetText(std::to_string(i + 1));
        e.txtPhoneList.SetMaxLength(kMaxDigits);
        e.txtPhoneList.SetText(kEmptyDigits);
        e.txtPhoneList.SetEnterMovesFocus(true);
        e.fraLCDDisp.SetText("LCD Phone Display");
        // No captions are set here: the engine captions these buttons by child order, which is the
        // order Entry declares them in.
        for (toolkit::OptionButton* const button : {&e.optLCD2, &e.optLCD1, &e.optLCD0}) {
            button->SetEnterMovesFocus(true);
        }
        e.lblAlias.SetText("Alias:");
        e.cboAlias.SetEnterMovesFocus(true);
    }

    Frame1.SetText("Phone Numbers");
    lblOf.SetText("of");
    txtActivePhoneLst.setReadOnly(true);

    cmdAddSig.SetText("&Add");
    cmdDelSig.SetText("&Delete");
    cmdOK.SetText("&Close");
    // cmdCancel is the Reset button and runs OnReset; cmdOK is the one that unloads the window.
    cmdCancel.SetText("&Reset");
    cmdPrint.SetText("&Print");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("FUNCTION,Add_Phone_List,");

    fraDump.SetVisible(false);
}

void PhoneListWindow::PlaceControls() {
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    resize(minimumSize());
    Place(tabPhone, 0, 0, kClientWidth, kTabsHeight);
    for (int tab = 0; tab < 3; ++tab) {
        Place(lblNumberHead[static_cast<std::size_t>(tab)], 240, 120, 500, kLabelHeight);
        Place(lblPhoneHead[static_cast<std::size_t>(tab)], 840, 120, 2200, kLabelHeight);
    }
    for (int i = 0; i < kPhoneEntries; ++i) {
        Entry& e = entry(i);
        // The remainder gives the row on the tab: entry 4 has row 1 and top 400 + 1080 = 1480. The
        // 40 twips taken off the height leave a gap between panels.
        Place(e.fraPhoneList, 120, kFirstPanelTop + (i % kEntriesPerTab) * kPanelHeight,
              kPanelWidth, kPanelHeight - 40);
        Place(e.lblPhoneList, 180, 450, 400, kLabelHeight);
        Place(e.txtPhoneList, 720, 420, 2280, kBoxHeight);
        // The places inside the panel are the same for each entry. The last choice ends at 690 +
        // 225 = 915, just inside this frame's 940.
        Place(e.fraLCDDisp, 3180, 60, 1920, 940);
        Place(e.optLCD2, 120, 210, 1700, kChoiceHeight);
        Place(e.optLCD1, 120, 450, 1700, kChoiceHeight);
        Place(e.optLCD0, 120, 690, 1700, kChoiceHeight);
        Place(e.lblAlias, 5280, 210, 1000, kLabelHeight);
        Place(e.cboAlias, 5280, 480, 1680, kComboHeight);
    }

    Place(Frame1, 120, kTabsHeight + 60, 2640, 600);
    Place(txtActivePhoneLst, 180, 240, 600, kBoxHeight);
    Place(lblOf, 900, 270, 300, kLabelHeight);
    Place(lblMaxSig, 1260, 270, 600, kLabelHeight);

    toolkit::Control* const buttons[] = {&cmdAddSig, &cmdDelSig, &cmdOK,
                                         &cmdCancel, &cmdPrint,  &PushHelp1};
    for (int i = 0; i < 6; ++i) {
        // A step of 1190 with a width of 1100 leaves gaps of 90. The sixth button ends at 120 + 5
        // * 1190 + 1100 = 7170, within the 7320 client width.
        Place(*buttons[i], 120 + i * 1190, kTabsHeight + 780, 1100, kCommandHeight);
    }

    // Below the client area, never shown.
    Place(fraDump, 0, kClientHeight, 1400, 600);
    Place(txtDump, 120, 240, 1000, kBoxHeight);
}

void PhoneListWindow::ConnectWindowEvents() {
    Load.Connect([this] {
        BindEntries();
        Move(0, 0);
    });
    Deactivate.Connect([this] { CommitPendingEdit(); });
    // The cancel flag is left alone, so a refused number does not keep the window open.
    QueryUnload.Connect([this](bool&, toolkit::CloseReason) { OnQueryUnload(); });
    Unload.Connect([this](bool&) { OnUnload(); });

    tabPhone.Click.Connect([this](int) { OnTabClick(); });
    // Code that writes a new number into this box thereby also brings the matching tab forward.
    txtActivePhoneLst.Change.Connect([this] { SelectEntryTab(); });
    // Zeroing the key drops it, so typing can't change the current entry.
    txtActivePhoneLst.KeyPress.Connect([](int& key) { key = 0; });
    txtActivePhoneLst.KeyDown.Connect([](int& key, int) { key = 0; });

    cmdAddSig.Click.Connect([this] { OnAdd(); });
    cmdDelSig.Click.Connect([this] { OnDelete(); });
    cmdOK.Click.Connect([this] { UnloadWindow(); });
    cmdCancel.Click.Connect([this] { OnReset(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
}

void PhoneListWindow::ConnectEntryEvents(int i) {
    Entry& e = entry(i);
    e.txtPhoneList.KeyPress.Connect([this](int& key) { OnNumberKey(key); });
    e.txtPhoneList.Change.Connect([this, i] { OnNumberChange(i); });
    TrackFocus(e.txtPhoneList, i, nFocusedNumber, &PhoneListWindow::NumberLeave);

    e.optLCD0.Click.Connect([this, i] { OnAliasChoiceClick(i); });
    e.optLCD1.Click.Connect([this, i] { OnNumberChoiceClick(i); });
    e.optLCD2.Click.Connect([this, i] { OnNumberChoiceClick(i); });
    e.optLCD2.GotFocus.Connect([this, i] { MakeCurrent(i); });

    e.cboAlias.KeyPress.Connect([this, i](int& key) { OnAliasKey(i, key); });
    e.cboAlias.Click.Connect([this, i] { OnAliasClick(i); });
    TrackFocus(e.cboAlias, i, nFocusedAlias, &PhoneListWindow::CommitAlias);
    // Moving the mouse over the current entry's panel commits its alias without waiting for the
    // focus to leave. CurrentEntry counts from 1, hence i + 1; repeated moves store nothing new.
    e.fraPhoneList.MouseMove.Connect([this, i](int, int, int, int) {
        if (i + 1 == CurrentEntry() && !cboAlias(i).Text().empty()) {
            CommitAlias(i);
        }
    });
}

// The handlers keep a reference to `focused` after this call returns, so it has to be a member
// such as nFocusedNumber, not a local variable.
void PhoneListWindow::TrackFocus(toolkit::Control& box, int i, int& focused,
                                 void (PhoneListWindow::*leave)(int)) {
    box.GotFocus.Connect([this, i, &focused] {
        focused = i;
        MakeCurrent(i);
    });
    box.LostFocus.Connect([this, i, &focused, leave] {
        // If another entry's box has already recorded itself, its index must survive. The index is
        // cleared before `leave` runs, so a CommitPendingEdit from inside it does not start the
        // same leave again.
        if (focused == i) {
            focused = -1;
        }
        (this->*leave)(i);
    });
}

// The refusal flag is cleared first, so an earlier refusal can't decide this result. With neither
// kind of box focused, nothing runs and the answer is true.
bool PhoneListWindow::CommitPendingEdit() {
    bNumberRefused = false;
    if (nFocusedNumber >= 0) {
        NumberLeave(nFocusedNumber);
    } else if (nFocusedAlias >= 0) {
        CommitAlias(nFocusedAlias);
    }
    return !bNumberRefused;
}

void PhoneListWindow::OnQueryUnload() {
    // What the focused control shows reaches the codeplug before the window goes.
    CommitPendingEdit();
}

void PhoneListWindow::OnUnload() {
    // With no entries, the engine gets no close message.
    if (EntryCount() > 0) {
        CloseMsg(kPhoneArea, txtActivePhoneLst.Handle());
    }
}

}  // namespace veskar
