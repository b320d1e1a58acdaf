// Tabbed dialogs: pages as containers in the child walk, captions, Enabled and Visible per tab,
// selection by the user and by code with Click carrying the previous tab, and the focus taken
// by a click on a tab.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTabBar>
#include <QTest>

#include "platform/window.h"
#include "snapshot.h"
#include "toolkit/check_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/registry.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

struct TabbedWindow {
    TabbedWindow() {
        window.resize(490, 300);
        tabs.setGeometry(5, 5, 480, 240);
        tabs.SetTabCaption(0, "&General Options");
        tabs.SetTabCaption(1, "External &Accessories");
        tabs.SetTabCaption(2, "Advanced Options/ CWID");
        box.setGeometry(20, 20, 120, 24);
        outside.setGeometry(5, 255, 100, 24);
        label.setGeometry(20, 20, 120, 24);
        check.setGeometry(20, 50, 120, 24);
        frame.setGeometry(20, 20, 200, 120);
        tabs.Click.Connect([this](int previous) {
            log.push_back("Click " + std::to_string(previous) + "->" + std::to_string(tabs.Tab()));
        });
        tabs.GotFocus.Connect([this] { log.push_back("tabs.GotFocus"); });
        box.LostFocus.Connect([this] { log.push_back("box.LostFocus"); });
    }

    void ShowActive() {
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void UserClickTab(int tab) {
        QTabBar& bar = tabs.TabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(tab).center());
    }

    toolkit::Window window;
    toolkit::TabDialog tabs{window, 3};
    toolkit::TextBox outside{window};
    toolkit::TextBox box{tabs.Page(0)};
    toolkit::Label label{tabs.Page(1)};
    toolkit::CheckBox check{tabs.Page(1)};
    toolkit::Frame frame{tabs.Page(2)};
    toolkit::OptionButton option{frame};
    Log log;
};

std::vector<platform::Hwnd> Walk(platform::Hwnd parent) {
    std::vector<platform::Hwnd> children;
    for (platform::Hwnd child = platform::FirstChild(parent); child != 0;
         child = platform::NextSibling(child)) {
        children.push_back(child);
    }
    return children;
}

TEST(ToolkitTabDialog, PagesAreContainersInTheChildWalk) {
    TabbedWindow w;
    const auto& host = toolkit::ControlRegistry::Instance();
    EXPECT_EQ(Walk(w.window.Handle()),
              (std::vector<platform::Hwnd>{w.tabs.Handle(), w.outside.Handle()}));
    EXPECT_EQ(Walk(w.tabs.Handle()),
              (std::vector<platform::Hwnd>{w.tabs.Page(0).Handle(), w.tabs.Page(1).Handle(),
                                           w.tabs.Page(2).Handle()}));
    EXPECT_EQ(Walk(w.tabs.Page(0).Handle()), std::vector<platform::Hwnd>{w.box.Handle()});
    EXPECT_EQ(Walk(w.tabs.Page(1).Handle()), std::vector<platform::Hwnd>{w.check.Handle()});
    EXPECT_EQ(Walk(w.frame.Handle()), std::vector<platform::Hwnd>{w.option.Handle()});
    EXPECT_EQ(host.Parent(w.label.Handle()), w.tabs.Page(1).Handle());
    EXPECT_EQ(host.Kind(w.tabs.Page(1).Handle()), platform::ControlKind::Frame);
    EXPECT_EQ(w.check.parentWidget(), &w.tabs.Page(1));
}

TEST(ToolkitTabDialog, CaptionsEnabledAndVisiblePerTab) {
    TabbedWindow w;
    EXPECT_EQ(w.tabs.Tabs(), 3);
    EXPECT_EQ(w.tabs.Tab(), 0);
    EXPECT_EQ(w.tabs.Text(), "&General Options");
    EXPECT_EQ(w.tabs.Page(1).Text(), "External &Accessories");
    EXPECT_EQ(platform::GetWindowText(w.tabs.Handle(), 40), "&General Options");

    w.tabs.SetTab(2);
    w.tabs.SetText("Reserved");  // the caption of the current tab
    EXPECT_EQ(w.tabs.TabCaption(2), "Reserved");
    platform::SetWindowText(w.tabs.Handle(), "&Advanced Options");
    EXPECT_EQ(w.tabs.TabCaption(2), "&Advanced Options");
    EXPECT_EQ(w.tabs.TabBar().tabText(2), "&Advanced Options");
    w.tabs.Page(1).SetText(" ");
    EXPECT_EQ(w.tabs.TabCaption(1), " ");

    for (const bool on : {false, true}) {
        w.tabs.SetTabEnabled(1, on);
        w.tabs.SetTabVisible(0, on);
        EXPECT_EQ(w.tabs.TabEnabled(1), on);
        EXPECT_EQ(w.tabs.TabVisible(0), on);
        EXPECT_TRUE(w.tabs.TabEnabled(0));
        EXPECT_TRUE(w.tabs.TabVisible(1));
    }
}

