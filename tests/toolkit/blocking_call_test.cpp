// Blocking calls: what was set before the call is drawn first, the window system is served while
// a serial port waits, the input made meanwhile never reaches a window, a box inside the call
// takes only what comes after it appeared, and a press that began the call ends without a
// click.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "paint_counter.h"
#include "platform/msgbox.h"
#include "platform/serial.h"
#include "pseudo_terminal.h"
#include "test_form.h"
#include "toolkit/blocking_call.h"
#include "toolkit/posted_work.h"
#include "toolkit/three_d_button.h"
#include "toolkit/timer.h"
#include "window_thread_input.h"

namespace toolkit_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::Injector;
using testsupport::PaintClock;
using testsupport::WindowClick;
using testsupport::WindowPress;
using testsupport::WindowRelease;
using toolkit::BlockingCall;

// A serial port that stays silent: COM4 on a pseudo-terminal nobody writes to.
class BlockingCallTest : public testing::Test {
protected:
    // The variable must name the terminal's slave side before OpenComm runs, since that is how
    // COM4 is led to the pseudo-terminal. The asserts stop at the first step that fails, so no
    // port is opened on an empty path.
    void SetUp() override {
        const testsupport::PseudoTerminal pty = testsupport::OpenPseudoTerminal();
        master_ = pty.master;
        ASSERT_GE(master_, 0);
        ASSERT_FALSE(pty.slavePath.empty());
        setenv("VESKAR_COM4", pty.slavePath.c_str(), 1);
        port_ = platform::OpenComm("COM4", 1024, 1024);
        ASSERT_GE(port_, 0);
    }
    // The injector is joined before the port and the terminal close, and the last processEvents
    // takes in what is still queued so that it does not run in the next test.
    void TearDown() override {
        injector.Join();
        platform::CloseComm(port_);
        close(master_);
        unsetenv("VESKAR_COM4");
        QCoreApplication::processEvents();
    }

    // A blocking call that waits on the port for the time given.
    int WaitOnLink(Clock::duration wait) const {
        // WaitCommInput takes seconds as a double, so 300ms arrives as 0.3. Its result is handed
        // back through RunBlocking.
        return toolkit::RunBlocking([this, wait] {
            return platform::WaitCommInput(port_, std::chrono::duration<double>(wait).count());
        });
    }

    // A test registers its steps with At and Every, calls Start just before the blocking call and
    // Join after it. The steps capture locals of the test by reference, so Join must come before
    // those go out of scope.
    Injector injector;
    int port_ = -1;
    int master_ = -1;
};

