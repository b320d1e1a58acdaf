// A window with one control of each kind, every event written to a log as "control.Event".
#pragma once

#include <string>
#include <vector>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {

struct TestForm {
    TestForm();

    // Shows and activates the window so that focus moves reach the controls.
    void ShowActive();

    toolkit::Window window;
    toolkit::Label label{window};
    toolkit::TextBox text{window};
    toolkit::TextBox other{window};
    toolkit::ComboBox editable{window, toolkit::ComboBox::Style::Editable};
    toolkit::ComboBox listOnly{window, toolkit::ComboBox::Style::ListOnly};
    toolkit::CheckBox check{window};
    toolkit::Frame frame{window};
    toolkit::OptionButton option0{frame};
    toolkit::OptionButton option1{frame};
    toolkit::OptionButton option2{frame};
    toolkit::CommandButton ok{window};

    std::vector<std::string> log;
};

// A left click on a button's check indicator, as the user makes it.
void UserClick(QWidget& button);

}  // namespace toolkit_test
