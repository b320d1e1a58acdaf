// The tuning clone from archive files: the Clone button of a written repeater board, an archive
// chosen in the list, and what goes into the radio.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blank_board_fixture.h"
#include "get_save_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace blank_board_test {
namespace {

using veskar::BlankBoardWindow;

// The board is written with this number, and the archive built with the same number is the one the
// clone must accept.
constexpr const char* kSerial = "7801234567";
constexpr const char* kSuccess = "Service cloning was successful.";
constexpr const char* kMismatch =
    "Serial Number MISMATCH!\rPlease check the archive file and try again.";
constexpr const char* kCommunicationsFailed = "Radio Communications Failed.";

// The old board's archive: a repeater of the serial number with tuning values of its own.
fixtures::Image OldBoardArchive(const char* serial) {
    fixtures::SampleLayout layout;
    layout.kind = fixtures::RadioKind::Repeater;
    fixtures::Image image = fixtures::BuildSample(layout).image;
    shell_test::SetSerial(image, serial);
    // Offsets 19 to 56 get the values 0x33 to 0x58, a different one at each place, so a byte
    // copied to a wrong address shows up. Offset 57 is left for the checksum.
    for (std::size_t i = 19; i < 57; ++i) {
        image[i] = static_cast<std::uint8_t>(0x20 + i);
    }
    image[59] = 0x62;  // microphone and deviation codes
    // The checksums come last because they cover the bytes just changed: 57 closes the block from
    // 19, and 107 closes the block from 58, which holds offset 59.
    fixtures::FixChecksum(image, 19, 58, 57);
    fixtures::FixChecksum(image, 58, 108, 107);
    return image;
}

// The range is half-open: 19 to 48 gives 29 bytes.
Bytes Slice(const fixtures::Image& image, std::size_t from, std::size_t to) {
    return {image.begin() + static_cast<std::ptrdiff_t>(from),
            image.begin() + static_cast<std::ptrdiff_t>(to)};
}

struct Written {
    std::uint16_t address;
    std::size_t count;
    bool operator==(const Written&) const = default;
};

// GoogleTest finds this function through the argument's namespace and prints a failed comparison
// as address and count, such as 2d93/29.
void PrintTo(const Written& w, std::ostream* out) {
    *out << std::hex << w.address << "/" << std::dec << w.count;
}

enum class Outcome { Cloned, Mismatch, LinkFailure };

TEST_F(BlankBoardTest, TheTuningCloneWritesTheArchiveOfTheSameRadioOnly) {
    const struct {
        const char* name;
        const char* archiveSerial;
        bool linkFails;
        Outcome outcome;
    } cases[] = {
        {"same serial number", kSerial, false, Outcome::Cloned},
        {"another serial number", "7801234568", false, Outcome::Mismatch},
        {"link failure", kSerial, true, Outcome::LinkFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlankBoardWindow& window = OpenVerified(BoardKind::Repeater);
        Type(kSerial);
        Click(window.cmdWrite);
        ASSERT_TRUE(window.cmdClone.Enabled());
        // Taken after the board write, so this is the state that a refused or failed clone must
        // leave untouched.
        const Bytes boardBefore = RadioBytesAt(kIdentity, 640);
        const fixtures::Image archive = OldBoardArchive(c.archiveSerial);
        // The file name follows the board's serial number in each case. It therefore fits in the
        // mismatch case too, and only the number inside the archive differs.
        shell_test::WriteBytes(archives / "R7801234.567", shell_test::ArchiveContents(archive));
        // Drops the boxes and frames of the board write, so the checks below see the clone alone.
        boxes.clear();
        radio.sim().ClearFrames();
        // The fault begins only here because the board write above needs a working link.
        if (c.linkFails) {
            radio.sim().SetFaults({.wrongReplyOpcode = true});
        }
        veskar::SetStatusCode(" ");
        ChooseArchive(archives / "R7801234.567");
        Click(window.cmdClone);
        radio.sim().SetFaults({});

        // Both must hold after a refusal or a link failure too, not just after success.
        EXPECT_FALSE(veskar::bServiceClone);
        EXPECT_TRUE(window.CloneDone());
        const std::vector<radiosim::ReceivedFrame> writes = FramesOf(kMemoryWrite);
        switch (c.outcome) {
            case Outcome::Cloned: {
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSuccess});
                std::vector<Written> first;
                for (std::size_t i = 0; i < writes.size() && i < 4; ++i) {
                    first.push_back({writes[i].Address(), writes[i].Data().size()});
                }
                // An address is 0x2D80 plus the image offset, so 0x2D93 is offset 19 and 0x2DBB is
                // offset 59. These four writes step over offsets 48 to 50 and 53 to 55.
                EXPECT_EQ(first, (std::vector<Written>{
                                     {0x2D93, 29}, {0x2DB3, 2}, {0x2DB8, 1}, {0x2DBB, 1}}));
                EXPECT_EQ(RadioBytesAt(0x2D93, 29), Slice(archive, 19, 48));
                EXPECT_EQ(RadioBytesAt(0x2DB3, 2), Slice(archive, 51, 53));
                EXPECT_EQ(RadioBytesAt(0x2DB8, 1), Slice(archive, 56, 57));
                EXPECT_EQ(RadioBytesAt(0x2DBB, 1), Slice(archive, 59, 60));
                // The new tuning bytes change the sums, so the checksums in the radio must have
                // been brought up to date as well.
                EXPECT_EQ(BlockSum(kAlignment, 39), 0);
                EXPECT_EQ(BlockSum(kRadioWide, 50), 0);
                break;
            }
            case Outcome::Mismatch:
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{kMismatch});
                // The refusal has to come after a single read and before the first write.
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(FramesOf(kReadFrame).size(), 1U);
                EXPECT_EQ(radio.sim().Frames().size(), 2U);  // the stop and the read
                EXPECT_EQ(RadioBytesAt(kIdentity, 640), boardBefore);
                break;
            case Outcome::LinkFailure:
                for (const std::string& text : BoxTexts()) {
                    EXPECT_NE(text, kSuccess);
                    EXPECT_NE(text, kMismatch);
                }
                EXPECT_EQ(StatusCode(), "ERROR");
                EXPECT_EQ(StatusText(), kCommunicationsFailed);
                EXPECT_EQ(RadioBytesAt(kIdentity, 640), boardBefore);
                break;
        }
        EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
        boxes.clear();
        EXPECT_TRUE(PressClose(window));
        radio.Stop();
    }
}

}  // namespace
}  // namespace blank_board_test