TEST_F(BlockingCallTest, DrawsFirstThenServesTheWindowSystemWhileThePortWaits) {
    TestForm form;
    form.ShowActive();
    QCoreApplication::processEvents();
    PaintClock paints;
    // The filter is installed after the form's first paints have been processed, so the times it
    // collects belong to the new text and the later repaint only.
    form.label.installEventFilter(&paints);
    bool posted = false;
    toolkit::PostedWork::Instance().Post([&posted] { posted = true; });

    std::vector<Clock::time_point> served;
    // One step every 10ms for 700ms makes about 70. The check below asks for 50, which leaves room
    // for a slow machine.
    injector.Every(10ms, 700ms, [&served] { served.push_back(Clock::now()); });
    Clock::time_point repaintAsked{};
    injector.At(300ms, [&] {
        repaintAsked = Clock::now();
        form.label.update();
    });
    Qt::CursorShape pointer = Qt::ArrowCursor;
    // The pointer is sampled from inside the wait. It starts as the arrow, so a step that never
    // ran fails the check for the hourglass.
    injector.At(200ms, [&pointer] {
        pointer = QApplication::overrideCursor() != nullptr
                      ? QApplication::overrideCursor()->shape()
                      : Qt::ArrowCursor;
    });

    form.label.SetText("*** Reading Radio, Please Wait! ***");
    ASSERT_TRUE(paints.times.empty()) << "setting a text does not draw it";
    std::size_t paintedBefore = 0;
    // Starts as true so that the check fails if the call never gets to set it.
    bool postedInside = true;
    injector.Start();
    toolkit::RunBlocking([&] {
        // Read before the wait begins, so a paint counted here was made by RunBlocking itself and
        // not by the serving during the wait.
        paintedBefore = paints.times.size();
        platform::WaitCommInput(port_, 0.7);
        postedInside = posted;
    });
    injector.Join();

    EXPECT_GE(paintedBefore, 1u) << "the text is drawn before the call starts";
    EXPECT_FALSE(postedInside) << "posted work waits for the call to end";
    EXPECT_EQ(pointer, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    ASSERT_GE(served.size(), 50u) << "work from outside is taken in during the wait";
    Clock::duration longest{};
    // The longest pause between two neighbouring steps shows whether serving stalled, which the
    // bare count would hide: 60 steps could still come in two bursts.
    for (std::size_t i = 1; i < served.size(); ++i) {
        longest = std::max(longest, served[i] - served[i - 1]);
    }
    EXPECT_LT(longest, 100ms);
    // Earlier paints belong to the new text. The first one at or after the request is the answer
    // to update().
    const auto repainted = std::find_if(paints.times.begin(), paints.times.end(),
                                        [&](Clock::time_point t) { return t >= repaintAsked; });
    ASSERT_NE(repainted, paints.times.end()) << "a repaint asked for during the wait is drawn";
    EXPECT_LT(*repainted - repaintAsked, 100ms);

    const BlockingCall::Statistics statistics = BlockingCall::LastStatistics();
    EXPECT_GE(statistics.services, 20u);
    EXPECT_LT(statistics.longestGap, 100ms);

    // The end of the call alone need not run posted work. This turn of the event loop does.
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted);
}

TEST_F(BlockingCallTest, InputMadeDuringTheCallNeverReachesAWindow) {
    TestForm form;
    form.ShowActive();
    form.text.SetFocus();
    // Showing the form and moving the focus may log events of their own. From here on an entry can
    // only come from the input below or from what follows the call.
    form.log.clear();
    toolkit::Timer timer{form.window};
    int ticks = 0;
    timer.Tick.Connect([&ticks] { ++ticks; });
    // At 50ms the timer would tick about 12 times in the 0.6 seconds of the wait if it were not
    // held.
    timer.SetInterval(50);

    injector.At(100ms, [&] { WindowClick(form.ok); });
    injector.At(150ms, [&] { QTest::keyClicks(&form.text, "abc"); });
    injector.At(200ms, [&] { QTest::keyClick(&form.text, Qt::Key_Tab); });
    injector.At(250ms, [&] { QTest::keyClick(&form.text, Qt::Key_Return); });
    // The close request is sent straight to the window. Had it got through, the window would no
    // longer be loaded and visible below.
    injector.At(300ms, [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(&form.window, &close);
    });
    injector.At(350ms, [&] { WindowClick(form.check); });
    injector.Start();
    int ticksInside = -1;
    toolkit::RunBlocking([&] {
        const int before = ticks;
        platform::WaitCommInput(port_, 0.6);
        // Counted inside the call, so ticks that come before or after it do not matter.
        ticksInside = ticks - before;
    });
    injector.Join();
    // Gives input that was merely put off the time to come out, so an empty log proves it was
    // dropped. It also leaves time for about four ticks.
    QTest::qWait(200);

    EXPECT_EQ(ticksInside, 0) << "no timer of the program ticks";
    EXPECT_GT(ticks, 0) << "and they tick again after the call";
    EXPECT_TRUE(form.log.empty()) << form.log.front();
    EXPECT_EQ(form.text.Text(), "");
    EXPECT_EQ(form.check.Value(), 0);
    EXPECT_TRUE(form.window.Loaded());
    EXPECT_TRUE(form.window.isVisible());
    // Six steps made input and each must have lost at least one event. A click or "abc" consists
    // of several, so the true count may be higher.
    EXPECT_GE(BlockingCall::LastStatistics().dropped, 6u);

    // Input after the call acts as always.
    WindowClick(form.ok);
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "ok.Click"), form.log.end());
}

