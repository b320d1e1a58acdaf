// The multiple-document frame: child windows in its client area and their activation events.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/msgbox.h"
#include "toolkit/command_button.h"
#include "toolkit/mdi_frame.h"
#include "toolkit/text_box.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Puts three child windows into a multiple-document frame and checks which Activate and Deactivate
// events each step raises. LogActivation connects every window to one log, so tests compare the
// whole sequence across frame and children. Events are processed after each step, because
// activation may arrive through the queue. The later tests cover placement in twips, Enter inside
// a child, and the lifetime of a child and its container when either side goes first.
void LogActivation(toolkit::Window& window, const std::string& name, Log& log) {
    // The name is captured by value: callers pass literals, so the reference is to a temporary
    // string that ends with the call.
    window.Activate.Connect([&log, name] { log.push_back(name + ".Activate"); });
    window.Deactivate.Connect([&log, name] { log.push_back(name + ".Deactivate"); });
}

class ToolkitMdiFrame : public testing::Test {
protected:
    ToolkitMdiFrame() {
        frame.resize(640, 480);
        LogActivation(frame, "frame", log);
        const std::pair<toolkit::Window*, const char*> children[] = {
            {&first, "first"}, {&second, "second"}, {&third, "third"}};
        for (const auto& [child, name] : children) {
            child->resize(200, 100);
            LogActivation(*child, name, log);
            frame.AddChild(*child);
        }
        frame.Show();
        // EXPECT, because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        QCoreApplication::processEvents();
    }

    static void ShowChild(toolkit::Window& child) {
        child.Show();
        QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last, which leaves the log valid for any event raised while
    // the windows go. The children, declared after the frame, go before it.
    Log log;
    toolkit::MdiFrame frame;
    toolkit::Window first;
    toolkit::Window second;
    toolkit::Window third;
};

TEST_F(ToolkitMdiFrame, ChildrenStayHiddenUntilShown) {
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(log, Log{"frame.Activate"});
    ShowChild(first);
    EXPECT_TRUE(first.isVisible());
    // Once added, a child is no window of its own to Qt; its top-level window is the frame.
    EXPECT_EQ(first.window(), &frame);
}

TEST_F(ToolkitMdiFrame, EachActivationOfAChildGivesOneActivateAndThePreviousDeactivate) {
    // The frame loses its activation once, to the first child shown. After that the events pass
    // between the children, the old one's Deactivate before the new one's Activate.
    ShowChild(first);
    ShowChild(second);
    ShowChild(first);
    ShowChild(first);  // already the active one: no events
    EXPECT_EQ(log, (Log{"frame.Activate", "frame.Deactivate", "first.Activate", "first.Deactivate",
                        "second.Activate", "second.Deactivate", "first.Activate"}));
}

TEST_F(ToolkitMdiFrame, UserActivatingAChildRaisesTheSameEvents) {
    ShowChild(first);
    ShowChild(second);
    log.clear();
    // The child's parent is the QMdiSubWindow that contains it, and this is what Qt's area
    // activates.
    frame.ClientArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first.parentWidget()));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"second.Deactivate", "first.Activate"}));
}

TEST_F(ToolkitMdiFrame, MessageBoxOverAChildRaisesNoEvents) {
    ShowChild(first);
    log.clear();
    // Queued before the box opens, because MessageBox blocks until it is answered; the timer fires
    // inside the box's own event loop.
    QTimer::singleShot(0, [] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        box->defaultButton()->click();
    });
    platform::MessageBox(first.Handle(), "text", "caption", 0);
    frame.activateWindow();  // the activation comes back to the frame
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, Log{});
}

