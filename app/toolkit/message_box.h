// Message boxes for the platform's message-box handler: the text's carriage returns become line
// breaks; the style bits choose the buttons (low nibble), the icon (0x10 stop, 0x20 question,
// 0x30 exclamation, 0x40 information) and the default button (0x100 second, 0x200 third); the
// answer is the code of the button pressed (OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6,
// No 7).
#pragma once

#include <memory>

#include <QMessageBox>
#include <QString>

#include "platform/msgbox.h"

namespace toolkit {

QString MessageBoxText(const std::string& text);

// The box for a request, not yet shown, modal to the owner's window or the application.
std::unique_ptr<QMessageBox> BuildMessageBox(const platform::MessageBoxRequest& request);

// The answer code of a button of a built box (Escape or closing counts as its escape button).
int AnswerCode(const QMessageBox& box);

// Shows the box and waits for the answer, holding posted work meanwhile: the toolkit's
// message-box handler.
int ShowMessageBox(const platform::MessageBoxRequest& request);

}  // namespace toolkit
