// The radio-wide, accessory-pin and CWID exports of libquendal.so, loaded with dlopen and bound
// by name, driving controls of the in-memory host through the platform's C interface as the
// Radio Wide Configuration and Scan Features windows do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_library.h"
#include "platform/msgbox.h"
#include "platform/platform_c.h"
#include "platform/window.h"
#include "program_session.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace {

using fixtures::RadioKind;
using Bytes = std::vector<std::pair<int, std::uint8_t>>;  // (radio-wide offset, byte)

constexpr int kPort = 2;
// The two helper text boxes use handles below 107, the lowest that Control() gives for the ids in
// use, so they cannot collide with a field's control.
constexpr std::uint16_t kHidden = 10;
constexpr std::uint16_t kHex = 11;
constexpr int16_t kRadioWideKind = 3;
// The type number DISPLAYCP takes for the CWID record. The same record is number 8 in the sample's
// areas and in ADDSYSTEM and DELSYSTEM.
constexpr int16_t kCwidRecordType = 9;
constexpr int kButtons = 5;

enum Kind : int { kTextBox = 2, kComboBox = 3, kCheckBox = 4, kOptionButton = 5, kFrame = 6 };

// Field ids 7 to 206 become handles 107 to 306, below the first button handle.
std::uint16_t Control(int16_t id) {
    return static_cast<std::uint16_t>(100 + id);
}
// Ten handles are set aside per field and kButtons of them are used, so fields do not overlap: id
// 7 starts at 1070, and the last button of id 206 is 3064.
std::uint16_t Button(int16_t id, int i) {
    return static_cast<std::uint16_t>(1000 + 10 * id + i);
}

// The control each field binds to, as the windows lay them out.
Kind KindOf(int16_t id) {
    switch (id) {
        case 7:
        case 27:
        case 28:
        case 51:
        case 52:
        case 85:
        case 206:
            return kTextBox;
        case 8:
        case 9:
        case 15:
        case 54:
        case 55:
        case 56:
        case 58:
        case 83:
        case 100:
        case 102:
        case 103:
        case 104:
        case 108:
        case 116:
        case 125:
        case 167:
        case 201:
        case 204:
            return kCheckBox;
        case 13:
        case 14:
        case 21:
        case 22:
        case 23:
        case 86:
        case 101:
        case 105:
        case 115:
        case 126:
        case 166:
        case 200:
        case 203:
            return kFrame;
        default:
            // Ids 59 to 82 are the check boxes of the 24 scan list modes, mode 1 at 59 and mode 24
            // at 82. Any other id, even one without a field, becomes a combo box, so SetUp can
            // create a control for the whole range.
            return id >= 59 && id <= 82 ? kCheckBox : kComboBox;
    }
}

// A user action on a control, and what a control shows; -1 and nullptr: none, not examined.
struct Input {
    const char* text = nullptr;
    // 0 is a real action that clears the check box, which is why -1 has to mean no action.
    int check = -1;
    int button = -1;
};
struct Shown {
    const char* text = nullptr;
    int check = -1;
    int button = -1;
    int selection = -1;
};

// One row of a field table, run by RunCases. Only the offsets listed in after are compared, so a
// byte that must stay unchanged has to be listed there as well.
struct FieldCase {
    const char* name;
    int16_t id;
    Bytes before;
    Input in;
    const char* storeText;  // the text the window passes; nullptr: the control's text
    Bytes after;
    Shown out;
};

struct Box {
    std::string text, caption;
};

// Builds a valid image with four modes. phoneReference is ORed in without a shift, so it must
// already sit in bits 7-6: 0x40 for reference 1, 0x00 for none. It has no effect on a repeater.
fixtures::Image SampleImage(RadioKind kind, std::uint8_t phoneReference = 0x00) {
    fixtures::Sample sample = fixtures::BuildSample({kind, 4, 2, 2, 3, true, true, true, 0});
    const bool repeater = kind == RadioKind::Repeater;
    const std::size_t modeLength = repeater ? 16 : 15;
    // Area starts are radio addresses; subtracting kBase turns one into an index into the image.
    const std::size_t modes = sample.areas[3].start - fixtures::kBase;
    // Mode field 19, the phone reference: byte 14 bits 7-6 of mobile and portable modes.
    if (!repeater) {
        for (int m = 0; m < 4; ++m) {
            // Three bytes precede the first mode record. For mode 1 the index is 3 + 15 + 14 = 32
            // from the start of the area.
            std::uint8_t& byte = sample.image[modes + 3 + modeLength * m + 14];
            byte = static_cast<std::uint8_t>((byte & 0x3F) | phoneReference);
        }
        // The area's checksum byte is at offset 2, inside the range it covers. It has to be redone
        // after the edit, or the image would carry a wrong checksum.
        fixtures::FixChecksum(sample.image, modes, modes + 3 + modeLength * 4, modes + 2);
    }
    return sample.image;
}

