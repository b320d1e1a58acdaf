// Reading a radio through the Get/Save window: the identity and the functions of each kind of
// radio, the link speed, the checks that stop a read and the link failures.
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QColor>
#include <QTest>

#include "blank_board.h"
#include "get_save_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace shell_test {
namespace {

using fixtures::RadioKind;
using veskar::MainWindow;

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// A radio image and what the program should make of it. layoutKind and modes shape the sample;
// kindByte and modelIndex then overwrite its identity. modes is the number given to the sample
// layout, while the text expected in the window is identity[3], which may be another: the mobile
// has 4 and shows 20/24.
struct KindCase {
    const char* name;
    RadioKind layoutKind;
    int modes;
    std::uint8_t kindByte;
    std::uint8_t modelIndex;
    const char* identity[5];  // model number, name, frequency range, modes, watts
    bool signalling;
    bool phone;
    bool powerBias;
    bool coarse;
    const char* powerCaption;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// Kind byte 0x0E comes twice because the kind alone does not decide the functions: model index
// 0x07 has signalling and phone, index 0x02 with two modes has neither. Power bias is expected for
// the three portables, the coarse adjustment for the repeater alone.
const KindCase kKinds[] = {
    {"Mobile",
     RadioKind::Mobile,
     4,
     0x0C,
     0x02,
     {"M72KTW27E5QB", "Belmor M8630", "150 - 174 MHz", "20/24", "40"},
     true,
     true,
     false,
     false,
     "Transmit Power Calibration"},
    {"Portable0D",
     RadioKind::Portable,
     4,
     0x0D,
     0x0C,
     {"P58HRX27S5QB", "Belmor P8630", "150 - 174 MHz", "16", "5"},
     true,
     true,
     true,
     false,
     "Transmit Power Calibration"},
    {"Portable0EWith16Modes",
     RadioKind::Portable,
     4,
     0x0E,
     0x07,
     {"P58HRV27S5QB", "Belmor P8630", "150 - 174 MHz", "16", "5"},
     true,
     true,
     true,
     false,
     "Transmit Power Calibration"},
    {"Portable0EWith2Modes",
     RadioKind::Portable,
     2,
     0x0E,
     0x02,
     {"P58HRV27U5QB", "Belmor P8630", "150 - 174 MHz", "2", "5"},
     false,
     false,
     true,
     false,
     "Transmit Power Calibration"},
    {"Repeater",
     RadioKind::Repeater,
     4,
     0x0F,
     0x02,
     {"M72BNW27S5QB", "Belmor R8630", "146 - 174 MHz", "16", "25-50"},
     true,
     false,
     false,
     true,
     "Fine Transmit Power Adjustment"},
};

fixtures::Image KindImage(const KindCase& c) {
    fixtures::SampleLayout layout;
    layout.kind = c.layoutKind;
    layout.modes = c.modes;
    fixtures::Image image = fixtures::BuildSample(layout).image;
    // The product line stays the sample's own. SetModel comes last since it also redoes the
    // identity checksum.
    SetModel(image, c.kindByte, c.modelIndex, image[12]);
    return image;
}

// The tool button, its frame and its View item of an editor.
struct EditorControls {
    // Pointers to members, so one constant describes an editor for whichever MainWindow it is
    // applied to.
    toolkit::ThreeDButton MainWindow::*button;
    std::size_t frame;
    toolkit::MenuItem MainWindow::*item;
};
constexpr EditorControls kRadioWide{&MainWindow::sscRadioWide, 1, &MainWindow::mnuRadioWide};
constexpr EditorControls kMode{&MainWindow::sscMode, 2, &MainWindow::mnuMode};
constexpr EditorControls kSignalling{&MainWindow::sscSignalling, 3, &MainWindow::mnuViewSignalling};
constexpr EditorControls kPhone{&MainWindow::sscPhone, 4, &MainWindow::mnuPhoneList};

void ExpectEditor(MainWindow& main, const EditorControls& editor, bool available,
                  const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ((main.*editor.button).Enabled(), available);
    EXPECT_EQ(main.shpIcon[editor.frame].FillColor(), available ? kGreen : kRed);
    EXPECT_EQ((main.*editor.item).Enabled(), available);
}

// Nothing loaded: the editors, saving and programming are unavailable.
void ExpectNothingLoaded(MainWindow& main, veskar::GetSaveWindow& getSave) {
    // Only the first element spells out std::pair; the braces after it take that type from it.
    for (const auto& [editor, name] : {std::pair{kRadioWide, "RadioWide"},
                                       {kMode, "Mode"},
                                       {kSignalling, "Signalling"},
                                       {kPhone, "Phone"}}) {
        ExpectEditor(main, editor, false, name);
    }
    EXPECT_FALSE(main.mnuSaveArchiveFile.Enabled());
    EXPECT_FALSE(main.mnuProgramRadio.Enabled());
    EXPECT_FALSE(getSave.cmdProgram.Enabled());
    EXPECT_FALSE(getSave.cmdClone.Enabled());
    EXPECT_FALSE(getSave.cmdSaveArchive.Enabled());
}

// The identity variables and the main window's boxes reset; the Radio Information boxes
// holding `radioBoxes`.
void ExpectPlaceholders(MainWindow& main, veskar::GetSaveWindow& getSave,
                        const std::vector<std::string>& radioBoxes) {
    // The placeholder is padded to 12 characters, the length of a real model number such as
    // M72KTW27E5QB, and the comparison includes the spaces.
    EXPECT_EQ(veskar::sModelNumber, "Unknown     ");
    for (const std::string* text :
         {&veskar::sModelName, &veskar::sFrequencyRange, &veskar::sModes, &veskar::sWatts}) {
        EXPECT_EQ(*text, " ");
    }
    EXPECT_EQ(main.txtProduct.Text(), "Belmor");
    EXPECT_EQ(main.txtModel.Text(), "Model");
    EXPECT_EQ(main.txtSerial.Text(), "Serial");
    const std::vector<std::string> shown = {
        getSave.txtModelNumber.Text(), getSave.txtModelName.Text(),
        getSave.txtFrequencyRange.Text(), getSave.txtModes.Text(), getSave.txtWatts.Text()};
    EXPECT_EQ(shown, radioBoxes);
}

const std::vector<std::string> kBlankBoxes(5, " ");
// What the identification by the alternative model code leaves for a radio that is no blank
// board: the texts of the unknown model.
const std::vector<std::string> kUnknownModelBoxes = {"Unknown     ", "Unknown     ",
                                                     "Unknown      ", "**", "**"};

class GetSaveReadKinds : public GetSaveTest, public testing::WithParamInterface<KindCase> {};

TEST_P(GetSaveReadKinds, ShowsTheIdentityAndOffersTheFunctionsOfTheKind) {
    const KindCase& c = GetParam();
    veskar::GetSaveWindow& getSave = Open();
    MainWindow& main = veskar::frmMainMen();
    ASSERT_TRUE(ReadRadioImage(KindImage(c)));

    // The three arrays follow the order of KindCase::identity, so index i means the same item in
    // each: 0 is the model number, 4 the watts.
    const toolkit::TextBox* radioBoxes[] = {&getSave.txtModelNumber, &getSave.txtModelName,
                                            &getSave.txtFrequencyRange, &getSave.txtModes,
                                            &getSave.txtWatts};
    const toolkit::TextBox* archiveBoxes[] = {&getSave.txtArcModelNumber, &getSave.txtArcModelName,
                                              &getSave.txtArcFrequencyRange, &getSave.txtArcModes,
                                              &getSave.txtArcWatts};
    const std::string* variables[] = {&veskar::sModelNumber, &veskar::sModelName,
                                      &veskar::sFrequencyRange, &veskar::sModes, &veskar::sWatts};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(radioBoxes[i]->Text(), c.identity[i]);
        EXPECT_EQ(archiveBoxes[i]->Text(), c.identity[i]);
        EXPECT_EQ(*variables[i], c.identity[i]);
    }
    EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
    EXPECT_EQ(main.txtSerial.Text(), "Serial: 475ABC1234");
    EXPECT_EQ(main.txtProduct.Text(), c.identity[1]);
    EXPECT_EQ(main.txtModel.Text(), std::string("Model: ") + c.identity[0]);
    EXPECT_EQ(main.lblStatusCode.Text(), "READ");
    EXPECT_EQ(StatusText(), "Radio Successful");
    EXPECT_TRUE(boxes.empty());

