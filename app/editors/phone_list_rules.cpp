// The Phone List window's binding, the current entry and its tab, the key filters, the number
// store, the display choices, the aliases, Add, Delete and Reset.
#include <cstdlib>
#include <string>
#include <utility>

#include "editors/phone_list_window.h"
#include "platform/system.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// Phone-list field identifiers, the list's area and the RadioInfo queries.
constexpr std::int16_t kDigitsField = 1;
constexpr std::int16_t kDisplayField = 2;
constexpr std::int16_t kAliasField = 3;
constexpr std::int16_t kPhoneArea = 5;
// The entry's bytes as the never-shown box displays them.
constexpr std::int16_t kPhoneDisplayType = kPhoneArea + 1;
constexpr std::int16_t kPhoneCountQuery = 5;
constexpr std::int16_t kAliasLengthQuery = 7;
// The engine refuses a store of a box without digits.
constexpr std::int16_t kNothingStored = 1;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kControlS = 19;
// Both key filters let the box hold more than 5 characters before the entry length counts.
constexpr std::size_t kShortestAliasLimit = 5;

constexpr std::string_view kEmptyDigits = "////////////////";
// Yes/No, stop icon, No preselected.
constexpr int kDeleteQuestionFlags = 276;

// Tabs and the entries they begin with.
constexpr int kSecondTabEntry = 4;
constexpr int kThirdTabEntry = 7;

// True for a key found in the given letters, whatever their case. The range test comes before the
// cast, because a key such as 321 could otherwise be cut down to 65 and match "A".
bool IsUpper(int key, std::string_view letters) {
    return key >= 0 && key < 256 && letters.find(static_cast<char>(key)) != std::string_view::npos;
}

// Entries 1 to 3 lie on tab 0, 4 to 6 on tab 1, and 7 up to kPhoneEntries on tab 2. Any other
// number, 0 included, gives tab 0.
int TabOf(int entry) {
    return entry >= kThirdTabEntry && entry <= kPhoneEntries    ? 2
           : entry >= kSecondTabEntry && entry < kThirdTabEntry ? 1
                                                                : 0;
}

// The window's controls count from 0, the engine's entries from 1.
std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i + 1);
}

}  // namespace

int PhoneNumberKey(int key) {
    if ((key >= '0' && key <= '9') || IsUpper(key, "ABD*#") || key == kBackspace || key == kEnter) {
        return key;
    }
    if (IsUpper(key, "abd")) {
        return key - 'a' + 'A';
    }
    // Separators all become the slash, the character an empty number is filled with.
    if (IsUpper(key, " /\\-") || key == kControlS) {
        return '/';
    }
    return 0;
}

int PhoneAliasKey(int key, std::size_t length, int entryLength) {
    if (key == kBackspace) {
        return key;
    }
    if (key >= 'a' && key <= 'z') {
        key = key - 'a' + 'A';
    }
    // Small letters have been raised by now, so what passes runs from the space to the character
    // just before "a", punctuation included.
    if (!((key >= ' ' && key <= 'z') || key == kEnter)) {
        return 0;
    }
    // With an entry length of 8, a box of 7 characters takes one more and a box of 8 refuses. With
    // a length of 4, the box can still reach 6. Backspace has returned above, so a full box can be
    // shortened.
    const bool full = length > kShortestAliasLimit &&
                      static_cast<long>(length) > static_cast<long>(entryLength) - 1;
    return full ? 0 : key;
}

// Binding.