// Common ground for the tests. Read() sends an image through the simulated radio into the engine
// and comes first in each test; Set() and Get() then reach single radio-wide bytes directly,
// Bind() fills a control from those bytes, and Store() writes a field back to them. Controls are
// addressed by handle through the platform's C functions, so a test can act on them as a user
// would.
class RadioWideExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no export is looked up in a
        // library that did not load.
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        // The host has to exist before the first control is created. Its callback records each
        // message box in boxes_, where a test can compare the text and caption.
        host_.emplace([this](const platform::MessageBoxRequest& r) {
            boxes_.push_back(Box{r.text, r.caption});
        });
        PF_CREATECONTROL(kHidden, kTextBox, 0);
        PF_CREATECONTROL(kHex, kTextBox, 0);
        for (int16_t id = 7; id <= 206; ++id) {
            PF_CREATECONTROL(Control(id), KindOf(id), 0);
            if (KindOf(id) == kFrame) {
                for (int i = 0; i < kButtons; ++i) {
                    // Option buttons are created with their frame as parent, after the frame
                    // itself.
                    PF_CREATECONTROL(Button(id, i), kOptionButton, Control(id));
                }
            }
        }
    }
    void TearDown() override {
        radio_.Stop();
        host_.reset();
    }

    void Read(const fixtures::Image& image) {
        testsupport::ReadAsTheProgramDoes(radio_, image, kHidden, testsupport::Identify::Yes);
    }
    void Read(RadioKind kind) { Read(SampleImage(kind)); }

    static std::uint8_t Get(int offset) {
        BIND(GETBYTECP);
        // The 3 is the value of kRadioWideKind. The cast to an unsigned byte makes comparisons
        // with values such as 0xFF work whatever the sign of the export's result.
        return static_cast<std::uint8_t>(GETBYTECP(static_cast<int16_t>(offset), 0, 3));
    }
    // Writes past the field functions, so neither controls nor derived values such as the mode
    // maximum are expected to follow until the test binds again or calls DEFINERADIO.
    static void Set(const Bytes& bytes) {
        BIND(SETBYTECP);
        for (const auto& [offset, value] : bytes) {
            SETBYTECP(static_cast<int16_t>(offset), 0, 3, value);
        }
    }
    static int16_t Bind(int16_t id) {
        BIND(INITRWFLD);
        return INITRWFLD(id, Control(id));
    }
    static int16_t Store(int16_t id, const char* text) {
        BIND(ENCIPHERRWINFO);
        return ENCIPHERRWINFO(id, text, 0);
    }
    static std::string Text(std::uint16_t h) {
        char buffer[128] = {};
        PF_GETTEXT(h, buffer, sizeof buffer);
        return buffer;
    }
    // Index of the first checked button of a frame, -1 when none is checked.
    static int CheckedButton(int16_t id) {
        for (int i = 0; i < kButtons; ++i) {
            if (PF_GETCHECK(Button(id, i)) == 1) {
                return i;
            }
        }
        return -1;
    }
    static void Apply(int16_t id, const Input& in) {
        if (in.text != nullptr) {
            PF_SETTEXT(Control(id), in.text);
        }
        if (in.check >= 0) {
            PF_SETCHECK(Control(id), in.check);
        }
        if (in.button >= 0) {
            PF_SETCHECK(Button(id, in.button), 1);
        }
    }
    static void ExpectShown(int16_t id, const Shown& out) {
        if (out.text != nullptr) {
            EXPECT_EQ(Text(Control(id)), out.text);
        }
        if (out.check >= 0) {
            EXPECT_EQ(PF_GETCHECK(Control(id)), out.check);
        }
        if (out.button >= 0) {
            EXPECT_EQ(CheckedButton(id), out.button);
        }
        if (out.selection >= 0) {
            EXPECT_EQ(PF_GETSELECTION(Control(id)), out.selection);
        }
    }

    // Sets the bytes, binds, acts on the control, stores, then checks the bytes and the
    // control bound again.
    void RunCases(const std::vector<FieldCase>& cases, int16_t kind) {
        // The rows share one codeplug and run in order, so a byte missing from before keeps what
        // an earlier row left. The second scan button row relies on this: its byte 4 still holds
        // 0x85 from the row above.
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The bytes must be set before binding, because binding is what turns them into the
            // control's contents.
            Set(c.before);
            Bind(c.id);
            Apply(c.id, c.in);
            // Read after the action, so a row without storeText passes what the control shows at
            // that moment, as a window would.
            const std::string controlText = Text(Control(c.id));
            // The store returns the radio kind, 1 for mobile, 2 for portable and 3 for repeater,
            // not a success flag.
            EXPECT_EQ(Store(c.id, c.storeText != nullptr ? c.storeText : controlText.c_str()),
                      kind);
            for (const auto& [offset, value] : c.after) {
                EXPECT_EQ(Get(offset), value) << "byte " << offset;
            }
            // Binding again refills the control from the stored bytes, so the check covers
            // decoding and not merely what Apply left in the control.
            Bind(c.id);
            ExpectShown(c.id, c.out);
        }
    }

    std::optional<testsupport::MemoryHostScope> host_;
    std::vector<Box> boxes_;
    testsupport::SimulatedRadio radio_{kPort};
};

TEST_F(RadioWideExportsTest, MobileFieldsStoreAndShow) {
    Read(RadioKind::Mobile);
    // Several rows share a byte and check that the neighbour's bits survive. In byte 22 the timer
    // is the high half and the threshold the low half: 0x05 becomes 0x25 with "15 sec", then 0x27
    // with threshold 7. Scan list mode n is bit (n - 1) % 8 of byte 19 - (n - 1) / 8, so mode 10
    // is bit 1 of byte 18 and mode 24 is bit 7 of byte 17. Both scan button texts store 0x85 in
    // byte 4; bit 4 of byte 15 tells them apart.
    const std::vector<FieldCase> cases = {
        {"time-out timer", 7, {{9, 0}}, {"120"}, nullptr, {{9, 120}}, {"120.00000"}},
        {"rekey delay check box", 8, {{8, 0x00}}, {.check = 1}, nullptr, {{8, 0x40}}, {.check = 1}},
        {"power-up mode frame",
         13,
         {{8, 0x01}},
         {.button = 1},
         nullptr,
         {{8, 0x81}},
         {.button = 1}},
        {"full serial interface sets bit 4",
         11,
         {{32, 0x40}},
         {"Full Serial Interface"},
         nullptr,
         {{32, 0x53}},
         {.selection = 3}},
        {"another board clears bit 4",
         11,
         {{32, 0x53}},
         {"Simple SelCall"},
         nullptr,
         {{32, 0x41}},
         {.selection = 1}},
        {"scan button with programming",
         17,
         {{4, 0x00}, {15, 0x00}},
         {"Scan/NuisDel/Prog"},
         nullptr,
         {{4, 0x85}, {15, 0x10}},
         {.selection = 1}},
        {"scan button without programming",
         17,
         {{15, 0x11}},
         {"Scan/NuisDel"},
         nullptr,
         {{4, 0x85}, {15, 0x01}},
         {.selection = 0}},
        {"button C from the given text",
         20,
         {{7, 0x00}},
         {"Null/Opt Board Button"},
         "Phone Repertoire",
         {{7, 0x0C}},
         {.selection = 8}},
        {"button C text without entry", 20, {{7, 0x00}}, {}, "Mem", {{7, 0x12}}, {.selection = 7}},
        {"button A shows its default", 18, {{5, 0x77}}, {}, "", {}, {.selection = 4}},
        {"hand-changed flag is a text", 27, {{24, 0x81}}, {"No"}, nullptr, {{24, 0x01}}, {"No"}},
        {"power-up delay", 28, {{25, 0x00}}, {"2.5"}, nullptr, {{25, 152}}, {}},
        {"hang time 0.0 is 0xFF", 51, {{14, 0x00}}, {"0.0"}, "0.0", {{14, 0xFF}}, {}},
        {"hang time scaled", 51, {{14, 0x00}}, {"1.0"}, nullptr, {{14, 61}}, {}},
        {"sampling disabled is 0xFF", 52, {{13, 0x00}}, {}, "disabled", {{13, 0xFF}}, {}},
        {"priority channel none",
         53,
         {{21, 0x03}},
         {"No Priority"},
         nullptr,
         {{21, 0xFF}},
         {.selection = 0}},
        {"home channel none clears talkback",
         57,
         {{15, 0x01}},
         {"None"},
         nullptr,
         {{20, 0xFF}, {15, 0x00}},
         {.selection = 0}},
        {"home channel sets talkback",
         57,
         {{15, 0x00}},
         {"5"},
         nullptr,
         {{20, 0x05}, {15, 0x01}},
         {.selection = 5}},
        {"scan list mode 1", 59, {{19, 0x00}}, {.check = 1}, nullptr, {{19, 0x01}}, {.check = 1}},
        {"scan list mode 10", 68, {{18, 0x00}}, {.check = 1}, nullptr, {{18, 0x02}}, {.check = 1}},
        {"scan list mode 24", 82, {{17, 0x7F}}, {.check = 1}, nullptr, {{17, 0xFF}}, {.check = 1}},
        {"power timer keeps the threshold",
         127,
         {{22, 0x05}},
         {"15 sec"},
         nullptr,
         {{22, 0x25}},
         {.selection = 2}},
        {"threshold keeps the timer", 85, {{22, 0x25}}, {"7"}, nullptr, {{22, 0x27}}, {}},
        {"pin 06 level", 45, {{26, 0x01}}, {"High"}, nullptr, {{26, 0x41}}, {.selection = 1}},
    };
    RunCases(cases, 1);
}

