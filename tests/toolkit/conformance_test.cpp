// Event rules of the controls, one case per rule: what is done (by the user, the program or the
// engine through platform::SendMessage) and exactly which events follow, in order.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "platform/msgbox.h"
#include "platform/window.h"
#include "test_form.h"
#include "toolkit/posted_work.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/timer.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// The test form with a tabbed dialog below its controls.
struct ConformanceForm : TestForm {
    // Adds the tabs' events to the same log that the TestForm base already writes to, so one list
    // shows the order across all controls.
    ConformanceForm() {
        window.layout()->addWidget(&tabs);
        tabs.setMinimumHeight(120);  // room on the page around pageOption
        // Keeps the button off the edges of the page, so the point (2, height - 2) used by a mouse
        // move rule lies on the bare page.
        pageOption.move(10, 10);
        tabs.Click.Connect(
            [this](int previous) { log.push_back("tabs.Click " + std::to_string(previous)); });
        tabs.GotFocus.Connect([this] { log.push_back("tabs.GotFocus"); });
    }

    // The rectangle of a tab is given in the bar's own coordinates, so the click is sent to the
    // bar and not to the dialog around it.
    void UserClickTab(int tab) {
        QTabBar& bar = tabs.TabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(tab).center());
    }

    toolkit::TabDialog tabs{window, 3};
    // Sits on page 0, the page shown at the start, and must be declared after tabs because it is
    // built on one of its pages.
    toolkit::OptionButton pageOption{tabs.Page(0)};
};

// One row of the table. The test runs setup, clears the log, runs action, compares the log with
// events and then calls verify if there is one.
struct Rule {
    const char* name;
    std::function<void(ConformanceForm&)> setup;  // before the log is cleared
    std::function<void(ConformanceForm&)> action;
    // The whole log in order: an event too many fails the rule just as a missing one does, and an
    // empty list demands silence.
    Log events;
    std::function<void(ConformanceForm&)> verify;  // further state, may be empty
};

// Adds the entries as the engine does, by handle. This selects nothing and raises no event, so
// rules can use it in setup and in action.
void Fill(toolkit::ComboBox& combo) {
    for (const char* entry : {"alpha", "beta", "gamma"}) {
        platform::ComboAddString(combo.Handle(), entry);
    }
}

void FillSelectingBeta(toolkit::ComboBox& combo) {
    Fill(combo);
    // Indexes count from 0, so 1 is beta. The rules then insert or remove before, at and after it.
    combo.SetSelection(1);
}

// The selected index, the shown text and the entries in order.
void ExpectList(const toolkit::ComboBox& combo, int selection, const std::string& text,
                const std::vector<std::string>& entries) {
    EXPECT_EQ(combo.Selection(), selection);
    EXPECT_EQ(combo.Text(), text);
    std::vector<std::string> actual;
    for (int i = 0; i < combo.Count(); ++i) {
        actual.push_back(combo.Item(i));
    }
    // Compares the complete list, so an entry put in the wrong place or added twice is found even
    // when selection and text are right.
    EXPECT_EQ(actual, entries);
}

// Every index outside the list is refused and leaves "beta" selected in the full list.
void ExpectIndexesRefused(toolkit::ComboBox& combo) {
    // With three entries an insert may go to 0 to 3, where 3 appends, so -1 and 4 are the nearest
    // refused. A removal may take 0 to 2, so there 3 is already outside.
    EXPECT_THROW(combo.InsertItem(-1, "x"), std::out_of_range);
    EXPECT_THROW(combo.InsertItem(4, "x"), std::out_of_range);
    EXPECT_THROW(combo.RemoveItem(-1), std::out_of_range);
    EXPECT_THROW(combo.RemoveItem(3), std::out_of_range);
    // Checked after all four refusals, so none of them may have changed anything before it threw.
    ExpectList(combo, 1, "beta", {"alpha", "beta", "gamma"});
}

void Nothing(TestForm&) {}

// Shows a message box that is answered from inside its own event loop once `inside` has run
// there (after letting that loop run for a while).
void MessageBoxAnsweredAfter(std::function<void()> inside) {
    // MessageBox blocks until it is answered, so this is queued beforehand and runs in the box's
    // own event loop.
    QTimer::singleShot(0, [inside = std::move(inside)] {
        // Long enough for a 5ms timer to tick and for posted work to run if it were not held.
        // Without it the rules about both would prove nothing.
        QTest::qWait(30);
        inside();
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->defaultButton()->click();
    });
    platform::MessageBox(0, "Value out of range", "Warning", 48);
}

