// Tabbed dialogs: pages as containers in the child walk, captions, Enabled and Visible per tab,
// selection by the user and by code with Click carrying the previous tab, and the focus taken
// by a click on a tab; in one row of tabs and in rows of a set number of tabs.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRect>
#include <QTabBar>
#include <QTest>

#include "platform/window.h"
#include "snapshot.h"
#include "toolkit/blocking_call.h"
#include "toolkit/check_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/mdi_frame.h"
#include "toolkit/option_button.h"
#include "toolkit/registry.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// A window with a three-tab dialog and a text box outside it. Page 0 holds a text box, page 1 a
// label and a check box, page 2 a frame with an option button in it. Parents are declared before
// the controls built on them, so they are constructed first and destroyed last.
struct TabbedWindow {
    explicit TabbedWindow(int tabsPerRow = 0) {
        tabs.SetTabsPerRow(tabsPerRow);
        window.resize(490, 300);
        tabs.setGeometry(5, 5, 480, 240);
        // The ampersand marks the letter that selects a tab together with Alt. Alt+A therefore
        // belongs to tab 1 alone; tab 2 also begins with an A but has no mark.
        tabs.SetTabCaption(0, "&General Options");
        tabs.SetTabCaption(1, "External &Accessories");
        tabs.SetTabCaption(2, "Advanced Options/ CWID");
        box.setGeometry(20, 20, 120, 24);
        outside.setGeometry(5, 255, 100, 24);
        label.setGeometry(20, 20, 120, 24);
        check.setGeometry(20, 50, 120, 24);
        frame.setGeometry(20, 20, 200, 120);
        // The event carries the tab that was left, while the new one is read from the dialog. An
        // entry such as "Click 0->2" thus also shows that the dialog had already switched when
        // Click was raised.
        tabs.Click.Connect([this](int previous) {
            log.push_back("Click " + std::to_string(previous) + "->" + std::to_string(tabs.Tab()));
        });
        tabs.GotFocus.Connect([this] { log.push_back("tabs.GotFocus"); });
        box.LostFocus.Connect([this] { log.push_back("box.LostFocus"); });
    }

    // Needed by tests that follow the focus, as focus events and shortcuts depend on an active
    // window.
    void ShowActive() {
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // TabRect is in the dialog's coordinates, but mouse events are sent to the tab area and need
    // its own. Ask while the tab is visible, because a hidden tab has an empty rectangle.
    QPoint TabCentre(int tab) { return tabs.TabArea().mapFrom(&tabs, tabs.TabRect(tab).center()); }

    void UserClickTab(int tab) {
        QTest::mouseClick(&tabs.TabArea(), Qt::LeftButton, Qt::NoModifier, TabCentre(tab));
    }

    // Keys go to the tab area, which is the widget that holds the focus when the tabs have it.
    void UserKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&tabs.TabArea(), key, modifiers);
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

// Lists direct children only, so controls inside a page or frame need a walk that starts from that
// page or frame.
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
    // The window lists the dialog and the outer text box but nothing from the pages. Those appear
    // one level further down, under the dialog.
    EXPECT_EQ(Walk(w.window.Handle()),
              (std::vector<platform::Hwnd>{w.tabs.Handle(), w.outside.Handle()}));
    EXPECT_EQ(Walk(w.tabs.Handle()),
              (std::vector<platform::Hwnd>{w.tabs.Page(0).Handle(), w.tabs.Page(1).Handle(),
                                           w.tabs.Page(2).Handle()}));
    EXPECT_EQ(Walk(w.tabs.Page(0).Handle()), std::vector<platform::Hwnd>{w.box.Handle()});
    // The label on this page is left out of the walk, although the registry still names the page
    // as its parent.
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

    // The dialog's text stands for the caption of whichever tab is current. Setting it, setting
    // the window text through the platform and setting a page's own text all end in the same
    // caption.
    w.tabs.SetTab(2);
    w.tabs.SetText("Reserved");  // the caption of the current tab
    EXPECT_EQ(w.tabs.TabCaption(2), "Reserved");
    platform::SetWindowText(w.tabs.Handle(), "&Advanced Options");
    EXPECT_EQ(w.tabs.TabCaption(2), "&Advanced Options");
    EXPECT_EQ(w.tabs.TabBar().tabText(2), "&Advanced Options");
    w.tabs.Page(1).SetText(" ");
    EXPECT_EQ(w.tabs.TabCaption(1), " ");