void PhoneListWindow::BindEntries() {
    bPhoneTyped = false;
    bAliasTyped = false;
    // Forgets which entry the engine's copy belongs to, so OnReset puts nothing back until
    // MakeCurrent has run again.
    nCachedEntry = 0;
    const int n = static_cast<int>(RadioInfo(kPhoneCountQuery, 1));
    lblMaxSig.SetText(std::to_string(n));
    // The last entry becomes current. An empty list gives 0, which OnDelete takes as nothing to
    // delete.
    txtActivePhoneLst.SetText(std::to_string(n));
    for (int i = 0; i < kPhoneEntries; ++i) {
        fraPhoneList(i).SetVisible(false);
    }
    tabPhone.SetTabEnabled(2, n >= kThirdTabEntry);
    tabPhone.SetTabEnabled(1, n >= kSecondTabEntry);
    // While this is set, the change and click handlers ignore what the binds do to the controls.
    // The former value is kept and put back, so a bind inside another does not end the outer one
    // early.
    const bool binding = std::exchange(bBinding, true);
    for (int i = 0; i < n && i < kPhoneEntries; ++i) {
        fraPhoneList(i).SetVisible(true);
        InitPhLstFld(kDigitsField, txtPhoneList(i).Handle(), Index(i));
        InitPhLstFld(kDisplayField, fraLCDDisp(i).Handle(), Index(i));
        InitPhLstFld(kAliasField, cboAlias(i).Handle(), Index(i));
        // Taken after the digits are bound, as the text NumberLeave compares with to find edits
        // that no typed key marked.
        sStoredDigits[static_cast<std::size_t>(i)] = txtPhoneList(i).Text();
        ApplyAliasRule(i);
    }
    bBinding = binding;
}

void PhoneListWindow::BindDisplayChoice(int i) {
    const bool binding = std::exchange(bBinding, true);
    InitPhLstFld(kDisplayField, fraLCDDisp(i).Handle(), Index(i));
    bBinding = binding;
}

void PhoneListWindow::ApplyAliasRule(int i) {
    Entry& e = entry(i);
    // This radio kind has no display choice or alias here, so those controls are hidden and the
    // number box is left.
    if (bPortable0E) {
        e.fraLCDDisp.SetVisible(false);
        e.fraLCDDisp.SetEnabled(false);
        e.lblAlias.SetVisible(false);
        e.cboAlias.SetVisible(false);
        e.cboAlias.SetEnabled(false);
        return;
    }
    const bool alias = e.optLCD0.Value();
    e.cboAlias.SetEnabled(alias);
    e.lblAlias.SetVisible(alias);
}

// The current entry.

int PhoneListWindow::CurrentEntry() const {
    return std::atoi(txtActivePhoneLst.Text().c_str());
}

int PhoneListWindow::EntryCount() const {
    return std::atoi(lblMaxSig.Text().c_str());
}

void PhoneListWindow::MakeCurrent(int i) {
    txtActivePhoneLst.SetText(std::to_string(i + 1));
    Cache(kPhoneArea, Index(i));
    // Must change together with the Cache call above: OnReset relies on it to know whose copy the
    // engine holds.
    nCachedEntry = i + 1;
    DisPlayCP(txtDump.Handle(), kPhoneDisplayType, Index(i));
}

void PhoneListWindow::SelectEntryTab() {
    // An empty box would read as entry 0 and pull the window to the first tab.
    if (txtActivePhoneLst.Text().empty()) {
        return;
    }
    SelectTab(TabOf(CurrentEntry()));
}

void PhoneListWindow::SelectTab(int tab) {
    const bool selecting = std::exchange(bSelectingTab, true);
    // BindEntries may have switched the tab off. Adding the fourth entry, for example, has to
    // enable tab 1 before selecting it.
    if (tab > 0) {
        tabPhone.SetTabEnabled(tab, true);
    }
    tabPhone.SetTab(tab);
    bSelectingTab = selecting;
}

void PhoneListWindow::OnTabClick() {
    if (bSelectingTab || bBinding) {
        return;
    }
    const int current = CurrentEntry();
    if (current >= 1 && current <= EntryCount()) {
        CommitAlias(current - 1);
    }
}

// The number box.

void PhoneListWindow::OnNumberKey(int& key) {
    key = PhoneNumberKey(key);
    if (key != 0 && key != kBackspace && key != kEnter) {
        bPhoneTyped = true;
    }
}

void PhoneListWindow::OnNumberChange(int i) {
    if (bPhoneTyped && !bBinding) {
        StoreNumber(i);
    }
}