TEST(ToolkitTabDialog, TabNumbersOutsideTheTabsAreRefused) {
    TabbedWindow w;
    for (const int tab : {-1, 3}) {
        EXPECT_THROW(w.tabs.SetTab(tab), std::out_of_range) << tab;
        EXPECT_THROW(w.tabs.TabCaption(tab), std::out_of_range) << tab;
        EXPECT_THROW(w.tabs.SetTabEnabled(tab, false), std::out_of_range) << tab;
        EXPECT_THROW(w.tabs.SetTabVisible(tab, false), std::out_of_range) << tab;
        EXPECT_THROW(w.tabs.Page(tab), std::out_of_range) << tab;
    }
    EXPECT_EQ(w.tabs.Tab(), 0);
    EXPECT_TRUE(w.log.empty());
}

TEST(ToolkitTabDialog, ClickCarriesThePreviousTabWhoeverSelects) {
    TabbedWindow w;
    w.ShowActive();
    w.tabs.TabBar().setFocus();
    w.log.clear();
    w.tabs.SetTab(2);
    w.tabs.SetTab(2);  // already current: nothing
    w.UserClickTab(1);
    QTest::keyClick(&w.tabs.TabBar(), Qt::Key_Left);
    QTest::keyClick(&w.tabs.TabBar(), Qt::Key_A, Qt::AltModifier);  // "External &Accessories"
    EXPECT_EQ(w.log, (Log{"Click 0->2", "Click 2->1", "Click 1->0", "Click 0->1"}));
    EXPECT_TRUE(w.tabs.Page(1).isVisible());
    EXPECT_FALSE(w.tabs.Page(0).isVisible());
    w.check.SetText("Talkaround");
    SaveSnapshot(w.window, "tab_dialog");
}

TEST(ToolkitTabDialog, SwitchedOffAndHiddenTabsCannotBeSelectedByTheUser) {
    TabbedWindow w;
    w.ShowActive();
    w.tabs.TabBar().setFocus();
    w.tabs.SetTabEnabled(1, false);
    w.tabs.SetTabVisible(2, false);
    w.log.clear();
    w.UserClickTab(1);
    EXPECT_EQ(w.tabs.Tab(), 0) << "click";
    QTest::keyClick(&w.tabs.TabBar(), Qt::Key_Right);
    EXPECT_EQ(w.tabs.Tab(), 0) << "right";
    QTest::keyClick(&w.tabs.TabBar(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w.tabs.Tab(), 0);
    EXPECT_TRUE(w.log.empty());

    // The program still may, to caption them for instance.
    w.tabs.SetTab(1);
    w.tabs.SetTab(2);
    EXPECT_EQ(w.log, (Log{"Click 0->1", "Click 1->2"}));
}

TEST(ToolkitTabDialog, SwitchingOffTheCurrentTabKeepsItHidingItMovesOn) {
    TabbedWindow w;
    w.tabs.SetTab(1);
    w.log.clear();
    w.tabs.SetTabEnabled(1, false);
    EXPECT_EQ(w.tabs.Tab(), 1);
    EXPECT_EQ(w.tabs.TabBar().currentIndex(), 1);
    EXPECT_TRUE(w.log.empty());
    w.tabs.SetTabVisible(1, false);
    EXPECT_NE(w.tabs.Tab(), 1);
    EXPECT_EQ(w.log, (Log{"Click 1->" + std::to_string(w.tabs.Tab())}));
}

TEST(ToolkitTabDialog, ClickOrMnemonicTakesTheFocusBeforeTheTabsClick) {
    const struct {
        const char* name;
        std::function<void(TabbedWindow&)> select;
        Log events;
    } cases[] = {
        {"click",
         [](TabbedWindow& w) { w.UserClickTab(2); },
         {"box.LostFocus", "tabs.GotFocus", "Click 0->2"}},
        {"mnemonic",
         [](TabbedWindow& w) { QTest::keyClick(&w.box, Qt::Key_A, Qt::AltModifier); },
         {"box.LostFocus", "tabs.GotFocus", "Click 0->1"}},
    };
    for (const auto& c : cases) {
        TabbedWindow w;
        w.ShowActive();
        w.box.SetFocus();
        w.log.clear();
        c.select(w);
        EXPECT_EQ(w.log, c.events) << c.name;
        EXPECT_TRUE(w.tabs.TabBar().hasFocus()) << c.name;
    }
}

TEST(ToolkitTabDialog, SelectionByCodeMovesTheFocusOffTheHiddenPageSilently) {
    TabbedWindow w;
    w.ShowActive();
    w.box.SetFocus();
    w.log.clear();
    w.tabs.SetTab(1);
    EXPECT_EQ(w.log, (Log{"Click 0->1"}));
    EXPECT_FALSE(w.box.hasFocus());
}

}  // namespace
}  // namespace toolkit_test
