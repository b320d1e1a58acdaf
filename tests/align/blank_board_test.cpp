// Blank-board verification and initialisation.
#include "blank_board.h"
#include "align_fixture.h"

namespace align_test {
namespace {

using radiosim::BoardKind;

// With the identity block at 0x2D80, these are its bytes 11 and 17.
constexpr std::uint16_t kModelIndex = 0x2D8B;
constexpr std::uint16_t kFactoryIndex = 0x2D91;
constexpr std::uint8_t kFactory = 7;
constexpr int kCommandChars = 13;  // characters of a command frame
// Two characters for each data byte on top of 15 fixed ones: 17 for one byte, 35 for ten.
constexpr int DataChars(int n) {
    return 15 + 2 * n;
}

struct BoardCase {
    const char* name;
    BoardKind kind;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class BlankBoardTest : public AlignFixture, public ::testing::WithParamInterface<BoardCase> {
protected:
    // The base SetUp comes first because StartRadio needs its folder, and StartRadio before
    // InstallBlankBoard because that works on the simulator. The image is a mobile's for every
    // parameter; the blank board laid over it brings in the kind under test.
    void SetUp() override {
        AlignFixture::SetUp();
        StartRadio(RadioImage(kMobile));
        radiosim::InstallBlankBoard(*sim_, GetParam().kind, kFactory);
        identity_ = radiosim::BlankIdentity(GetParam().kind, kFactory);
    }
    int Verify(std::uint8_t& kind, std::uint8_t& line) {
        return api().BLANKBOARDVERIFICATION(kPort, &kind, &line);
    }

    // What the installed board should hold; bytes 10 and 12 are the kind and line that
    // verification reports.
    radiosim::IdentityBlock identity_{};
};

TEST_P(BlankBoardTest, VerdictsFromTheIdentityBlock) {
    // Verdict 1 is a blank board, 2 one with a model index, 3 one with no model index but
    // something in its serial number. A model index other than 0xFF settles the verdict, so the
    // serial number is not read in that case.
    struct Case {
        const char* name;
        std::uint16_t address;
        std::uint8_t value;
        int verdict;
        bool serialRead;
    };
    for (const Case& c : {Case{"blank", kModelIndex, 0xFF, 1, true},
                          Case{"model index set", kModelIndex, 5, 2, false},
                          Case{"one serial character", 0x2D84, 'X', 3, true}}) {
        SCOPED_TRACE(c.name);
        // Reinstalled for each case, so the byte changed by the previous one does not carry over.
        // The log is cleared last, leaving just the frames of the verification.
        radiosim::InstallBlankBoard(*sim_, GetParam().kind, kFactory);
        SetByte(c.address, c.value);
        ClearFrames();
        std::uint8_t kind = 0, line = 0;
        EXPECT_EQ(Verify(kind, line), c.verdict);
        std::vector<Step> expected{Stop(), Read(kModelIndex, 1)};
        if (c.serialRead) {
            expected.push_back(Read(0x2D80, 10));
        }
        // Kind and line are read whatever the verdict, from bytes 10 and 12 of the block.
        expected.push_back(Read(0x2D8A, 1));
        expected.push_back(Read(0x2D8C, 1));
        EXPECT_EQ(Steps(), expected);
        EXPECT_EQ(kind, identity_[10]);
        EXPECT_EQ(line, identity_[12]);
    }
}

TEST_P(BlankBoardTest, FailedReadsNeverGiveABlankBoard) {
    sim_->SetFaults({.wrongReplyOpcode = true});
    // 0xEE is a filler: finding it afterwards shows that a failed verification leaves the caller's
    // variables untouched.
    std::uint8_t kind = 0xEE, line = 0xEE;
    EXPECT_EQ(Verify(kind, line), kRadioFailure);
    EXPECT_EQ(kind, 0xEE);
    EXPECT_EQ(line, 0xEE);
}

TEST_P(BlankBoardTest, InitialisationGivesSerialNumberModelIndexAndChecksum) {
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, "SN98765432"), kOk);
    const std::vector<std::uint8_t> serial{'S', 'N', '9', '8', '7', '6', '5', '4', '3', '2'};
    // The new marker is taken from memory after the call, as the test requires only that it
    // changed. The expected frames below then use that value.
    const std::uint8_t marker = Byte(service_.markerPlace);
    EXPECT_NE(marker, service_.markerByte);
    // The factory model index is read first, and written as model index before its old place
    // is cleared.
    EXPECT_EQ(Steps(),
              (std::vector{Stop(), Read(kFactoryIndex, 1), Read(0xFF9E, 2),
                           Read(service_.table + 14, 2), X(service_.markerPlace, {marker}),
                           Y(0x2D80, serial), Y(kModelIndex, {kFactory}), Y(kFactoryIndex, {0x00}),
                           Read(0x2D80, 19), Y(0x2D92, {Byte(0x2D92)})}));
    EXPECT_EQ(Memory(0x2D80, 10), serial);
    EXPECT_EQ(Byte(kModelIndex), kFactory);
    EXPECT_EQ(Byte(kFactoryIndex), 0x00);
    // The expected checksum frame takes its byte from memory, so it would match a wrong checksum
    // too; this sum is what proves it right.
    EXPECT_EQ(Sum(0x2D80, 19), 0);
    std::uint8_t kind = 0, line = 0;
    // The board now has model index 7 instead of 0xFF, hence verdict 2 and no longer 1.
    EXPECT_EQ(Verify(kind, line), 2);
}

TEST_P(BlankBoardTest, AFailedReadOfTheFactoryIndexLeavesTheBoardBlank) {
    const std::vector<std::uint8_t> before = Memory(0x2D80, 19);
    sim_->SetFaults({.wrongReplyOpcode = true});
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, "SN98765432"), kRadioFailure);
    EXPECT_TRUE(Writes().empty());
    // The fault has to be lifted before Verify, which would otherwise fail on its own reads.
    sim_->SetFaults({});
    EXPECT_EQ(Memory(0x2D80, 19), before);
    std::uint8_t kind = 0, line = 0;
    EXPECT_EQ(Verify(kind, line), 1);
}