void PhoneListWindow::NumberLeave(int i) {
    // An edit no typed key marked (Backspace, the Delete key) is stored as well: the box never
    // shows digits the entry does not hold.
    if (bPhoneTyped || txtPhoneList(i).Text() != sStoredDigits[static_cast<std::size_t>(i)]) {
        StoreNumber(i);
    }
}

void PhoneListWindow::StoreNumber(int i) {
    const std::int16_t result = EncipherPhLstInfo(kDigitsField, 0, Index(i));
    EncipherPhLstInfo(kDisplayField, 0, Index(i));
    bPhoneTyped = false;
    bNumberRefused = result == kNothingStored;
    if (bNumberRefused) {
        ShowMessageBox("You have entered an invalid Phone Number!", "Please enter another number.",
                       " ", " ", kOkOnly, kWarningTitle);
        txtPhoneList(i).SetFocus();
        // sStoredDigits keeps the last accepted number, so the refused text still differs from it
        // and NumberLeave tries the store again.
        return;
    }
    sStoredDigits[static_cast<std::size_t>(i)] = txtPhoneList(i).Text();
}

// The display choices.

void PhoneListWindow::OnAliasChoiceClick(int i) {
    if (bBinding) {
        return;
    }
    Entry& e = entry(i);
    if (bPortable0E) {
        ApplyAliasRule(i);
        return;
    }
    // Must come before SetFocus at the end, since a disabled box cannot take the focus.
    e.cboAlias.SetEnabled(true);
    InitPhLstFld(kAliasField, e.cboAlias.Handle(), Index(i));
    EncipherPhLstInfo(kDisplayField, 0, Index(i));
    e.lblAlias.SetVisible(true);
    e.cboAlias.SetFocus();
}

void PhoneListWindow::OnNumberChoiceClick(int i) {
    if (bBinding) {
        return;
    }
    Entry& e = entry(i);
    e.cboAlias.SetText("");
    // The entry leaves its alias.
    DirectAliasInputP(kPhoneArea, e.cboAlias.Handle(), Index(i));
    EncipherPhLstInfo(kDisplayField, 0, Index(i));
    e.cboAlias.SetEnabled(false);
    e.lblAlias.SetVisible(false);
}

// The alias box.

void PhoneListWindow::OnAliasKey(int i, int& key) {
    // Set for any key, even one the filter then refuses, so CommitAlias may store a text that has
    // not changed.
    bAliasTyped = true;
    const auto entryLength = static_cast<int>(RadioInfo(kAliasLengthQuery, 1));
    key = PhoneAliasKey(key, cboAlias(i).Text().size(), entryLength);
}

void PhoneListWindow::OnAliasClick(int i) {
    Entry& e = entry(i);
    bAliasTyped = false;
    DirectAliasInputP(kPhoneArea, e.cboAlias.Handle(), Index(i));
    // An alias the engine could not create leaves the entry on "Phone Entry": the buttons show
    // what the entry now holds, and the alias is then not stored.
    BindDisplayChoice(i);
    ApplyAliasRule(i);
    // Tests the button as BindDisplayChoice has just set it, not as the user left it. Moved above
    // that call, it could store an alias the engine did not create.
    if (e.optLCD0.Value()) {
        EncipherPhLstInfo(kAliasField, 0, Index(i));
    }
    if (e.cboAlias.Text().empty() && !e.optLCD2.Value()) {
        const bool binding = std::exchange(bBinding, true);
        e.optLCD2.SetValue(true);
        // Put back before the next call, which returns at once while bBinding is set.
        bBinding = binding;
        OnNumberChoiceClick(i);
    }
    InitPhLstFld(kAliasField, e.cboAlias.Handle(), Index(i));
}

void PhoneListWindow::CommitAlias(int i) {
    const toolkit::ComboBox& box = cboAlias(i);
    // A disabled box belongs to an entry that shows no alias. In an enabled one, an untouched text
    // needs no store, but a blank one is committed so that the entry falls back to "Phone Entry".
    if (box.Enabled() && (bAliasTyped || box.Text().empty())) {
        OnAliasClick(i);
    }
}

// Add, Delete and Reset.