void PostLogged(TestForm& f) {
    // The entry appears in the log where the work really runs, not where it was posted.
    toolkit::PostedWork::Instance().Post([&f] { f.log.push_back("posted"); });
}

// Logs "<name> <buttons>" for each mouse event raised.
toolkit::MouseEvent::Handler LogMouse(TestForm& f, std::string name) {
    // The name is copied because the handler outlives this call, while the form is only referred
    // to and must outlive the handler. Of the four numbers just the buttons are logged: 1 for
    // left, 2 for right, 0 for none.
    return [&f, name](int buttons, int, int, int) {
        f.log.push_back(name + " " + std::to_string(buttons));
    };
}

template <class Control>
void LogKeyPress(TestForm& f, Control& control, std::string name, int replacement = -1) {
    // The key comes by reference, so the handler can change what the control does with it: 0 drops
    // the key. The default of -1 leaves it alone.
    control.KeyPress.Connect([&f, name, replacement](int& k) {
        f.log.push_back(name + ".KeyPress " + std::to_string(k));
        if (replacement >= 0) {
            k = replacement;
        }
    });
}

// The mouse moving with no button held to a point of the widget, as the user moves it.
void UserMove(QWidget& widget, QPoint at) {
    QTest::mouseMove(&widget, at);
    // Lets the move be delivered before the next one is made, so that each position is judged by
    // itself.
    QCoreApplication::processEvents();
}

