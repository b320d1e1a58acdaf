// Window lifecycle: loading by name, showing, the activation events, unloading from code and
// by the user, cancelled unloads, unloading inside a handler, modal windows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/msgbox.h"
#include "toolkit/command_button.h"
#include "toolkit/window_set.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;
using toolkit::CloseReason;

// Gives the two reasons these tests raise their own names; the rest share "Other".
const char* ReasonName(CloseReason reason) {
    switch (reason) {
        case CloseReason::ControlMenu:
            return "ControlMenu";
        case CloseReason::Code:
            return "Code";
        default:
            return "Other";
    }
}

// A window that logs its events as "name.Event" and can refuse to unload.
class LoggedWindow final : public toolkit::Window {
public:
    // The two unload handlers read the refusal flags when the event fires, so a test can set them
    // after the window has loaded. The entry is written before the refusal takes effect, so a
    // refused event still shows in the log.
    LoggedWindow(const std::string& name, Log& log) {
        Load.Connect([&log, name] { log.push_back(name + ".Load"); });
        Activate.Connect([&log, name] { log.push_back(name + ".Activate"); });
        Deactivate.Connect([&log, name] { log.push_back(name + ".Deactivate"); });
        QueryUnload.Connect([this, &log, name](bool& cancel, CloseReason reason) {
            log.push_back(name + ".QueryUnload(" + ReasonName(reason) + ")");
            cancel = refuseQuery;
        });
        Unload.Connect([this, &log, name](bool& cancel) {
            log.push_back(name + ".Unload");
            cancel = refuseUnload;
        });
        resize(200, 100);
    }

    toolkit::CommandButton button{*this};
    bool refuseQuery = false;
    bool refuseUnload = false;
};

// Defines three windows by name and gives the tests one log for all of them. Defining a name
// builds nothing; the window is made when Get first asks for it, and again after an unload.
class ToolkitWindow : public testing::Test {
protected:
    ToolkitWindow() {
        for (const char* name : {"first", "second", "third"}) {
            // The factory may run long after the loop ends. It keeps only the pointer to the name,
            // which stays valid because the names are string literals.
            windows.Define(name,
                           [this, name] { return std::make_unique<LoggedWindow>(name, log); });
        }
    }
    // Runs before the members are destroyed, so windows still waiting for deletion go while the
    // log their handlers refer to exists.
    ~ToolkitWindow() override { DestroyUnloaded(); }

    LoggedWindow& Get(const std::string& name) { return windows.Get<LoggedWindow>(name); }

    // An unloaded window is deleted through a deferred delete event. Sending those events
    // explicitly lets a test look at the window between its unload and its destruction.
    static void DestroyUnloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Events still queued after the window becomes active are processed here, so their log entries
    // are in place before the caller goes on. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    static void ShowActive(toolkit::Window& window) {
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
    }

    // Declared before the windows so that it is destroyed after them; their handlers hold a
    // reference to it.
    Log log;
    toolkit::WindowSet windows;
};

TEST_F(ToolkitWindow, FirstReferenceLoadsWithoutShowing) {
    LoggedWindow& window = Get("first");
    // Gives a queued show or activation the chance to happen, so that its absence from the log
    // means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(log, Log{"first.Load"});
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(windows.IsLoaded("first"));
}

TEST_F(ToolkitWindow, LaterReferencesFindTheLoadedWindow) {
    LoggedWindow& window = Get("first");
    EXPECT_EQ(&Get("first"), &window);
    EXPECT_EQ(log, Log{"first.Load"});
}

TEST_F(ToolkitWindow, ReferenceAfterUnloadLoadsAFreshWindow) {
    QPointer<LoggedWindow> old = &Get("first");
    ASSERT_TRUE(old->UnloadWindow());
    DestroyUnloaded();
    // The QPointer turns null when the object dies. Comparing addresses would prove nothing, since
    // the fresh window may be allocated where the old one was.
    EXPECT_TRUE(old.isNull());
    log.clear();
    LoggedWindow& fresh = Get("first");
    EXPECT_EQ(log, Log{"first.Load"});
    EXPECT_TRUE(fresh.Loaded());
}

TEST_F(ToolkitWindow, UndefinedNameIsAnError) {
    EXPECT_THROW(windows.Get("nowhere"), std::out_of_range);
}

