// Event rules of the controls, one case per rule: what is done (by the user, the program or the
// engine through platform::SendMessage) and exactly which events follow, in order.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "platform/window.h"
#include "test_form.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

struct Rule {
    const char* name;
    std::function<void(TestForm&)> setup;  // before the log is cleared
    std::function<void(TestForm&)> action;
    Log events;
    std::function<void(TestForm&)> verify;  // further state, may be empty
};

void Fill(toolkit::ComboBox& combo) {
    for (const char* entry : {"alpha", "beta", "gamma"}) {
        platform::ComboAddString(combo.Handle(), entry);
    }
}

void Nothing(TestForm&) {}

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
         f.listOnly.SetSelection(1);
     },
     [](TestForm& f) { platform::ComboReset(f.listOnly.Handle()); },
     {"listOnly.Change"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Text(), ""); }},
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
         EXPECT_EQ(platform::GetCheck(f.option0.Handle()), 0);
         EXPECT_EQ(platform::GetCheck(f.option2.Handle()), 1);
     }},
    {"ProgramOptionCheckUnchecksItsSiblings",
     [](TestForm& f) { f.option0.SetValue(true); },
     [](TestForm& f) { f.option1.SetValue(true); },
     {"option1.Click"},
     [](TestForm& f) {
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
         f.listOnly.SetFocus();
     },
     [](TestForm& f) { QTest::keyClick(&f.listOnly, Qt::Key_Down); },
     {"listOnly.Change", "listOnly.Click"},
     [](TestForm& f) { EXPECT_EQ(f.listOnly.Selection(), 1); }},
    {"EnterPressesTheDefaultButton",
     [](TestForm& f) {
         f.ShowActive();
         f.text.SetFocus();
     },
     [](TestForm& f) { QTest::keyClick(&f.text, Qt::Key_Return); },
     {"ok.Click"},
     nullptr},
    {"DisabledDefaultButtonIsNotPressed",
     [](TestForm& f) {
         f.ShowActive();
         f.text.SetFocus();
         f.ok.SetEnabled(false);
     },
     [](TestForm& f) { QTest::keyClick(&f.text, Qt::Key_Return); },
     {},
     nullptr},
};

void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class ToolkitConformance : public testing::TestWithParam<Rule> {};

TEST_P(ToolkitConformance, RaisesExactlyTheEventsOfTheRule) {
    const Rule& rule = GetParam();
    TestForm form;
    rule.setup(form);
    form.log.clear();
    rule.action(form);
    EXPECT_EQ(form.log, rule.events);
    if (rule.verify) {
        rule.verify(form);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ToolkitConformance, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<Rule>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace toolkit_test