void PhoneListWindow::SetStatusText(const std::string& text) {
    frmMainMen().txtStatusMessage.SetText(text);
}

void PhoneListWindow::ShowListRefusal(std::int16_t result) {
    const char* text = nullptr;
    switch (result) {
        case kImageFull:
            text = "You have exceeded the radios available memory.";
            break;
        case 2 * kImageFull:
            text = "You have exceeded the number of available phone numbers.";
            break;
        case kMinimumReached:
            text = "There are no phone numbers to delete.";
            break;
        default:
            // Other results leave without a beep and keep the status text.
            return;
    }
    platform::Beep();
    SetStatusText(text);
}

void PhoneListWindow::OnAdd() {
    const std::int16_t r = AddSystem(kPhoneArea);
    // Below kImageFull the result is the new count, which is also the new entry's number.
    if (r >= kImageFull) {
        ShowListRefusal(r);
        return;
    }
    const std::int16_t dump = HandleArgument(txtDump);
    AssembleInfo(dump);
    AnalysisCP(dump);
    ProcessCPInfo(dump);
    lblMaxSig.SetText(std::to_string(r));
    SetStatusText("Added phone #" + std::to_string(r) + " to the list.");
    txtActivePhoneLst.SetText(std::to_string(r));
    const int i = r - 1;
    // The engine has the entry by now, but there are controls for kPhoneEntries entries only.
    if (i < 0 || i >= kPhoneEntries) {
        return;
    }
    fraPhoneList(i).SetVisible(true);
    SelectTab(TabOf(r));
    const bool binding = std::exchange(bBinding, true);
    InitPhLstFld(kDisplayField, fraLCDDisp(i).Handle(), r);
    InitPhLstFld(kAliasField, cboAlias(i).Handle(), r);
    InitPhLstFld(kDigitsField, txtPhoneList(i).Handle(), r);
    // A new entry starts with the first entry's digits, and the first one with slashes. The text
    // is set under bBinding, so the store is made explicitly below, after the binds it depends on.
    txtPhoneList(i).SetText(r > 1 ? txtPhoneList(0).Text() : std::string(kEmptyDigits));
    bBinding = binding;
    ApplyAliasRule(i);
    EncipherPhLstInfo(kDigitsField, 0, r);
    EncipherPhLstInfo(kDisplayField, 0, r);
    sStoredDigits[static_cast<std::size_t>(i)] = txtPhoneList(i).Text();
}

void PhoneListWindow::OnDelete() {
    const int n = CurrentEntry();
    if (n == 0) {
        platform::Beep();
        SetStatusText("There are no phone numbers to delete.");
        return;
    }
    if (ShowMessageBox("Deleted Phone Entry " + std::to_string(n), "Do you want to continue ?", " ",
                       " ", kDeleteQuestionFlags, kWarningTitle) != kAnswerYes) {
        return;
    }
    if (n <= kPhoneEntries && cboAlias(n - 1).Enabled()) {
        // The entry leaves its alias first.
        cboAlias(n - 1).SetText("");
        OnAliasClick(n - 1);
    }
    const std::int16_t r = DelSystem(static_cast<std::int16_t>(n), kPhoneArea);
    // A refusal leaves the binding alone, since the list has not changed.
    if (r >= kImageFull) {
        ShowListRefusal(r);
        return;
    }
    SetStatusText("Deleted phone #" + std::to_string(n) + " from the list.");
    AssembleInfo(0);
    AnalysisCP(0);
    ProcessCPInfo(0);
    // Renews the count, the tabs and the binds in one go. After deleting entry 2 of 5, entry 4,
    // now the last, is current.
    BindEntries();
}

void PhoneListWindow::OnReset() {
    const int current = CurrentEntry();
    // Only an entry whose copy was taken since the binding is put back: the engine's copy may
    // be another entry's.
    if (current != 0 && current == nCachedEntry) {
        UnCache(kPhoneArea, static_cast<std::int16_t>(current));
    }
    // Runs in either case, so without a copy to put back Reset still shows what the engine holds.
    BindEntries();
}

}  // namespace veskar
