// Model selection, identification and the radio queries on the library's own objects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codeplug/area_table.h"
#include "codeplug/library_settings.h"
#include "platform/memhost.h"
#include "radios/library.h"
#include "radios/model_table.h"
#include "radios/radio_model.h"
#include "radios/radio_queries.h"
#include "sample_codeplug.h"

namespace quendal {
namespace {

using Layout = fixtures::RadioKind;

// Checks how identity bytes in an image select a radio object, and how that selection settles the
// model code, band values, area maxima and query answers. ImageWith puts an Identity into image
// bytes 10 to 13 and 17, LoadAsRead copies the image into MobileObject and lets SelectRadioModel
// set CurrentRadio, and the tests then call DefineRadio, RadioInfo or the current object. The
// results live in library globals that the fixture does not reset, so a test must load its own
// image before it looks at them.
struct Identity {
    std::uint8_t kind, model, line, version, alternative;
};

// The layout is chosen apart from the kind byte, so a case can pair a mobile's kind byte with
// portable records, as the blank boards need. The default suits the mobile cases.
fixtures::Image ImageWith(const Identity& id, Layout layout = Layout::Mobile) {
    fixtures::Sample sample = fixtures::BuildSample(
        {layout, 4, 1, 1, 1, layout != Layout::Repeater, layout == Layout::Repeater, true});
    sample.image[10] = id.kind;
    sample.image[11] = id.model;
    sample.image[12] = id.line;
    sample.image[13] = id.version;
    sample.image[17] = id.alternative;
    // The five identity bytes count towards this checksum, so it is made again after the last of
    // them is set.
    fixtures::FixChecksum(sample.image, 0, 19, 18);
    return sample.image;
}

// Loads an image as the read path does: into the mobile object, then the selection.
void LoadAsRead(const fixtures::Image& image) {
    // An image enters through the mobile object whatever radio it came from, because the kind is
    // known only once the bytes are there. LayoutKind must say mobile until SelectRadioModel has
    // looked at them.
    LayoutKind = kMobileKind;
    CodeplugMemory& mobile = MobileObject.memory();
    // The memory has no image buffer after loading, so the layout must be set up before bytes are
    // copied into it.
    mobile.SetupImageLayout(8, '^');
    std::memcpy(mobile.wholeImage().bytes(), image.data(), image.size());
    // The two calls below go through CurrentRadio, which is null until this selection has been
    // made. The analysis comes before the processing, in the order the exports use.
    SelectRadioModel(0);
    CurrentRadio->AnalyseCodeplug(0);
    CurrentRadio->ProcessCodeplugInfo(0);
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::SetControlHost(&host_);
        // Windows 1 to 5 are passed to DefineRadio in this order and receive the model number,
        // name, band, channel count and power.
        for (platform::Hwnd h = 1; h <= 5; ++h) {
            host_.Create(h, platform::ControlKind::TextBox);
        }
    }
    void TearDown() override { platform::SetControlHost(previous_); }
    std::string Text(platform::Hwnd h) const { return host_.Find(h)->text; }

    platform::MemoryControlHost host_;
    platform::ControlHost* previous_ = nullptr;
};

// code joins four identity bytes from high to low: line, model, alternative and kind. For '1',
// 0x01, 0 and 0x0C that is 0x31, 0x01, 0x00, 0x0C, or 0x3101000C. The version byte has no place in
// it.
struct SelectionCase {
    const char* name;
    Identity id;
    std::uint16_t kind;
    std::uint32_t code;
    int defineResult;
    const char* modelNumber;
    std::int16_t bandIndex;
    std::int16_t bandClass;
    std::uint16_t modeMaximum;
};

class SelectionTest : public ModelTest, public ::testing::WithParamInterface<SelectionCase> {};

// The object is chosen before the model is known, so an identity missing from the model table
// still gets a radio. DefineRadio then returns 225 and shows the unknown row, but the code and the
// maxima are set all the same.
TEST_P(SelectionTest, IdentityBlockToRadioObjectAndModel) {
    const SelectionCase& c = GetParam();
    // The sample's records must have the layout of the object that will hold them, so the layout
    // follows the expected kind and not the kind byte.
    const Layout layout = c.kind == kMobileKind     ? Layout::Mobile
                          : c.kind == kRepeaterKind ? Layout::Repeater
                                                    : Layout::Portable;
    LoadAsRead(ImageWith(c.id, layout));
    EXPECT_EQ(RadioKind, c.kind);
    EXPECT_EQ(LayoutKind, c.kind);
    EXPECT_EQ(CurrentRadio->Kind(), c.kind);
    EXPECT_EQ(ReferenceClock, c.kind == kRepeaterKind ? 8'400'000.0 : 7'948'800.0);

    EXPECT_EQ(DefineRadio(1, 2, 3, 4, 5, 0), c.defineResult);
    EXPECT_EQ(ModelCode, c.code);
    EXPECT_EQ(Text(1), c.modelNumber);
    EXPECT_EQ(BandIndex, c.bandIndex);
    EXPECT_EQ(BandClass, c.bandClass);
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], c.modeMaximum);
    // The query returns a signed number, so the code is converted first; the blank board's
    // 0xFFFFFFFF comes back as -1.
    EXPECT_EQ(RadioInfo(1, 0), static_cast<std::int32_t>(c.code));
}

