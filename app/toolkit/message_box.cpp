/*
 * Turns a message-box request into a Qt box, runs it and translates the button back into an answer
 * code. BuildMessageBox decodes the style bits and AnswerCode reads the finished box, so each can
 * be used without the other. ShowMessageBox joins them around exec.
 */
#include "toolkit/message_box.h"

#include <array>
#include <vector>

#include <QAbstractButton>

#include "toolkit/blocking_call.h"
#include "toolkit/control.h"
#include "toolkit/latin1.h"
#include "toolkit/posted_work.h"
#include "toolkit/registry.h"

namespace toolkit {
namespace {

using Button = QMessageBox::StandardButton;

// The order matters, because BuildMessageBox picks the default button by its index in this list. A
// low nibble outside 1 to 5 gives a lone OK.
std::vector<Button> ButtonsOf(unsigned style) {
    switch (style & 0x0Fu) {
        case 1:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case 2:
            return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case 3:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case 4:
            return {QMessageBox::Yes, QMessageBox::No};
        case 5:
            return {QMessageBox::Retry, QMessageBox::Cancel};
        default:
            return {QMessageBox::Ok};
    }
}

// The nibble is compared as a whole, not bit by bit, so 0x30 is a warning and not 0x10 and 0x20
// together.
QMessageBox::Icon IconOf(unsigned style) {
    switch (style & 0xF0u) {
        case 0x10:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case 0x30:
            return QMessageBox::Warning;
        case 0x40:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct Answer {
    Button button;
    int code;
};

constexpr std::array kAnswers{
    Answer{QMessageBox::Ok, platform::kIdOk},
    Answer{QMessageBox::Cancel, platform::kIdCancel},
    Answer{QMessageBox::Abort, 3},
    Answer{QMessageBox::Retry, 4},
    Answer{QMessageBox::Ignore, 5},
    Answer{QMessageBox::Yes, platform::kIdYes},
    Answer{QMessageBox::No, platform::kIdNo},
};

// A handle with no control gives null, and the box then has no parent.
QWidget* OwnerWindow(platform::Hwnd owner) {
    Control* const control = ControlRegistry::Instance().Find(owner);
    return control != nullptr ? control->Widget().window() : nullptr;
}

}  // namespace

QString MessageBoxText(const std::string& text) {
    QString lines = FromLatin1(text);
    // Pairs go first; otherwise each "\r\n" would end up as two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const platform::MessageBoxRequest& request) {
    auto box = std::make_unique<QMessageBox>(OwnerWindow(request.owner));
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(FromLatin1(request.caption));
    box->setText(MessageBoxText(request.text));
    box->setIcon(IconOf(request.style));

    const std::vector<Button> buttons = ButtonsOf(request.style);
    for (const Button button : buttons) {
        box->addButton(button);
    }
    // Style 0x124 has the buttons Yes and No and index 1, so No is the default; 0x204 has index 2,
    // past the end, and falls back to Yes.
    const std::size_t preferred = (request.style & 0xF00u) >> 8;
    box->setDefaultButton(buttons[preferred < buttons.size() ? preferred : 0]);
    if (box->button(QMessageBox::Cancel) != nullptr) {
        box->setEscapeButton(QMessageBox::Cancel);
    } else if (buttons.size() == 1) {
        box->setEscapeButton(buttons.front());
    }
    return box;
}

int AnswerCode(const QMessageBox& box) {
    const QAbstractButton* pressed = box.clickedButton();
    // Without an escape button either, standardButton finds no match in the table and the answer
    // is kIdCancel.
    if (pressed == nullptr) {
        pressed = box.escapeButton();
    }
    const Button button = box.standardButton(const_cast<QAbstractButton*>(pressed));
    for (const Answer& answer : kAnswers) {
        if (answer.button == button) {
            return answer.code;
        }
    }
    return platform::kIdCancel;
}

int ShowMessageBox(const platform::MessageBoxRequest& request) {
    const BlockingCall::Interlude interlude;
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(request);
    {
        // Ends as soon as exec returns; its release only schedules the waiting work, which runs
        // later from the event loop and not inside this call.
        const PostedWork::Hold hold;
        box->exec();
    }
    return AnswerCode(*box);
}

}  // namespace toolkit