TEST_F(ToolkitMdiFrame, ModalWindowOverAChildTakesTheActivationSilently) {
    ShowChild(first);
    toolkit::Window modal;
    LogActivation(modal, "modal", log);
    log.clear();
    QTimer::singleShot(0, [&modal] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
        QCoreApplication::processEvents();
        // Hiding the window ends ShowModal, which is still waiting below.
        modal.Hide();
    });
    modal.ShowModal();
    frame.activateWindow();  // the activation comes back to the frame
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QCoreApplication::processEvents();
    // The first child stayed the active one behind the modal window, so its Deactivate comes only
    // now, when another child takes over.
    ShowChild(second);
    EXPECT_EQ(log, (Log{"modal.Activate", "first.Deactivate", "second.Activate"}));
}

TEST_F(ToolkitMdiFrame, UnloadedActiveChildGetsNoDeactivate) {
    ShowChild(first);
    ShowChild(second);
    log.clear();
    ASSERT_TRUE(second.UnloadWindow());
    // Index 1 is the second child, since the list follows the order in which the constructor added
    // them. Its container must go out of sight with it.
    EXPECT_FALSE(frame.ClientArea().subWindowList().at(1)->isVisible());
    ShowChild(third);
    // The unloaded child no longer counts as the previous one, so no Deactivate comes before this.
    EXPECT_EQ(log, Log{"third.Activate"});
}

TEST_F(ToolkitMdiFrame, ChildIsPlacedWithinTheClientArea) {
    ShowChild(first);
    first.Move(0, 0);
    EXPECT_EQ(first.Left(), 0);
    EXPECT_EQ(first.Top(), 0);
    first.Move(300, 450);
    EXPECT_EQ(first.Left(), 300);
    EXPECT_EQ(first.Top(), 450);
    // The container moves, not the child inside it: 300 / 15 = 20 and 450 / 15 = 30 pixels.
    EXPECT_EQ(first.parentWidget()->pos(), QPoint(20, 30));
    first.Resize(3000, 1500);
    EXPECT_EQ(first.Width(), 3000);
    EXPECT_EQ(first.Height(), 1500);
}

TEST_F(ToolkitMdiFrame, AChildPlacedByHandKeepsItsSizeInItsContainer) {
    // No layout: the size the window was given before it was shown is its size.
    ShowChild(first);
    EXPECT_EQ(first.size(), QSize(200, 100));
    // The child's geometry is relative to its container, the container's to the client area, so
    // one is shifted before they are compared.
    EXPECT_TRUE(first.parentWidget()->geometry().contains(
        first.geometry().translated(first.parentWidget()->pos())));
}

TEST_F(ToolkitMdiFrame, EnterInAChildsBoxPressesTheChildsDefaultButton) {
    toolkit::TextBox box{first};
    toolkit::CommandButton ok{first};
    ok.move(0, 40);
    first.SetDefaultButton(&ok);
    int clicks = 0;
    ok.Click.Connect([&clicks] { ++clicks; });
    ShowChild(first);
    // The focus is in the box, not on the button, so the click can come only from the default
    // button.
    box.SetFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(ToolkitMdiFrameLifetime, ChildOutlivesItsFrame) {
    auto child = std::make_unique<toolkit::Window>();
    {
        toolkit::MdiFrame frame;
        frame.AddChild(*child);
    }
    // The frame let go of the child instead of deleting it as a Qt child. Otherwise the unique_ptr
    // would delete it a second time.
    EXPECT_EQ(child->parentWidget(), nullptr);
    child->SetText("still here");
    EXPECT_EQ(child->Text(), "still here");
}

TEST(ToolkitMdiFrameLifetime, DestroyedChildTakesItsContainer) {
    toolkit::MdiFrame frame;
    auto child = std::make_unique<toolkit::Window>();
    frame.AddChild(*child);
    // QPointer turns null when its object is deleted, which makes the end of the container
    // visible.
    QPointer<QMdiSubWindow> container = frame.ClientArea().subWindowList().at(0);
    child.reset();
    // No event loop runs here, so a deletion put off with deleteLater must be delivered by asking
    // for this event type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(container.isNull());
}

}  // namespace
}  // namespace toolkit_test
