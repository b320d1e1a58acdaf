// A radio read through the Get/Save window against a simulator pacing at 1200 baud: the status
// is drawn before the port is opened, the windows are served while the read waits, nothing the
// user does meanwhile acts (during the read or after it), and a failing link's box takes only
// the answer given after it appeared.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "codeplug_images.h"
#include "get_save_fixture.h"
#include "platform/msgbox.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "toolkit/blocking_call.h"
#include "toolkit/message_box.h"
#include "window_thread_input.h"

namespace shell_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::Injector;
using testsupport::PaintClock;
using testsupport::WindowClick;
using testsupport::WindowPress;
using testsupport::WindowRelease;
using toolkit::BlockingCall;

constexpr const char* kReadingText = "*** Reading Radio, Please Wait! ***";
constexpr std::size_t kReadFramesOfOneRead = 14;  // 640 bytes, 48 a frame

class GetSaveBusyTest : public GetSaveTest {
protected:
    // Watches the status line for the reading text: drawnBeforeOpen tells whether it was
    // drawn before the engine first opened the port.
    void WatchStatusLine() {
        statusPaints.onPaint = [this] {
            if (!statusSeen && veskar::frmMainMen().txtStatusMessage.Text() == kReadingText) {
                statusSeen = true;
                drawnBeforeOpen = radio.sim().OpensSeen() == 0;
            }
        };
        veskar::frmMainMen().txtStatusMessage.installEventFilter(&statusPaints);
    }

    Injector injector;
    PaintClock statusPaints;
    bool statusSeen = false;
    bool drawnBeforeOpen = false;
};

TEST_F(GetSaveBusyTest, APacedReadKeepsTheWindowsServedAndDropsTheInputMadeMeanwhile) {
    veskar::GetSaveWindow& getSave = Open();
    veskar::MainWindow& main = veskar::frmMainMen();
    ASSERT_FALSE(getSave.cmdProgram.isEnabled()) << "nothing read yet";
    ASSERT_TRUE(radio.Start(SampleImage(fixtures::RadioKind::Mobile), {}, /*pace=*/true));
    WatchStatusLine();

    // The window system served: work from outside taken in every 10 ms, the clock watched.
    std::vector<Clock::time_point> served;
    const std::string clockBefore = main.lblTime.Text();
    bool clockMoved = false;
    injector.Every(10ms, 30s, [&] {
        if (BlockingCall::Active()) {
            served.push_back(Clock::now());
            clockMoved = clockMoved || main.lblTime.Text() != clockBefore;
        }
    });
    int ticksDuring = 0;
    main.tmrSystemTime.Tick.Connect([&ticksDuring] { ticksDuring += BlockingCall::Active(); });

    // A repaint asked for during the read.
    PaintClock versionPaints;
    main.lblVersion.installEventFilter(&versionPaints);
    Clock::time_point repaintAsked{};
    injector.At(4s, [&] {
        repaintAsked = Clock::now();
        main.lblVersion.update();
    });

    // What the user does meanwhile: lets the Read button go, presses Read and the disabled
    // Program again, F9 for the configuration, closes the window and the program.
    injector.At(1s, [&] { WindowRelease(getSave.cmdReadRadio); });
    injector.At(2s, [&] { WindowClick(getSave.cmdReadRadio); });
    injector.At(2500ms, [&] { WindowClick(getSave.cmdProgram); });
    injector.At(3s, [&] { QTest::keyClick(&main, Qt::Key_F9); });
    injector.At(3500ms, [&] {
        for (QWidget* const window : {getSave.window(), static_cast<QWidget*>(&main)}) {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
        }
    });

    injector.Start();
    const auto start = Clock::now();
    WindowPress(getSave.cmdReadRadio);
    const auto wall = Clock::now() - start;
    injector.Stop();
    Settle();

    ASSERT_GT(wall, 10s) << "a paced read at 1200 baud";
    EXPECT_EQ(main.lblStatusCode.Text(), "READ");
    EXPECT_TRUE(statusSeen);
    EXPECT_TRUE(drawnBeforeOpen) << "the status text is drawn before the port is opened";

    ASSERT_GT(served.size(), 100u);
    Clock::duration longest = served.front() - start;
    for (std::size_t i = 1; i < served.size(); ++i) {
        longest = std::max(longest, served[i] - served[i - 1]);
    }
    EXPECT_LT(longest, 100ms);
    const auto repainted = std::find_if(versionPaints.times.begin(), versionPaints.times.end(),
                                        [&](Clock::time_point t) { return t >= repaintAsked; });
    ASSERT_NE(repainted, versionPaints.times.end());
    EXPECT_LT(*repainted - repaintAsked, 100ms);
    EXPECT_FALSE(clockMoved) << "the clock stands still during the read";
    EXPECT_EQ(ticksDuring, 0);

    // Nothing of it acted, then or afterwards.
    EXPECT_EQ(FramesWith(kReadOpcode).size(), kReadFramesOfOneRead) << "one read";
    EXPECT_TRUE(FramesWith(kWriteOpcode).empty()) << "nothing programmed";
    EXPECT_TRUE(boxes.empty()) << BoxText(0);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(getSave.Loaded());
    EXPECT_TRUE(getSave.isVisible());
    EXPECT_EQ(StatusText().find("Computer Configuration"), std::string::npos) << StatusText();
    EXPECT_FALSE(getSave.cmdReadRadio.isDown()) << "the Read button does not stay pressed";
    EXPECT_TRUE(getSave.cmdProgram.isEnabled());
}

TEST_F(GetSaveBusyTest, AFailingLinksBoxTakesOnlyTheAnswerGivenAfterItAppeared) {
    veskar::GetSaveWindow& getSave = Open();
    ASSERT_TRUE(radio.Start(SampleImage(fixtures::RadioKind::Mobile), {.silentBox = true}));
    WatchStatusLine();

    // The engine's boxes as the program shows them, with input made just before each appears:
    // Enter for whatever is active then, a press on Read.
    std::vector<std::string> engineBoxes;
    bool answeredByTest = false;
    const platform::MessageBoxHandler fixtureBoxes =
        platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
            engineBoxes.push_back(request.caption);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QWidget* const target = QApplication::activeModalWidget() != nullptr
                                                ? QApplication::activeModalWidget()
                                                : QApplication::focusWidget();
                    if (target != nullptr) {
                        QTest::keyClick(target, Qt::Key_Return);
                    }
                },
                Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                qApp, [&] { WindowClick(getSave.cmdReadRadio); }, Qt::QueuedConnection);
            QTimer::singleShot(200ms, qApp, [&answeredByTest] {
                if (auto* const box =
                        qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    answeredByTest = true;
                    box->defaultButton()->click();
                }
            });
            return toolkit::ShowMessageBox(request);
        });
    WindowClick(getSave.cmdReadRadio);
    Settle();
    platform::SetMessageBoxHandler(fixtureBoxes);

    EXPECT_TRUE(statusSeen);
    EXPECT_TRUE(drawnBeforeOpen) << "the old status text is gone before the wait";
    ASSERT_EQ(engineBoxes.size(), 1u) << "one read, one box";
    EXPECT_TRUE(answeredByTest) << "the box stayed open for the test's answer";
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "ERROR");
}

}  // namespace
}  // namespace shell_test