    // Exactly one of the three flags is expected for each kind byte; 0x0D and 0x0E both count as
    // portable.
    EXPECT_EQ(veskar::RadioTypeByte, c.kindByte);
    EXPECT_EQ(veskar::bMobile, c.kindByte == 0x0C);
    EXPECT_EQ(veskar::bPortable, c.kindByte == 0x0D || c.kindByte == 0x0E);
    EXPECT_EQ(veskar::bRepeater, c.kindByte == 0x0F);
    // A codeplug just read counts as unsaved, which is why another read asks first.
    EXPECT_FALSE(veskar::bCodeplugSaved);
    EXPECT_FALSE(veskar::bArchiveLoaded);

    ExpectEditor(main, kRadioWide, true, "RadioWide");
    ExpectEditor(main, kMode, true, "Mode");
    ExpectEditor(main, kSignalling, c.signalling, "Signalling");
    ExpectEditor(main, kPhone, c.phone, "Phone");
    EXPECT_TRUE(main.mnuSaveArchiveFile.Enabled());
    EXPECT_TRUE(main.mnuProgramRadio.Enabled());
    EXPECT_TRUE(getSave.cmdProgram.Enabled());
    EXPECT_TRUE(getSave.cmdClone.Enabled());
    EXPECT_TRUE(getSave.cmdSaveArchive.Enabled());