TEST_F(RadioWideExportsTest, PortableFieldsStoreAndShow) {
    Read(RadioKind::Portable);
    // Byte 31 holds three fields: battery type in bits 5-4, the alert above the offset, and the
    // offset in the lowest bits. Starting at 0x30, "Tone" gives 0x38 and an offset of 0.15 then
    // gives 0x3B. Choosing a battery type also writes five threshold bytes, 24, 25, 27, 28 and 30,
    // while a text that is not in the list must leave both type and thresholds alone.
    const std::vector<FieldCase> cases = {
        {"battery type NiMH brings its thresholds",
         91,
         {{31, 0x00}},
         {"NiMH"},
         nullptr,
         {{31, 0x20}, {24, 0x7B}, {25, 0x6E}, {27, 0x81}, {28, 0x75}, {30, 0x92}},
         {.selection = 2}},
        {"battery type FM NiCad",
         91,
         {{31, 0x20}},
         {"FM NiCad"},
         nullptr,
         {{31, 0x10}, {24, 0x6D}, {25, 0x63}, {27, 0x79}, {28, 0x72}, {30, 0x91}},
         {}},
        {"battery type text without entry keeps the thresholds",
         91,
         {{24, 0x11}, {31, 0x00}},
         {},
         "Lithium",
         {{24, 0x11}, {31, 0x00}},
         {}},
        {"low-battery alert", 16, {{31, 0x30}}, {"Tone"}, nullptr, {{31, 0x38}}, {.selection = 2}},
        {"battery offset", 84, {{31, 0x38}}, {"0.15"}, nullptr, {{31, 0x3B}}, {}},
        {"VOX side tone is byte 8 bit 0",
         21,
         {{8, 0x00}},
         {.button = 1},
         nullptr,
         {{8, 0x01}},
         {.button = 1}},
        {"accessories", 10, {{12, 0x00}}, {"Speaker Mic"}, nullptr, {{12, 0x10}}, {.selection = 2}},
        {"portable button list", 19, {{6, 0x00}}, {"Mem"}, nullptr, {{6, 0x0D}}, {.selection = 9}},
        {"mobile code shows the portable default", 18, {{5, 0x0A}}, {}, "", {}, {.selection = 4}},
        {"portable priority types",
         50,
         {{15, 0x40}},
         {"Dual Priority"},
         nullptr,
         {{15, 0x00}},
         {.selection = 0}},
    };
    RunCases(cases, 2);
}

TEST_F(RadioWideExportsTest, RepeaterFieldsStoreAndShow) {
    Read(RadioKind::Repeater);
    // Some fields sit in other bytes than on the mobile, so these rows also watch the mobile's
    // byte: the configuration goes to byte 23 and byte 24 stays 0x00, the delay goes to byte 24
    // and byte 25 stays 0x33. Byte 9 is shared: COR button 2 turns 0x4D into 0x8D by changing bits
    // 7-6 alone, and "5 Sec" turns 0x88 into 0x8D by changing the low bits alone.
    const std::vector<FieldCase> cases = {
        {"accessory configuration moves to byte 23",
         24,
         {{23, 0x80}, {24, 0x00}},
         {"Phone Patch"},
         nullptr,
         {{23, 0x89}, {24, 0x00}},
         {.selection = 8}},
        {"configuration without entry stores Remote",
         24,
         {{23, 0x00}},
         {"Unknown"},
         nullptr,
         {{23, 0x02}},
         {.selection = 1}},
        {"hand-changed flag in byte 23", 27, {{23, 0x02}}, {"Yes"}, nullptr, {{23, 0x82}}, {"Yes"}},
        {"power-up delay in byte 24",
         28,
         {{24, 0x00}, {25, 0x33}},
         {"2.5"},
         nullptr,
         {{24, 152}, {25, 0x33}},
         {}},
        {"receive audio output texts",
         25,
         {{12, 0x00}},
         {"De-emphasized"},
         nullptr,
         {{12, 0x02}},
         {.selection = 1}},
        {"COR keeps hang time and knockdown",
         126,
         {{9, 0x4D}},
         {.button = 2},
         nullptr,
         {{9, 0x8D}},
         {.button = 2}},
        {"hang time", 113, {{9, 0x88}}, {"5 Sec"}, nullptr, {{9, 0x8D}}, {.selection = 5}},
        {"operation mode w/Ext Controller",
         101,
         {{8, 0xF8}},
         {.button = 4},
         nullptr,
         {{8, 0xFC}},
         {.button = 4}},
        {"option button offers all nine",
         161,
         {{6, 0x00}},
         {"Channel Down w/scroll"},
         nullptr,
         {{6, 0x8D}},
         {.selection = 8}},
        {"enable button",
         168,
         {{5, 0x00}},
         {"Repeater Enable"},
         nullptr,
         {{5, 0x05}},
         {.selection = 1}},
        {"down load check box",
         116,
         {{32, 0x01}},
         {.check = 1},
         nullptr,
         {{32, 0x11}},
         {.check = 1}},
        {"pin 06 repeater input list",
         31,
         {{26, 0x00}},
         {"QY/DQY strip"},
         nullptr,
         {{26, 0x05}},
         {.selection = 5}},
        {"pin 10 function",
         87,
         {{25, 0x60}},
         {"Repeater Knockdown"},
         nullptr,
         {{25, 0x69}},
         {.selection = 1}},
        {"pin 10 level", 90, {{25, 0x09}}, {"High"}, nullptr, {{25, 0x49}}, {.selection = 1}},
    };
    RunCases(cases, 3);
}