// Kind bytes 0x0D and 0x0E lead to the portable object even when the line byte is '1', and 0x0F
// leads to the repeater. Byte 0x0C means mobile only with a programmed model index: with 0xFF
// there, or with a blank board, the portable object is used. The unknown text is padded to 12
// characters, the length of a real model number.
INSTANTIATE_TEST_SUITE_P(Models, SelectionTest,
                         ::testing::Values(SelectionCase{"Mobile",
                                                         {0x0C, 0x01, '1', 15, 0},
                                                         kMobileKind,
                                                         0x3101000C,
                                                         0,
                                                         "M61KTW27E4QB",
                                                         1,
                                                         8,
                                                         24},
                                           SelectionCase{"MobileUhf",
                                                         {0x0C, 0x03, '1', 15, 0},
                                                         kMobileKind,
                                                         0x3103000C,
                                                         0,
                                                         "M73KTW27E5QB",
                                                         4,
                                                         7,
                                                         24},
                                           SelectionCase{"MobileLineWithPortableKind",
                                                         {0x0D, 0x01, '1', 15, 0},
                                                         kPortableKind,
                                                         0x3101000D,
                                                         225,
                                                         "Unknown     ",
                                                         8,
                                                         8,
                                                         16},
                                           SelectionCase{"TwoChannelPortable",
                                                         {0x0E, 0x03, '2', 15, 0},
                                                         kPortableKind,
                                                         0x3203000E,
                                                         0,
                                                         "P59HRV27U5QB",
                                                         3,
                                                         7,
                                                         2},
                                           SelectionCase{"SixteenChannelPortable",
                                                         {0x0D, 0x0C, '2', 15, 0},
                                                         kPortableKind,
                                                         0x320C000D,
                                                         0,
                                                         "P58HRX27S5QB",
                                                         2,
                                                         8,
                                                         16},
                                           SelectionCase{"Repeater",
                                                         {0x0F, 0x05, '3', 14, 0},
                                                         kRepeaterKind,
                                                         0x3305000F,
                                                         0,
                                                         "M73BNW27S8QB",
                                                         6,
                                                         7,
                                                         16},
                                           SelectionCase{"RepeaterVhfHigh",
                                                         {0x0F, 0x02, '3', 14, 0},
                                                         kRepeaterKind,
                                                         0x3302000F,
                                                         0,
                                                         "M72BNW27S5QB",
                                                         9,
                                                         8,
                                                         16},
                                           SelectionCase{"BlankBoard",
                                                         {0xFF, 0xFF, 0xFF, 15, 0xFF},
                                                         kPortableKind,
                                                         0xFFFFFFFF,
                                                         225,
                                                         "Unknown     ",
                                                         8,
                                                         8,
                                                         16},
                                           SelectionCase{"BlankMobileBoard",
                                                         {0x0C, 0xFF, '1', 15, 0},
                                                         kPortableKind,
                                                         0x31FF000C,
                                                         225,
                                                         "Unknown     ",
                                                         8,
                                                         8,
                                                         16}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the selection cases, this one checks what each of the five windows receives, and that a
// later call with window 0 leaves an earlier text alone.
TEST_F(ModelTest, TextsOfAKnownModel) {
    LoadAsRead(ImageWith({0x0E, 0x06, '2', 15, 0}, Layout::Portable));
    EXPECT_EQ(DefineRadio(1, 2, 3, 4, 5, 0), 0);
    EXPECT_EQ(Text(1), "P58HRV27U4QB");
    EXPECT_EQ(Text(2), "Belmor P8630");
    EXPECT_EQ(Text(3), "136 - 160 MHz");
    EXPECT_EQ(Text(4), "16");
    EXPECT_EQ(Text(5), "5");
    // Windows 0 receive nothing; the others are left as they were.
    host_.Find(2)->text = "kept";
    EXPECT_EQ(DefineRadio(1, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Text(2), "kept");
}

// A code without a table row is an error, yet the windows are still filled with placeholders, so
// no text of an earlier radio stays on screen.
TEST_F(ModelTest, UnknownModelShowsRowZero) {
    LoadAsRead(ImageWith({0x0C, 0x01, '1', 15, 0x01}));  // standard form 0x3101010C
    EXPECT_EQ(DefineRadio(1, 2, 3, 4, 5, 0), 225);
    EXPECT_EQ(ModelCode, 0x3101010Cu);
    EXPECT_EQ(Text(3), "Unknown      ");
    EXPECT_EQ(Text(4), "**");
    // The alternative form puts byte 17 in place of the model index.
    EXPECT_EQ(DefineRadio(1, 2, 3, 4, 5, 1), 0);
    EXPECT_EQ(ModelCode, 0x3101000Cu);
    EXPECT_EQ(Text(1), "M61KTW27E4QB");
}

// A mobile has one model row but two possible channel counts, chosen by bit 0 of byte 8 in the
// radio-wide block. DefineRadio must look at that bit on each call, not only when the image is
// loaded.
TEST_F(ModelTest, MobileMaximaFollowTheChannelChoice) {
    fixtures::Image image = ImageWith({0x0C, 0x03, '1', 15, 0});
    // The radio-wide block begins at image byte 58, so this is the byte that radioWideBlock()[8]
    // reaches after loading.
    image[58 + 8] |= 0x01;  // "24 Channels"
    fixtures::FixChecksum(image, 58, 108, 107);
    LoadAsRead(image);
    EXPECT_EQ(DefineRadio(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], 24);
    EXPECT_EQ(CodeplugAreaTable.maximum[kTalkaroundArea], 24);
    EXPECT_EQ(CodeplugAreaTable.maximum[kAliasArea], 24);
    EXPECT_EQ(BandIndex, 4);
    EXPECT_EQ(BandClass, 7);

    // The bit is cleared in the loaded object, not in the image, so no new load or checksum is
    // needed for the next DefineRadio to see it. The mode maximum drops to 20 while the alias
    // maximum stays at 24.
    MobileObject.memory().radioWideBlock()[8] &= 0xFE;  // "20 Channels"
    EXPECT_EQ(DefineRadio(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], 20);
    EXPECT_EQ(CodeplugAreaTable.maximum[kAliasArea], 24);
}

// The model row and the object that holds the records can disagree, and then the smaller limit
// must win. Taking 24 modes from a mobile's row would index past the 16 the portable object has
// room for.
TEST_F(ModelTest, MaximaNeverExceedTheRecordsOfTheCurrentObject) {
    // A blank mobile board is held by the portable object (16 modes + the cache slot).
    LoadAsRead(ImageWith({0x0C, 0xFF, '1', 15, 0x01}, Layout::Portable));
    ASSERT_EQ(RadioKind, kPortableKind);
    EXPECT_EQ(DefineRadio(0, 0, 0, 0, 0, 1), 0);  // alternative form: row 1, a mobile
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], 16);
    EXPECT_EQ(CodeplugAreaTable.maximum[kTalkaroundArea], 16);
    // The return value is the channel choice itself, 24, while the stored mode maximum stays at
    // the 16 that fit. The two must not be taken for each other.
    EXPECT_EQ(SetChannelMaximum(1), 24);
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], 16);
    EXPECT_EQ(CodeplugAreaTable.maximum[kAliasArea], 24);
    // Only 0 and 1 are channel choices.
    EXPECT_EQ(SetChannelMaximum(7), 16);
    // A number that is no channel choice gives back 16 and leaves the maxima alone; the alias
    // maximum below still holds the 24 from the valid call.
    EXPECT_EQ(SetChannelMaximum(-1), 16);
    EXPECT_EQ(CodeplugAreaTable.maximum[kAliasArea], 24);
}