    EXPECT_TRUE(main.mnuService.Enabled());
    EXPECT_FALSE(main.mnuBlankBoardInitialization.Enabled());
    EXPECT_TRUE(main.mnuTransmitFrequencyWarp.Enabled());
    // Both functions belong to certain kinds, so the item is hidden as well as disabled elsewhere.
    EXPECT_EQ(main.mnuPowerBiasAdjustment.Enabled(), c.powerBias);
    EXPECT_EQ(main.mnuPowerBiasAdjustment.Visible(), c.powerBias);
    EXPECT_EQ(main.mnuCoarseTransmitPowerAdjustment.Enabled(), c.coarse);
    EXPECT_EQ(main.mnuCoarseTransmitPowerAdjustment.Visible(), c.coarse);
    // Where the coarse adjustment exists, this item is captioned as the fine one.
    EXPECT_EQ(main.mnuTransmitPowerCalibration.Caption(), c.powerCaption);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GetSaveReadKinds, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
    const char* name;
    bool advanced;
    int baud;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << c.name;
}

class GetSaveLinkSpeed : public GetSaveTest, public testing::WithParamInterface<SpeedCase> {};

// The box is on the Get/Save window but the transfers start from the main window's menu, so this
// also shows that the menu heeds the box.
TEST_P(GetSaveLinkSpeed, TheAdvancedBoxChoosesTheSpeedOfReadAndProgram) {
    const SpeedCase& c = GetParam();
    veskar::GetSaveWindow& getSave = Open();
    EXPECT_EQ(getSave.chkAdvanceIO.Value(), 0);
    if (c.advanced) {
        QTest::mouseClick(&getSave.chkAdvanceIO, Qt::LeftButton);
        EXPECT_EQ(getSave.chkAdvanceIO.Value(), 1);
    }
    StartRadio(fixtures::BuildSample({}).image);
    // Radio > Read and Radio > Program of the main window.
    veskar::frmMainMen().mnuReadRadio.Click();
    ASSERT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");
    veskar::frmMainMen().mnuProgramRadio.Click();
    ASSERT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "PROGRAM");

