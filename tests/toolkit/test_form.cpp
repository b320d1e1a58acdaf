/*
 * Builds one form holding a sample of the toolkit's controls and records what they raise. The
 * constructor lays the controls out and then connects handlers that all append to the same log, so
 * a test can check the order of events across controls as well as their number. The focus handlers
 * are shared by boxes and buttons, and each kind adds its own event on top. ShowActive and
 * UserClick then drive the form from outside.
 */
#include "test_form.h"

#include <QTest>
#include <QVBoxLayout>

namespace toolkit_test {
namespace {

// The name is copied into each handler because the handlers run after this call has returned. The
// log is held by reference and must still exist when an event fires.
void LogFocus(toolkit::Control& control, const std::string& name, std::vector<std::string>& log) {
    control.GotFocus.Connect([&log, name] { log.push_back(name + ".GotFocus"); });
    control.LostFocus.Connect([&log, name] { log.push_back(name + ".LostFocus"); });
}

template <class Box>
void LogBox(Box& box, const std::string& name, std::vector<std::string>& log) {
    LogFocus(box, name, log);
    box.Change.Connect([&log, name] { log.push_back(name + ".Change"); });
}

template <class Button>
void LogButton(Button& button, const std::string& name, std::vector<std::string>& log) {
    LogFocus(button, name, log);
    button.Click.Connect([&log, name] { log.push_back(name + ".Click"); });
}

}  // namespace

TestForm::TestForm() {
    auto* const layout = new QVBoxLayout(&window);  // owned by the window
    for (QWidget* const widget : std::initializer_list<QWidget*>{&label, &text, &other, &editable,
                                                                 &listOnly, &check, &frame, &ok}) {
        layout->addWidget(widget);
    }
    auto* const options = new QVBoxLayout(&frame);
    for (QWidget* const widget : {&option0, &option1, &option2}) {
        options->addWidget(widget);
    }

    LogBox(text, "text", log);
    LogBox(other, "other", log);
    LogBox(editable, "editable", log);
    LogBox(listOnly, "listOnly", log);
    // LogBox also serves the text boxes and connects no Click, so the combo boxes get theirs here.
    editable.Click.Connect([this] { log.push_back("editable.Click"); });
    listOnly.Click.Connect([this] { log.push_back("listOnly.Click"); });
    LogButton(check, "check", log);
    LogButton(option0, "option0", log);
    LogButton(option1, "option1", log);
    LogButton(option2, "option2", log);
    LogButton(ok, "ok", log);
    window.SetDefaultButton(&ok);
}

void TestForm::ShowActive() {
    window.SetVisible(true);
    window.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
}

void UserClick(QWidget& button) {
    // The point is 6 pixels from the left edge at half height; a button 20 pixels high is hit at
    // (6, 10).
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button.height() / 2));
}

}  // namespace toolkit_test