TEST_F(ToolkitWindow, UnloadFromCodeRaisesQueryUnloadThenUnload) {
    LoggedWindow& window = Get("first");
    ShowActive(window);
    log.clear();
    QPointer<LoggedWindow> watched = &window;
    EXPECT_TRUE(window.UnloadWindow());
    EXPECT_EQ(log, (Log{"first.QueryUnload(Code)", "first.Unload"}));
    EXPECT_FALSE(windows.IsLoaded("first"));
    // The reference is still usable here: the window is hidden and no longer in the set, but the
    // object lives until the deferred delete is sent.
    EXPECT_FALSE(window.isVisible());
    DestroyUnloaded();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(ToolkitWindow, RefusedUnloadKeepsTheWindow) {
    // A refusal in QueryUnload stops the sequence before Unload, so one event is expected; a
    // refusal in Unload comes after both. Each is tried from code and by the user, and only the
    // logged reason differs.
    const struct {
        const char* name;
        bool refuseQuery;
        bool refuseUnload;
        CloseReason reason;
        Log events;
    } cases[] = {
        {"QueryUnloadFromCode", true, false, CloseReason::Code, {"first.QueryUnload(Code)"}},
        {"UnloadFromCode",
         false,
         true,
         CloseReason::Code,
         {"first.QueryUnload(Code)", "first.Unload"}},
        {"QueryUnloadByUser",
         true,
         false,
         CloseReason::ControlMenu,
         {"first.QueryUnload(ControlMenu)"}},
        {"UnloadByUser",
         false,
         true,
         CloseReason::ControlMenu,
         {"first.QueryUnload(ControlMenu)", "first.Unload"}},
    };
    for (const auto& c : cases) {
        LoggedWindow& window = Get("first");
        window.refuseQuery = c.refuseQuery;
        window.refuseUnload = c.refuseUnload;
        ShowActive(window);
        log.clear();
        if (c.reason == CloseReason::Code) {
            EXPECT_FALSE(window.UnloadWindow()) << c.name;
        } else {
            window.close();  // the control menu's Close
        }
        // A deletion scheduled despite the refusal would take effect here, before the window is
        // examined.
        DestroyUnloaded();
        EXPECT_EQ(log, c.events) << c.name;
        EXPECT_TRUE(windows.IsLoaded("first")) << c.name;
        EXPECT_EQ(&Get("first"), &window) << c.name;
        EXPECT_TRUE(window.isVisible()) << c.name;
        // With the refusals lifted the window can go, and the next case starts from a newly loaded
        // one. The reference is dead after the deferred delete below.
        window.refuseQuery = window.refuseUnload = false;
        ASSERT_TRUE(window.UnloadWindow());
        DestroyUnloaded();
    }
}

TEST_F(ToolkitWindow, UserCloseUnloadsWithItsReason) {
    LoggedWindow& window = Get("first");
    ShowActive(window);
    log.clear();
    window.close();
    EXPECT_EQ(log, (Log{"first.QueryUnload(ControlMenu)", "first.Unload"}));
    EXPECT_FALSE(windows.IsLoaded("first"));
}

TEST_F(ToolkitWindow, WindowUnloadedInItsOwnClickFinishesTheHandlerAndStaysUnloaded) {
    LoggedWindow& window = Get("first");
    ShowActive(window);
    window.SetText("Caption");
    // The handler uses the window, and runs inside its button's event, after unloading it. This
    // works only because the deletion is deferred: Text still answers "Caption", and Show has no
    // effect.
    window.button.Click.Connect([this, &window] {
        log.push_back(window.UnloadWindow() ? "unloaded" : "kept");
        window.Show();  // an unloaded window is never shown again
        log.push_back("handler end " + window.Text());
    });
    log.clear();
    QPointer<LoggedWindow> watched = &window;
    window.button.Press();
    EXPECT_EQ(log,
              (Log{"first.QueryUnload(Code)", "first.Unload", "unloaded", "handler end Caption"}));
    // Press has returned and the object is still there; it goes only when the deferred delete is
    // sent.
    ASSERT_FALSE(watched.isNull());
    EXPECT_FALSE(watched->isVisible());
    EXPECT_FALSE(windows.IsLoaded("first"));
    DestroyUnloaded();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(ToolkitWindow, ActivateAndDeactivateFollowTheActiveWindow) {
    LoggedWindow& first = Get("first");
    LoggedWindow& second = Get("second");
    // The windows are resized to 200 pixels wide, so a left edge at 300 asks for a place beside
    // the first window, not on top of it.
    second.move(300, 0);
    log.clear();
    ShowActive(first);
    ShowActive(second);
    ShowActive(first);
    // On each switch the window losing the activation logs before the one gaining it. The first
    // entry has no Deactivate ahead of it, since no logged window was active.
    EXPECT_EQ(log, (Log{"first.Activate", "first.Deactivate", "second.Activate",
                        "second.Deactivate", "first.Activate"}));
}

TEST_F(ToolkitWindow, MessageBoxTakesTheActivationWithoutEvents) {
    LoggedWindow& first = Get("first");
    ShowActive(first);
    log.clear();
    // The message box blocks its caller, so the timer is set beforehand and fires in the box's own
    // event loop. Clicking the default button is what lets the call below return.
    QTimer::singleShot(0, [] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        box->defaultButton()->click();
    });
    platform::MessageBox(first.Handle(), "text", "caption", 0);
    ShowActive(first);  // the activation comes back to the caller
    EXPECT_EQ(log, Log{});
}

TEST_F(ToolkitWindow, UnloadedActiveWindowGetsNoDeactivate) {
    LoggedWindow& first = Get("first");
    LoggedWindow& second = Get("second");
    ShowActive(first);
    ShowActive(second);
    log.clear();
    ASSERT_TRUE(second.UnloadWindow());
    ShowActive(first);
    // The second window was active when it was unloaded, yet no "second.Deactivate" stands between
    // its Unload and the first window's Activate.
    EXPECT_EQ(log, (Log{"second.QueryUnload(Code)", "second.Unload", "first.Activate"}));
}

TEST_F(ToolkitWindow, ModalWindowBlocksItsCallerUntilItCloses) {
    LoggedWindow& first = Get("first");
    ShowActive(first);
    LoggedWindow& modal = Get("second");
    log.clear();
    // Fires inside ShowModal's wait, as the code after that call cannot run until the window
    // closes. Unloading the window from here ends the wait, which puts "caller resumes" last.
    QTimer::singleShot(0, [this, &modal] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
        log.push_back("modal up");
        modal.UnloadWindow();
    });
    modal.ShowModal();
    log.push_back("caller resumes");
    ShowActive(first);  // the activation comes back to the caller
    // The first window appears nowhere in the log: it gets neither Deactivate when the modal
    // window opens nor Activate when it closes.
    EXPECT_EQ(log, (Log{"second.Activate", "modal up", "second.QueryUnload(Code)", "second.Unload",
                        "caller resumes"}));
    EXPECT_FALSE(windows.IsLoaded("second"));
}