    // One switch for the read and one for the programming: each transfer raises the speed for
    // itself.
    EXPECT_EQ(FramesWith(kSpeedSwitchOpcode).size(), c.advanced ? 2U : 0U);
    const std::vector<radiosim::ReceivedFrame> reads = FramesWith(kReadOpcode);
    const std::vector<radiosim::ReceivedFrame> writes = FramesWith(kWriteOpcode);
    // Without a write frame the speed loop below would pass having checked nothing.
    ASSERT_FALSE(writes.empty());
    int codeplugReads = 0;
    for (const radiosim::ReceivedFrame& frame : reads) {
        // Count() is one more than the data bytes, so 49 stands for a block of 48. Other reads are
        // left out and their speed is not checked.
        if (frame.Count() == 49) {  // the codeplug transfer's 48-byte blocks
            EXPECT_EQ(frame.lineBaud, c.baud);
            ++codeplugReads;
        }
    }
    // 13 blocks of 48 bytes make 624 of the codeplug's 640 bytes. The frames of the programming
    // are counted too, so it must not read the codeplug again in such blocks.
    EXPECT_EQ(codeplugReads, 13);
    for (const radiosim::ReceivedFrame& frame : writes) {
        EXPECT_EQ(frame.lineBaud, c.baud);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, GetSaveLinkSpeed,
                         testing::Values(SpeedCase{"Unchecked1200", false, 1200},
                                         SpeedCase{"Checked9600", true, 9600}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    void (*damage)(fixtures::Image&);
    const char* box;
    // True where the read recognises an uninitialized board, which changes the boxes, the Service
    // menu and the saved flag expected afterwards.
    bool blankBoard;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

// Replaces just the identity block at the start; the rest of the sample stays.
void BlankBoard(fixtures::Image& image) {
    const radiosim::IdentityBlock blank = radiosim::BlankIdentity(radiosim::BoardKind::Mobile, 3);
    std::copy(blank.begin(), blank.end(), image.begin());
}

void UnsupportedVersion(fixtures::Image& image) {
    image[13] = 16;
    // With the checksum redone the identity block is valid, so the version is what stops the read.
    fixtures::FixChecksum(image, 0, 19, 18);
}

// Byte 60 lies past the identity block, so the identity checksum still holds and the read gets as
// far as the radio-wide block. The XOR changes the byte whatever its value.
void ChecksumError(fixtures::Image& image) {
    image[60] ^= 0x01;  // a radio-wide option byte; the block's checksum no longer fits
}

const StopCase kStops[] = {
    {"BlankBoard", BlankBoard,
     "Board is uninitialized.\rPlease Initialize the board by selecting\r"
     "Blank Board Initialization under the Service Menu.",
     true},
    {"UnsupportedVersion", UnsupportedVersion,
     "The Version Of Software In Your Radio\rIs NOT Supported. You May NOT Proceed.\r"
     "Contact TAVRINEL National Parts\rFor Current Vortequel.",
     false},
    {"ChecksumError", ChecksumError,
     "Error Number 58 Has Occurred:\rRadio Code Plug Error\rOperation Was Aborted.", false},
};

class GetSaveReadStops : public GetSaveTest, public testing::WithParamInterface<StopCase> {};

TEST_P(GetSaveReadStops, TheCheckShowsItsBoxAndTheEditorsStayDisabled) {
    const StopCase& c = GetParam();
    veskar::GetSaveWindow& getSave = Open();
    MainWindow& main = veskar::frmMainMen();
    fixtures::Image image = fixtures::BuildSample({}).image;
    c.damage(image);
    StartRadio(image);
    veskar::bCodeplugSaved = false;  // as if a codeplug of before had not been saved
    // Answers the question about unsaved data, the first box, so the read goes on to the check
    // under test.
    answers = {platform::kIdYes};
    PressRead();

    ASSERT_EQ(boxes.size(), 2U);
    // The first sentence is 38 characters long; AnsweringNoToTheUnsavedQuestionKeepsTheCodeplug
    // compares the whole text.
    EXPECT_EQ(BoxText(0).substr(0, 38), "You have not saved your Codeplug Data.");
    EXPECT_EQ(BoxText(1), c.box);
    EXPECT_EQ(boxes[1].caption, "Warning");
    EXPECT_EQ(boxes[1].style & 0xFFU, 16U);
    // These boxes post nothing: the read's own status stays.
    EXPECT_EQ(main.lblStatusCode.Text(), "START");
    EXPECT_EQ(StatusText(), "*** Reading Radio, Please Wait! ***");
    // A blank board leaves the boxes at one space. The other two stops come after the attempt by
    // the alternative model code and show its unknown texts.
    ExpectPlaceholders(main, getSave, c.blankBoard ? kBlankBoxes : kUnknownModelBoxes);
    ExpectNothingLoaded(main, getSave);
    // The Service menu stays open for a blank board because its box sends the user to Blank Board
    // Initialization there.
    EXPECT_EQ(main.mnuService.Enabled(), c.blankBoard);
    EXPECT_EQ(main.mnuBlankBoardInitialization.Enabled(), c.blankBoard);
    // The flag was set to false above: the blank board turns it true, while the other two stops
    // leave it.
    EXPECT_EQ(veskar::bCodeplugSaved, c.blankBoard);
}

INSTANTIATE_TEST_SUITE_P(Checks, GetSaveReadStops, testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    radiosim::Faults faults;
    // Handled apart from the faults: the path of COM1 is changed to one that does not exist.
    bool noPort;
    const char* engineBox;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

const LinkCase kLinkFailures[] = {
    {"NoPort", {}, true, "Error : Communication Port"},
    {"NoInterfaceBox", {.silentBox = true}, false, "Error : Radio Interface Box"},
    {"NoRadio", {.radioSilent = true}, false, "Error : Radio is not active."},
};

class GetSaveReadLinkFailures : public GetSaveTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(GetSaveReadLinkFailures, TheEngineBoxThenErrorAndTheCodeplugOfBeforeIsGone) {
    const LinkCase& c = GetParam();
    veskar::GetSaveWindow& getSave = Open();
    MainWindow& main = veskar::frmMainMen();
    const fixtures::Image image = fixtures::BuildSample({}).image;
    // The read has to succeed first, or there would be no codeplug whose loss could be seen.
    ASSERT_TRUE(ReadRadioImage(image));
    const Bytes memory = RadioMemory();
    radio.sim().ClearFrames();
    radio.sim().SetFaults(c.faults);
    // The last argument of setenv overwrites a value already set, so the next read looks for COM1
    // at a path that does not exist.
    if (c.noPort) {
        ::setenv("VESKAR_COM1", (programFolder / "no-such-port").c_str(), 1);
    }
    answers = {platform::kIdYes};  // lose the codeplug read before
    beeps = 0;
    PressRead();

    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].caption, c.engineBox);
    EXPECT_EQ(main.lblStatusCode.Text(), "ERROR");
    EXPECT_EQ(StatusText(), "Radio Communications Failed.");
    EXPECT_EQ(beeps, 1);
    // Unlike the version and checksum stops, a failed link leaves the boxes blank, not with the
    // unknown texts.
    ExpectPlaceholders(main, getSave, kBlankBoxes);
    ExpectNothingLoaded(main, getSave);
    // A failed read leaves the Service menu closed, although the read before had opened it.
    EXPECT_FALSE(main.mnuService.Enabled());
    EXPECT_EQ(RadioMemory(), memory);
    EXPECT_TRUE(FramesWith(kWriteOpcode).empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, GetSaveReadLinkFailures, testing::ValuesIn(kLinkFailures),
                         [](const auto& info) { return std::string(info.param.name); });

class GetSaveRead : public GetSaveTest {};

TEST_F(GetSaveRead, StartsOnTheMouseButtonGoingDownAndNotOnAClick) {
    veskar::GetSaveWindow& getSave = Open();
    StartRadio(fixtures::BuildSample({}).image);
    getSave.cmdReadRadio.Press();  // a click, as the keyboard gives it
    Settle();
    EXPECT_TRUE(radio.sim().Frames().empty());
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "START");

    // The right button starts it as well; the left one is the default in the other tests.
    PressRead(Qt::RightButton);
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");
    EXPECT_EQ(getSave.cmdReadRadio.MousePointer(), toolkit::Pointer::Default);
}

TEST_F(GetSaveRead, AnsweringNoToTheUnsavedQuestionKeepsTheCodeplug) {
    Open();
    ASSERT_TRUE(ReadRadioImage(fixtures::BuildSample({}).image));
    radio.sim().ClearFrames();
    // The codeplug just read is unsaved, so the second read asks; No must stop it before a frame
    // is sent.
    answers = {platform::kIdNo};
    PressRead();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0),
              "You have not saved your Codeplug Data.\rIf you continue, all changes will be "
              "lost.\rDo you want to continue?");
    EXPECT_EQ(boxes[0].style & 0xFFU, 20U);
    EXPECT_TRUE(radio.sim().Frames().empty());
    EXPECT_EQ(veskar::sModelNumber, "M72KTW27E5QB");
    // Still the label of the first read, since the refused one posts no status.
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");
}