// Rules that need no tabs take a TestForm, which works because ConformanceForm derives from it. A
// nullptr as the last field means no further check. The names become test names, so they must be
// unique and made of letters, digits and underscores.
const Rule kRules[] = {
    {"TextFromCodeGivesOneChange",
     Nothing,
     [](TestForm& f) { f.text.SetText("abc"); },
     {"text.Change"},
     [](TestForm& f) { EXPECT_EQ(f.text.cursorPosition(), 0); }},
    {"SameTextFromCodeGivesNoChange",
     [](TestForm& f) { f.text.SetText("abc"); },
     [](TestForm& f) { f.text.SetText("abc"); },
     {},
     nullptr},
    {"EngineTextGivesOneChange",
     Nothing,
     [](TestForm& f) { platform::SetWindowText(f.text.Handle(), "12.5"); },
     {"text.Change"},
     nullptr},
    {"LengthLimitDoesNotCutCodeText",
     [](TestForm& f) { f.text.SetMaxLength(2); },
     [](TestForm& f) { f.text.SetText("abcdef"); },
     {"text.Change"},
     [](TestForm& f) { EXPECT_EQ(f.text.Text(), "abcdef"); }},
    {"EngineListFillGivesChangeOnly",
     Nothing,
     [](TestForm& f) {
         const platform::Hwnd h = f.listOnly.Handle();
         // Resetting a list that shows nothing and adding entries are both silent. The one Change
         // comes from the selection, which turns the empty text into "beta".
         platform::ComboReset(h);
         Fill(f.listOnly);
         platform::ComboSetCurSel(h, 1);
     },
     {"listOnly.Change"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Text(), "beta"); }},
    {"EngineEditableFillGivesChangeOnly",
     Nothing,
     [](TestForm& f) {
         const platform::Hwnd h = f.editable.Handle();
         platform::ComboReset(h);
         // The text is set before the entries exist. Its Change is the only event, so the entries
         // added afterwards must neither replace "gamma" nor report it again.
         platform::SetWindowText(h, "gamma");
         Fill(f.editable);
     },
     {"editable.Change"},
     [](TestForm& f) {
         EXPECT_EQ(f.editable.Text(), "gamma");
         EXPECT_EQ(f.editable.Count(), 3);
     }},
    {"EngineSelectionGivesNoClick",
     [](TestForm& f) { Fill(f.listOnly); },
     [](TestForm& f) { platform::ComboSetCurSel(f.listOnly.Handle(), 2); },
     {"listOnly.Change"},
     nullptr},
    {"EngineSelectionOfTheShownEntryGivesNothing",
     [](TestForm& f) {
         Fill(f.listOnly);
         // alpha is shown already when the engine selects it again. Only a change of the shown
         // text counts, so nothing follows.
         f.listOnly.SetSelection(0);
     },
     [](TestForm& f) { platform::ComboSetCurSel(f.listOnly.Handle(), 0); },
     {},
     nullptr},
    {"AddingToAnEmptyListSelectsNothing",
     Nothing,
     [](TestForm& f) { Fill(f.listOnly); },
     {},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Selection(), -1); }},
    {"ListOnlyTextSelectsTheMatchingEntry",
     [](TestForm& f) { Fill(f.listOnly); },
     [](TestForm& f) { f.listOnly.SetText("gamma"); },
     {"listOnly.Change"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Selection(), 2); }},
    {"ListOnlyTextWithoutAMatchChangesNothing",
     [](TestForm& f) { Fill(f.listOnly); },
     [](TestForm& f) { f.listOnly.SetText("Gamma"); },
     {},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Selection(), -1); }},
    {"ListOnlyResetClearsTheShownText",
     [](TestForm& f) {
         Fill(f.listOnly);
         // An entry has to be shown first: emptying the list then changes the text from "beta" to
         // nothing, which is what raises Change.
         f.listOnly.SetSelection(1);
     },
     [](TestForm& f) { platform::ComboReset(f.listOnly.Handle()); },
     {"listOnly.Change"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Text(), ""); }},
    {"InsertBeforeTheSelectionMovesItsIndex",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { f.listOnly.InsertItem(0, "new"); },
     {},
     [](TestForm& f) {
         // beta moves from 1 to 2 with its entry. The shown text stays the same, so there is no
         // Change.
         ExpectList(f.listOnly, 2, "beta", {"new", "alpha", "beta", "gamma"});
     }},
    {"InsertAtTheSelectionMovesItsIndex",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { f.listOnly.InsertItem(1, "new"); },
     {},
     [](TestForm& f) {
         // The new entry takes index 1 and pushes beta to 2. The selection follows the entry, not
         // the number.
         ExpectList(f.listOnly, 2, "beta", {"alpha", "new", "beta", "gamma"});
     }},
    {"InsertAfterTheSelectionAndAtTheEndKeepsIt",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) {
         f.listOnly.InsertItem(2, "new");
         // After the first insert the list has four entries, so 4 is its end and the highest index
         // allowed.
         f.listOnly.InsertItem(4, "last");
     },
     {},
     [](TestForm& f) {
         ExpectList(f.listOnly, 1, "beta", {"alpha", "beta", "new", "gamma", "last"});
     }},
    {"InsertIntoAnEmptyListSelectsNothing",
     Nothing,
     [](TestForm& f) { f.listOnly.InsertItem(0, "alpha"); },
     {},
     [](TestForm& f) { ExpectList(f.listOnly, -1, "", {"alpha"}); }},
    {"RemovingTheSelectedEntryOfAListOnlyComboEmptiesItsText",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { f.listOnly.RemoveItem(1); },
     {"listOnly.Change"},
     [](TestForm& f) {
         // The selection does not pass to a neighbour. A list-only combo can show nothing but an
         // entry, so its text goes with the entry and that gives the Change.
         ExpectList(f.listOnly, -1, "", {"alpha", "gamma"});
     }},
    {"RemovingTheOnlyEntryLeavesAnEmptyListOnlyCombo",
     [](TestForm& f) {
         f.listOnly.AddItem("alpha");
         // Without a selection the text would be empty already and the removal would have no
         // Change to raise.
         f.listOnly.SetSelection(0);
     },
     [](TestForm& f) { f.listOnly.RemoveItem(0); },
     {"listOnly.Change"},
     [](TestForm& f) { ExpectList(f.listOnly, -1, "", {}); }},
    {"RemovingAnEntryBeforeTheSelectionMovesItsIndex",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { f.listOnly.RemoveItem(0); },
     {},
     [](TestForm& f) {
         // beta moves from 1 to 0 and is still shown, so the removal is silent.
         ExpectList(f.listOnly, 0, "beta", {"beta", "gamma"});
     }},
    {"RemovingAnEntryAfterTheSelectionKeepsIt",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { f.listOnly.RemoveItem(2); },
     {},
     [](TestForm& f) {
         // gamma lay behind the selection, so both index and text stay.
         ExpectList(f.listOnly, 1, "beta", {"alpha", "beta"});
     }},
    {"EditableInsertIntoAnEmptyListKeepsTheText",
     [](TestForm& f) { f.editable.SetText("typed"); },
     [](TestForm& f) { f.editable.InsertItem(0, "alpha"); },
     {},
     [](TestForm& f) { ExpectList(f.editable, -1, "typed", {"alpha"}); }},
    {"EditableInsertBeforeTheSelectionMovesItsIndex",
     [](TestForm& f) { FillSelectingBeta(f.editable); },
     [](TestForm& f) { f.editable.InsertItem(1, "new"); },
     {},
     [](TestForm& f) {
         // The same shift as in the list-only combo: the insert at 1 moves beta to 2 and leaves
         // the text.
         ExpectList(f.editable, 2, "beta", {"alpha", "new", "beta", "gamma"});
     }},
    {"EditableRemovingTheSelectedEntryKeepsTheText",
     [](TestForm& f) { FillSelectingBeta(f.editable); },
     [](TestForm& f) { f.editable.RemoveItem(1); },
     {},
     [](TestForm& f) {
         // Unlike the list-only combo, the editable one keeps "beta" as free text although no
         // entry is selected any more, so there is no Change.
         ExpectList(f.editable, -1, "beta", {"alpha", "gamma"});
     }},
    {"EditableRemovingAnotherEntryKeepsAnEditedText",
     [](TestForm& f) {
         FillSelectingBeta(f.editable);
         // The text no longer matches an entry, but the selection stays on beta.
         f.editable.SetText("bet");
     },
     [](TestForm& f) { f.editable.RemoveItem(0); },
     {},
     [](TestForm& f) {
         // The index follows beta from 1 to 0 while the text stays "bet". Taking the text from the
         // entry again would overwrite what was edited.
         ExpectList(f.editable, 0, "bet", {"beta", "gamma"});
     }},
    {"ListOnlyIndexOutsideTheListIsRefused",
     [](TestForm& f) { FillSelectingBeta(f.listOnly); },
     [](TestForm& f) { ExpectIndexesRefused(f.listOnly); },
     {},
     nullptr},
    {"EditableIndexOutsideTheListIsRefused",
     [](TestForm& f) { FillSelectingBeta(f.editable); },
     [](TestForm& f) { ExpectIndexesRefused(f.editable); },
     {},
     nullptr},
    {"EngineCheckGivesOneClick",
     Nothing,
     [](TestForm& f) { platform::SetCheck(f.check.Handle(), 1); },
     {"check.Click"},
     [](TestForm& f) { EXPECT_EQ(platform::GetCheck(f.check.Handle()), 1); }},
    {"EngineCheckOfTheSameStateGivesNoClick",
     [](TestForm& f) { f.check.SetValue(1); },
     [](TestForm& f) { platform::SetCheck(f.check.Handle(), 1); },
     {},
     nullptr},
    {"IndeterminateCheckIsKeptAndClicks",
     Nothing,
     [](TestForm& f) { f.check.SetValue(2); },
     {"check.Click"},
     [](TestForm& f) { EXPECT_EQ(platform::GetCheck(f.check.Handle()), 2); }},
    {"UserClickTogglesACheckBox",
     [](TestForm& f) { f.ShowActive(); },
     [](TestForm& f) { UserClick(f.check); },
     {"text.LostFocus", "check.GotFocus", "check.Click"},
     [](TestForm& f) { EXPECT_EQ(f.check.Value(), 1); }},
    {"UserClickClearsAnIndeterminateCheckBox",
     [](TestForm& f) {
         f.ShowActive();
         // From the third state a user's click leads to 0 and not to 1. Only code sets a check box
         // to 2.
         f.check.SetValue(2);
     },
     [](TestForm& f) { UserClick(f.check); },
     {"text.LostFocus", "check.GotFocus", "check.Click"},
     [](TestForm& f) { EXPECT_EQ(f.check.Value(), 0); }},
    {"EngineOptionCheckUnchecksItsSiblings",
     [](TestForm& f) { f.option0.SetValue(true); },
     [](TestForm& f) { platform::SetCheck(f.option2.Handle(), 1); },
     {"option2.Click"},
     [](TestForm& f) {
         // The sibling is cleared silently: only the option that became checked raises Click.
         EXPECT_EQ(platform::GetCheck(f.option0.Handle()), 0);
         EXPECT_EQ(platform::GetCheck(f.option2.Handle()), 1);
     }},
    {"ProgramOptionCheckUnchecksItsSiblings",
     [](TestForm& f) { f.option0.SetValue(true); },
     [](TestForm& f) { f.option1.SetValue(true); },
     {"option1.Click"},
     [](TestForm& f) {
         // The program's way gives the same result as the engine's: one Click for the new option
         // and none for the old.
         EXPECT_FALSE(f.option0.Value());
         EXPECT_TRUE(f.option1.Value());
     }},
    {"EngineUncheckOfAnOptionGivesNoClick",
     [](TestForm& f) { f.option0.SetValue(true); },
     [](TestForm& f) { platform::SetCheck(f.option0.Handle(), 0); },
     {},
     [](TestForm& f) { EXPECT_FALSE(f.option0.Value()); }},
    {"UserClickChecksAnOptionAndUnchecksItsSiblings",
     [](TestForm& f) {
         // Showing the form leaves the focus in text, which is why the user's click starts with
         // text.LostFocus.
         f.ShowActive();
         f.option0.SetValue(true);
     },
     [](TestForm& f) { UserClick(f.option1); },
     {"text.LostFocus", "option1.GotFocus", "option1.Click"},
     [](TestForm& f) {
         EXPECT_FALSE(f.option0.Value());
         EXPECT_TRUE(f.option1.Value());
     }},
    {"UserClickOnTheCheckedOptionKeepsIt",
     [](TestForm& f) {
         f.ShowActive();
         // Checked beforehand, so the click can only move the focus. It neither unchecks the
         // option nor raises another Click.
         f.option1.SetValue(true);
     },
     [](TestForm& f) { UserClick(f.option1); },
     {"text.LostFocus", "option1.GotFocus"},
     [](TestForm& f) { EXPECT_TRUE(f.option1.Value()); }},
    {"UserChoiceFromTheListGivesChangeAndClick",
     [](TestForm& f) {
         Fill(f.listOnly);
         f.listOnly.SetSelection(0);
         f.ShowActive();
         // The Down key goes to the combo, and with the focus set here the move away from text
         // stays out of the log.
         f.listOnly.SetFocus();
     },
     [](TestForm& f) { QTest::keyClick(&f.listOnly, Qt::Key_Down); },
     {"listOnly.Change", "listOnly.Click"},
     [](TestForm& f) {
         EXPECT_EQ(f.listOnly.Selection(), 1);
         // Down goes from alpha to beta. The text from before the choice is still known when Click
         // is raised, so a handler can compare the two.
         EXPECT_EQ(f.listOnly.TextBeforeChoice(), "alpha");
     }},
    {"ASecondChoiceIsComparedWithTheFirstOne",
     [](TestForm& f) {
         Fill(f.listOnly);
         f.listOnly.SetSelection(0);
         f.ShowActive();
         f.listOnly.SetFocus();
         // The first choice, alpha to beta, belongs to the setup. The second goes on to gamma and
         // must remember "beta", not the "alpha" from the start.
         QTest::keyClick(&f.listOnly, Qt::Key_Down);
     },
     [](TestForm& f) { QTest::keyClick(&f.listOnly, Qt::Key_Down); },
     {"listOnly.Change", "listOnly.Click"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.TextBeforeChoice(), "beta"); }},
    {"ARepeatedChoiceAfterAChangeByCodeIsComparedWithTheShownText",
     [](TestForm& f) {
         Fill(f.listOnly);
         f.listOnly.SetSelection(0);
         f.ShowActive();
         f.listOnly.SetFocus();
         QTest::keyClick(&f.listOnly, Qt::Key_Down);
         // The last choice by key was beta, but code now shows gamma.
         f.listOnly.SetSelection(2);  // a rule puts another entry back
     },
     [](TestForm& f) {
         // Index 2 is current already, so this changes nothing. The signal emitted next plays the
         // user picking the shown entry again: a Click without a Change.
         f.listOnly.setCurrentIndex(2);
         emit f.listOnly.activated(2);
     },
     {"listOnly.Click"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.TextBeforeChoice(), "gamma"); }},
    {"LeavingAnEditableComboThatReadsAnEntryGivesNoClick",
     [](TestForm& f) {
         Fill(f.editable);
         f.ShowActive();
         f.editable.SetFocus();
         // The typed text ends up equal to an entry. Leaving the box must not treat that as a
         // choice, so only the two focus events follow.
         QTest::keyClicks(&f.editable, "beta");
     },
     [](TestForm& f) { f.text.SetFocus(); },
     {"editable.LostFocus", "text.GotFocus"},
     [](TestForm& f) { EXPECT_EQ(f.editable.Text(), "beta"); }},
    {"SpaceOnACheckBoxRaisesKeyPressThenToggles",
     [](TestForm& f) {
         f.ShowActive();
         f.check.SetFocus();
         // Connected after the focus is set. Key 32 is the space, and its place before check.Click
         // shows that a handler sees the key before the box toggles.
         LogKeyPress(f, f.check, "check");
     },
     [](TestForm& f) { QTest::keyClick(&f.check, Qt::Key_Space); },
     {"check.KeyPress 32", "check.Click"},
     [](TestForm& f) { EXPECT_EQ(f.check.Value(), 1); }},
    {"DroppedSpaceLeavesTheOptionButton",
     [](TestForm& f) {
         f.ShowActive();
         f.option1.SetFocus();
         // The 0 is written back as the key, so the space is dropped and the option stays
         // unchecked although KeyPress was raised.
         LogKeyPress(f, f.option1, "option1", 0);
     },
     [](TestForm& f) { QTest::keyClick(&f.option1, Qt::Key_Space); },
     {"option1.KeyPress 32"},
     [](TestForm& f) { EXPECT_FALSE(f.option1.Value()); }},
    {"EnterOnACheckBoxMovesTheFocusAfterKeyPress",
     [](TestForm& f) {
         f.ShowActive();
         f.check.SetFocus();
         // With this setting Enter, key 13, passes the focus to option0 and leaves the check
         // alone. KeyPress still comes first, while the box has the focus.
         f.check.SetEnterMovesFocus(true);
         LogKeyPress(f, f.check, "check");
     },
     [](TestForm& f) { QTest::keyClick(&f.check, Qt::Key_Return); },
     {"check.KeyPress 13", "check.LostFocus", "option0.GotFocus"},
     [](TestForm& f) { EXPECT_EQ(f.check.Value(), 0); }},
    {"MouseDownOnTheCheckedOptionIsRaisedToo",
     [](TestForm& f) {
         f.ShowActive();
         f.option1.SetValue(true);
         // The option is checked already, so no Click stands between the two mouse events.
         f.option1.MouseDown.Connect(LogMouse(f, "option1.MouseDown"));
         f.option1.MouseUp.Connect(LogMouse(f, "option1.MouseUp"));
     },
     [](TestForm& f) { UserClick(f.option1); },
     {"text.LostFocus", "option1.GotFocus", "option1.MouseDown 1", "option1.MouseUp 1"},
     nullptr},
    {"MouseUpOnAnOptionComesAfterItIsChecked",
     [](TestForm& f) {
         f.ShowActive();
         f.option0.MouseDown.Connect(LogMouse(f, "option0.MouseDown"));
         // Reads the state at the moment of the release. The expected "check 1" shows that the
         // option is checked and its Click raised before MouseUp.
         f.option0.MouseUp.Connect([&f](int buttons, int, int, int) {
             f.log.push_back("option0.MouseUp " + std::to_string(buttons) + " check " +
                             std::to_string(platform::GetCheck(f.option0.Handle())));
         });
     },
     [](TestForm& f) { UserClick(f.option0); },
     {"text.LostFocus", "option0.GotFocus", "option0.MouseDown 1", "option0.Click",
      "option0.MouseUp 1 check 1"},
     nullptr},
    {"RightButtonOnAnOptionGivesMouseDownAndUpOnly",
     [](TestForm& f) {
         // The form is not shown here, so no focus events are expected, and the right button must
         // not check the option.
         f.option0.MouseDown.Connect(LogMouse(f, "option0.MouseDown"));
         f.option0.MouseUp.Connect(LogMouse(f, "option0.MouseUp"));
     },
     [](TestForm& f) { QTest::mouseClick(&f.option0, Qt::RightButton); },
     {"option0.MouseDown 2", "option0.MouseUp 2"},
     [](TestForm& f) { EXPECT_FALSE(f.option0.Value()); }},
    {"MouseUpOverATextBox",
     [](TestForm& f) {
         f.ShowActive();
         // The press moves the focus, so both focus events come before MouseUp.
         f.other.MouseUp.Connect(LogMouse(f, "other.MouseUp"));
     },
     [](TestForm& f) { QTest::mouseClick(&f.other, Qt::LeftButton); },
     {"text.LostFocus", "other.GotFocus", "other.MouseUp 1"},
     nullptr},
    {"MouseMoveOverAFrameButNotOverItsButtons",
     [](TestForm& f) {
         f.ShowActive();
         f.frame.MouseMove.Connect(LogMouse(f, "frame.MouseMove"));
     },
     [](TestForm& f) {
         // The button lies inside the frame, yet the move over it must not be passed on to the
         // frame.
         UserMove(f.option0, f.option0.rect().center());
         // Two pixels above the lower edge and clear of the buttons: this move gives the single
         // event expected.
         UserMove(f.frame, {f.frame.width() / 2, f.frame.height() - 2});
     },
     {"frame.MouseMove 0"},
     nullptr},
    {"MouseMoveOverTheTabsAndAPageButNotOverItsControls",
     [](ConformanceForm& f) {
         f.ShowActive();
         f.tabs.MouseMove.Connect(LogMouse(f, "tabs.MouseMove"));
     },
     [](ConformanceForm& f) {
         UserMove(f.tabs.TabBar(), f.tabs.TabBar().tabRect(1).center());
         // The middle one of three moves is the silent one. The tab bar before it and the bare
         // page after it each give one event, which makes two.
         UserMove(f.pageOption, f.pageOption.rect().center());
         // pageOption starts at x 10, so x 2 is outside it.
         UserMove(f.tabs.Page(0), {2, f.tabs.Page(0).height() - 2});
     },
     {"tabs.MouseMove 0", "tabs.MouseMove 0"},
     nullptr},
    {"TypingIntoAListOnlyComboRaisesKeyPressOnly",
     [](TestForm& f) {
         Fill(f.listOnly);
         f.listOnly.SetSelection(0);
         f.ShowActive();
         f.listOnly.SetFocus();
         // Key 103 is a small g, with which Qt's own combo would jump to gamma. The handler sees
         // the key but the selection stays on alpha.
         LogKeyPress(f, f.listOnly, "listOnly");
     },
     [](TestForm& f) { QTest::keyClick(&f.listOnly, Qt::Key_G); },
     {"listOnly.KeyPress 103"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Selection(), 0); }},
    {"DropDownIsRaisedBeforeTheListOpens",
     [](TestForm& f) {
         Fill(f.listOnly);
         f.ShowActive();
         f.listOnly.DropDown.Connect([&f] {
             // The log entry itself tells whether the list was already open, so a late event would
             // read "listOnly.DropDown open" and fail the rule.
             f.log.push_back(f.listOnly.view()->isVisible() ? "listOnly.DropDown open"
                                                            : "listOnly.DropDown");
         });
     },
     [](TestForm& f) { QTest::mouseClick(&f.listOnly, Qt::LeftButton); },
     {"text.LostFocus", "listOnly.GotFocus", "listOnly.DropDown"},
     [](TestForm& f) {
         EXPECT_TRUE(f.listOnly.view()->isVisible());
         // The check before this shows that the list did open after the event. It is closed so
         // that no popup stays up when the form goes.
         f.listOnly.hidePopup();
     }},
    {"EnterPressesTheDefaultButton",
     [](TestForm& f) {
         f.ShowActive();
         // Enter is typed into the text box and not on the button, so ok.Click shows that it acts
         // as the default button.
         f.text.SetFocus();
     },
     [](TestForm& f) { QTest::keyClick(&f.text, Qt::Key_Return); },
     {"ok.Click"},
     nullptr},
    {"DisabledDefaultButtonIsNotPressed",
     [](TestForm& f) {
         f.ShowActive();
         f.text.SetFocus();
         // Enter in the text box then does nothing at all and does not go to another button.
         f.ok.SetEnabled(false);
     },
     [](TestForm& f) { QTest::keyClick(&f.text, Qt::Key_Return); },
     {},
     nullptr},
    {"TabClickCarriesThePreviousTab",
     [](ConformanceForm& f) { f.tabs.SetTab(2); },
     [](ConformanceForm& f) { f.tabs.SetTab(1); },
     {"tabs.Click 2"},
     [](ConformanceForm& f) { EXPECT_EQ(f.tabs.Tab(), 1); }},
    {"SwitchedOffTabCannotBeSelectedByTheUser",
     [](ConformanceForm& f) {
         f.ShowActive();
         // The click on tab 1 still moves the focus to the tabs, but tab 0 stays and no Click is
         // raised.
         f.tabs.SetTabEnabled(1, false);
     },
     [](ConformanceForm& f) { f.UserClickTab(1); },
     {"text.LostFocus", "tabs.GotFocus"},
     [](ConformanceForm& f) { EXPECT_EQ(f.tabs.Tab(), 0); }},
    {"ClickOnATabRunsTheFocusedBoxLostFocusFirst",
     [](ConformanceForm& f) { f.ShowActive(); },
     [](ConformanceForm& f) { f.UserClickTab(2); },
     {"text.LostFocus", "tabs.GotFocus", "tabs.Click 0"},
     [](ConformanceForm& f) { EXPECT_EQ(f.tabs.Tab(), 2); }},
    {"MessageBoxInLostFocusRaisesNoFurtherFocusEventsAndRunsNoPostedWork",
     [](ConformanceForm& f) {
         f.ShowActive();
         // The expected log has text.LostFocus only once, so this handler takes the place of the
         // form's own and has to log the name itself.
         f.text.LostFocus.Connect([&f] {
             f.log.push_back("text.LostFocus");
             // The box opens in the middle of the focus change, before other has its GotFocus. Its
             // coming and going moves the active window, which must not raise focus events of the
             // form.
             MessageBoxAnsweredAfter([&f] { f.log.push_back("box up"); });
             f.log.push_back("box answered");
         });
     },
     [](ConformanceForm& f) {
         // Posted before the click, so it is already waiting while the box runs its loop and would
         // be logged between "box up" and "box answered" if it were not held.
         PostLogged(f);
         UserClick(f.other);
         f.log.push_back("click done");
         // The click has returned by now. Only this turn of the event loop lets the posted work
         // run, so "posted" comes last.
         QCoreApplication::processEvents();
     },
     {"text.LostFocus", "box up", "box answered", "other.GotFocus", "click done", "posted"},
     nullptr},
    {"PostedWorkIsHeldWhileAMessageBoxIsOpenButTheClockTicks",
     Nothing,
     [](ConformanceForm& f) {
         toolkit::Timer clock(f.window);
         int ticks = 0;
         clock.Tick.Connect([&ticks] { ++ticks; });
         // At 5ms several ticks fit into the 30ms that the box waits before it is answered.
         clock.SetInterval(5);
         PostLogged(f);
         // ticks can be captured by reference because this call returns only once the box is
         // answered. The closure runs inside the box, so it sees just the ticks made up to then.
         MessageBoxAnsweredAfter(
             [&f, &ticks] { f.log.push_back(ticks > 0 ? "ticked" : "no tick"); });
         f.log.push_back("answered");
         QCoreApplication::processEvents();
     },
     {"ticked", "answered", "posted"},
     nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rule. A
// failure then shows the rule's name and not its raw bytes.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class ToolkitConformance : public testing::TestWithParam<Rule> {};

TEST_P(ToolkitConformance, RaisesExactlyTheEventsOfTheRule) {
    const Rule& rule = GetParam();
    // Each rule gets a fresh form, so no selection, focus or handler carries over from one to the
    // next.
    ConformanceForm form;
    rule.setup(form);
    // What the setup raised does not count. Rules rely on this when they select entries or show
    // the form there.
    form.log.clear();
    rule.action(form);
    EXPECT_EQ(form.log, rule.events);
    // An empty function must not be called, as std::function would throw. setup and action have no
    // such check, so a rule without a setup passes Nothing.
    if (rule.verify) {
        rule.verify(form);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ToolkitConformance, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<Rule>& info) {
                             // Names each test after its rule instead of its number, so one rule
                             // can be picked with a filter.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace toolkit_test
