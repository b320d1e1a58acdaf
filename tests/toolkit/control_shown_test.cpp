// A control as its window shows it: its own settings and those of every frame and tab page
// around it count, the window's do not.
#include <gtest/gtest.h>

#include "toolkit/check_box.h"
#include "toolkit/control.h"
#include "toolkit/frame.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Checks ShownInWindow and ShownAndEnabledInWindow on a check box inside two nested frames on a
// tab page. The table test builds this window anew for each case, hides or disables one level, and
// queries both the nested check box and one placed directly on the window. Members are constructed
// in declaration order, so each container has to stand before the controls that take it as parent.
struct NestedWindow {
    toolkit::Window window;
    toolkit::TabDialog tabs{window, 2};
    toolkit::Frame outer{tabs.Page(1)};
    // The cast selects the constructor that takes a parent; a plain outer would match the copy
    // constructor better.
    toolkit::Frame inner{static_cast<toolkit::Control&>(outer)};
    toolkit::CheckBox check{inner};
    toolkit::CheckBox onWindow{window};
};

TEST(ToolkitControlShown, EveryContainerUpToTheWindowCounts) {
    enum class Change { None, Check, Inner, Outer, TabOfPage, OtherTab, Dialog, Window };
    const struct {
        const char* name;
        Change change;
        // True hides the chosen level and false disables it; Change::None ignores it.
        bool hide;
        bool shown;
        // Differs from shown just in the rows that disable something around the check box or the
        // box itself: it still shows, but not as enabled.
        bool shownAndEnabled;
    } cases[] = {
        {"all on", Change::None, false, true, true},
        {"control hidden", Change::Check, true, false, false},
        {"control disabled", Change::Check, false, true, false},
        {"inner frame hidden", Change::Inner, true, false, false},
        {"inner frame disabled", Change::Inner, false, true, false},
        {"outer frame hidden", Change::Outer, true, false, false},
        {"outer frame disabled", Change::Outer, false, true, false},
        {"its tab hidden", Change::TabOfPage, true, false, false},
        {"its tab disabled", Change::TabOfPage, false, true, false},
        {"another tab hidden", Change::OtherTab, true, true, true},
        {"tab dialog hidden", Change::Dialog, true, false, false},
        {"tab dialog disabled", Change::Dialog, false, true, false},
        {"window hidden", Change::Window, true, true, true},
        {"window disabled", Change::Window, false, true, true},
    };
    for (const auto& c : cases) {
        // A fresh window per row keeps one row's change from leaking into the next.
        NestedWindow w;
        const auto apply = [&c](toolkit::Control& control) {
            c.hide ? control.SetVisible(false) : control.SetEnabled(false);
        };
        // A tab is switched through the dialog by its index, not through the page control. The
        // check box is on page 1, so tab 0 is the one that must not matter.
        const auto applyTab = [&](int tab) {
            c.hide ? w.tabs.SetTabVisible(tab, false) : w.tabs.SetTabEnabled(tab, false);
        };
        switch (c.change) {
            case Change::None:
                break;
            case Change::Check:
                apply(w.check);
                break;
            case Change::Inner:
                apply(w.inner);
                break;
            case Change::Outer:
                apply(w.outer);
                break;
            case Change::TabOfPage:
                applyTab(1);
                break;
            case Change::OtherTab:
                applyTab(0);
                break;
            case Change::Dialog:
                apply(w.tabs);
                break;
            case Change::Window:
                apply(w.window);
                break;
        }
        EXPECT_EQ(toolkit::ShownInWindow(w.check), c.shown) << c.name;
        EXPECT_EQ(toolkit::ShownAndEnabledInWindow(w.check), c.shownAndEnabled) << c.name;
        // None of the changes touches a setting of this control, so it has to stay shown and
        // enabled in every row, even with the window itself hidden or disabled.
        EXPECT_TRUE(toolkit::ShownAndEnabledInWindow(w.onWindow)) << c.name;
    }
}

TEST(ToolkitControlShown, AControlDirectlyOnTheWindowHasOnlyItsOwnSettings) {
    NestedWindow w;
    w.window.SetVisible(false);
    w.onWindow.SetEnabled(false);
    // The window is hidden and the control disabled, yet it counts as shown: neither setting
    // enters this answer.
    EXPECT_TRUE(toolkit::ShownInWindow(w.onWindow));
    EXPECT_FALSE(toolkit::ShownAndEnabledInWindow(w.onWindow));
    w.onWindow.SetVisible(false);
    EXPECT_FALSE(toolkit::ShownInWindow(w.onWindow));
    // Asked about itself, the hidden window still counts as shown, since a window's own setting is
    // left out.
    EXPECT_TRUE(toolkit::ShownInWindow(w.window));
}

}  // namespace
}  // namespace toolkit_test