    // Enabled is changed on tab 1 and Visible on tab 0, so the last two checks catch a setting
    // that reaches the wrong tab or property. Tab 2 is current here, so hiding tab 0 moves no
    // selection.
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
    // The valid numbers are 0 to 2, so these lie just outside on either side. A refusal must
    // neither move the selection nor raise Click.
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

// The user's selections, in one row (0) and in rows of two tabs (tab 2 alone in the second).
class ToolkitTabForms : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Forms, ToolkitTabForms, testing::Values(0, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             // The result becomes part of the test name, so it must be unique and
                             // use only letters, digits and underscores: 0 gives OneRow, 2 gives
                             // RowsOf2.
                             return info.param == 0 ? std::string("OneRow")
                                                    : "RowsOf" + std::to_string(info.param);
                         });

TEST_P(ToolkitTabForms, ClickCarriesThePreviousTabWhoeverSelects) {
    TabbedWindow w(GetParam());
    w.ShowActive();
    w.tabs.TabArea().setFocus();
    // Starts the log after the focus has been placed, so only the selections below are in it.
    w.log.clear();
    w.tabs.SetTab(2);
    w.tabs.SetTab(2);  // already current: nothing
    w.UserClickTab(1);
    w.UserKey(Qt::Key_Left);
    w.UserKey(Qt::Key_A, Qt::AltModifier);  // "External &Accessories"
    w.UserKey(Qt::Key_Right);
    w.UserKey(Qt::Key_Right);  // the last tab: nothing
    // Seven steps leave five entries: selecting the current tab again and pressing Right on the
    // last tab raise nothing.
    EXPECT_EQ(w.log, (Log{"Click 0->2", "Click 2->1", "Click 1->0", "Click 0->1", "Click 1->2"}));
    EXPECT_TRUE(w.tabs.Page(2).isVisible());
    EXPECT_FALSE(w.tabs.Page(0).isVisible());
    // Only for the picture: the checks are done, and page 1 with its check box is brought to the
    // front. The two forms use different names so that neither overwrites the other's file.
    w.tabs.SetTab(1);
    w.check.SetText("Talkaround");
    SaveSnapshot(w.window, GetParam() == 0 ? "tab_dialog" : "tab_dialog-rows");
}

TEST_P(ToolkitTabForms, SwitchedOffAndHiddenTabsCannotBeSelectedByTheUser) {
    TabbedWindow w(GetParam());
    w.ShowActive();
    w.tabs.TabArea().setFocus();
    w.tabs.SetTabEnabled(1, false);
    // Taken before the tab is hidden, since afterwards there is no rectangle to take the centre
    // of.
    const QPoint hiddenTab = w.TabCentre(2);
    w.tabs.SetTabVisible(2, false);
    w.log.clear();
    w.UserClickTab(1);
    EXPECT_EQ(w.tabs.Tab(), 0) << "click";
    QTest::mouseClick(&w.tabs.TabArea(), Qt::LeftButton, Qt::NoModifier, hiddenTab);
    EXPECT_EQ(w.tabs.Tab(), 0) << "click where the hidden tab was";
    // From tab 0, Right finds tab 1 switched off and tab 2 hidden, so there is nowhere to go.
    w.UserKey(Qt::Key_Right);
    EXPECT_EQ(w.tabs.Tab(), 0) << "right";
    w.UserKey(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w.tabs.Tab(), 0);
    EXPECT_TRUE(w.log.empty());

    // The program still may, to caption them for instance.
    w.tabs.SetTab(1);
    // SetTab accepts a hidden tab just as it accepts a switched-off one, and raises Click for
    // both.
    w.tabs.SetTab(2);
    EXPECT_EQ(w.log, (Log{"Click 0->1", "Click 1->2"}));
}