TEST_F(RadioWideExportsTest, StoreAndBindResultsByKind) {
    BIND(INITRWFLD);
    Read(RadioKind::Mobile);
    // Fields 88 and 107 bind only on the repeater, as the second half shows; on the mobile they
    // give -1, the same result as the ids 300 and -5.
    EXPECT_EQ(INITRWFLD(88, Control(88)), -1);
    EXPECT_EQ(INITRWFLD(107, Control(107)), -1);
    EXPECT_EQ(INITRWFLD(300, Control(88)), -1);
    EXPECT_EQ(INITRWFLD(-5, Control(88)), -1);
    EXPECT_EQ(Store(88, ""), 1);  // the radio kind, whatever the store gives
    BIND(ENCIPHERRWINFO);
    // A null text is the one case here where the store gives 0 instead of the radio kind.
    EXPECT_EQ(ENCIPHERRWINFO(7, nullptr, 0), 0);

    Read(RadioKind::Repeater);
    EXPECT_EQ(INITRWFLD(107, Control(107)), 1);
    EXPECT_EQ(INITRWFLD(88, Control(88)), 1);
    EXPECT_EQ(INITRWFLD(13, Control(13)), 1);
    EXPECT_EQ(Store(107, ""), 3);
}

// The option button keeps a byte none of its nine entries holds until the field is stored.
TEST_F(RadioWideExportsTest, RepeaterOptionButtonKeepsAnUnlistedByteUntilStored) {
    Read(RadioKind::Repeater);
    // 0x42 belongs to none of the entries, so binding falls back to showing "Channel Up". The
    // shown text and the byte disagree until the store writes that entry's code, 0x0C.
    Set({{6, 0x42}});
    Bind(161);
    EXPECT_EQ(Text(Control(161)), "Channel Up");
    // The unlisted byte does not add an entry of its own to the list.
    EXPECT_EQ(PF_LISTCOUNT(Control(161)), 9);
    EXPECT_EQ(Get(6), 0x42);
    // A second bind must not write the displayed default back either.
    Bind(161);
    EXPECT_EQ(Get(6), 0x42);
    Store(161, "Channel Up");
    EXPECT_EQ(Get(6), 0x0C);
}

TEST_F(RadioWideExportsTest, OperationModeBitsOnlyOnTheRepeater) {
    BIND(DECIPHERBIT);
    BIND(ENCIPHERBIT);
    Read(RadioKind::Repeater);
    // The upper five bits start set, so an encode that touched more than the mode's three low bits
    // would show.
    Set({{8, 0xF8}});
    struct Case {
        int16_t value;
        std::uint8_t byte8;
        int16_t decoded;
    };
    // Values outside the known modes are stored as 0: both 7 and -1 clear the low bits and leave
    // 0xF8, and the encode still returns 1.
    const Case cases[] = {{4, 0xFC, 4}, {3, 0xFB, 3}, {0, 0xF8, 0}, {7, 0xF8, 0}, {-1, 0xF8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ENCIPHERBIT(101, 0, kRadioWideKind, c.value), 1);
        EXPECT_EQ(Get(8), c.byte8);
        EXPECT_EQ(DECIPHERBIT(101, 0, kRadioWideKind), c.decoded);
    }
    // "Repeater w/Ext Controller" survives a decode and an encode of the decoded value.
    ENCIPHERBIT(101, 0, kRadioWideKind, 4);
    EXPECT_EQ(ENCIPHERBIT(101, 0, kRadioWideKind, DECIPHERBIT(101, 0, kRadioWideKind)), 1);
    EXPECT_EQ(Get(8), 0xFC);

    for (const RadioKind kind : {RadioKind::Mobile, RadioKind::Portable}) {
        Read(kind);
        // On these kinds bytes 8 and 25 hold other fields. The mixed bit patterns reveal any bit
        // that a repeater-only field sets or clears.
        Set({{8, 0x5D}, {25, 0x3C}});
        EXPECT_EQ(ENCIPHERBIT(101, 0, kRadioWideKind, 2), 0);
        EXPECT_EQ(DECIPHERBIT(101, 0, kRadioWideKind), 0);
        for (const int16_t id : {87, 89, 90, 101}) {
            SCOPED_TRACE(id);
            // These fields give 0 here, unlike 88 and 107, which give -1 on a mobile.
            EXPECT_EQ(Bind(id), 0);
            // The text serves the list fields 87, 89 and 90 and the button serves frame 101, so
            // each store has a value it could wrongly write.
            PF_SETTEXT(Control(id), "On");
            PF_SETCHECK(Button(id, 0), 1);
            Store(id, "On");
        }
        EXPECT_EQ(Get(8), 0x5D);
        EXPECT_EQ(Get(25), 0x3C);
    }
}

