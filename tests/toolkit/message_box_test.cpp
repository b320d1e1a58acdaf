// Message boxes: the style bits, the lines, the answers and the installed handler.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/msgbox.h"
#include "toolkit/message_box.h"

namespace toolkit_test {
namespace {

using Button = QMessageBox::StandardButton;

// Checks the way from a style number to a message box and from the box back to an answer number.
// Most tests only build the box, click a button or leave it alone, and ask AnswerCode, so nothing
// has to be shown. The last test goes through platform::MessageBox, which blocks until the box is
// answered, and therefore depends on the toolkit being installed as the platform's handler.
struct StyleCase {
    unsigned style;
    std::vector<Button> buttons;
    QMessageBox::Icon icon;
    Button defaultButton;
};

// A style is a sum of independent parts. For example 276 is 256 + 16 + 4: the second button is the
// default, the icon is Critical and the buttons are Yes and No. With a single button, 256 still
// leaves Ok as the default, and 0x2000 changes none of the properties compared here.
const StyleCase kStyles[] = {
    {0, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok},
    {1, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::NoIcon, QMessageBox::Ok},
    {4, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoIcon, QMessageBox::Yes},
    {16, {QMessageBox::Ok}, QMessageBox::Critical, QMessageBox::Ok},
    {20, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Critical, QMessageBox::Yes},
    {48, {QMessageBox::Ok}, QMessageBox::Warning, QMessageBox::Ok},
    {64, {QMessageBox::Ok}, QMessageBox::Information, QMessageBox::Ok},
    {256, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok},
    {260, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoIcon, QMessageBox::No},
    {276, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Critical, QMessageBox::No},
    {0x2000 | 1, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::NoIcon, QMessageBox::Ok},
};

TEST(ToolkitMessageBox, StyleBitsChooseButtonsIconAndDefault) {
    for (const StyleCase& c : kStyles) {
        const auto box = toolkit::BuildMessageBox({0, "text", "caption", c.style});
        std::vector<Button> buttons;
        for (QAbstractButton* const button : box->buttons()) {
            buttons.push_back(box->standardButton(button));
        }
        // The order of box->buttons() follows the layout and not the style, so both lists are
        // sorted and compared as sets.
        std::sort(buttons.begin(), buttons.end());
        std::vector<Button> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buttons, expected) << "style " << c.style;
        EXPECT_EQ(box->icon(), c.icon) << "style " << c.style;
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton)
            << "style " << c.style;
        EXPECT_EQ(box->windowTitle(), "caption");
    }
}

TEST(ToolkitMessageBox, EachButtonAnswersItsCode) {
    const struct {
        unsigned style;
        Button button;
        int answer;
    } cases[] = {
        {0, QMessageBox::Ok, 1},    {1, QMessageBox::Cancel, 2}, {2, QMessageBox::Abort, 3},
        {2, QMessageBox::Retry, 4}, {2, QMessageBox::Ignore, 5}, {4, QMessageBox::Yes, 6},
        {4, QMessageBox::No, 7},    {3, QMessageBox::Cancel, 2}, {5, QMessageBox::Retry, 4},
    };
    for (const auto& c : cases) {
        const auto box = toolkit::BuildMessageBox({0, "", "", c.style});
        // The check is fatal because the next line dereferences the button.
        ASSERT_NE(box->button(c.button), nullptr) << c.style;
        // A click on a box that was never shown is enough to record the answer.
        box->button(c.button)->click();
        EXPECT_EQ(toolkit::AnswerCode(*box), c.answer) << c.style;
    }
}

TEST(ToolkitMessageBox, ClosingWithoutAButtonAnswersTheEscapeButton) {
    // No button was clicked in either box. Style 1 has a Cancel button, which gives the answer,
    // while style 0 has nothing but Ok, so Ok answers.
    EXPECT_EQ(toolkit::AnswerCode(*toolkit::BuildMessageBox({0, "", "", 1})), platform::kIdCancel);
    EXPECT_EQ(toolkit::AnswerCode(*toolkit::BuildMessageBox({0, "", "", 0})), platform::kIdOk);
}

TEST(ToolkitMessageBox, CarriageReturnsBecomeLineBreaks) {
    // A lone carriage return and a carriage return with line feed each give one break; the pair
    // does not become two.
    EXPECT_EQ(toolkit::MessageBoxText("one\rtwo\r\nthree\rfour"), "one\ntwo\nthree\nfour");
    EXPECT_EQ(toolkit::BuildMessageBox({0, "a\rb", "", 0})->text(), "a\nb");
}

TEST(ToolkitMessageBox, InstalledHandlerShowsTheBoxAndReturnsTheAnswer) {
    // The timer has to be queued before MessageBox is called, because that call returns only after
    // the answer. The zero timeout fires inside the box's own event loop.
    QTimer::singleShot(0, [] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Line 1\nLine 2");
        // Style 260 is 256 + 4, Yes and No with the second as default, so clicking the default
        // button gives kIdNo.
        box->defaultButton()->click();
    });
    EXPECT_EQ(platform::MessageBox(0, "Line 1\rLine 2", "Title", 260), platform::kIdNo);
}

}  // namespace
}  // namespace toolkit_test