TEST_P(ToolkitTabForms, SwitchingOffTheCurrentTabKeepsItHidingItMovesOn) {
    TabbedWindow w(GetParam());
    w.tabs.SetTab(1);
    w.log.clear();
    w.tabs.SetTabEnabled(1, false);
    EXPECT_EQ(w.tabs.Tab(), 1);
    // The tab bar's own index is compared too, so it must stay in step with the dialog even when
    // the tabs are shown in rows.
    EXPECT_EQ(w.tabs.TabBar().currentIndex(), 1);
    EXPECT_TRUE(w.log.empty());
    w.tabs.SetTabVisible(1, false);
    // Which tab takes over is left open. What counts is that the hidden tab is no longer current
    // and that one Click names it as the previous tab.
    EXPECT_NE(w.tabs.Tab(), 1);
    EXPECT_EQ(w.log, (Log{"Click 1->" + std::to_string(w.tabs.Tab())}));
}

TEST_P(ToolkitTabForms, ClickOrMnemonicTakesTheFocusBeforeTheTabsClick) {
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
        TabbedWindow w(GetParam());
        w.ShowActive();
        w.box.SetFocus();
        w.log.clear();
        c.select(w);
        EXPECT_EQ(w.log, c.events) << c.name;
        EXPECT_TRUE(w.tabs.TabArea().hasFocus()) << c.name;
    }
}

TEST_P(ToolkitTabForms, SelectionByCodeMovesTheFocusOffTheHiddenPageSilently) {
    TabbedWindow w(GetParam());
    w.ShowActive();
    w.box.SetFocus();
    w.log.clear();
    w.tabs.SetTab(1);
    // The text box sits on page 0, which this hides, so it cannot keep the focus. Unlike a user's
    // click, the move logs neither box.LostFocus nor tabs.GotFocus.
    EXPECT_EQ(w.log, (Log{"Click 0->1"}));
    EXPECT_FALSE(w.box.hasFocus());
}

TEST_P(ToolkitTabForms, MouseMoveOverTheTabsAndAnEmptyPlaceOfAPageWithNoButtonHeld) {
    TabbedWindow w(GetParam());
    w.ShowActive();
    std::vector<QPoint> moves;
    w.tabs.MouseMove.Connect([&](int buttons, int, int x, int y) {
        EXPECT_EQ(buttons, 0);
        moves.emplace_back(x, y);
    });
    QTest::mouseMove(&w.tabs.TabArea(), w.TabCentre(1));
    // This point near the lower left corner of the page is clear of the text box, so the move
    // reaches the page itself. The dialog reports it as its own MouseMove.
    QTest::mouseMove(&w.tabs.Page(0), {2, w.tabs.Page(0).height() - 2});
    QCoreApplication::processEvents();
    ASSERT_EQ(moves.size(), 2u);
    // The mouse was moved within the tab area, but the position must arrive in the dialog's
    // coordinates.
    EXPECT_EQ(moves[0], w.tabs.TabRect(1).center()) << "in the dialog";
}

TEST_P(ToolkitTabForms, InputDuringABlockingCallSelectsNoTab) {
    TabbedWindow w(GetParam());
    w.ShowActive();
    w.tabs.TabArea().setFocus();
    w.log.clear();
    {
        // Input is ignored for as long as this object exists. The block tries all three ways a
        // user selects a tab: click, arrow key and mnemonic. The checks follow after it ends, so a
        // selection made at that moment would show as well.
        const toolkit::BlockingCall call;
        w.UserClickTab(2);
        w.UserKey(Qt::Key_Right);
        QTest::keyClick(&w.box, Qt::Key_A, Qt::AltModifier);
    }
    EXPECT_EQ(w.tabs.Tab(), 0);
    EXPECT_TRUE(w.log.empty());
}

// Shown in the frame, a child window gives the focus to its first control that takes it.
TEST_P(ToolkitTabForms, AChildWindowShownInTheFrameGivesTheTabsTheFocus) {
    toolkit::MdiFrame frame;
    frame.resize(640, 480);
    toolkit::Window child;
    child.resize(300, 200);
    toolkit::TabDialog tabs{child, 3};
    tabs.setGeometry(0, 0, 300, 150);
    tabs.SetTabsPerRow(GetParam());
    frame.AddChild(child);
    frame.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Lets the frame settle before the child appears, so that showing the child is what moves the
    // focus.
    QCoreApplication::processEvents();
    child.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tabs.TabArea().hasFocus());
}

