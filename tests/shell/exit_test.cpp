// Ending the program: File > Exit, the frame's control-menu close, and the closes of the
// windowing system and the session manager.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Answers for the message boxes the program shows; a test queues them in `answers` before it
// triggers the close.
constexpr int kYes = 6;
constexpr int kNo = 7;

class ShellExit : public ShellTest {};

// Runs both ways of closing against all three cases, six runs on one main window. That works
// because an end is only recorded in `ends` here, so the window survives it. The saved case queues
// No on purpose: if a prompt did appear, No would keep the program running and the expected end
// would be absent.
TEST_F(ShellExit, PromptsOnlyForUnsavedDataAndEndsOnYes) {
    const struct {
        const char* name;
        bool saved;
        int answer;
        bool prompted;
        bool ends;
    } cases[] = {
        {"saved", true, kNo, false, true},
        {"unsaved, Yes", false, kYes, true, true},
        {"unsaved, No", false, kNo, true, false},
    };
    const struct {
        const char* name;
        void (*close)(veskar::MainWindow&);
    } closes[] = {
        {"File > Exit", [](veskar::MainWindow& main) { main.mnuExit.Action().trigger(); }},
        {"control menu", [](veskar::MainWindow& main) { main.close(); }},
    };
    veskar::MainWindow& main = Start();
    for (const auto& close : closes) {
        for (const auto& c : cases) {
            const std::string what = std::string(close.name) + ", " + c.name;
            // Boxes and ends pile up from run to run, so both are emptied first. Assigning
            // `answers` whole also discards the No that the saved case leaves unused, which would
            // otherwise answer the next prompt.
            boxes.clear();
            ends.clear();
            answers = {c.answer};
            veskar::bCodeplugSaved = c.saved;
            close.close(main);
            Settle();
            if (c.prompted) {
                ASSERT_EQ(boxes.size(), 1U) << what;
                EXPECT_EQ(boxes[0].caption, "Warning") << what;
                EXPECT_EQ(boxes[0].text,
                          "You have not saved your Codeplug Data.\rIf you continue, all changes "
                          "will be lost.\rDo you want to continue?")
                    << what;
                // Only the low byte of the style is compared, so a change in the higher bits does
                // not fail the test.
                EXPECT_EQ(boxes[0].style & 0xFFU, 20U) << what;
            } else {
                EXPECT_TRUE(boxes.empty()) << what;
            }
            // Comparing the whole list also catches a second end in the same run: {0} means
            // exactly one end, with the value 0.
            EXPECT_EQ(ends, c.ends ? std::vector<int>{0} : std::vector<int>{}) << what;
            // The program runs on after No (and here after the observed end).
            EXPECT_TRUE(main.Loaded()) << what;
            EXPECT_TRUE(main.isVisible()) << what;
        }
    }
}

// The saved flag is deliberately not set here, so the test depends on the state that start-up
// leaves behind. There is no Settle() either: the end has to be recorded by the time trigger()
// returns.
TEST_F(ShellExit, ExitRightAfterStartUpEndsWithoutAPrompt) {
    veskar::MainWindow& main = Start();
    main.mnuExit.Action().trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ends, std::vector<int>{0});
}

// An end at once gives no window its closing events.
TEST_F(ShellExit, EndingAtOnceSkipsTheOtherWindowsClosingEvents) {
    std::vector<std::string> events;
    // A bare window stands in for frmMode and records its QueryUnload. It leaves the cancel
    // argument untouched, so it would not hold up a close that did ask it.
    veskar::DefineChildForm("frmMode", [&events] {
        auto window = std::make_unique<toolkit::Window>();
        window->QueryUnload.Connect(
            [&events](bool&, toolkit::CloseReason) { events.push_back("QueryUnload"); });
        return window;
    });
    veskar::MainWindow& main = Start();
    veskar::Forms().Get("frmMode").Show();
    veskar::bCodeplugSaved = false;
    // The data is unsaved, so the close prompts, and Yes leads to the end. A close that first
    // unloaded the child would put "QueryUnload" into `events`.
    answers = {kYes};
    main.close();
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(events.empty());
}

// In contrast to a close by the user, these go through with unsaved data and no question. They
// unload the windows one by one instead of ending at once, so the child does get its QueryUnload
// and `ends` stays empty.
TEST_F(ShellExit, SystemAndSessionClosesNeedNoPromptAndCloseEveryWindow) {
    const struct {
        const char* name;
        void (*close)(veskar::MainWindow&);
    } closes[] = {
        {"system shutdown",
         [](veskar::MainWindow& main) { main.UnloadWindow(toolkit::CloseReason::SystemClosing); }},
        {"task list",
         [](veskar::MainWindow& main) { main.UnloadWindow(toolkit::CloseReason::TaskList); }},
        {"session manager", [](veskar::MainWindow& main) { main.SessionEnding(); }},
    };
    for (const auto& close : closes) {
        // Each round unloads the main window, so the forms are set up from scratch. The child is
        // defined again as well, because its handler must write to the `childReasons` of this
        // round.
        veskar::ResetForms();
        veskar::DefineShellForms();
        std::vector<toolkit::CloseReason> childReasons;
        veskar::DefineChildForm("frmMode", [&childReasons] {
            auto window = std::make_unique<toolkit::Window>();
            window->QueryUnload.Connect([&childReasons](bool&, toolkit::CloseReason reason) {
                childReasons.push_back(reason);
            });
            return window;
        });
        veskar::MainWindow& main = Start();
        veskar::Forms().Get("frmMode").Show();
        veskar::bCodeplugSaved = false;
        boxes.clear();
        ends.clear();

        close.close(main);
        EXPECT_TRUE(boxes.empty()) << close.name;
        EXPECT_TRUE(ends.empty()) << close.name;
        // The child is told FrameClosing, not the reason the frame itself was given, and it is
        // asked exactly once.
        EXPECT_EQ(childReasons, std::vector{toolkit::CloseReason::FrameClosing}) << close.name;
        EXPECT_FALSE(veskar::Forms().IsLoaded("frmMode")) << close.name;
        EXPECT_FALSE(veskar::Forms().IsLoaded("frmMainMen")) << close.name;
        Settle();
    }
}

// Setting `cancel` in one child's QueryUnload is enough to stop the whole close, even for a system
// shutdown: UnloadWindow returns false and the main window stays loaded.
TEST_F(ShellExit, AChildThatRefusesKeepsTheProgramRunning) {
    veskar::DefineChildForm("frmMode", [] {
        auto window = std::make_unique<toolkit::Window>();
        window->QueryUnload.Connect([](bool& cancel, toolkit::CloseReason) { cancel = true; });
        return window;
    });
    veskar::MainWindow& main = Start();
    veskar::Forms().Get("frmMode").Show();
    EXPECT_FALSE(main.UnloadWindow(toolkit::CloseReason::SystemClosing));
    EXPECT_TRUE(main.Loaded());
}

}  // namespace
}  // namespace shell_test
