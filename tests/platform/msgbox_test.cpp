/*
 * Checks how a message box request travels to a replaceable handler and how the answer comes back.
 * The handler is shared by the whole process, so the fixture takes the installed one out before
 * each test and puts it back afterwards. In between, the tests install their own handler or use
 * the built-in one that writes to standard error.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Restores the handler that was installed before the test.
class MessageBoxTest : public ::testing::Test {
protected:
    void TearDown() override { SetMessageBoxHandler(std::move(saved_)); }

    // Runs while the fixture is constructed, so each test starts with the default handler in
    // place.
    MessageBoxHandler saved_ = SetMessageBoxHandler({});
};

TEST_F(MessageBoxTest, HandlerSeesTheRequestAndItsAnswerIsReturned) {
    std::vector<MessageBoxRequest> requests;
    SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        requests.push_back(request);
        return kIdNo;
    });

    EXPECT_EQ(MessageBox(7, "Write to radio?", "Program", kMbYesNo | kMbTaskModal), kIdNo);
    // Null text and caption must reach the handler as empty strings.
    EXPECT_EQ(MessageBox(0, nullptr, nullptr, kMbOk), kIdNo);

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].owner, 7);
    EXPECT_EQ(requests[0].text, "Write to radio?");
    EXPECT_EQ(requests[0].caption, "Program");
    EXPECT_EQ(requests[0].style, kMbYesNo | kMbTaskModal);
    EXPECT_EQ(requests[1].text, "");
    EXPECT_EQ(requests[1].caption, "");
}

TEST_F(MessageBoxTest, SetReturnsThePreviousHandlerAndEmptyRestoresTheDefault) {
    int calls = 0;
    SetMessageBoxHandler([&](const MessageBoxRequest&) {
        ++calls;
        return kIdCancel;
    });
    MessageBoxHandler previous = SetMessageBoxHandler({});

    ASSERT_TRUE(previous);
    // The handler handed back is still callable, although it is no longer installed.
    EXPECT_EQ(previous(MessageBoxRequest{}), kIdCancel);
    EXPECT_EQ(calls, 1);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(0, "x", "y", kMbOkCancel), kIdOk);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBoxTest, DefaultWritesCaptionAndLinesToStandardErrorAndAnswersOk) {
    ::testing::internal::CaptureStderr();
    // A lone carriage return and a CR LF pair each become one newline.
    const int answer = MessageBox(0, "Radio not found.\rCheck the cable.\r\nRetry?", "Read",
                                  kMbYesNo | kMbIconExclamation);
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(answer, kIdOk);
    EXPECT_EQ(written, "Read: Radio not found.\nCheck the cable.\nRetry?\n");
}

}  // namespace
}  // namespace platform
