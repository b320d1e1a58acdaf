// The fixture's images as the program loads them: kind, band, mode counts and the known mode
// content read back through the exports.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mode_window_fixture.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"
#include "toolkit/combo_box.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace mode_test {
namespace {

namespace field = veskar::mode_field;

// Controls of its own, bound to the fields of a mode as the window binds them.
struct Readback {
    // Declared ahead of the two controls because members are built in declaration order and both
    // controls take the window in their constructors; on destruction the controls go first.
    toolkit::Window window;
    toolkit::TextBox text{window};
    toolkit::ComboBox combo{window, toolkit::ComboBox::Style::Editable};

    // InitPersFld writes the field of the given mode into the control behind the handle, and the
    // text is then taken from that control. The one text box serves every field, so each result is
    // a copy made before the next call overwrites it.
    std::string Text(std::int16_t id, int mode) {
        veskar::InitPersFld(id, text.Handle(), static_cast<std::int16_t>(mode));
        return text.Text();
    }
    // Same route as Text, for the fields that are shown in a combo box, such as squelch types and
    // systems.
    std::string Combo(std::int16_t id, int mode) {
        veskar::InitPersFld(id, combo.Handle(), static_cast<std::int16_t>(mode));
        return combo.Text();
    }
};

// One image to build and load; modes is both the count requested from BuildModeImage and the count
// expected back from the loaded program.
struct ImageCase {
    const char* name;
    Model model;
    int modes;
};

// Mode counts run from 2 to 24, and mobile, portable and repeater models are all present, so both
// branches of the kind-dependent readback below are reached.
const ImageCase kImages[] = {
    {"Mobile150", Model::Mobile150, 4},
    {"Mobile136With24Modes", Model::Mobile136, 24},
    {"Portable136", Model::Portable136, 8},
    {"Portable150With16Modes", Model::Portable150, 16},
    {"Portable2Mode150", Model::Portable2Mode150, 2},
    {"Portable2Mode136", Model::Portable2Mode136, 2},
    {"Repeater146", Model::Repeater146, 9},
    {"Repeater444", Model::Repeater444, 16},
    {"Repeater136", Model::Repeater136, 3},
};

class ModeFixtureImages : public ModeWindowTest, public testing::WithParamInterface<ImageCase> {};

TEST_P(ModeFixtureImages, LoadWithTheirKindBandCountsAndContent) {
    const ImageCase& c = GetParam();
    const ModelInfo& info = InfoOf(c.model);
    const ModeImage image = BuildModeImage(c.model, c.modes);
    LoadImage(image);

    // Each flag is compared with its own kind, so a load must also leave the flags of the other
    // kinds false.
    EXPECT_EQ(veskar::bMobile, info.kind == RadioKind::Mobile);
    EXPECT_EQ(veskar::bPortable, info.kind == RadioKind::Portable);
    EXPECT_EQ(veskar::bRepeater, info.kind == RadioKind::Repeater);
    EXPECT_EQ(veskar::sFrequencyRange, info.band);
    EXPECT_EQ(veskar::sModelNumber, info.modelNumber);
    EXPECT_EQ(ModeCount(), c.modes);
    EXPECT_EQ(MaxModes(), info.maxModes);
    // Without a scan marker in the image no mode is the scan mode, which is reported as 0; real
    // modes count from 1.
    EXPECT_EQ(ScanMode(), 0);
    EXPECT_EQ(veskar::RadioInfo(11, 1), 1);   // no "Hi/Low Power" button
    EXPECT_EQ(veskar::RadioInfo(255, 1), 1);  // no "Local/Distance" button

    Readback read;
    for (int m = 1; m <= c.modes; ++m) {
        SCOPED_TRACE("mode " + std::to_string(m));
        // Modes are numbered from 1 but the vector from 0, so mode 1 is modes[0].
        const ModeContent& expected = image.modes.at(static_cast<std::size_t>(m - 1));
        // The record holds the image's bytes, the frequency words and the bits their stores
        // write aside (transmit tuning range, receive clock spur).
        std::vector<std::uint8_t> record = ModeRecord(m);
        // Must run before the record is patched below, while it still holds exactly what the
        // program has in memory.
        EXPECT_EQ(record, LoadedRecord(m));
        std::vector<std::uint8_t> held = ImageRecord(image, m);
        // Bytes 1 to 6 are taken over from the image, which removes them from the comparison; the
        // frequencies are checked through their displayed text instead.
        for (int i = 1; i <= 6; ++i) {
            record[static_cast<std::size_t>(i)] = held[static_cast<std::size_t>(i)];
        }
        // Only the loaded record is masked, not the image's, so the comparison also requires these
        // bits to be clear in the image itself.
        record[11] &= static_cast<std::uint8_t>(~kTuningRangeMask);
        record[12] &= static_cast<std::uint8_t>(~kSpurFlagMask);
        EXPECT_EQ(record, held);

        EXPECT_EQ(read.Text(field::kRxFrequency, m), expected.rx);
        EXPECT_EQ(read.Text(field::kTxFrequency, m), expected.tx);
        EXPECT_EQ(veskar::ShowSelSynthesizer(4, static_cast<std::int16_t>(m)), -1);
        EXPECT_EQ(veskar::ShowSelSynthesizer(5, static_cast<std::int16_t>(m)), -1);
        EXPECT_EQ(read.Combo(field::kRxSquelchType, m), SquelchText(expected.rxSquelch.type));
        EXPECT_EQ(read.Combo(field::kRxSquelchCode, m), SquelchCodeText(expected.rxSquelch));
        EXPECT_EQ(read.Combo(field::kTxSquelchType, m), SquelchText(expected.txSquelch.type));
        EXPECT_EQ(read.Combo(field::kTxSquelchCode, m), SquelchCodeText(expected.txSquelch));
        EXPECT_EQ(read.Combo(field::kSignallingSystem, m),
                  SystemText(info.kind, expected.signallingSystem));
        EXPECT_EQ(read.Combo(field::kGenericSystem, m),
                  SystemText(info.kind, expected.genericSystem));
        // The alias and time-out are read only for repeaters, and the phone system only for the
        // other kinds.
        if (info.kind == RadioKind::Repeater) {
            EXPECT_EQ(read.Text(field::kLedAlias, m), expected.ledAlias);
            EXPECT_EQ(read.Text(field::kTimeOut, m), std::to_string(expected.timeOut));
        } else {
            EXPECT_EQ(read.Combo(field::kPhoneSystem, m),
                      SystemText(info.kind, expected.phoneSystem));
        }
        // Reading changed nothing (a TQY word of 0 would have been replaced).
        EXPECT_EQ(ModeRecord(m)[7], record[7]);
        // Bytes 7 and 9 are outside those patched above (1 to 6, 11 and 12), so record still has
        // their values from before the controls were filled.
        EXPECT_EQ(ModeRecord(m)[9], record[9]);
    }
    EXPECT_EQ(veskar::RadioInfo(2, 1), c.modes);
}

INSTANTIATE_TEST_SUITE_P(Fixture, ModeFixtureImages, testing::ValuesIn(kImages),
                         [](const testing::TestParamInfo<ImageCase>& info) {
                             // The name becomes part of the test's name, so within a table it must
                             // be unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

// The radio-wide option buttons as the engine's queries read them.
struct ButtonCase {
    const char* name;
    Model model;
    std::uint8_t code;
    // Counted from 0 and added to byte 5 of the radio-wide data: button 2 is expected in byte 7.
    int button;
    std::int16_t query;
    std::int32_t answer;
};

// For queries 11 and 255 an answer of 1 means the button is absent, as in the image test above,
// and 0 that it was found. The last row therefore expects 1: a talkaround button must not count as
// local/distance.
const ButtonCase kButtons[] = {
    {"ScanNuisanceDeleteMakesEveryModeScan", Model::Portable150, kScanNuisanceDelete, 0, 8, 255},
    {"HiLowPowerOnButtonC", Model::Mobile150, kHiLowPower, 2, 11, 0},
    {"HiLowPowerOnAPortable", Model::Portable136, kHiLowPower, 1, 11, 0},
    {"LocalDistanceOnButtonB", Model::Mobile150, kLocalDistance, 1, 255, 0},
    {"TalkaroundIsNoLocalDistance", Model::Mobile150, kTalkaround, 0, 255, 1},
};

class ModeFixtureButtons : public ModeWindowTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ModeFixtureButtons, AnswerTheRadioQueries) {
    const ButtonCase& c = GetParam();
    ModeImage image = BuildModeImage(c.model);
    // The button is set in the local image, so this has to come before LoadImage for the program
    // to see it.
    WithOptionButton(image, c.code, c.button);
    LoadImage(image);
    EXPECT_EQ(RadioWideByte(5 + c.button), c.code);
    EXPECT_EQ(veskar::RadioInfo(c.query, 1), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Fixture, ModeFixtureButtons, testing::ValuesIn(kButtons),
                         [](const testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.name);
                         });

using ModeFixture = ModeWindowTest;

TEST_F(ModeFixture, KnownContentGivesEveryModeItsTalkaroundEntry) {
    for (const Model model : {Model::Mobile150, Model::Portable136}) {
        ModeImage image = BuildModeImage(model, 6);
        WithOptionButton(image, kTalkaround);
        LoadImage(image);
        // The result equals the six modes of the image, one entry for each.
        EXPECT_EQ(veskar::AddSystem(7), 6);
    }
}

TEST_F(ModeFixture, ScanMarkerMakesItsModeTheScanMode) {
    ModeImage image = BuildModeImage(Model::Portable150, 4);
    WithScanMarker(image, 3);
    LoadImage(image);
    EXPECT_EQ(ScanMode(), 3);
    // The marker shows up in byte 1 of the mode's record, among the bytes that otherwise hold the
    // frequencies, which is why the receive field reads "Scan" instead of a number.
    EXPECT_EQ(ModeByte(3, 1), 0xEE);
    Readback read;
    EXPECT_EQ(read.Text(field::kRxFrequency, 3), "Scan");
    // The mode after the scan mode, modes[3] in the image, keeps its own frequency.
    EXPECT_EQ(read.Text(field::kRxFrequency, 4), image.modes[3].rx);
}

TEST_F(ModeFixture, NearlyFullImageHasNoRoomForAMode) {
    for (const Model model : {Model::Mobile150, Model::Portable150}) {
        SCOPED_TRACE(InfoOf(model).band);
        LoadImage(NearlyFullImage(model));
        EXPECT_EQ(ModeCount(), 8);
        EXPECT_EQ(veskar::AddSystem(3), veskar::kImageFull);
        // A refused addition must leave the count as it was.
        EXPECT_EQ(ModeCount(), 8);
    }
    ModeImage image = NearlyFullImage(Model::Portable136, 8, false);
    WithOptionButton(image, kTalkaround, 2);
    LoadImage(image);
    // Talkaround entries need room as well, so this request is refused with the same result as
    // adding a mode.
    EXPECT_EQ(veskar::AddSystem(7), veskar::kImageFull);
}

TEST_F(ModeFixture, OffRasterReceiveWordGivesNoTalkaroundEntry) {
    for (const Model model : {Model::Mobile136, Model::Portable150}) {
        SCOPED_TRACE(InfoOf(model).band);
        ModeImage image = BuildModeImage(model, 3);
        WithUnderivableTalkaround(image, 2);
        LoadImage(image);
        Readback read;
        EXPECT_EQ(read.Text(field::kRxFrequency, 2), image.modes[1].rx);
        // One such mode among three is enough to turn the result from a count into 1024, although
        // its receive frequency still displays normally.
        EXPECT_EQ(veskar::AddSystem(7), 1024);
    }
}

TEST_F(ModeFixture, AddingAModeCopiesAnUnderivableModeOne) {
    ModeImage image = BuildModeImage(Model::Portable150, 3);
    WithUnderivableTalkaround(image, 1);
    LoadImage(image);
    // Here 1024 does not mean refusal, unlike kImageFull: the mode is added all the same and the
    // count goes from 3 to 4.
    EXPECT_EQ(veskar::AddSystem(3), 1024);
    EXPECT_EQ(ModeCount(), 4);
}

TEST_F(ModeFixture, OpensTheWindowActiveAndClosesItFromTheControlMenu) {
    const ModeImage image = BuildModeImage(Model::Repeater146, 3);
    veskar::ModeWindow& window = OpenMode(image);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(toolkit::ActivationTracker::Instance().Active(), &window);
    // Opening the window and filling its fields must not count as an edit.
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_EQ(RxText(), image.modes[0].rx);
    // Tabs are numbered from 1, so tab 3 shows modes[2].
    ClickTab(3);
    EXPECT_EQ(TxText(), image.modes[2].tx);
    EXPECT_TRUE(CloseFromControlMenu());
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmMode"));
    // The window was closed on tab 3 but comes back showing the first mode.
    EXPECT_EQ(ReopenMode().txtFreq[0].Text(), image.modes[0].rx);
}

}  // namespace
}  // namespace mode_test
