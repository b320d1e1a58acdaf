// Posted work: run once control is back in the event loop, held while a message box or a modal
// window is open (timers still tick) and run after the last has closed, never inside the code
// that closed it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/msgbox.h"
#include "toolkit/posted_work.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"
#include "toolkit/window_set.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;
using toolkit::PostedWork;

// Posts work, opens something that holds it, and reads from a log when the work ran. Each Holder
// runs a callback inside its nested event loop, closes and returns; the test then calls
// RunEventLoop to let the held work go. That helper sends the DeferredDelete events itself,
// because processEvents leaves them in the queue. PostedWork is a single shared instance, so a
// test has to drain what it posted before the next one counts or logs.
void RunEventLoop() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the message box on screen.
void AnswerMessageBox() {
    // With a box open over a modal window, the active modal widget is the box, as the one opened
    // last.
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->defaultButton()->click();
}

// Something that holds posted work while `inside` runs in its own event loop.
struct Holder {
    const char* name;
    // Returns only after the holder has closed. It may call inside more than once, so a callback
    // has to guard its one-time steps.
    std::function<void(const std::function<void()>& inside)> open;
};

const Holder kHolders[] = {
    {"hold",
     [](const std::function<void()>& inside) {
         // The hold lasts as long as this object, so it ends when the lambda returns.
         const PostedWork::Hold hold;
         inside();
     }},
    {"message box",
     [](const std::function<void()>& inside) {
         // Queued before the blocking call below, so that it fires in the message box's own loop.
         // Answering the box is what lets MessageBox return.
         QTimer::singleShot(0, [inside] {
             inside();
             AnswerMessageBox();
         });
         platform::MessageBox(0, "text", "caption", 0);
     }},
    {"modal window",
     [](const std::function<void()>& inside) {
         toolkit::Window modal;
         // Capturing modal by reference works because ShowModal does not return before Hide, which
         // this callback calls last.
         QTimer::singleShot(0, [inside, &modal] {
             inside();
             modal.Hide();
         });
         modal.ShowModal();
     }},
    {"message box over a modal window",
     [](const std::function<void()>& inside) {
         toolkit::Window modal;
         // The outer timer fires in the modal window's loop and opens the box. The inner timer,
         // queued just before, fires in the box's loop and answers it. Control then comes back
         // here with one holder still open.
         QTimer::singleShot(0, [inside, &modal] {
             QTimer::singleShot(0, [inside] {
                 inside();
                 AnswerMessageBox();
             });
             platform::MessageBox(modal.Handle(), "text", "caption", 0);
             inside();  // the box has closed, the modal window is still open
             modal.Hide();
         });
         modal.ShowModal();
     }},
};

TEST(ToolkitPostedWork, RunsOnceBackInTheEventLoopInOrder) {
    Log log;
    PostedWork::Instance().Post([&log] { log.push_back("first"); });
    PostedWork::Instance().Post([&log] { log.push_back("second"); });
    // Post only queues, even when nothing holds the work.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PostedWork::Instance().Waiting(), 2u);
    RunEventLoop();
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_EQ(PostedWork::Instance().Waiting(), 0u);
}

TEST(ToolkitPostedWork, HeldWhileOpenTimersTickAndRunAfterTheLastCloses) {
    for (const Holder& holder : kHolders) {
        Log log;
        toolkit::Window window;
        toolkit::Timer clock(window);
        int ticks = 0;
        clock.Tick.Connect([&ticks] { ++ticks; });
        // Short enough for ticks to arrive within the 40 ms wait in the callback.
        clock.SetInterval(5);
        // Ownership passes to PostedWork through Delete below. The QPointer turns null when the
        // object is destroyed, so it can be asked safely afterwards.
        auto* const doomed = new QObject;
        const QPointer<QObject> watched = doomed;
        PostedWork::Instance().Post([&log] { log.push_back("posted before"); });
        bool deleteAsked = false;
        holder.open([&] {
            // The nested holder runs this callback twice, but the work and the deletion are to be
            // asked for once.
            if (!deleteAsked) {
                PostedWork::Instance().Post([&log] { log.push_back("posted inside"); });
                PostedWork::Instance().Delete(*doomed);
                deleteAsked = true;
            }
            const int before = ticks;
            QTest::qWait(40);
            // Pushes through any deletion already pending. If the object survives this, its
            // deletion is really held back and not just waiting for its turn.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(PostedWork::Instance().Held()) << holder.name;
            EXPECT_GT(ticks, before) << holder.name << ": the clock ticks";
            EXPECT_FALSE(watched.isNull()) << holder.name;
            log.push_back("inside");
        });
        // Logged before the event loop runs again, so held work that ran while the holder was
        // closing would show up ahead of this entry.
        log.push_back("closed");
        EXPECT_FALSE(PostedWork::Instance().Held()) << holder.name;
        RunEventLoop();
        RunEventLoop();  // the deletion asked for by held work
        // The nested case logs "inside" twice, once in the box and once after it has closed. Work
        // posted before the hold still runs ahead of work posted during it.
        const Log expected =
            std::string(holder.name) == "message box over a modal window"
                ? Log{"inside", "inside", "closed", "posted before", "posted inside"}
                : Log{"inside", "closed", "posted before", "posted inside"};
        EXPECT_EQ(log, expected) << holder.name;
        EXPECT_TRUE(watched.isNull()) << holder.name;
    }
}

TEST(ToolkitPostedWork, WindowUnloadedUnderAModalWindowOutlivesIt) {
    toolkit::WindowSet windows;
    for (const char* name : {"caller", "modal"}) {
        windows.Define(name, [] { return std::make_unique<toolkit::Window>(); });
    }
    toolkit::Window& caller = windows.Get("caller");
    toolkit::Window& modal = windows.Get("modal");
    const QPointer<toolkit::Window> watched = &caller;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(caller.UnloadWindow());
        // Tries to force the deletion while the modal window is open; the caller's window has to
        // survive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(watched.isNull()) << "destroyed while the modal window is open";
        modal.Hide();
    });
    modal.ShowModal();  // as a handler of the caller would
    ASSERT_FALSE(watched.isNull()) << "destroyed before the caller's handler returned";
    // The window already counts as unloaded although its object still exists.
    EXPECT_FALSE(caller.Loaded());
    RunEventLoop();
    RunEventLoop();
    EXPECT_TRUE(watched.isNull());
}

}  // namespace
}  // namespace toolkit_test
