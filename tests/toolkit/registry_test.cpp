// The control host: handles, kinds, the child walk and the engine's common messages.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "test_form.h"
#include "toolkit/registry.h"

namespace toolkit_test {
namespace {

using platform::ControlKind;
using platform::Hwnd;

// Exercises controls through their handles, the way code that knows nothing of the toolkit's
// classes would. A TestForm creates a set of controls, the registry tells their kind and parent,
// and platform calls or messages read and change them. Results are then compared with the
// controls' own methods, so both routes have to see the same state. Handles belong to living
// controls: when a form goes, its handles go stale.
TEST(ToolkitHost, RegistersEveryControlWithItsKindAndParent) {
    TestForm form;
    const struct {
        const toolkit::Control& control;
        ControlKind kind;
        // The parent is the direct container, so option1 answers with the frame and not the
        // window. 0 means no parent.
        Hwnd parent;
    } cases[] = {
        {form.window, ControlKind::Window, 0},
        {form.label, ControlKind::Label, form.window.Handle()},
        {form.text, ControlKind::TextBox, form.window.Handle()},
        {form.editable, ControlKind::ComboBox, form.window.Handle()},
        {form.listOnly, ControlKind::ComboBox, form.window.Handle()},
        {form.check, ControlKind::CheckBox, form.window.Handle()},
        {form.frame, ControlKind::Frame, form.window.Handle()},
        {form.option1, ControlKind::OptionButton, form.frame.Handle()},
        {form.ok, ControlKind::CommandButton, form.window.Handle()},
    };
    const auto& host = toolkit::ControlRegistry::Instance();
    std::set<Hwnd> handles;
    for (const auto& c : cases) {
        const Hwnd handle = c.control.Handle();
        EXPECT_NE(handle, 0);
        // insert reports false for a value already in the set, which would mean two controls share
        // a handle.
        EXPECT_TRUE(handles.insert(handle).second) << "handle " << handle << " given twice";
        EXPECT_TRUE(host.Owns(handle));
        EXPECT_EQ(host.Kind(handle), c.kind) << handle;
        EXPECT_EQ(host.Parent(handle), c.parent) << handle;
    }
}

TEST(ToolkitHost, ReleasedHandlesAreNotReusedSoonAndStaleOnesAreHarmless) {
    Hwnd released = 0;
    {
        TestForm form;
        // The form ends with this scope, which releases its handles while the number is kept.
        released = form.text.Handle();
    }
    EXPECT_FALSE(toolkit::ControlRegistry::Instance().Owns(released));
    EXPECT_EQ(platform::SendMessage(released, platform::kMsgSetText, 0,
                                    reinterpret_cast<std::intptr_t>("x")),
              0);
    EXPECT_EQ(platform::GetWindowText(released, 10), "");
    // A stale handle answers 0 here, unlike a living combo box without a selection, which answers
    // -1.
    EXPECT_EQ(platform::ComboGetCurSel(released), 0);

    // Each round creates and releases a whole form, so a registry that handed out freed numbers
    // again at once would soon give the old one.
    for (int i = 0; i < 50; ++i) {
        TestForm form;
        // The casts give the list one element type, as the three controls are of different
        // classes.
        for (const toolkit::Control* c : {static_cast<const toolkit::Control*>(&form.window),
                                          static_cast<const toolkit::Control*>(&form.text),
                                          static_cast<const toolkit::Control*>(&form.ok)}) {
            ASSERT_NE(c->Handle(), released);
        }
    }
}

TEST(ToolkitHost, ChildWalkListsButtonsAndBoxesInCreationOrderWithoutLabels) {
    TestForm form;
    const auto walk = [](Hwnd parent) {
        std::vector<Hwnd> children;
        // 0 ends the walk, both for a parent without children and after the last sibling.
        for (Hwnd child = platform::FirstChild(parent); child != 0;
             child = platform::NextSibling(child)) {
            children.push_back(child);
        }
        return children;
    };
    // The label has the same parent but is left out, so walking code meets only the other kinds.
    EXPECT_EQ(walk(form.window.Handle()),
              (std::vector<Hwnd>{form.text.Handle(), form.other.Handle(), form.editable.Handle(),
                                 form.listOnly.Handle(), form.check.Handle(), form.frame.Handle(),
                                 form.ok.Handle()}));
    EXPECT_EQ(
        walk(form.frame.Handle()),
        (std::vector<Hwnd>{form.option0.Handle(), form.option1.Handle(), form.option2.Handle()}));
    EXPECT_EQ(platform::FirstChild(form.text.Handle()), 0);
    // A label is not part of the walk, so it has no next sibling even though more controls follow
    // it.
    EXPECT_EQ(platform::NextSibling(form.label.Handle()), 0);

    {
        // A control created later joins at the end. Its destructor takes it out again, and the
        // walk is back to three entries after the scope.
        toolkit::OptionButton late{form.frame};
        EXPECT_EQ(walk(form.frame.Handle()).back(), late.Handle());
    }
    EXPECT_EQ(walk(form.frame.Handle()).size(), 3u);
}

TEST(ToolkitHost, EveryByteOfATextSurvivesEachKind) {
    TestForm form;
    std::string bytes;
    // Starts at 1 because a zero byte would end the C string passed below. The result has 255
    // bytes.
    for (int b = 1; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{
             &form.window, &form.label, &form.text, &form.editable, &form.check, &form.frame,
             &form.option0, &form.ok}) {
        platform::SetWindowText(control->Handle(), bytes.c_str());
        // The limit of 300 is above the 255 bytes, so a difference cannot come from cutting.
        EXPECT_EQ(platform::GetWindowText(control->Handle(), 300), bytes)
            << "kind " << static_cast<int>(control->Kind());
        EXPECT_EQ(platform::SendMessage(control->Handle(), platform::kMsgGetTextLength),
                  static_cast<std::intptr_t>(bytes.size()));
    }
}

TEST(ToolkitHost, GetTextCutsToTheBufferAndCountsTheBytesCopied) {
    TestForm form;
    form.text.SetText("ABCDEFGH");
    // Five bytes hold four characters and the terminator. "ABCDEFGH" is therefore cut to "ABCD",
    // and the answer 4 leaves the terminator out.
    char buffer[5] = "zzzz";
    EXPECT_EQ(platform::SendMessage(form.text.Handle(), platform::kMsgGetText, sizeof buffer,
                                    reinterpret_cast<std::intptr_t>(buffer)),
              4);
    EXPECT_STREQ(buffer, "ABCD");
    // With a size of 0 there is no room even for a terminator, and the answer is 0.
    EXPECT_EQ(platform::SendMessage(form.text.Handle(), platform::kMsgGetText, 0,
                                    reinterpret_cast<std::intptr_t>(buffer)),
              0);
}

TEST(ToolkitHost, ShowAndEnableAnswerThePreviousStateAndVisibleReadsTheOwnSetting) {
    TestForm form;  // the window is loaded, not shown
    EXPECT_FALSE(form.window.Visible());
    // The text box reads as visible inside a window that is not shown, because Visible() tells the
    // control's own setting and not whether it is on screen.
    EXPECT_TRUE(form.text.Visible());

    // The answer is the state before the call: 1 as the box was visible, then 0 for the next call
    // as it was hidden.
    EXPECT_EQ(
        platform::SendMessage(form.text.Handle(), platform::kMsgShowWindow, platform::kShowHide),
        1);
    EXPECT_FALSE(form.text.Visible());
    EXPECT_EQ(
        platform::SendMessage(form.text.Handle(), platform::kMsgShowWindow, platform::kShowNormal),
        0);
    EXPECT_TRUE(form.text.Visible());

    // The sense is the reverse of showing: 0 says the control was enabled before and 1 that it was
    // disabled.
    EXPECT_EQ(platform::SendMessage(form.frame.Handle(), platform::kMsgEnable, 0), 0);
    EXPECT_FALSE(form.frame.Enabled());
    EXPECT_TRUE(form.option0.Enabled()) << "a child keeps its own setting";
    EXPECT_EQ(platform::SendMessage(form.frame.Handle(), platform::kMsgEnable, 1), 1);
    EXPECT_TRUE(form.frame.Enabled());
}

TEST(ToolkitHost, DataFrameNoticeIsAcceptedAndIgnored) {
    TestForm form;
    form.text.SetText("kept");
    // Setting the text may itself log events, so the log is emptied before the message under test.
    form.log.clear();
    EXPECT_EQ(platform::SendMessage(form.text.Handle(), platform::kMsgDataFrame, 0,
                                    reinterpret_cast<std::intptr_t>("0123")),
              0);
    EXPECT_EQ(form.text.Text(), "kept");
    EXPECT_TRUE(form.log.empty());
}

TEST(ToolkitHost, ComboMessagesFillAndSelectTheList) {
    TestForm form;
    for (toolkit::ComboBox* combo : {&form.editable, &form.listOnly}) {
        const Hwnd h = combo->Handle();
        // Adding answers the index of the new entry, counted from 0.
        EXPECT_EQ(platform::ComboAddString(h, "alpha"), 0);
        EXPECT_EQ(platform::ComboAddString(h, "beta"), 1);
        EXPECT_EQ(platform::SendMessage(h, platform::kMsgComboGetCount), 2);
        EXPECT_EQ(platform::ComboGetCurSel(h), -1) << "adding selects nothing";
        EXPECT_EQ(platform::ComboSetCurSel(h, 1), 1);
        EXPECT_EQ(platform::GetWindowText(h, 24), "beta");
        // With two entries, index 2 is past the end. The call answers -1 and also drops the
        // earlier selection of "beta".
        EXPECT_EQ(platform::ComboSetCurSel(h, 2), -1);
        EXPECT_EQ(platform::ComboGetCurSel(h), -1);
        // Selecting -1 clears the selection and answers -1 as well, so the answer alone does not
        // tell it from a bad index.
        EXPECT_EQ(platform::ComboSetCurSel(h, -1), -1);
        platform::ComboReset(h);
        EXPECT_EQ(platform::SendMessage(h, platform::kMsgComboGetCount), 0);
        EXPECT_EQ(platform::ComboGetCurSel(h), -1);
    }
}

TEST(ToolkitHost, ResetKeepsAnEditableComboTextAndTheFillOrderOfAChoiceList) {
    TestForm form;
    const Hwnd h = form.editable.Handle();
    platform::ComboAddString(h, "old");
    platform::ComboReset(h);
    // The text is set while the list is empty, so it does not have to match an entry.
    platform::SetWindowText(h, "Low");
    for (const char* entry : {"High", "Low"}) {
        platform::ComboAddString(h, entry);
    }
    // Filling the list afterwards leaves the text alone, even when one of the entries equals it.
    EXPECT_EQ(platform::GetWindowText(h, 24), "Low");
    EXPECT_EQ(form.editable.Item(0), "High");
    platform::ComboReset(h);
    // Reset empties the list but not the edit field, so a caller can refill the choices without
    // saving the user's text first.
    EXPECT_EQ(platform::GetWindowText(h, 24), "Low");
}

}  // namespace
}  // namespace toolkit_test
