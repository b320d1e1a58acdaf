// A small window driven through platform::SendMessage the way the engine drives the program's
// controls: a choice list, a frame of option buttons, a check box and an entry box, each shown
// from a record and stored back after the user's edits.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QVBoxLayout>

#include "platform/window.h"
#include "snapshot.h"
#include "test_form.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using platform::Hwnd;

class PowerWindow {
public:
    PowerWindow() {
        auto* const layout = new QVBoxLayout(&window);  // owned by the window
        for (QWidget* const w :
             std::initializer_list<QWidget*>{&caption, &level, &band, &scan, &name}) {
            layout->addWidget(w);
        }
        auto* const bands = new QVBoxLayout(&band);
        for (QWidget* const w : {&low, &mid, &high}) {
            bands->addWidget(w);
        }
        level.Change.Connect([this] { events.push_back("level.Change"); });
        level.Click.Connect([this] { events.push_back("level.Click"); });
        for (toolkit::OptionButton* o : {&low, &mid, &high}) {
            o->Click.Connect([this, o] { events.push_back(o->Text() + ".Click"); });
        }
        scan.Click.Connect([this] { events.push_back("scan.Click"); });
        name.Change.Connect([this] { events.push_back("name.Change"); });
    }

    toolkit::Window window;
    toolkit::Label caption{window};
    toolkit::ComboBox level{window, toolkit::ComboBox::Style::ListOnly};
    toolkit::Frame band{window};
    toolkit::OptionButton low{band};
    toolkit::OptionButton mid{band};
    toolkit::OptionButton high{band};
    toolkit::CheckBox scan{window};
    toolkit::TextBox name{window};
    std::vector<std::string> events;
};

// What the engine does to show a choice (list-only kind) and a button group.
void ShowChoice(Hwnd combo, const std::vector<const char*>& texts, int current) {
    platform::ComboReset(combo);
    for (const char* t : texts)
        platform::ComboAddString(combo, t);
    platform::ComboSetCurSel(combo, current);
}

void ShowGroup(Hwnd frame, const std::vector<const char*>& captions, int current) {
    Hwnd button = platform::FirstChild(frame);
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        platform::SetWindowText(button, captions[static_cast<std::size_t>(i)]);
        if (i == current)
            platform::SetCheck(button, 1);
        button = platform::NextSibling(button);
    }
}

int StoreGroup(Hwnd frame, int count) {
    Hwnd button = platform::FirstChild(frame);
    for (int i = 0; i < count; ++i, button = platform::NextSibling(button)) {
        if (platform::GetCheck(button) == 1)
            return i;
    }
    return -1;
}

TEST(ToolkitDemo, EngineShowsARecordAndStoresTheUsersEdits) {
    PowerWindow w;
    w.window.SetVisible(true);
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));

    ShowChoice(w.level.Handle(), {"1 W", "5 W", "25 W"}, 1);
    ShowGroup(w.band.Handle(), {"Low", "Mid", "High"}, 2);
    platform::SetCheck(w.scan.Handle(), 1);
    platform::SetWindowText(w.name.Handle(), "BASE\xC4");
    EXPECT_EQ(w.events, (std::vector<std::string>{"level.Change", "High.Click", "scan.Click",
                                                  "name.Change"}));

    // A second record: the engine's sibling rule moves the group's check.
    w.events.clear();
    ShowGroup(w.band.Handle(), {"Low", "Mid", "High"}, 0);
    EXPECT_EQ(w.events, (std::vector<std::string>{"Low.Click"}));
    EXPECT_EQ(StoreGroup(w.band.Handle(), 3), 0);

    // The user edits; the engine reads the controls back.
    w.events.clear();
    UserClick(w.mid);
    UserClick(w.scan);
    w.name.SetFocus();
    QTest::keyClick(&w.name, Qt::Key_End);
    QTest::keyClick(&w.name, Qt::Key_2);
    EXPECT_EQ(w.events, (std::vector<std::string>{"Mid.Click", "scan.Click", "name.Change"}));
    EXPECT_EQ(StoreGroup(w.band.Handle(), 3), 1);
    EXPECT_EQ(platform::GetCheck(w.scan.Handle()), 0);
    EXPECT_EQ(platform::GetWindowText(w.name.Handle(), 19),
              "BASE\xC4"
              "2");
    EXPECT_EQ(platform::ComboGetCurSel(w.level.Handle()), 1);
    EXPECT_EQ(platform::GetWindowText(w.level.Handle(), 24), "5 W");

    // A control hidden by the engine keeps its place in the walk.
    platform::ShowWindow(w.mid.Handle(), false);
    EXPECT_FALSE(w.mid.Visible());
    EXPECT_EQ(platform::NextSibling(w.low.Handle()), w.mid.Handle());
    SaveSnapshot(w.window, "demo_window");
}

}  // namespace
}  // namespace toolkit_test