// The fault position counts the characters before the model-index frame: four commands (52), the
// one-byte marker write (17) and the ten-byte serial number (35). The next character is number
// 105. A change to the order or size of these frames moves it.
TEST_P(BlankBoardTest, AFailedModelIndexWriteKeepsTheFactoryIndex) {
    // The first character of the model-index frame is echoed wrong.
    sim_->SetFaults({.wrongEchoAt = 4 * kCommandChars + DataChars(1) + DataChars(10) + 1});
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, "SN98765432"), kBoxFailure);
    // Clearing the old place after a failed write would lose the factory index, as the board would
    // hold no other copy.
    for (const Step& step : Writes()) {
        EXPECT_NE(step.address, kFactoryIndex);
    }
    EXPECT_EQ(Byte(kFactoryIndex), kFactory);
    EXPECT_EQ(Sum(0x2D80, 19), 0);  // the identity checksum still follows
}

TEST_P(BlankBoardTest, ShortOrMissingSerialNumbersAreRefused) {
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, "SN12345"), kRefused);
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, ""), kRefused);
    EXPECT_EQ(api().BLANKBOARDINITIALIZATION(kPort, nullptr), kRefused);
    // An empty log shows that the refusal comes before any frame is sent, even the stop.
    EXPECT_TRUE(Steps().empty());
}

// Runs each test once per board kind. The last argument puts the kind's name in the test name in
// place of a number.
INSTANTIATE_TEST_SUITE_P(Kinds, BlankBoardTest,
                         ::testing::Values(BoardCase{"mobile", BoardKind::Mobile},
                                           BoardCase{"portable", BoardKind::Portable},
                                           BoardCase{"repeater", BoardKind::Repeater}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace align_test
