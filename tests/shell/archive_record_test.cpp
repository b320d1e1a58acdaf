/*
 * Checks the fixed-width archive record and the default archive file name. BuildArchiveInfoRecord
 * lays a six-byte tag, a 12-byte model, an 11-byte date and a 31-byte customer id end to end, 60
 * bytes in all. ReadArchiveInfoRecord takes a whole file, image first and record after it, and
 * gives the fields back with their blanks still on.
 */
#include "shell/archive_record.h"

#include <gtest/gtest.h>

#include <string>

namespace veskar {
namespace {

TEST(ArchiveRecord, FieldsSitAtTheirPlacesWithBlankFill) {
    const std::string record = BuildArchiveInfoRecord({"M5010A1", "Feb 12 1997", "CUST"});
    ASSERT_EQ(record.size(), kArchiveRecordBytes);
    EXPECT_EQ(record.substr(0, 6), "QPVR01");
    EXPECT_EQ(record.substr(6, 12), "M5010A1     ");
    EXPECT_EQ(record.substr(18, 11), "Feb 12 1997");
    EXPECT_EQ(record.substr(29), "CUST" + std::string(27, ' '));
}

TEST(ArchiveRecord, LongFieldsAreCutToTheirLength) {
    const std::string customer(31, 'C');
    // The 32-byte customer id loses its final X and the 21-character model stops after 12. Without
    // the cut, a long model would push the date and customer id out of place.
    const std::string record =
        BuildArchiveInfoRecord({"MODEL-NUMBER-TOO-LONG", "Feb 12 1997", customer + "X"});
    ASSERT_EQ(record.size(), kArchiveRecordBytes);
    EXPECT_EQ(record.substr(6, 12), "MODEL-NUMBER");
    EXPECT_EQ(record.substr(29), customer);
}

TEST(ArchiveRecord, ReadsOnlyWholeFilesWithTheTag) {
    const std::string image(kArchiveImageBytes, '\x5A');
    const std::string record = BuildArchiveInfoRecord({"Unknown     ", "Dec 01 2026", "X\xE9"});
    const std::string file = image + record;

    const auto read = ReadArchiveInfoRecord(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->modelNumber, "Unknown     ");
    EXPECT_EQ(read->date, "Dec 01 2026");
    EXPECT_EQ(read->customerId, "X\xE9" + std::string(29, ' '));
    EXPECT_EQ(ArchiveImagePart(file), image);

    struct Case {
        const char* what;
        std::string contents;
    };
    // The whole file is 700 bytes, so 699 and 701 miss by one on either side. The last case has
    // the right length and differs in the tag alone, which shows that length is not enough.
    const Case refused[] = {
        {"699 bytes", file.substr(0, 699)},
        {"701 bytes", file + "x"},
        {"empty", ""},
        {"other tag", image + "QPVR02" + record.substr(6)},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ReadArchiveInfoRecord(c.contents).has_value()) << c.what;
    }
}

TEST(ArchiveRecord, DefaultNameKeepsItsShapeAndItsFolder) {
    struct Case {
        char letter;
        std::string serial;
        std::string name;
    };
    // The name is the letter, the first seven serial characters, a dot and the last three. A short
    // serial is used twice: "123" gives P123.123. Slashes, control characters and the bytes 0x7F
    // and 0xFF become underscores, while dots stay, so no name can hold a path separator. The
    // literals are split because an escape would otherwise swallow the digits after it, and the
    // one with a NUL needs its explicit length of 10.
    const Case cases[] = {
        {'P', "1234567890", "P1234567.890"},
        {'M', "ABCDEFGHIJ", "MABCDEFG.HIJ"},
        {'R', "../../etc/", "R.._.._e.tc_"},
        {'M',
         std::string("12\0"
                     "4567890",
                     10),
         "M12_4567.890"},
        {'M',
         "12\t456\x7F"
         "89\xFF",
         "M12_456_.89_"},
        {'P', "123", "P123.123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultArchiveFileName(c.letter, c.serial), c.name) << c.serial;
    }
}

}  // namespace
}  // namespace veskar