TEST_F(ToolkitWindow, HidingAModalWindowEndsItsWaitAndKeepsItLoaded) {
    LoggedWindow& modal = Get("first");
    // Hiding is enough to end the wait. The window does not go through an unload, so its name
    // stays loaded.
    QTimer::singleShot(0, [&modal] { modal.Hide(); });
    modal.ShowModal();
    EXPECT_TRUE(windows.IsLoaded("first"));
    EXPECT_FALSE(modal.isVisible());
}

TEST_F(ToolkitWindow, LoadedWindowsAreWalkedByNameInLoadOrder) {
    Get("second");
    Get("first");
    Get("third");
    // The load order is second, first, third; taking out the middle one must leave the others in
    // their order.
    ASSERT_TRUE(Get("first").UnloadWindow());
    std::vector<std::string> names;
    for (const toolkit::Window* const window : windows.Loaded()) {
        names.push_back(window->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"second", "third"}));
}

TEST_F(ToolkitWindow, CaptionPositionAndSizeInTwips) {
    LoggedWindow& window = Get("first");
    window.SetText("Mode");
    window.Show();
    // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips. The values are multiples of 15
    // (1500 is 100 pixels, 4500 is 300), so they come back there without rounding.
    window.Move(1500, 3000);
    window.Resize(4500, 3000);
    EXPECT_EQ(window.Text(), "Mode");
    EXPECT_EQ(window.windowTitle(), "Mode");
    EXPECT_EQ(window.Left(), 1500);
    EXPECT_EQ(window.Top(), 3000);
    EXPECT_EQ(window.Width(), 4500);
    EXPECT_EQ(window.Height(), 3000);
}

}  // namespace
}  // namespace toolkit_test
