// The Phone List window frmPhoneList: up to 9 phone entries, three to a tab, each with its
// digits, its display choice and its alias. Every control is bound to a phone-list field of the
// engine and every edit is stored at once; entries are added and deleted through the engine.
//
// phone_list_window.cpp builds the controls and connects the window's own events;
// phone_list_rules.cpp holds the binding, the current entry, the key filters, the stores, the
// display choices, the aliases, Add, Delete and Reset; phone_list_report.cpp the printed list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/pending_edit.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kPhoneListCaption = "Phone List";
inline constexpr int kPhoneEntries = 9;
inline constexpr int kEntriesPerTab = 3;

// The key an entry box applies for a key typed (0: dropped). Number box: digits, "A", "B",
// "D", "*", "#", Backspace and Enter; "a", "b", "d" as capitals; blank, "/", "\", "-" and
// control character 19 as "/".
int PhoneNumberKey(int key);
// Alias box holding `length` characters of an alias entry `entryLength` long: blank to "z"
// (small letters as capitals), Backspace and Enter; at the entry length only Backspace passes.
int PhoneAliasKey(int key, std::size_t length, int entryLength);

struct ReportDocument;

class PhoneListWindow final : public toolkit::Window, public PendingEditForm {
public:
    PhoneListWindow();
    ~PhoneListWindow() override;

    // Runs the leave logic of the entry box holding the focus: the number box's store or the
    // alias commit. Both store only what is not stored yet, so a second run does nothing. False
    // when the number box's digits were refused.
    bool CommitPendingEdit() override;

    // The controls of one phone entry, on its tab's page. The display frame's first children
    // are its buttons in the order the engine captions them.
    struct Entry {
        explicit Entry(toolkit::Control& page);

        toolkit::Frame fraPhoneList;
        toolkit::Label lblPhoneList{fraPhoneList};
        toolkit::TextBox txtPhoneList{fraPhoneList};
        toolkit::Frame fraLCDDisp{static_cast<toolkit::Control&>(fraPhoneList)};
        toolkit::OptionButton optLCD2{fraLCDDisp};  // "Phone Entry"
        toolkit::OptionButton optLCD1{fraLCDDisp};  // "Phone Num"
        toolkit::OptionButton optLCD0{fraLCDDisp};  // "Alias"
        toolkit::Label lblAlias{fraPhoneList};
        toolkit::ComboBox cboAlias{fraPhoneList, toolkit::ComboBox::Style::Editable};
    };

    // Entry i (0 to 8), the panel of phone entry i + 1.
    Entry& entry(int i) { return *entries_.at(static_cast<std::size_t>(i)); }
    const Entry& entry(int i) const { return *entries_.at(static_cast<std::size_t>(i)); }
    toolkit::Frame& fraPhoneList(int i) { return entry(i).fraPhoneList; }
    toolkit::TextBox& txtPhoneList(int i) { return entry(i).txtPhoneList; }
    toolkit::Frame& fraLCDDisp(int i) { return entry(i).fraLCDDisp; }
    toolkit::OptionButton& optLCD0(int i) { return entry(i).optLCD0; }
    toolkit::OptionButton& optLCD1(int i) { return entry(i).optLCD1; }
    toolkit::OptionButton& optLCD2(int i) { return entry(i).optLCD2; }
    toolkit::Label& lblAlias(int i) { return entry(i).lblAlias; }
    toolkit::ComboBox& cboAlias(int i) { return entry(i).cboAlias; }

    toolkit::TabDialog tabPhone{*this, 3};
    // Column heads of each tab: "No." and "Phone Number".
    std::array<toolkit::Label, 3> lblNumberHead{toolkit::Label{tabPhone.Page(0)},
                                                toolkit::Label{tabPhone.Page(1)},
                                                toolkit::Label{tabPhone.Page(2)}};
    std::array<toolkit::Label, 3> lblPhoneHead{toolkit::Label{tabPhone.Page(0)},
                                               toolkit::Label{tabPhone.Page(1)},
                                               toolkit::Label{tabPhone.Page(2)}};

    // The current entry and the number of entries.
    toolkit::Frame Frame1{*this};
    toolkit::TextBox txtActivePhoneLst{Frame1};
    toolkit::Label lblOf{Frame1};
    toolkit::Label lblMaxSig{Frame1};

    toolkit::CommandButton cmdAddSig{*this};
    toolkit::CommandButton cmdDelSig{*this};
    toolkit::CommandButton cmdOK{*this};
    toolkit::CommandButton cmdCancel{*this};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::HelpButton PushHelp1{*this};

    // Never shown: its handle goes to the engine's image calls during Add, and it displays the
    // bytes of the entry that became current.
    toolkit::Frame fraDump{*this};
    toolkit::TextBox txtDump{fraDump};

private:
    // phone_list_window.cpp
    void BuildControls();
    void PlaceControls();
    void ConnectWindowEvents();
    void ConnectEntryEvents(int i);
    // The box's GotFocus makes the entry current; its LostFocus runs `leave`.
    void TrackFocus(toolkit::Control& box, int i, int& focused,
                    void (PhoneListWindow::*leave)(int));
    void OnQueryUnload();
    void OnUnload();

    // phone_list_rules.cpp
    // Binds every entry: the count, the tabs, the panels, fields 1, 2 and 3 of each entry.
    void BindEntries();
    // Binds field 2 of the entry with its buttons' Clicks off.
    void BindDisplayChoice(int i);
    // The alias controls are available only with "Alias" checked; on a 0x0E portable the
    // display frame and the alias controls are hidden and off.
    void ApplyAliasRule(int i);
    void MakeCurrent(int i);
    // The entry txtActivePhoneLst shows, 0 when none.
    int CurrentEntry() const;
    int EntryCount() const;
    void SelectEntryTab();
    void SelectTab(int tab);
    void OnTabClick();
    void OnNumberKey(int& key);
    void OnNumberChange(int i);
    void NumberLeave(int i);
    void StoreNumber(int i);
    void OnAliasKey(int i, int& key);
    void OnAliasChoiceClick(int i);
    void OnNumberChoiceClick(int i);
    // What choosing an alias from the list does; also the commit.
    void OnAliasClick(int i);
    void CommitAlias(int i);
    void OnAdd();
    void OnDelete();
    void OnReset();
    // The status texts of the list results 256, 512 and 768, with the beep.
    static void ShowListRefusal(std::int16_t result);
    static void SetStatusText(const std::string& text);

    // phone_list_report.cpp
    void OnPrint();
    void BuildReport(ReportDocument& report);

    std::array<std::unique_ptr<Entry>, kPhoneEntries> entries_;

    bool bPhoneTyped = false;
    bool bAliasTyped = false;
    // The window binds: the engine's checks of display-choice buttons do nothing.
    bool bBinding = false;
    // The window selects the tab of the current entry: no commit follows.
    bool bSelectingTab = false;
    // The digits each number box showed when last bound or stored.
    std::array<std::string, kPhoneEntries> sStoredDigits;
    // The entry whose undo copy the engine holds since the last binding, 0 when none.
    int nCachedEntry = 0;
    // The entry box holding the focus: its entry, or -1.
    int nFocusedNumber = -1;
    int nFocusedAlias = -1;
    // The latest number store was refused.
    bool bNumberRefused = false;
};

}  // namespace veskar