// Rows of four tabs in a dialog 480 pixels wide; rows are 300 twips high.
TEST(ToolkitTabRows, TheVisibleTabsFillRowsOfTheSetCountAgainOnEveryHideOrShow) {
    // Every tab is a quarter of the width wide, also in a row that is not full.
    constexpr int kRow = 20;
    toolkit::Window window;
    window.resize(490, 300);
    toolkit::TabDialog tabs{window, 10};
    tabs.setGeometry(5, 5, 480, 240);
    tabs.SetTabsPerRow(4);
    window.Show();
    // A place follows from a tab's position among the visible ones. Four to a row makes each 480 /
    // 4 = 120 wide. With all ten shown, tab 5 is the second in the second row, at 120, 20. With 1
    // and 2 hidden it is the fourth visible tab, at 360, 0, and the eight left need two rows. Five
    // visible tabs need two rows, four just one.
    const struct {
        const char* name;
        std::vector<int> hidden;
        int rows;
        std::vector<std::pair<int, QRect>> places;
    } cases[] = {
        {"ten",
         {},
         3,
         {{0, {0, 0, 120, 20}},
          {5, {120, 20, 120, 20}},
          {8, {0, 40, 120, 20}},
          {9, {120, 40, 120, 20}}}},
        {"two hidden in the first row",
         {1, 2},
         2,
         {{0, {0, 0, 120, 20}},
          {3, {120, 0, 120, 20}},
          {5, {360, 0, 120, 20}},
          {9, {360, 20, 120, 20}}}},
        {"one over a full row",
         {5, 6, 7, 8, 9},
         2,
         {{3, {360, 0, 120, 20}}, {4, {0, 20, 120, 20}}}},
        {"a full row", {0, 1, 2, 3, 8, 9}, 1, {{4, {0, 0, 120, 20}}, {7, {360, 0, 120, 20}}}},
        {"one", {0, 1, 2, 3, 4, 5, 7, 8, 9}, 1, {{6, {0, 0, 120, 20}}}},
        {"ten again", {}, 3, {{3, {360, 0, 120, 20}}, {9, {120, 40, 120, 20}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same dialog runs through all the cases, so every tab is set each time, shown or
        // hidden. The order of the cases always leaves at least one tab visible along the way.
        for (int tab = 0; tab < tabs.Tabs(); ++tab) {
            tabs.SetTabVisible(tab,
                               std::find(c.hidden.begin(), c.hidden.end(), tab) == c.hidden.end());
        }
        // Lets layout work queued by the changes run before the places are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs.TabArea().geometry(), QRect(0, 0, 480, c.rows * kRow));
        EXPECT_EQ(tabs.Page(0).parentWidget()->y(), c.rows * kRow) << "the pages below the rows";
        for (const int tab : c.hidden) {
            EXPECT_TRUE(tabs.TabRect(tab).isEmpty()) << tab;
        }
        for (const auto& [tab, place] : c.places) {
            EXPECT_EQ(tabs.TabRect(tab), place) << tab;
        }
    }
}

TEST(ToolkitTabRows, ACountBelowZeroIsRefusedAndZeroGivesOneRowAgain) {
    TabbedWindow w(3);
    w.ShowActive();
    w.tabs.TabArea().setFocus();
    EXPECT_THROW(w.tabs.SetTabsPerRow(-1), std::invalid_argument);
    EXPECT_EQ(w.tabs.TabsPerRow(), 3);
    w.log.clear();
    w.tabs.SetTabsPerRow(0);
    // With one row the tab bar itself is the tab area, so the addresses must match. The area of
    // rows had the focus and is replaced, so the focus has to pass to the bar.
    EXPECT_EQ(&w.tabs.TabArea(), &w.tabs.TabBar());
    EXPECT_TRUE(w.tabs.TabBar().hasFocus());
    EXPECT_TRUE(w.log.empty()) << "the focus moves silently";
    // Shows that the tab bar handles the user's clicks after the switch.
    w.UserClickTab(2);
    EXPECT_EQ(w.log, (Log{"Click 0->2"}));
}

}  // namespace
}  // namespace toolkit_test