TEST_F(BlockingCallTest, ABoxInsideTheCallTakesOnlyWhatComesAfterItAppeared) {
    TestForm form;
    form.ShowActive();
    bool answeredByTest = false;
    // Starts as the hourglass so that the check fails if the pointer over the box is never
    // sampled.
    Qt::CursorShape overBox = Qt::WaitCursor;
    // Whatever is active when this runs gets Enter: the box, had it appeared by then.
    const auto pressEnter = [] {
        QWidget* const target = QApplication::activeModalWidget() != nullptr
                                    ? QApplication::activeModalWidget()
                                    : QApplication::focusWidget();
        if (target != nullptr) {
            QTest::keyClick(target, Qt::Key_Return);
        }
    };
    int answer = 0;
    bool inCallAfterBox = false;
    toolkit::RunBlocking([&] {
        platform::WaitCommInput(port_, 0.1);
        // Input made just before the box appears.
        QMetaObject::invokeMethod(qApp, pressEnter, Qt::QueuedConnection);
        // Both inputs are queued before MessageBox is called, so they are still waiting when the
        // box starts its own event loop. Enter would close the box and the click would reach the
        // form.
        QMetaObject::invokeMethod(
            qApp, [&] { WindowClick(form.ok); }, Qt::QueuedConnection);
        // The answer comes 100ms later from within the box's loop. If the queued Enter had closed
        // the box already, the cast would give null and answeredByTest would stay false.
        QTimer::singleShot(100ms, qApp, [&] {
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                answeredByTest = true;
                overBox = QApplication::overrideCursor() != nullptr
                              ? QApplication::overrideCursor()->shape()
                              : Qt::ArrowCursor;
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer = platform::MessageBox(0, "Radio is not active.", "Error",
                                      platform::kMbOk | platform::kMbTaskModal);
        // The box is answered but the function has not returned, so the blocking call must still
        // count as active.
        inCallAfterBox = BlockingCall::Active();
    });

    EXPECT_TRUE(answeredByTest) << "the box was still open for the test's answer";
    EXPECT_EQ(answer, platform::kIdOk);
    EXPECT_EQ(overBox, Qt::ArrowCursor) << "no hourglass over the box";
    EXPECT_TRUE(inCallAfterBox);
    EXPECT_TRUE(form.log.empty()) << form.log.front();
}

TEST_F(BlockingCallTest, APressThatStartedTheCallEndsWithoutAClick) {
    toolkit::Window window;
    toolkit::ThreeDButton button{window};
    button.setGeometry(10, 10, 120, 30);
    window.resize(200, 80);
    window.SetVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    int calls = 0;
    bool releasedInside = false;
    button.Click.Connect([&clicks] { ++clicks; });
    // The handler itself blocks for 300ms, so the release at 100ms is made while the button is
    // still handling its press.
    button.MouseDown.Connect([&](int, int, int, int) {
        ++calls;
        WaitOnLink(300ms);
        // Qt's own button state has seen the release although the button never gets the event.
        // That is why the button must be freed separately.
        releasedInside = QGuiApplication::mouseButtons() == Qt::NoButton;
    });
    injector.At(100ms, [&] { WindowRelease(button); });
    // Started before the press, since the press runs the handler and its wait.
    injector.Start();
    WindowPress(button);
    injector.Join();
    QCoreApplication::processEvents();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(releasedInside) << "the release was made during the call";
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.isDown()) << "the button does not stay pressed";

    // The next click is an ordinary one.
    WindowClick(button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace toolkit_test