TEST_F(RadioWideExportsTest, ModeCountSetsTheMobileMaxima) {
    BIND(RADIOINFO);
    BIND(DEFINERADIO);
    Read(RadioKind::Mobile);
    Set({{8, 0x00}});
    Bind(86);
    EXPECT_EQ(CheckedButton(86), 0);
    PF_SETCHECK(Button(86, 1), 1);
    EXPECT_EQ(Store(86, ""), 1);
    EXPECT_EQ(Get(8), 0x01);
    // Storing the field updates the maximum at once: bit 0 of byte 8 set means 24 modes, clear
    // means 20.
    EXPECT_EQ(RADIOINFO(12, 0), 24);
    PF_SETCHECK(Button(86, 0), 1);
    Store(86, "");
    EXPECT_EQ(RADIOINFO(12, 0), 20);
    // Set() changes only the byte, so DEFINERADIO has to run before RADIOINFO reports 24 again.
    Set({{8, 0x01}});
    EXPECT_EQ(DEFINERADIO(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(RADIOINFO(12, 0), 24);

    // On a portable the same bit is the VOX side tone: the mode maximum stays 16.
    Read(RadioKind::Portable);
    Set({{8, 0x01}});
    EXPECT_EQ(DEFINERADIO(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(RADIOINFO(12, 0), 16);
}

// Bytes 5 to 7 are read through the button lists: a byte without a code counts as the
// button's default entry.
TEST_F(RadioWideExportsTest, OptionButtonQueriesUseTheDefaultEntry) {
    BIND(RADIOINFO);
    struct Case {
        const char* name;
        RadioKind kind;
        Bytes buttons;
        int16_t query;
        int32_t result;
    };
    // Queries 11 and 99 answer 0 when a button carries the function and 1 when none does. A zero
    // byte is a listed code and not a missing one: button C at 0x00 gives 1 for query 11, while
    // 0x77 falls back to Hi/Low Power and gives 0.
    const Case cases[] = {
        {"hi/low power on C", RadioKind::Mobile, {{5, 0}, {6, 0}, {7, 0x12}}, 11, 0},
        {"unlisted C is Hi/Low Power", RadioKind::Mobile, {{5, 0}, {6, 0}, {7, 0x77}}, 11, 0},
        {"no hi/low power", RadioKind::Mobile, {{5, 0}, {6, 0}, {7, 0}}, 11, 1},
        {"unlisted B is Local/Distance", RadioKind::Mobile, {{5, 0}, {6, 0x55}, {7, 0}}, 99, 0},
        {"no local/distance", RadioKind::Mobile, {{5, 0}, {6, 0}, {7, 0}}, 99, 1},
        {"portable scan button", RadioKind::Portable, {{5, 0}, {6, 0x85}, {7, 0}}, 8, 255},
        {"mobile has no scan code", RadioKind::Mobile, {{5, 0x85}, {6, 0}, {7, 0}}, 8, 0},
        {"repeater answers 1", RadioKind::Repeater, {{5, 0}, {6, 0x0A}, {7, 0}}, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads a fresh radio, because the kind decides which button lists apply.
        Read(c.kind);
        Set(c.buttons);
        EXPECT_EQ(RADIOINFO(c.query, 0), c.result);
    }
}

// One pin of a preset as the preset table gives it: function, direction, debounce, level.
struct Pin {
    std::uint8_t function;
    bool output, debounce, high;
};
constexpr Pin P(std::uint8_t f, bool out, bool deb, bool high) {
    return {f, out, deb, high};
}
// Names for the flags, so that a table row reads as function, direction, debounce and level.
constexpr bool Out = true, In = false, On = true, Off = false, High = true, Low = false;
// The usual settings of pin 04 and of an unused pin; they differ only in level.
constexpr Pin kPin04 = P(0, In, Off, High);
constexpr Pin kQuiet = P(0, In, Off, Low);

struct PresetCase {
    const char* name;
    Pin pin04, pin06, pin08, pin09, pin12, pin14;
};
// clang-format off
const PresetCase kGeneralIo{"General I/O", kPin04, kQuiet, P(0, Out, Off, Low), kQuiet, kQuiet, kQuiet};
// The presets named as constants are shared by the two lists below, except Public Address, which
// only the mobile list has.
const PresetCase kRemote{"Remote", kPin04, kQuiet, P(0, Out, Off, Low), kQuiet, kQuiet, P(2, In, On, Low)};
const PresetCase kPhonePatch{"Phone Patch", kPin04, kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet, P(3, Out, Off, Low)};
const PresetCase kPublicAddress{"Public Address", kPin04, kQuiet, kQuiet, kQuiet, kQuiet, P(4, In, On, Low)};
const PresetCase kRepeaterPresets[] = {
    kGeneralIo, kRemote,
    {"ZR310", P(3, In, Off, High), kQuiet, kQuiet, kQuiet, kQuiet, P(0, In, On, Low)},
    {"ZR340", P(3, In, Off, High), kQuiet, kQuiet, kQuiet, P(2, Out, Off, Low), P(0, In, On, Low)},
    {"I20R", kPin04, kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet, P(0, In, On, Low)},
    {"I750R", P(3, In, Off, Low), kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet, P(5, In, On, Low)},
    {"TRA100R", kPin04, kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet, P(2, In, On, Low)},
    {"SmartTrunk II", kPin04, kQuiet, kQuiet, kQuiet, kQuiet, kQuiet},
    kPhonePatch,
};
// clang-format on
const PresetCase kMobilePresets[] = {kGeneralIo, kRemote, kPhonePatch, kPublicAddress};

// Every pin byte starts as 0x9F: bits 7 and 4 and the function nibble set, so the test sees
// which bits a preset writes and which it keeps.
constexpr std::uint8_t kBefore = 0x9F;
// Builds the byte a preset should leave behind: bit 7 direction, bit 6 level, bit 5 debounce, bit
// 4 kept, low four bits function. When directed or debounced is false the preset does not write
// that bit and the one from kBefore is expected. Remote's pin 14, function 2 as a debounced input,
// gives 0x10 | 0x20 | 0x02 = 0x32; the usual pin 04, with neither bit written, gives 0x10 | 0x80 |
// 0x40 = 0xD0.
std::uint8_t PinByte(const Pin& pin, bool directed, bool debounced) {
    std::uint8_t byte = kBefore & 0x10;
    byte |= directed ? (pin.output ? 0x80 : 0x00) : (kBefore & 0x80);
    byte |= pin.high ? 0x40 : 0x00;
    byte |= debounced ? (pin.debounce ? 0x20 : 0x00) : (kBefore & 0x20);
    return static_cast<std::uint8_t>(byte | pin.function);
}

TEST_F(RadioWideExportsTest, EveryAccessoryPresetForEveryKind) {
    struct KindCase {
        RadioKind kind;
        int configByte;
        std::span<const PresetCase> presets;
        std::uint8_t byte25After;  // byte 25 starts as 0x7F
    };
    // The portable goes through the mobile presets with the same configuration byte. Only the
    // repeater has byte 25 changed by a preset: 0x7F loses bits 6 and 5 and becomes 0x1F.
    const KindCase kinds[] = {
        {RadioKind::Mobile, 24, kMobilePresets, 0x7F},
        {RadioKind::Portable, 24, kMobilePresets, 0x7F},
        {RadioKind::Repeater, 23, kRepeaterPresets, 0x1F},  // pin 10: debounce Off, level Low
    };
    for (const KindCase& k : kinds) {
        Read(k.kind);
        for (const PresetCase& preset : k.presets) {
            SCOPED_TRACE(preset.name);
            // All pin bytes are reset for each preset, so a bit left by the previous one cannot
            // pass for a bit this one wrote.
            Set({{25, 0x7F},
                 {26, kBefore},
                 {27, kBefore},
                 {28, kBefore},
                 {29, kBefore},
                 {30, kBefore},
                 {31, kBefore},
                 {k.configByte, 0x80}});
            Bind(24);
            PF_SETTEXT(Control(24), preset.name);
            Store(24, preset.name);
            EXPECT_EQ(Get(k.configByte) & 0x80, 0x80);  // the hand-changed flag stays
            EXPECT_EQ(Get(25), k.byte25After);
            // Pins do not follow byte order: 04 is byte 31, 06 is 26, 08 is 28, 09 is 27, 12 is 29
            // and 14 is 30. Pin 04 has neither direction nor debounce written, 06 and 09 have
            // debounce only, and 08, 12 and 14 have both.
            EXPECT_EQ(Get(31), PinByte(preset.pin04, false, false));
            EXPECT_EQ(Get(26), PinByte(preset.pin06, false, true));
            EXPECT_EQ(Get(28), PinByte(preset.pin08, true, true));
            EXPECT_EQ(Get(27), PinByte(preset.pin09, false, true));
            EXPECT_EQ(Get(29), PinByte(preset.pin12, true, true));
            EXPECT_EQ(Get(30), PinByte(preset.pin14, true, true));
        }
    }
}

TEST_F(RadioWideExportsTest, DirectionSwitchesTheListAndTheDebounceControl) {
    Read(RadioKind::Mobile);
    // Pin 08 starts as an output because bit 7 is set, and pin 14 as an input.
    Set({{28, 0x80}, {30, 0x00}});
    // For pins 08 and 14 in turn these are the debounce fields 41 and 43, the direction fields 36
    // and 38, and the function fields 33 and 35. All are bound first, since a direction store has
    // to reach the other two controls of its pin.
    for (const int16_t id : {41, 43, 36, 38, 33, 35}) {
        Bind(id);
    }
    // An output offers four functions and has its debounce control disabled; an input on a mobile
    // offers five and has it enabled.
    EXPECT_EQ(PF_LISTCOUNT(Control(33)), 4);
    EXPECT_EQ(PF_ISENABLED(Control(41)), 0);
    EXPECT_EQ(PF_LISTCOUNT(Control(35)), 5);
    EXPECT_EQ(PF_ISENABLED(Control(43)), 1);

    PF_SETTEXT(Control(36), "Input");
    Store(36, "Input");
    EXPECT_EQ(Get(28), 0x00);
    // Checked without binding field 33 again: the direction store itself must refill the function
    // list.
    EXPECT_EQ(PF_LISTCOUNT(Control(33)), 5);
    EXPECT_EQ(PF_ISENABLED(Control(41)), 1);

    // Inside a preset: Phone Patch turns pin 14 into an output, Public Address pin 08 back
    // into an input.
    Bind(24);
    PF_SETTEXT(Control(24), "Phone Patch");
    Store(24, "Phone Patch");
    // The preset's own directions must reach the debounce controls in the same way, although no
    // direction field was stored.
    EXPECT_EQ(PF_ISENABLED(Control(43)), 0);
    EXPECT_EQ(PF_ISENABLED(Control(41)), 0);
    Bind(35);
    EXPECT_EQ(PF_LISTCOUNT(Control(35)), 4);
    // Function 3 of an output pin, which is what the Phone Patch preset gives pin 14.
    EXPECT_EQ(Text(Control(35)), "CSQ Detect");
    PF_SETTEXT(Control(24), "Public Address");
    Store(24, "Public Address");
    EXPECT_EQ(PF_ISENABLED(Control(41)), 1);
    Bind(33);
    EXPECT_EQ(PF_LISTCOUNT(Control(33)), 5);
}

TEST_F(RadioWideExportsTest, ChangeChoicesListSizes) {
    BIND(CHANGECHOICES);
    struct Case {
        RadioKind kind;
        int inputEntries;
    };
    for (const Case& c : {Case{RadioKind::Mobile, 5}, Case{RadioKind::Portable, 5},
                          Case{RadioKind::Repeater, 14}}) {
        Read(c.kind);
        // The characters stand for the numbers 36, 37 and 38, the direction fields of pins 08, 12
        // and 14. Subtracting 36 and adding 33 gives the pin's function field, so '%' leads to
        // field 34.
        for (const int16_t pin : {'$', '%', '&'}) {
            SCOPED_TRACE(pin);
            const int16_t function = static_cast<int16_t>(pin - 36 + 33);
            Bind(function);
            EXPECT_EQ(CHANGECHOICES("Output", pin), 0);
            EXPECT_EQ(PF_LISTCOUNT(Control(function)), 4);
            EXPECT_EQ(CHANGECHOICES("Input", pin), 0);
            EXPECT_EQ(PF_LISTCOUNT(Control(function)), c.inputEntries);
        }
        // 39 is just past the last pin with a switchable direction; a null text is refused with
        // the same -1.
        EXPECT_EQ(CHANGECHOICES("Output", 39), -1);
        EXPECT_EQ(CHANGECHOICES(nullptr, 36), -1);
    }
}

// A repeater input code on pins 08, 12 and 14 is shown and stored back unchanged.
TEST_F(RadioWideExportsTest, RepeaterInputPinsKeepRepeaterCodes) {
    Read(RadioKind::Repeater);
    // Bit 7 is clear in all three bytes, so the pins are inputs and the input list applies.
    Set({{28, 0x05}, {29, 0x0E}, {30, 0x08}});
    const std::pair<int16_t, const char*> pins[] = {
        {33, "QY/DQY strip"}, {34, "Channel steering 4"}, {35, "Emergency switch"}};
    for (const auto& [id, text] : pins) {
        SCOPED_TRACE(id);
        Bind(id);
        EXPECT_EQ(Text(Control(id)), text);
        Store(id, text);
    }
    // Compared after all three stores, so a store that disturbed another pin's byte would be
    // noticed too.
    EXPECT_EQ(Get(28), 0x05);
    EXPECT_EQ(Get(29), 0x0E);
    EXPECT_EQ(Get(30), 0x08);
}

TEST_F(RadioWideExportsTest, CloseMessageNamesWhatIsMissing) {
    BIND(CLOSEMSG);
    const std::string head = "Phone Repertoire will not function properly due to the following:\n";
    const std::string phone =
        "No assignment of DTMF/Phone via Personality/Mode Phone Signalling "
        "System.\n";
    struct Case {
        const char* name;
        RadioKind kind;
        std::uint8_t phoneReference;
        Bytes buttons;
        int16_t result;
        std::string text;
    };
    // A phone reference of 0x40 counts as assigned and 0x00 as missing. The button must carry
    // 0x0C, Phone Repertoire, on the mobile or 0x0D, Mem, on the portable. When both are missing
    // the button line comes before the phone line, in a single box.
    const Case cases[] = {
        {"mobile with both", RadioKind::Mobile, 0x40, {{5, 0x0C}, {6, 0}, {7, 0}}, 0, ""},
        {"mobile with neither",
         RadioKind::Mobile,
         0x00,
         {{5, 0}, {6, 0}, {7, 0}},
         1,
         head + "No assignment of Phone Repertoire via Radio-Wide OPTION Button.\n" + phone},
        {"portable with Mem only",
         RadioKind::Portable,
         0x00,
         {{5, 0}, {6, 0x0D}, {7, 0}},
         1,
         head + phone},
        {"portable without Mem",
         RadioKind::Portable,
         0x40,
         {{5, 0}, {6, 0}, {7, 0}},
         1,
         head + "No assignment of Mem via Radio-Wide OPTION Button.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(SampleImage(c.kind, c.phoneReference));
        Set(c.buttons);
        // Drops boxes from earlier cases and from the read, so only what CLOSEMSG shows is
        // counted.
        boxes_.clear();
        EXPECT_EQ(CLOSEMSG(0, kHidden), c.result);
        if (c.text.empty()) {
            EXPECT_TRUE(boxes_.empty());
        } else {
            // Fatal, because the next lines index the first box.
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, c.text);
            EXPECT_EQ(boxes_[0].caption, "Warning!!");
        }
    }
}

// Reset after an area was added or removed: the option bytes come back from the copy, the used
// length and area pointers stay as the list operation left them, and the programmed radio
// reads back with valid checksums.
TEST_F(RadioWideExportsTest, RestoreKeepsTheLayoutChangedSinceTheCopy) {
    BIND(CACHE);
    BIND(UNCACHE);
    BIND(ADDSYSTEM);
    BIND(DELSYSTEM);
    BIND(ASSEMBLEINFO);
    BIND(ANALYSISCP);
    BIND(CHECKCHECKSUMS);
    BIND(SAMERADIO);
    BIND(WRITERADIO);
    BIND(READRADIO);
    BIND(PROCESSCPINFO);
    constexpr int kTimer = 9;
    constexpr int kLayoutFirst = 34;
    constexpr int kLayoutLast = 48;
    struct Case {
        const char* name;
        fixtures::SampleLayout layout;
        bool add;  // else delete
        int16_t area;
        int16_t result;
    };
    // The first two layouts differ only in the value that decides whether the sample has a CWID
    // record, so one can be deleted and the other added. The third adds an entry to an area that
    // already has some.
    const Case cases[] = {
        {"CWID record removed", {RadioKind::Repeater, 4, 2, 0, 0, false, true, true}, false, 8, 0},
        {"CWID record added", {RadioKind::Repeater, 4, 2, 0, 0, false, false, true}, true, 8, 1},
        {"phone entry added", {RadioKind::Mobile, 4, 2, 2, 3, true, false, true}, true, 5, 3},
    };
    // Copies bytes 34 to 48, the fifteen that hold the used length and area pointers, to compare
    // them as a whole at each stage.
    const auto layout = [] {
        std::vector<std::uint8_t> bytes;
        for (int offset = kLayoutFirst; offset <= kLayoutLast; ++offset) {
            bytes.push_back(Get(offset));
        }
        return bytes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(fixtures::BuildSample(c.layout).image);
        const std::uint8_t timer = Get(kTimer);
        const std::vector<std::uint8_t> original = layout();
        EXPECT_EQ(CACHE(2, 0), 1);
        // Changed after the copy was taken, so the old value can only come back through UNCACHE.
        Set({{kTimer, static_cast<std::uint8_t>(timer + 1)}});
        EXPECT_EQ(c.add ? ADDSYSTEM(c.area) : DELSYSTEM(1, c.area), c.result);
        // Both calls follow the list operation before the layout is read, and again after the
        // restore, so that the comparisons see a fully assembled codeplug.
        ASSEMBLEINFO(kHidden);
        ANALYSISCP(kHidden);
        const std::vector<std::uint8_t> changed = layout();
        // Guards the test itself: if the operation had not moved anything, finding the same layout
        // after the restore would prove nothing.
        ASSERT_NE(changed, original);

        EXPECT_EQ(UNCACHE(2, 0), 1);
        // The two halves of the rule: the timer is back at its copied value, while the layout is
        // still the one made after the copy.
        EXPECT_EQ(Get(kTimer), timer);
        EXPECT_EQ(layout(), changed);
        ASSEMBLEINFO(kHidden);
        ANALYSISCP(kHidden);
        EXPECT_EQ(CHECKCHECKSUMS(), 0);
        EXPECT_EQ(layout(), changed);

        // Each step needs the one before it, so a failure stops the test. Reading back replaces
        // the engine's data with what the radio received, and the last checks then cover the
        // programmed memory.
        ASSERT_EQ(SAMERADIO(kPort), 0);
        ASSERT_EQ(WRITERADIO(kHidden, kPort), 0);
        ASSERT_EQ(READRADIO(kHidden, kPort), 0);
        ANALYSISCP(kHidden);
        EXPECT_EQ(CHECKCHECKSUMS(), 0);
        PROCESSCPINFO(kHidden);
        EXPECT_EQ(Get(kTimer), timer);
        EXPECT_EQ(layout(), changed);
    }
}

// Adds access to the CWID record to the shared fixture. Its fifteen bytes are the options in byte
// 0, the text in bytes 2 to 13 and the checksum in byte 14.
class CwidExportsTest : public RadioWideExportsTest {
protected:
    static std::vector<std::uint8_t> Cwid() {
        BIND(DISPLAYCP);
        DISPLAYCP(kHex, kCwidRecordType, 0);
        const std::string hex = Text(kHex);
        std::vector<std::uint8_t> bytes;
        // DISPLAYCP leaves the record as hex digits in the text box. Each pair is one byte;
        // parsing stops at a dash, at a lone last digit or after the record's fifteen bytes.
        for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-' && bytes.size() < 15; i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }
    static int16_t BindCwid(int16_t id) {
        BIND(INITCWIDFLD);
        return INITCWIDFLD(id, Control(id));
    }
    static int16_t StoreCwid(int16_t id) {
        BIND(ENCIPHERCWIDINFO);
        // No text is passed, unlike in Store(), so the value has to come from the control bound
        // before.
        return ENCIPHERCWIDINFO(id, 0, 0, 0);
    }
};

TEST_F(CwidExportsTest, DefaultsFillSpacesAndTheOptionByte) {
    BIND(SETDEFAULTCWIDFIELDS);
    Read(RadioKind::Repeater);
    EXPECT_EQ(SETDEFAULTCWIDFIELDS(), 1);
    // Spaces fill everything after the option byte, the checksum's place included.
    std::vector<std::uint8_t> expected(15, 0x20);
    expected[0] = 0xF2;
    EXPECT_EQ(Cwid(), expected);

    BindCwid(205);
    EXPECT_EQ(PF_GETSELECTION(Control(205)), 1);
    BindCwid(200);
    EXPECT_EQ(CheckedButton(200), 1);
}

TEST_F(CwidExportsTest, FieldsStoreIntoTheRecord) {
    BIND(SETDEFAULTCWIDFIELDS);
    Read(RadioKind::Repeater);
    SETDEFAULTCWIDFIELDS();

    EXPECT_EQ(BindCwid(206), 1);
    PF_SETTEXT(Control(206), "ABC");
    EXPECT_EQ(StoreCwid(206), 3);
    std::vector<std::uint8_t> bytes = Cwid();
    // The text starts at byte 2. The nine unused places up to byte 13 are filled with 0xFF, not
    // with the spaces of the defaults.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 2, bytes.begin() + 5),
              (std::vector<std::uint8_t>{'A', 'B', 'C'}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 14),
              std::vector<std::uint8_t>(9, 0xFF));

    // Fifteen letters for twelve places: the text is cut after L and must not run into byte 14.
    PF_SETTEXT(Control(206), "ABCDEFGHIJKLMNO");
    StoreCwid(206);
    bytes = Cwid();
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 14), "ABCDEFGHIJKL");
    EXPECT_EQ(bytes[14], 0x20);  // the checksum byte is left to the assembly

    struct Case {
        int16_t id;
        Input in;
        std::uint8_t byte0;
    };
    // The rows build on each other, starting from the default 0xF2. "750 Hz" clears bits 5-4 to
    // give 0xC2, button 0 clears bit 7 to give 0x42, the cleared check box drops bit 6 to give
    // 0x02, then bit 3 gives 0x0A, bit 2 gives 0x0E, and "Always" turns bits 1-0 from 10 to 01 to
    // give 0x0D. Changing the order changes the expected values.
    const Case cases[] = {
        {202, {"750 Hz"}, 0xC2},    {200, {.button = 0}, 0x42}, {201, {.check = 0}, 0x02},
        {203, {.button = 1}, 0x0A}, {204, {.check = 1}, 0x0E},  {205, {"Always"}, 0x0D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BindCwid(c.id);
        Apply(c.id, c.in);
        StoreCwid(c.id);
        EXPECT_EQ(Cwid()[0], c.byte0);
    }
    // Ids just outside the fields used here get the same results as a known field, so the return
    // value does not tell them apart.
    EXPECT_EQ(BindCwid(199), 1);
    EXPECT_EQ(StoreCwid(250), 3);
}

// Bits 1-0 of 00 or 11 match no operation and show "Only w/Rep Activity"; a text without
// entry stores it.
TEST_F(CwidExportsTest, OperationWithoutEntryShowsTheDefault) {
    // 0x54 ends in bits 00 and 0x57 in bits 11, the two patterns without an operation.
    for (const std::uint8_t byte0 : {0x54, 0x57}) {
        SCOPED_TRACE(byte0);
        fixtures::Sample sample = fixtures::BuildSample({RadioKind::Repeater, 4, 2, 0, 0});
        const std::size_t at = sample.areas[8].start - fixtures::kBase;
        sample.image[at] = byte0;
        // The record was edited in the image, so its checksum in byte 14 has to match again before
        // the radio is read.
        fixtures::FixChecksum(sample.image, at, at + 15, at + 14);
        Read(sample.image);
        BindCwid(205);
        EXPECT_EQ(Text(Control(205)), "Only w/Rep Activity");
        // Showing the default must not change the record.
        EXPECT_EQ(Cwid()[0], byte0);
        PF_SETTEXT(Control(205), "none");
        StoreCwid(205);
        // Only bits 1-0 are replaced, so both starting bytes end as 0x56.
        EXPECT_EQ(Cwid()[0], (byte0 & 0xFC) | 0x02);
    }
}

TEST_F(CwidExportsTest, OtherKindsHaveNoCwid) {
    BIND(SETDEFAULTCWIDFIELDS);
    Read(RadioKind::Mobile);
    EXPECT_EQ(BindCwid(200), 0);
    // The store gives the radio kind, 1, although the mobile has no such field; only the bind
    // result of 0 tells that.
    EXPECT_EQ(StoreCwid(200), 1);
    EXPECT_EQ(SETDEFAULTCWIDFIELDS(), 1);
}

}  // namespace
