/*
 * Checks the status message table in two ways: texts read by number with Get, and texts put on a
 * control with Show. Numbers without a text and numbers outside the table must give an empty
 * string, not a null pointer. Show runs against a host in memory whose message log proves the
 * order of its steps.
 */
#include "codeplug/status_messages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/memhost.h"

namespace quendal {
namespace {

TEST(StatusMessageTableTest, TextsByNumber) {
    const StatusMessageTable table;
    struct Case {
        int n;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {2, ""},
        {51, ""},
        {52, ""},
        {84, ""},
        {1, "Accessing Serial Bus. Please Wait."},
        {7, "Key Not Defined.  See Menu Below."},
        {9, " Must Be Performed In Sequence."},
        {35, "Radio Communications Failed."},
        {80, "Valid Range is:  "},
        {83, "Phone Numbers CANNOT contains dashes or spaces"},
        {131, "*** Programing Radio, Please Wait! ***"},
        {136, "Can not delete the last conventional channel."},
        {-1, ""},
        {137, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(table.Get(c.n), c.text) << c.n;
    }
    // Continuation lines start with a blank.
    for (const int n : {9, 12, 14, 19, 22, 49, 77}) {
        EXPECT_EQ(table.Get(n)[0], ' ') << n;
    }
}

TEST(StatusMessageTableTest, ShowResetsTheComboThenSetsTheText) {
    platform::MemoryControlHost host;
    platform::ControlHost* previous = platform::SetControlHost(&host);
    ASSERT_TRUE(host.Create(3, platform::ControlKind::TextBox));
    host.Find(3)->text = "old";
    const StatusMessageTable table;

    // The log is read before the second Show, so its two entries belong to this call; the reset
    // has to come first, and the old text must be gone.
    table.Show(3, 120);
    EXPECT_EQ(host.Find(3)->text, "Codeplug is Full.");
    ASSERT_EQ(host.Log().size(), 2u);
    EXPECT_EQ(host.Log()[0].message, platform::kMsgComboResetContent);
    EXPECT_EQ(host.Log()[1].message, platform::kMsgSetText);

    table.Show(3, 84);
    EXPECT_EQ(host.Find(3)->text, "");
    platform::SetControlHost(previous);
}

}  // namespace
}  // namespace quendal