// For a two-channel model only the mode maximum shrinks.
TEST_F(ModelTest, TwoChannelPortableLeavesAliasAndTalkaroundMaxima) {
    LoadAsRead(ImageWith({0x0E, 0x02, '2', 15, 0}, Layout::Portable));
    // Both maxima are noted after the load and before DefineRadio, since the test is about what
    // that call leaves unchanged and not about particular numbers.
    const std::uint16_t aliases = CodeplugAreaTable.maximum[kAliasArea];
    const std::uint16_t talkaround = CodeplugAreaTable.maximum[kTalkaroundArea];
    EXPECT_EQ(DefineRadio(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(CodeplugAreaTable.maximum[kModeArea], 2);
    EXPECT_EQ(CodeplugAreaTable.maximum[kAliasArea], aliases);
    EXPECT_EQ(CodeplugAreaTable.maximum[kTalkaroundArea], talkaround);
}

TEST_F(ModelTest, CodeplugVersionByKind) {
    struct Case {
        Identity id;
        Layout layout;
        int result;
    };
    // The accepted versions depend on the kind: a portable may have 14 or 15, but a repeater with
    // 15 is refused. For the mobile, 13 and 16 lie on either side of the accepted 15. The refusal
    // value is 55.
    const Case cases[] = {
        {{0x0E, 0x02, '2', 15, 0}, Layout::Portable, 0},
        {{0x0E, 0x02, '2', 14, 0}, Layout::Portable, 0},
        {{0x0F, 0x02, '3', 15, 0}, Layout::Repeater, 55},
        {{0x0F, 0x02, '3', 14, 0}, Layout::Repeater, 0},
        {{0x0C, 0x02, '1', 16, 0}, Layout::Mobile, 55},
        {{0x0C, 0x02, '1', 13, 0}, Layout::Mobile, 55},
    };
    for (const Case& c : cases) {
        LoadAsRead(ImageWith(c.id, c.layout));
        EXPECT_EQ(CurrentRadio->memory().CheckCodeplugVersion(), c.result)
            << int(c.id.line) << " v" << int(c.id.version);
    }
}

// Selecting the repeater must not move the image out of the object it was read into or change it
// there: all 640 bytes are compared after the analysis and processing too.
TEST_F(ModelTest, RepeaterReadLeavesTheImageInTheMobileObjectToo) {
    const fixtures::Image image = ImageWith({0x0F, 0x01, '3', 14, 0}, Layout::Repeater);
    LoadAsRead(image);
    EXPECT_EQ(CurrentRadio, static_cast<RadioModel*>(&RepeaterObject));
    EXPECT_EQ(0, std::memcmp(MobileObject.memory().wholeImage().bytes(), image.data(), 640));
    // The area table is shared by the radio kinds, so the selection has to put the repeater's own
    // record lengths and its CWID area into it.
    EXPECT_EQ(CodeplugAreaTable.entryLength[kModeArea], 16);
    EXPECT_EQ(CodeplugAreaTable.entryLength[kSystemArea], 22);
    EXPECT_NE(CodeplugAreaTable.start[kCwidArea], 0);
}

// The four counts in the layout differ from one another, so a query that returned the wrong one
// would fail: 2, 3, 5 and 6 must give 5, 2, 3 and 4.
TEST_F(ModelTest, RadioQueries) {
    fixtures::Sample sample = fixtures::BuildSample({Layout::Mobile, 5, 2, 3, 4, true});
    sample.image[58 + 5] = 0x83;  // option buttons A, B, C
    sample.image[58 + 6] = 0x0A;
    sample.image[58 + 7] = 0x12;
    fixtures::FixChecksum(sample.image, 58, 108, 107);
    LoadAsRead(sample.image);
    // Query 4 takes a record index and returns that system's first byte. Record 2 gets a value of
    // its own so the answer shows which record was read; index 99 is outside the records and gives
    // 0.
    CurrentRadio->memory().entries(kSystemArea)[2][0] = 0x07;

    struct Case {
        int query, index;
        std::int32_t result;
    };
    // For queries 11 and 255 the answer 0 means that a button already holds the function, and 1
    // that none does. With 0x0A on button B and 0x12 on button C both answers are 0 here, and they
    // turn to 1 once those bytes are cleared below.
    const Case cases[] = {
        {2, 0, 5},   {3, 0, 2},   {4, 2, 0x07}, {4, 99, 0}, {5, 0, 3}, {6, 0, 4},
        {7, 0, 8},   {12, 0, 24}, {13, 0, 0},   {9, 5, 5},  {8, 1, 5},  // no button holds 5 or 0x85
        {10, 0, 0},  {8, 0, 0},   {11, 0, 0},  // "Hi/Low Power" is on button C
        {255, 1, 0},                           // "Local/Distance" is on button B
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadioInfo(c.query, c.index), c.result) << c.query;
    }
    CurrentRadio->memory().radioWideBlock()[5] = 0x85;
    CurrentRadio->memory().radioWideBlock()[6] = 0x00;
    CurrentRadio->memory().radioWideBlock()[7] = 0x00;
    // 0x85 is no code of the mobile's button list: button A counts as its default,
    // "Mon/VolSet" (0x83), so no button holds a scan function.
    EXPECT_EQ(RadioInfo(8, 0), 0);
    EXPECT_EQ(RadioInfo(11, 0), 1);
    EXPECT_EQ(RadioInfo(255, 0), 1);

    LoadAsRead(ImageWith({0x0F, 0x01, '3', 14, 0}, Layout::Repeater));
    // The same 0x0A that counted as a button function on the mobile has no such effect on a
    // repeater, where query 255 answers 1.
    CurrentRadio->memory().radioWideBlock()[6] = 0x0A;
    EXPECT_EQ(RadioInfo(255, 1), 1);
    EXPECT_EQ(RadioInfo(13, 0), 1);
}

// The same area number can mean different records: 9 shows the CWID record on a repeater, but the
// radio-wide block on a mobile, which has no CWID record to show.
TEST_F(ModelTest, DisplayCodeplugChoosesTheRecord) {
    LoadAsRead(ImageWith({0x0F, 0x01, '3', 14, 0}, Layout::Repeater));
    ByteRecord& rw = CurrentRadio->memory().radioWideBlock();
    // Window 2 serves as the reference: the record writes its own hex text there, and
    // DisplayCodeplug must put the same text into window 1.
    rw.ShowHex(2);
    const std::string radioWide = Text(2);
    CurrentRadio->DisplayCodeplug(1, 8, 1);
    EXPECT_EQ(Text(1), radioWide);
    CurrentRadio->DisplayCodeplug(1, 9, 0);
    EXPECT_EQ(Text(1).substr(0, 6), "575859");  // "WXY" of the CWID record

    LoadAsRead(ImageWith({0x0C, 0x01, '1', 15, 0}));
    CurrentRadio->memory().radioWideBlock().ShowHex(2);
    CurrentRadio->DisplayCodeplug(1, 9, 0);
    EXPECT_EQ(Text(1), Text(2));
    CurrentRadio->DisplayCodeplug(1, 4, 2);
    EXPECT_EQ(Text(1).substr(0, 2), "02");  // mode 2's number
    host_.Find(1)->text = "unchanged";
    // Index 200 is beyond the mode records, so nothing may be read and the window keeps its text.
    // The text is set just before, so that an earlier display cannot pass for it.
    CurrentRadio->DisplayCodeplug(1, 4, 200);
    EXPECT_EQ(Text(1), "unchanged");
}

// The check reads the two low bits of radio-wide byte 32. With 01 it enables the window and keeps
// the modes' flags; with 11 it disables the window and also edits the mode records.
TEST_F(ModelTest, SelcallOptionBoardCheck) {
    fixtures::Image image = ImageWith({0x0C, 0x01, '1', 15, 0});
    LoadAsRead(image);
    auto& modes = CurrentRadio->memory().entries(kModeArea);
    // Mode n is at index n, so the loop starts at 1 and covers the four modes ImageWith puts into
    // the sample. The flag is set in all four beforehand, so that a later 0 proves it was cleared.
    for (int i = 1; i <= 4; ++i) {
        modes[i][13] |= 0x40;
    }
    ByteRecord& rw = CurrentRadio->memory().radioWideBlock();
    // The two bits are cleared before 01 is put in, which keeps the other six bits of the byte.
    // Setting 11 further down needs no clearing, since OR alone gives that value.
    rw[32] = static_cast<std::uint8_t>((rw[32] & ~0x03) | 0x01);  // "Simple SelCall"
    CurrentRadio->CheckSelcallOptionBoard(26, 3, 1);
    EXPECT_TRUE(host_.Find(3)->enabled);
    EXPECT_EQ(modes[2][13] & 0x40, 0x40);

    rw[32] = static_cast<std::uint8_t>(rw[32] | 0x03);  // "Full Serial Interface"
    CurrentRadio->CheckSelcallOptionBoard(26, 3, 1);
    EXPECT_FALSE(host_.Find(3)->enabled);
    // All four modes must lose the flag, not just one of them, because the option board setting
    // applies to the whole radio.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(modes[i][13] & 0x40, 0) << i;
    }
}

}  // namespace
}  // namespace quendal