TEST_F(GetSaveRead, UncheckingTheAdvancedBoxReturnsTheTransfersTo1200Baud) {
    veskar::GetSaveWindow& getSave = Open();
    QTest::mouseClick(&getSave.chkAdvanceIO, Qt::LeftButton);
    // The first click sets the box and the second clears it, so a speed remembered from the first
    // would show below.
    QTest::mouseClick(&getSave.chkAdvanceIO, Qt::LeftButton);
    ASSERT_EQ(getSave.chkAdvanceIO.Value(), 0);
    StartRadio(fixtures::BuildSample({}).image);
    PressRead();
    ASSERT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");

    EXPECT_TRUE(FramesWith(kSpeedSwitchOpcode).empty());
    const std::vector<radiosim::ReceivedFrame> reads = FramesWith(kReadOpcode);
    ASSERT_FALSE(reads.empty());
    // All reads are checked here, not just the 48-byte blocks, since nothing may leave 1200 baud
    // when the box is unchecked.
    for (const radiosim::ReceivedFrame& frame : reads) {
        EXPECT_EQ(frame.lineBaud, 1200);
    }
}

TEST_F(GetSaveRead, TheCheckedPortButtonChoosesThePort) {
    veskar::GetSaveWindow& getSave = Open();
    // Button i stands for port i + 1: optCom[0] is COM1 and is checked at first, optCom[2] is
    // COM3.
    EXPECT_TRUE(getSave.optCom[0].Value());
    // Only COM3 gets a simulator; the fixture's own on COM1 is not started, so a read from the
    // wrong port could not end in READ.
    testsupport::SimulatedRadio com3{3};
    ASSERT_TRUE(com3.Start(fixtures::BuildSample({}).image));
    QTest::mouseClick(&getSave.optCom[2], Qt::LeftButton);
    PressRead();

    EXPECT_EQ(veskar::CommPort, 3);
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");
    EXPECT_FALSE(com3.sim().Frames().empty());
}

}  // namespace
}  // namespace shell_test
