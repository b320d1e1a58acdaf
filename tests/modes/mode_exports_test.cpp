// The mode exports of libquendal.so, loaded with dlopen and bound by name, driving controls of
// the in-memory host through the platform's C interface as the Mode and Synthesizer Selections
// windows do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_field.h"
#include "codeplug/library_settings.h"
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
using Bytes = std::vector<std::uint8_t>;

// Checks, through the library's exported calls alone, how each mode field is shown in a control
// and stored back into the mode record. ImageBuilder prepares an image with matching checksums,
// Read passes it to the library through a simulated radio, and Bind, Apply and ExpectShown work
// the in-memory controls. RunCases joins these into table-driven checks and reads the record back
// from the library's hex dump. The library keeps its state between calls, so a field is bound
// before it is stored, and a squelch type before its code.
constexpr int kPort = 2;
// Record types for DISPLAYCP. The bit kinds below happen to have the same values, but they are the
// third argument of DECIPHERBIT and ENCIPHERBIT, so the two sets are kept apart.
constexpr int16_t kModeRecord = 4;
constexpr int16_t kRadioWideRecord = 3;
constexpr int16_t kModeBits = 4;
constexpr int16_t kRadioWideBits = 3;
// kHidden serves the calls that need a control whose content no test looks at, and kHex receives
// the record dumps. Both handles lie below 100, clear of the field controls.
constexpr std::uint16_t kHidden = 10;
constexpr std::uint16_t kHex = 11;

// The values are the control types that PF_CREATECONTROL takes, so they cannot be renumbered
// freely.
enum Kind : int { kTextBox = 2, kComboBox = 3, kCheckBox = 4, kOptionButton = 5, kFrame = 6 };

// One control per mode field: handle 100 + id; a frame's option buttons 1000 + 10 id + i.
std::uint16_t Control(int16_t id) {
    return static_cast<std::uint16_t>(100 + id);
}
std::uint16_t Button(int16_t id, int i) {
    // With ids up to 44 and three buttons, the handles end at 1442 and stay clear of the field
    // controls at 102 to 144. Ten handles are reserved for each id, for example 1170 to 1172 for
    // id 17, so an index of 10 or more would run into the next id.
    return static_cast<std::uint16_t>(1000 + 10 * id + i);
}
// The default also covers ids that have no box of their own, such as the channel steps 38 to 41
// and the show and hide ids 36 and 37. Every id from 2 to 44 therefore has a control that a test
// can bind and examine.
Kind KindOf(int16_t id) {
    switch (id) {
        case 4:
        case 5:
        case 42:
        case 43:
            return kTextBox;
        case 6:
        case 7:
        case 11:
        case 12:
        case 18:
        case 19:
        case 21:
        case 23:
        case 34:
            return kComboBox;
        case 16:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 35:
            return kCheckBox;
        default:
            return kFrame;
    }
}
// SetUp gives each of these frames three option buttons, and CheckedButton looks at the same
// three. An id used with a button value in a case must be listed here.
bool HasButtons(int16_t id) {
    return id == 2 || id == 17 || id == 25 || id == 32 || id == 33 || id == 44;
}

// Signalling-system type bytes.
constexpr std::uint8_t kGeneric = '-';
constexpr std::uint8_t kZvrk = '+';
constexpr std::uint8_t kDtmf = ')';
// This type is not offered in any of the reference lists tested here; it serves as a system that
// the lists must leave out without changing the numbers of the others.
constexpr std::uint8_t kHwk = '.';

// Radio-wide byte 32, bits 1-0: the option board; "Simple SelCall" is 1.
constexpr std::size_t kOptionBoardOffset = 58 + 32;

// A sample whose modes and systems the test sets up: real receive and transmit words, written
// by a frequency field of the test's own as the radio would hold them.
class ImageBuilder {
public:
    // Repeater records are longer for modes and shorter for systems, so both lengths must be set
    // before the loop computes offsets. The zeroed bytes give carrier squelch and no system
    // references. Mode 1 then receives on 151.0375 MHz and transmits on 156.025 MHz, and each
    // further mode lies 25 kHz higher.
    ImageBuilder(const fixtures::SampleLayout& layout) : layout_(layout) {
        sample_ = fixtures::BuildSample(layout);
        repeater_ = layout.kind == RadioKind::Repeater;
        modeLength_ = repeater_ ? 16 : 15;
        systemLength_ = repeater_ ? 22 : 63;
        // Every mode receives and transmits on a channel, numbered, carrier squelch.
        for (int m = 1; m <= layout.modes; ++m) {
            Bytes bytes(modeLength_, 0x00);
            bytes[0] = static_cast<std::uint8_t>(m);
            SetMode(m, bytes);
            Receive(m, 151.0125 + 0.025 * m);
            Transmit(m, 156.0 + 0.025 * m);
        }
        SetOptionBoard(1);
    }

    // Modes count from 1. The pointer leads straight into the image, so tests can patch single
    // bytes; the checksum is brought up to date only when Image() is called.
    std::uint8_t* Mode(int m) { return &sample_.image[ModeOffset(m)]; }
    // This replaces the frequency words as well, so Receive and Transmit have to follow it, not
    // precede it. The bytes must not be longer than one record, or they would run into the next
    // mode.
    void SetMode(int m, const Bytes& bytes) { std::copy(bytes.begin(), bytes.end(), Mode(m)); }
    // The receive word occupies bytes 1 to 3 of the record and the transmit word bytes 4 to 6.
    void Receive(int m, double mhz) { Encode(m, quendal::kReceiveFrequency, 1, mhz); }
    void Transmit(int m, double mhz) { Encode(m, quendal::kTransmitFrequency, 4, mhz); }
    // The types apply to systems 1, 2, 3 and so on in the order given. There must be no more of
    // them than the layout has systems, since the count is not checked against it.
    void SetSystemTypes(std::initializer_list<std::uint8_t> types) {
        const std::size_t first = sample_.areas[4].start - fixtures::kBase + 3;
        std::size_t k = 0;
        for (const std::uint8_t type : types) {
            // The type is the first byte of each system record, so successive types are written 63
            // bytes apart, or 22 for a repeater.
            sample_.image[first + k++ * systemLength_] = type;
        }
    }
    void SetOptionBoard(std::uint8_t board) {
        // Only the two lowest bits are replaced. The board is not masked, so a value above 3 would
        // also set neighbouring bits of the byte.
        sample_.image[kOptionBoardOffset] =
            static_cast<std::uint8_t>((sample_.image[kOptionBoardOffset] & ~0x03) | board);
    }

    // Call this after the last change, because it recomputes the checksums that the patches made
    // stale. The mode and system areas keep theirs in the third header byte, the radio-wide record
    // in its last byte, 58 + 49. The returned reference lives as long as the builder, so a
    // temporary builder serves only within the same full expression.
    const fixtures::Image& Image() {
        const std::size_t modes = sample_.areas[3].start - fixtures::kBase;
        fixtures::FixChecksum(sample_.image, modes, modes + 3 + modeLength_ * layout_.modes,
                              modes + 2);
        if (layout_.systems > 0) {
            const std::size_t systems = sample_.areas[4].start - fixtures::kBase;
            fixtures::FixChecksum(sample_.image, systems,
                                  systems + 3 + systemLength_ * layout_.systems, systems + 2);
        }
        fixtures::FixChecksum(sample_.image, 58, 108, 58 + 49);
        return sample_.image;
    }

private:
    std::size_t ModeOffset(int m) const {
        // The three bytes skipped are the area header. In a mobile image mode 2 therefore starts 3
        // + 15 = 18 bytes into the area.
        return sample_.areas[3].start - fixtures::kBase + 3 + modeLength_ * (m - 1);
    }
    void Encode(int m, std::uint16_t kind, std::uint16_t offset, double mhz) {
        // The band index is a global of the frequency code, not a member of the field, so it is
        // set again before each encoding; another image or an expectation may have left a
        // different band.
        quendal::BandIndex = repeater_ ? 9 : 2;
        quendal::FrequencyField field;
        field.kind = kind;
        field.offset = offset;
        // Only the repeater's receive word uses the second layout; its transmit word is written
        // like those of the other radios.
        field.rxLayout = repeater_ && kind == quendal::kReceiveFrequency ? 1 : 0;
        // The field works directly on the image bytes, so storing the frequency needs no copy
        // back.
        field.record = std::span<std::uint8_t>(Mode(m), modeLength_);
        EXPECT_EQ(field.SetFrequencyMHz(mhz), quendal::kFrequencyStored) << mhz;
    }

    fixtures::SampleLayout layout_;
    fixtures::Sample sample_;
    bool repeater_ = false;
    std::size_t modeLength_ = 15;
    std::size_t systemLength_ = 63;
};

// What a case does to the record, as a change of the bytes before it.
using Expect = std::function<void(Bytes&)>;

// For cases where the store must leave the whole record alone, such as fields that the radio kind
// hides.
Expect Same() {
    return [](Bytes&) {};
}
Expect Set(std::initializer_list<std::pair<int, std::uint8_t>> changes) {
    // The list is copied because the array behind an initializer_list does not outlive the full
    // expression, while the returned function runs later. Offsets count from the start of the
    // record, and at() throws for one beyond its end.
    const std::vector<std::pair<int, std::uint8_t>> list(changes);
    return [list](Bytes& bytes) {
        for (const auto& [offset, value] : list) {
            bytes.at(static_cast<std::size_t>(offset)) = value;
        }
    };
}
// The record as a frequency field of the test stores the text into it.
Expect StoredFrequency(std::uint16_t kind, const char* text, std::int16_t band,
                       bool layout2 = false, std::int16_t reference = -1) {
    // The encoding runs when the case is checked, on the record as it is then, so bytes outside
    // the frequency word keep what earlier cases stored. The text is captured as a pointer and
    // must still exist at that time; the callers pass string literals. A reference of -1 leaves
    // the choice automatic.
    return [=](Bytes& bytes) {
        quendal::BandIndex = band;
        quendal::FrequencyField field;
        field.kind = kind;
        field.offset = kind == quendal::kReceiveFrequency ? 1 : 4;
        field.rxLayout = layout2 ? 1 : 0;
        field.forcedReference = reference;
        field.record = std::span<std::uint8_t>(bytes);
        field.StoreText(text);
    };
}
// The second change sees the bytes the first one left. The portable's "Conventional" case uses
// this to clear the scan marker before the frequency is encoded over it.
Expect Then(Expect first, Expect second) {
    return [=](Bytes& bytes) {
        first(bytes);
        second(bytes);
    };
}

// A user action on the control of a field.
struct Input {
    // A null text or a -1 means that part of the control is not touched. An empty text is an
    // action of its own: it blanks the transmit frequency and gives the repeater's time-out its
    // value for empty input.
    const char* text = nullptr;
    int check = -1;
    int button = -1;
};
// The control after the field is bound again; -1 and nullptr: not examined.
struct Shown {
    const char* text = nullptr;
    int check = -1;
    int button = -1;
    int visible = -1;
    int16_t control = 0;  // the field whose control is examined; 0: the case's own
};

// The result is the value ENCIPHERPERSINFO returns. Expect describes the change to the record,
// while out describes the control after a new bind, which can differ from what was entered: "25"
// comes back as "025".
struct FieldCase {
    const char* name;
    int16_t id;
    Input in;
    int16_t result;
    Expect expect;
    Shown out;
};

// Message boxes raised during a test are collected as pairs of text and caption, so that a test
// can require that none appeared.
struct Box {
    std::string text, caption;
    bool operator==(const Box&) const = default;
};

// The host with its controls is made anew for each test, but the library stays loaded for the
// whole process. Settings it keeps can reach a later test, unlike control texts.
class ModeExportsTest : public ::testing::Test {
protected:
    // If the library is not loaded, the fatal assertion ends the setup and the test body does not
    // run. The host must exist before the first PF_CREATECONTROL, and each frame before the option
    // buttons that name it as their parent.
    void SetUp() override {
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        host_.emplace([this](const platform::MessageBoxRequest& r) {
            boxes_.push_back(Box{r.text, r.caption});
        });
        PF_CREATECONTROL(kHidden, kTextBox, 0);
        PF_CREATECONTROL(kHex, kTextBox, 0);
        for (int16_t id = 2; id <= 44; ++id) {
            PF_CREATECONTROL(Control(id), KindOf(id), 0);
            if (HasButtons(id)) {
                for (int i = 0; i < 3; ++i) {
                    PF_CREATECONTROL(Button(id, i), kOptionButton, Control(id));
                }
            }
        }
    }
    void TearDown() override {
        // The radio is stopped while the host still exists, and only then do the controls go.
        radio_.Stop();
        host_.reset();
    }

    // Reads the image from the simulated radio and processes it as the program does.
    void Read(const fixtures::Image& image) {
        // The helper gets kHidden as its control, so reading leaves the field controls to the
        // test.
        testsupport::ReadAsTheProgramDoes(radio_, image, kHidden, testsupport::Identify::Yes);
    }

    // The bytes of a record, from its hex dump.
    static Bytes Record(int16_t type, int16_t index) {
        // The library's copy of the record is reachable only through this dump. Two hex digits
        // make one byte, so "1CF7" gives 0x1C and 0xF7; parsing ends at the first '-' or when no
        // full pair is left. Text reads through a 128-byte buffer, which amply covers the 32
        // digits of the longest mode record.
        BIND(DISPLAYCP);
        DISPLAYCP(kHex, type, index);
        const std::string hex = Text(kHex);
        Bytes bytes;
        for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-'; i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }
    static Bytes Mode(int16_t mode) { return Record(kModeRecord, mode); }
    // The first mode is element 0 of the result, so modes[1] is mode 2.
    static std::vector<Bytes> Modes(int16_t count) {
        std::vector<Bytes> all;
        for (int16_t m = 1; m <= count; ++m) {
            all.push_back(Mode(m));
        }
        return all;
    }

    static std::string Text(std::uint16_t h) {
        char buffer[128] = {};
        PF_GETTEXT(h, buffer, sizeof buffer);
        return buffer;
    }
    static std::vector<std::string> List(std::uint16_t h) {
        std::vector<std::string> list;
        for (int i = 0; i < PF_LISTCOUNT(h); ++i) {
            char buffer[64] = {};
            PF_GETLISTITEM(h, i, buffer, sizeof buffer);
            list.emplace_back(buffer);
        }
        return list;
    }
    // Returns the first checked button, or -1 if none of the three is checked.
    static int CheckedButton(int16_t id) {
        for (int i = 0; i < 3; ++i) {
            if (PF_GETCHECK(Button(id, i)) == 1) {
                return i;
            }
        }
        return -1;
    }

    // Loads the field's own control from the mode. ENCIPHERPERSINFO is told only the field and the
    // mode, so the control it stores from is the one bound here. A bind can itself change the
    // record, for instance by clearing the tone-table flag.
    static int16_t Bind(int16_t id, int16_t mode) {
        BIND(INITPERSFLD);
        return INITPERSFLD(id, Control(id), mode);
    }
    // Acts as the user would, on the control alone; the record stays as it is until
    // ENCIPHERPERSINFO is called.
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
        // Channel steps have no display of their own, so their cases name field 4 or 5 here to
        // look at the frequency box that the step changes.
        const int16_t field = out.control != 0 ? out.control : id;
        const std::uint16_t h = Control(field);
        if (out.text != nullptr) {
            EXPECT_EQ(Text(h), out.text);
        }
        if (out.check >= 0) {
            EXPECT_EQ(PF_GETCHECK(h), out.check);
        }
        if (out.button >= 0) {
            EXPECT_EQ(CheckedButton(field), out.button);
        }
        if (out.visible >= 0) {
            EXPECT_EQ(PF_ISVISIBLE(h), out.visible);
        }
    }

    // Each case: bind, act on the control, store, compare the record with the bytes before it
    // changed as the case expects, bind again and look at the control.
    static void RunCases(int16_t mode, const std::vector<FieldCase>& cases) {
        // The cases of one table share a record, and each starts from what the one before it
        // stored. Removing or reordering a case therefore changes the bytes that later cases must
        // expect.
        BIND(ENCIPHERPERSINFO);
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Bind(c.id, mode), 1);
            Apply(c.id, c.in);
            // The snapshot is taken after the bind, so a change made by binding is not charged to
            // the store. It must come before ENCIPHERPERSINFO, or the comparison would no longer
            // show what the store did.
            Bytes expected = Mode(mode);
            c.expect(expected);
            EXPECT_EQ(ENCIPHERPERSINFO(c.id, 0, mode), c.result);
            EXPECT_EQ(Mode(mode), expected);
            EXPECT_EQ(Bind(c.id, mode), 1);
            ExpectShown(c.id, c.out);
        }
    }

    std::vector<Box> boxes_;

private:
    std::optional<testsupport::MemoryHostScope> host_;
    testsupport::SimulatedRadio radio_{kPort};
};

// Mode 1 of the table tests: receive 151.0125 MHz with tone squelch 67.0 Hz, transmit 156 MHz
// with digital code 023, "High", "Local", the tone-table flag, "Selcall Opt Board", and the
// references ZVRK #3 (selective), Generic #1, DTMF/Phone #2 in byte 14 (repeater: byte 15).
ImageBuilder TableImage(RadioKind kind) {
    const bool repeater = kind == RadioKind::Repeater;
    // Two modes and three systems: mode 1 carries the fields under test and mode 2 keeps the
    // builder's defaults.
    ImageBuilder image({kind, 2, 3, 1, 3, false});
    Bytes first(repeater ? 16 : 15, 0x00);
    first[0] = 0x01;
    // Receive tone 67.0 Hz: 7,948,800 / (67 x 16) -> 7415; the repeater's 8,400,000 -> 7836.
    first[7] = repeater ? 0x1E : 0x1C;
    first[8] = repeater ? 0x9C : 0xF7;
    first[10] = 0x13;  // 023
    // 0x80 is "High", 0x10 is "Local" and 0x08 the tone-table flag. On a portable, bits 5 and 4
    // hold the battery saver instead, so the same byte reads there as "Short".
    first[11] = 0x98;
    // Bits 3-2 hold the receive type and bits 1-0 the transmit type, numbered in list order from
    // CSQ = 0: 0x06 is 1 for receive and 2 for transmit.
    first[12] = 0x06;  // receive TQY, transmit DQY
    // On the repeater, byte 13 has one bit for each front-end button, so 0x01 is button 0. On the
    // others, 0x40 is the "Selcall Opt Board" bit.
    first[13] = repeater ? 0x01 : 0x40;
    // 0x8B is 2 << 6 for the phone system, 1 << 3 for the generic one and 3 for the selective one.
    // The repeater keeps its time-out in this byte, 0x2D = 45, and its references in byte 15.
    first[14] = repeater ? 0x2D : 0x8B;
    if (repeater) {
        first[15] = 0x0A;  // ZVRK #2, Generic #1
    }
    image.SetMode(1, first);
    // The frequencies come after SetMode, which has just overwritten their bytes with zeros.
    image.Receive(1, 151.0125);
    image.Transmit(1, 156.0);
    if (repeater) {
        // The order matters, because a reference names a system by its position: ZVRK is system 2
        // here and system 3 in the other layouts.
        image.SetSystemTypes({kGeneric, kZvrk, kHwk});
    } else {
        image.SetSystemTypes({kGeneric, kDtmf, kZvrk});
    }
    return image;
}

// Runs first, while the library has read nothing.
TEST_F(ModeExportsTest, BeforeAnyReadTheExportsRefuse) {
    BIND(INITPERSFLD);
    BIND(ENCIPHERPERSINFO);
    BIND(DISABLERSSI);
    BIND(DECIPHERBIT);
    BIND(ENCIPHERBIT);
    BIND(SELSYNTHESIZER);
    BIND(SHOWSELSYNTHESIZER);
    BIND(FINDSCANCHAN);
    BIND(RADIOINFO);
    // What the library has read outlives the fixture, so with another test order the refusals
    // could not be seen. The test is then skipped, not failed.
    if (RADIOINFO(1, 0) != 0) {
        GTEST_SKIP() << "a radio was read earlier in this process";
    }
    // The text shows afterwards that the refused bind left the control alone.
    PF_SETTEXT(Control(4), "151.0");
    EXPECT_EQ(INITPERSFLD(4, Control(4), 1), 0);
    EXPECT_EQ(ENCIPHERPERSINFO(4, 0, 1), 0);
    EXPECT_EQ(DISABLERSSI(35, 1), 0);
    EXPECT_EQ(DECIPHERBIT(16, 1, kModeBits), 0);
    EXPECT_EQ(ENCIPHERBIT(16, 1, kModeBits, 1), 0);
    EXPECT_EQ(SELSYNTHESIZER(4, 1), 0);
    // Here -1 is the refusal; the other exports answer 0. With a radio read, the same -1 stands
    // for the automatic reference.
    EXPECT_EQ(SHOWSELSYNTHESIZER(4, 1), -1);
    EXPECT_EQ(FINDSCANCHAN(0), 0);
    EXPECT_EQ(Text(Control(4)), "151.0");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, MobileFieldsAreBoundAndStored) {
    ImageBuilder image = TableImage(RadioKind::Mobile);
    Read(image.Image());
    // The Mode window's bindings, in its order.
    for (const int16_t id : {4, 6, 7, 21, 5, 11, 12, 23, 32, 30, 25, 16, 29, 17, 26, 19, 33, 34}) {
        EXPECT_EQ(Bind(id, 1), 1) << id;
    }
    // Ids 16 and 29 are two views of the same bit of byte 12; a mobile shows the first and hides
    // the second. For id 33, button 0 follows from bit 6 of byte 0 being clear.
    const std::pair<int16_t, Shown> shown[] = {
        {4, {.text = "151.01250"}},
        {5, {.text = "156.00000"}},
        {6, {.text = "TQY"}},
        {7, {.text = "67.0 XZ"}},
        {11, {.text = "DQY"}},
        {12, {.text = "023"}},
        {21, {.text = "ZVRK, #3"}},
        {23, {.text = "Generic, #1"}},
        {19, {.text = "DTMF/Phone, #2"}},
        {32, {.button = 0}},
        {30, {.text = "Q-Vorn", .check = 0}},
        {25, {.button = 1}},
        {16, {.text = "Busy Chan LockOut", .check = 0, .visible = 1}},
        {29, {.text = "TX Inhibit on Busy", .check = 0, .visible = 0}},
        {17, {.button = 0}},
        {26, {.check = 1}},
        {33, {.button = 0}},
        {34, {.text = "FIRE"}},
    };
    for (const auto& [id, out] : shown) {
        SCOPED_TRACE(id);
        ExpectShown(id, out);
    }
    EXPECT_EQ(List(Control(6)), (std::vector<std::string>{"CSQ", "TQY", "DQY", "INV.DQY"}));
    EXPECT_EQ(Text(Button(17, 0)), "Local");
    EXPECT_EQ(Text(Button(17, 1)), "Distance");
    EXPECT_EQ(Text(Button(32, 1)), "12.5kHz");
    EXPECT_EQ(PF_ISENABLED(Control(26)), 1);

    constexpr std::int16_t kBand = 2;
    // Expected frequency words come from a field of the test's own, not from byte constants. The
    // step cases rely on the channel rasters: receive moves by 1.25 kHz, from 152.5 to 152.50125
    // MHz, and transmit by 2.5 kHz, from 156.0125 to 156.015 MHz.
    constexpr auto kRx = quendal::kReceiveFrequency;
    constexpr auto kTx = quendal::kTransmitFrequency;
    // Byte 11 shows how the cases build on each other: 0x98 loses bit 7 for low power (0x18), then
    // bit 4 for "Distance" (0x08), then gains bit 6 for "Q-Vorn" (0x48). A new squelch type zeroes
    // the two code bytes of its direction and returns 1. Digital codes are octal, so "25" is
    // stored as 0x15. Choosing the alias sets bit 6 of byte 0 and keeps the rest, 0x01 to 0x41;
    // going back to the mode number returns the restored byte, 0x01.
    RunCases(
        1,
        {
            {"Power", 25, {.button = 0}, 0, Set({{11, 0x18}}), {.button = 0}},
            {"LocalDistance", 17, {.button = 1}, 0, Set({{11, 0x08}}), {.button = 1}},
            {"QVorn", 30, {.check = 1}, 0, Set({{11, 0x48}}), {.check = 1}},
            {"Spacing", 32, {.button = 1}, 0, Set({{13, 0x48}}), {.button = 1}},
            {"SelcallBoard", 26, {.check = 0}, 0, Set({{13, 0x08}}), {.check = 0}},
            {"AutoPower", 35, {.check = 1}, 0, Set({{13, 0x18}}), {.check = 1}},
            {"BusyChannel", 16, {.check = 1}, 0, Set({{12, 0x86}}), {.check = 1, .visible = 1}},
            {"TxInhibitSameBit",
             29,
             {.check = 0},
             0,
             Set({{12, 0x06}}),
             {.check = 0, .visible = 0}},
            {"ScanIsShownOnly", 31, {.check = 1}, 0, Same(), {.text = "Scan", .check = 0}},
            {"ReceiveSquelchType",
             6,
             {.text = "DQY"},
             1,
             Set({{7, 0}, {8, 0}, {12, 0x2A}}),
             {.text = "DQY"}},
            {"ReceiveDigitalCode", 7, {.text = "25"}, 0, Set({{8, 0x15}}), {.text = "025"}},
            {"TransmitSquelchType",
             11,
             {.text = "TQY"},
             1,
             Set({{9, 0}, {10, 0}, {12, 0x29}}),
             {.text = "TQY"}},
            {"TransmitTone",
             12,
             {.text = "67.0"},
             0,
             Set({{9, 0x09}, {10, 0xA8}}),
             {.text = "67.0 XZ"}},
            {"ReceiveFrequency",
             4,
             {.text = "152.5"},
             0,
             StoredFrequency(kRx, "152.5", kBand),
             {.text = "152.50000"}},
            {"TransmitBlank",
             5,
             {.text = ""},
             1,
             Set({{4, 0xFF}, {5, 0xFF}, {6, 0xFF}}),
             {.text = "Blank"}},
            {"TransmitFrequency",
             5,
             {.text = "156.0125"},
             0,
             StoredFrequency(kTx, "156.0125", kBand),
             {.text = "156.01250"}},
            {"SelectiveSystem",
             21,
             {.text = "Generic, #1"},
             0,
             Set({{14, 0x89}}),
             {.text = "Generic, #1"}},
            // System 2 is no "Generic" system: its text "None, #2" is not offered and names none.
            {"GenericSystemOfAnotherType",
             23,
             {.text = "None, #2"},
             0,
             Set({{14, 0x81}}),
             {.text = "None, #0"}},
            {"PhoneSystemNotListed",
             19,
             {.text = "DTMF/Phone, #3"},
             0,
             Set({{14, 0x01}}),
             {.text = "None, #0"}},
            {"AliasChoice", 33, {.button = 1}, 0, Set({{0, 0x41}}), {.button = 1}},
            {"AliasName", 34, {.text = "BASE"}, 0, Set({{0, 0x42}}), {.text = "BASE"}},
            {"ModeNumberChoice", 33, {.button = 0}, 0x01, Set({{0, 0x01}}), {.button = 0}},
            {"ReceiveStepUp",
             38,
             {},
             0,
             StoredFrequency(kRx, "152.50125", kBand),
             {.text = "152.50125", .control = 4}},
            {"ReceiveStepDown",
             39,
             {},
             0,
             StoredFrequency(kRx, "152.5", kBand),
             {.text = "152.50000", .control = 4}},
            {"TransmitStepUp",
             40,
             {},
             0,
             StoredFrequency(kTx, "156.015", kBand),
             {.text = "156.01500", .control = 5}},
            {"TransmitStepDown",
             41,
             {},
             0,
             StoredFrequency(kTx, "156.0125", kBand),
             {.text = "156.01250", .control = 5}},
            // The portable's and the repeater's fields.
            {"ChannelTypeHidden", 2, {.button = 1}, 0, Same(), {.visible = 0}},
            {"BatterySaverHidden", 18, {.text = "Long"}, 0, Same(), {.visible = 0}},
            {"DynamicAudioHidden", 27, {.check = 1}, 0, Same(), {.visible = 0}},
            {"VoxHidden", 28, {.check = 1}, 0, Same(), {.visible = 0}},
            {"SecondStateHides", 37, {}, 0, Same(), {.visible = 0}},
            {"ChannelAliasNotConfigured",
             42,
             {.text = "55"},
             0,
             Same(),
             {.text = "55", .visible = 1}},
            {"TimeOutNotConfigured", 43, {.text = "9"}, 0, Same(), {.text = "9", .visible = 1}},
            {"FrontEndNotConfigured", 44, {.button = 2}, 0, Same(), {.button = 2, .visible = 1}},
        });
    // Id 36 shows the control that id 37 hid.
    BIND(INITPERSFLD);
    // Id 37 is given the control of id 36 here, so that hiding and showing are seen on one and the
    // same control.
    EXPECT_EQ(INITPERSFLD(37, Control(36), 1), 1);
    EXPECT_EQ(PF_ISVISIBLE(Control(36)), 0);
    EXPECT_EQ(Bind(36, 1), 1);
    EXPECT_EQ(PF_ISVISIBLE(Control(36)), 1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, PortableFieldsAreBoundAndStored) {
    // The bytes are those of the mobile test, but the portable reads several bits as other fields,
    // as the battery saver shows.
    ImageBuilder image = TableImage(RadioKind::Portable);
    Read(image.Image());
    for (const int16_t id : {4, 6, 7, 21, 5, 11, 12, 23, 18, 27, 28, 35}) {
        EXPECT_EQ(Bind(id, 1), 1) << id;
    }
    EXPECT_EQ(Text(Control(18)), "Short");
    EXPECT_EQ(List(Control(18)), (std::vector<std::string>{"Off", "Short", "Medium", "Long"}));
    EXPECT_EQ(Text(Control(27)), "Dynamic Audio Level");
    EXPECT_EQ(Text(Control(28)), "VOX");
    EXPECT_EQ(Text(Control(35)), "Auto Power Adjust");
    constexpr std::int16_t kBand = 2;
    constexpr auto kRx = quendal::kReceiveFrequency;
    // "Scan" lists changes in bytes 1 and 2 only, so byte 3 must come out as it was. The battery
    // saver is a two-bit number in bits 5-4 of byte 11: "Medium" is 2 and turns 0x98 into 0xA8,
    // and a text not in the list stores 0, "Off" (0x88). Byte 13 gathers its flags in turn: 0x40,
    // 0xC0, 0xE0, 0xF0. Ids 36 and 37 act the other way round from a mobile.
    RunCases(
        1, {
               {"ChannelTypeScan", 2, {.button = 1}, 0, Set({{1, 0xEE}, {2, 0xEE}}), {.button = 1}},
               // "Conventional" stores the receive box again, over the scan marker.
               {"ChannelTypeConventional",
                2,
                {.button = 0},
                0,
                Then(Set({{1, 0x00}, {2, 0x00}}), StoredFrequency(kRx, "151.01250", kBand)),
                {.button = 0}},
               {"ReceiveScanMarker",
                4,
                {.text = "Scan"},
                1,
                StoredFrequency(kRx, "Scan", kBand),
                {.text = "Scan"}},
               {"BatterySaver", 18, {.text = "Medium"}, 0, Set({{11, 0xA8}}), {.text = "Medium"}},
               {"BatterySaverUnknownText",
                18,
                {.text = "Longest"},
                0,
                Set({{11, 0x88}}),
                {.text = "Off"}},
               {"DynamicAudio", 27, {.check = 1}, 0, Set({{13, 0xC0}}), {.check = 1}},
               {"Vox", 28, {.check = 1}, 0, Set({{13, 0xE0}}), {.check = 1}},
               {"AutoPower", 35, {.check = 1}, 0, Set({{13, 0xF0}}), {.check = 1}},
               {"LocalDistanceHidden", 17, {.button = 1}, 0, Same(), {.visible = 0}},
               {"FirstStateHides", 36, {}, 0, Same(), {.visible = 0}},
               {"SecondStateShows", 37, {}, 0, Same(), {.visible = 1}},
           });
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, RepeaterFieldsAreBoundAndStored) {
    ImageBuilder image = TableImage(RadioKind::Repeater);
    Read(image.Image());
    for (const int16_t id : {4, 6, 7, 21, 5, 11, 12, 23, 42, 43, 44}) {
        EXPECT_EQ(Bind(id, 1), 1) << id;
    }
    const std::pair<int16_t, Shown> shown[] = {
        {4, {.text = "151.01250"}},    {7, {.text = "67.0 XZ"}}, {21, {.text = "ZVRK, #2"}},
        {23, {.text = "Generic, #1"}}, {42, {.text = "01"}},     {43, {.text = "45"}},
        {44, {.button = 0}},
    };
    for (const auto& [id, out] : shown) {
        SCOPED_TRACE(id);
        ExpectShown(id, out);
    }
    // System 3 has a type that is not offered, so it is left out of the list.
    EXPECT_EQ(List(Control(21)), (std::vector<std::string>{"None, #0", "Generic, #1", "ZVRK, #2"}));
    EXPECT_EQ(Text(Button(44, 2)), "High");
    constexpr std::int16_t kBand = 9;
    // This text must survive the binding of id 17: a field the repeater does not configure stays
    // visible, but the bind gives its control neither caption nor value.
    PF_SETTEXT(Control(17), "untouched");
    // The channel alias is stored as two decimal digits filled from the left, so "7" becomes 0x70
    // and reads back as "70". The time-out is a plain number, 200 = 0xC8, and an empty box stores
    // 23. The front-end choice sets a single bit, 1 << 2 = 0x04 for button 2. References change
    // byte 15: 0x0A becomes 0x09 with selective system 1, then 0x01 without a generic system.
    RunCases(1,
             {
                 {"ChannelAlias", 42, {.text = "12"}, 0, Set({{0, 0x12}}), {.text = "12"}},
                 {"ChannelAliasOneDigit", 42, {.text = "7"}, 0, Set({{0, 0x70}}), {.text = "70"}},
                 {"TimeOut", 43, {.text = "200"}, 0, Set({{14, 0xC8}}), {.text = "200"}},
                 {"TimeOutEmpty", 43, {.text = ""}, 0, Set({{14, 23}}), {.text = "23"}},
                 {"FrontEnd", 44, {.button = 2}, 0, Set({{13, 0x04}}), {.button = 2}},
                 {"SelectiveSystemInByte15",
                  21,
                  {.text = "Generic, #1"},
                  0,
                  Set({{15, 0x09}}),
                  {.text = "Generic, #1"}},
                 {"GenericSystemInByte15",
                  23,
                  {.text = "None, #0"},
                  0,
                  Set({{15, 0x01}}),
                  {.text = "None, #0"}},
                 {"ReceiveSecondLayout",
                  4,
                  {.text = "160.0"},
                  0,
                  StoredFrequency(quendal::kReceiveFrequency, "160.0", kBand, true),
                  {.text = "160.00000"}},
                 {"ChannelTypeHidden", 2, {.button = 1}, 0, Same(), {.visible = 0}},
                 {"BatterySaverHidden", 18, {.text = "Long"}, 0, Same(), {.visible = 0}},
                 {"DynamicAudioHidden", 27, {.check = 1}, 0, Same(), {.visible = 0}},
                 {"VoxHidden", 28, {.check = 1}, 0, Same(), {.visible = 0}},
                 {"LocalDistanceNotConfigured",
                  17,
                  {.button = 1},
                  0,
                  Same(),
                  {.text = "untouched", .button = 1, .visible = 1}},
                 {"SecondStateHides", 37, {}, 0, Same(), {.visible = 0}},
             });
    EXPECT_TRUE(boxes_.empty());
}

// Each code field takes the squelch type that its type field loaded or stored last, so the
// window binds the type before the code of the same mode.
TEST_F(ModeExportsTest, SquelchCodesFollowTheTypeBoundBeforeThem) {
    BIND(ENCIPHERPERSINFO);
    ImageBuilder image({RadioKind::Mobile, 3, 1, 1, 1, false});
    // Mode 1: receive TQY 67.0 Hz with its tone-table flag; mode 2: receive DQY 025, the flag
    // set as well; mode 3: carrier squelch with a stale code and flag.
    image.Mode(1)[7] = 0x1C;
    image.Mode(1)[8] = 0xF7;
    image.Mode(1)[11] = 0x08;
    image.Mode(1)[12] = 0x04;
    image.Mode(2)[8] = 0x15;
    image.Mode(2)[11] = 0x08;
    image.Mode(2)[12] = 0x28;
    image.Mode(3)[8] = 0x33;
    image.Mode(3)[11] = 0x08;
    Read(image.Image());

    // The type is bound first because the code field decodes by the type remembered from that
    // call. The type also decides the list: 84 digital codes here, 42 tones for mode 1, and none
    // for carrier squelch.
    Bind(6, 2);
    Bind(7, 2);
    EXPECT_EQ(Text(Control(6)), "DQY");
    EXPECT_EQ(Text(Control(7)), "025");
    EXPECT_EQ(List(Control(7)).size(), 84u);
    EXPECT_EQ(Mode(2)[11], 0x00);  // a digital code clears the tone-table flag
    Bind(6, 1);
    Bind(7, 1);
    EXPECT_EQ(Text(Control(7)), "67.0 XZ");
    EXPECT_EQ(List(Control(7)).size(), 42u);
    // Mode 1 keeps its flag, since its receive code really is a tone.
    EXPECT_EQ(Mode(1)[11], 0x08);
    Bind(6, 3);
    Bind(7, 3);
    EXPECT_EQ(Text(Control(7)), "");
    EXPECT_TRUE(List(Control(7)).empty());
    EXPECT_EQ(Mode(3)[11], 0x00);
    PF_SETTEXT(Control(7), "100.0");
    // Taken after the bind, which has already cleared the stale flag; the stale code byte is still
    // part of the comparison.
    const Bytes carrier = Mode(3);
    EXPECT_EQ(ENCIPHERPERSINFO(7, 0, 3), 0);
    EXPECT_EQ(Mode(3), carrier);  // carrier squelch stores no code

    // "TQY" after "DQY" leaves the code 0 until the code is stored; showing it then stores and
    // shows the default tone.
    Bind(6, 2);
    PF_SETTEXT(Control(6), "TQY");
    // Storing the type changes byte 12 from 0x28 to 0x04: the receive bits go from 2 to 1 and bit
    // 5, set along with the digital type, is cleared.
    EXPECT_EQ(ENCIPHERPERSINFO(6, 0, 2), 1);
    EXPECT_EQ(Mode(2)[7], 0x00);
    EXPECT_EQ(Mode(2)[8], 0x00);
    EXPECT_EQ(Mode(2)[12], 0x04);
    Bind(7, 2);
    EXPECT_EQ(Text(Control(7)), "67.0 XZ");
    EXPECT_EQ(Mode(2)[7], 0x1C);
    EXPECT_EQ(Mode(2)[8], 0xF7);
    EXPECT_EQ(Mode(2)[11], 0x08);

    // The transmit code follows the transmit type only.
    Bind(11, 1);
    PF_SETTEXT(Control(11), "INV.DQY");
    EXPECT_EQ(ENCIPHERPERSINFO(11, 0, 1), 1);
    // The receive type stays TQY (0x04), the transmit bits become 3 for INV.DQY, and 0x10 is set
    // with them: 0x04 + 0x03 + 0x10 = 0x17.
    EXPECT_EQ(Mode(1)[12], 0x17);
    Bind(12, 1);
    PF_SETTEXT(Control(12), "754");
    EXPECT_EQ(ENCIPHERPERSINFO(12, 0, 1), 0);
    EXPECT_EQ(Mode(1)[9], 0x01);
    // 7 x 64 + 5 x 8 + 4 = 492 = 0x1EC, so this code needs a bit of the upper byte as well.
    EXPECT_EQ(Mode(1)[10], 0xEC);  // octal 754
    // The tone-table flag depends on the receive code, so a digital transmit code leaves it set.
    EXPECT_EQ(Mode(1)[11], 0x08);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, ReferenceListsOfferTheSystemsOfTheirTypes) {
    BIND(INITPERSFLD);
    ImageBuilder image({RadioKind::Mobile, 2, 5, 1, 1, false});
    // The mix covers each rule: types that some list offers, one type that occurs twice, and a
    // last one that no list offers.
    image.SetSystemTypes({kGeneric, kDtmf, kZvrk, kDtmf, kHwk});
    image.Mode(2)[14] = 0x07;  // selective system 7: there are 5
    Read(image.Image());
    const std::vector<std::string> none{"None, #0"};
    EXPECT_EQ(INITPERSFLD(21, Control(21), 1), 1);
    // The selective list takes both "Generic" and "ZVRK" systems, while the list of id 23 below
    // takes "Generic" alone. The numbers are positions among all systems, which is why ZVRK is #3
    // in the second line.
    EXPECT_EQ(List(Control(21)), (std::vector<std::string>{"None, #0", "Generic, #1", "ZVRK, #3"}));
    EXPECT_EQ(INITPERSFLD(23, Control(23), 1), 1);
    EXPECT_EQ(List(Control(23)), (std::vector<std::string>{"None, #0", "Generic, #1"}));
    // The fourth DTMF/Phone system lies beyond the three the reference can hold.
    EXPECT_EQ(INITPERSFLD(19, Control(19), 1), 1);
    EXPECT_EQ(List(Control(19)), (std::vector<std::string>{"None, #0", "DTMF/Phone, #2"}));
    EXPECT_EQ(Text(Control(19)), "None, #0");
    EXPECT_EQ(INITPERSFLD(21, Control(21), 2), 1);
    EXPECT_EQ(Text(Control(21)), "None, #0");
    EXPECT_EQ(Mode(2)[14], 0x07);  // shown as none, not written back
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, RepeatersRebuildNoPhoneSystemList) {
    BIND(INITPERSFLD);
    ImageBuilder image({RadioKind::Repeater, 2, 2, 0, 0, false});
    image.SetSystemTypes({kDtmf, kGeneric});
    Read(image.Image());
    EXPECT_EQ(INITPERSFLD(19, Control(19), 1), 1);
    // System 1 is of the DTMF type, yet it is not offered, because the list is not filled for a
    // repeater.
    EXPECT_EQ(List(Control(19)), (std::vector<std::string>{"None, #0"}));
    EXPECT_EQ(INITPERSFLD(23, Control(23), 1), 1);
    // The only generic system is #2, its place among all systems, not its count within the type.
    EXPECT_EQ(List(Control(23)), (std::vector<std::string>{"None, #0", "Generic, #2"}));
}

TEST_F(ModeExportsTest, WithoutTheSimpleSelcallBoardEveryModeLosesTheSelcallBit) {
    BIND(INITPERSFLD);
    for (const std::uint8_t board : {0, 1, 2, 3}) {
        SCOPED_TRACE(int{board});
        ImageBuilder image({RadioKind::Mobile, 4, 1, 1, 1, false});
        for (int m = 1; m <= 4; ++m) {
            image.Mode(m)[13] = 0xFF;
        }
        image.SetOptionBoard(board);
        Read(image.Image());
        // Read back from the library after processing, so the comparison shows only what the bind
        // below changes.
        std::vector<Bytes> expected = Modes(4);
        if (board != 1) {
            for (Bytes& mode : expected) {
                // 0xFF without bit 6, the "Selcall Opt Board" bit, is 0xBF. All four modes lose it
                // although only mode 2 is bound, and for board 1 all four keep it.
                mode[13] = 0xBF;
            }
        }
        EXPECT_EQ(INITPERSFLD(26, Control(26), 2), 1);
        EXPECT_EQ(Modes(4), expected);
        EXPECT_EQ(PF_ISENABLED(Control(26)), board == 1 ? 1 : 0);
        EXPECT_EQ(PF_GETCHECK(Control(26)), board == 1 ? 1 : 0);
    }
}

// The synthesizer choice binds every later encoding of that frequency, in any mode, until it is
// chosen again; a decoding does not undo it.
TEST_F(ModeExportsTest, TheForcedReferencePersistsAcrossModes) {
    BIND(ENCIPHERPERSINFO);
    BIND(SELSYNTHESIZER);
    BIND(SHOWSELSYNTHESIZER);
    Read(ImageBuilder({RadioKind::Mobile, 3, 1, 1, 1, false}).Image());
    for (int16_t m = 1; m <= 3; ++m) {
        EXPECT_EQ(SHOWSELSYNTHESIZER(4, m), -1) << m;
        EXPECT_EQ(SHOWSELSYNTHESIZER(5, m), -1) << m;
    }
    // References 0 to 2 force a choice and -1 returns to the automatic one. The choice is held in
    // the library for each direction, not in a mode, so this call changes no record until a
    // frequency is encoded.
    EXPECT_EQ(SELSYNTHESIZER(4, 1), 1);
    const char* const receive[] = {"151.0125", "152.5"};
    // Binding decodes both frequencies before each store, which must not reset the choice.
    // Transmit is stored along with receive and still shows -1, so forcing one direction leaves
    // the other alone.
    for (int16_t m = 1; m <= 2; ++m) {
        Bind(4, m);
        Bind(5, m);
        PF_SETTEXT(Control(4), receive[m - 1]);
        EXPECT_EQ(ENCIPHERPERSINFO(4, 0, m), 0);
        EXPECT_EQ(ENCIPHERPERSINFO(5, 0, m), 0);
        EXPECT_EQ(SHOWSELSYNTHESIZER(4, m), 1) << m;
        EXPECT_EQ(SHOWSELSYNTHESIZER(5, m), -1) << m;
    }
    // 2.1 MHz is the automatic choice for 151.0125 MHz: forced, it reads back as automatic.
    EXPECT_EQ(SELSYNTHESIZER(4, 2), 1);
    Bind(4, 3);
    PF_SETTEXT(Control(4), "151.0125");
    EXPECT_EQ(ENCIPHERPERSINFO(4, 0, 3), 0);
    EXPECT_EQ(SHOWSELSYNTHESIZER(4, 3), -1);
    // Back to automatic for receive. Mode 2 has to be stored again before this shows, because the
    // choice affects later encodings and not words already in the records.
    EXPECT_EQ(SELSYNTHESIZER(4, -1), 1);
    Bind(4, 2);
    EXPECT_EQ(ENCIPHERPERSINFO(4, 0, 2), 0);
    EXPECT_EQ(SHOWSELSYNTHESIZER(4, 2), -1);
    EXPECT_EQ(SHOWSELSYNTHESIZER(4, 1), 1);  // mode 1 keeps what it was stored with
    EXPECT_EQ(SELSYNTHESIZER(5, 0), 1);
    EXPECT_EQ(ENCIPHERPERSINFO(5, 0, 2), 0);
    EXPECT_EQ(SHOWSELSYNTHESIZER(5, 2), 0);
    EXPECT_EQ(SELSYNTHESIZER(5, 99), 1);  // no such reference: automatic
    EXPECT_EQ(ENCIPHERPERSINFO(5, 0, 2), 0);
    // Both directions end on the automatic choice, so no forced reference is left behind in the
    // library.
    EXPECT_EQ(SHOWSELSYNTHESIZER(5, 2), -1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ModeExportsTest, BusyChannelAndAutoPowerBits) {
    BIND(DECIPHERBIT);
    BIND(ENCIPHERBIT);
    BIND(DISABLERSSI);
    ImageBuilder image({RadioKind::Portable, 2, 1, 1, 1, false});
    image.Mode(1)[12] = 0x7F;
    image.Mode(1)[13] = 0xFF;
    Read(image.Image());
    struct Case {
        int16_t id, value, result;
        std::uint8_t byte12;
    };
    // Ids 16 and 29 write the same bit 7 of byte 12, and only the value 1 sets it: 0, 2 and -1 all
    // clear it. Id 30 also answers 1 but leaves the byte as it was, so the result does not tell
    // whether anything changed.
    const Case cases[] = {
        {16, 1, 1, 0xFF}, {29, 0, 1, 0x7F},  {29, 1, 1, 0xFF}, {16, 2, 1, 0x7F},
        {16, 1, 1, 0xFF}, {29, -1, 1, 0x7F}, {30, 1, 1, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.value);
        EXPECT_EQ(ENCIPHERBIT(c.id, 1, kModeBits, c.value), c.result);
        EXPECT_EQ(Mode(1)[12], c.byte12);
        // The top bit of the expected byte: 0xFF gives 1 and 0x7F gives 0. Both ids must read it
        // alike, whichever of them wrote it.
        const int16_t bit = c.byte12 >> 7;
        EXPECT_EQ(DECIPHERBIT(16, 1, kModeBits), bit);
        EXPECT_EQ(DECIPHERBIT(29, 1, kModeBits), bit);
    }
    // Kind 3, the radio-wide bits, and other kinds touch nothing here.
    const Bytes radioWide = Record(kRadioWideRecord, 0);
    const std::vector<Bytes> modes = Modes(2);
    for (const int16_t kind : {kRadioWideBits, int16_t{0}, int16_t{5}, int16_t{-1}}) {
        EXPECT_EQ(ENCIPHERBIT(16, 1, kind, 1), 0);
        EXPECT_EQ(DECIPHERBIT(16, 1, kind), 0);
    }
    EXPECT_EQ(Record(kRadioWideRecord, 0), radioWide);
    EXPECT_EQ(Modes(2), modes);

    EXPECT_EQ(DISABLERSSI(34, 1), 0);
    EXPECT_EQ(Mode(1)[13], 0xFF);
    EXPECT_EQ(DISABLERSSI(35, 1), 1);
    // Id 35 clears just bit 4, the auto power bit, so 0xFF becomes 0xEF; mode 2 keeps its bytes.
    EXPECT_EQ(Mode(1)[13], 0xEF);
    EXPECT_EQ(Mode(2), modes[1]);
}

// The step ids pass on the frequency field's result: 2 when the next channel has no
// synthesizer word (here: a 3.75 kHz channel whose receive LO the 45.10 MHz IF takes off
// every raster), with the record and the box left as they were.
TEST_F(ModeExportsTest, AChannelStepThatCannotBeStoredSaysSo) {
    BIND(ENCIPHERPERSINFO);
    BIND(CHANGEIF);
    Read(ImageBuilder({RadioKind::Mobile, 1, 1, 1, 1, false}).Image());
    Bind(4, 1);
    PF_SETTEXT(Control(4), "152.5");
    ASSERT_EQ(ENCIPHERPERSINFO(4, 0, 1), 0);
    // The other IF is chosen only after 152.5 MHz has been stored, so it is the step to 152.50125
    // MHz that fails and not the starting point.
    CHANGEIF(2, kHidden);
    const Bytes before = Mode(1);
    EXPECT_EQ(ENCIPHERPERSINFO(38, 0, 1), quendal::kFrequencyNotStored);
    EXPECT_EQ(Mode(1), before);
    EXPECT_EQ(Text(Control(4)), "152.5");
    // With the first IF back, the same step succeeds, so the failed attempt did not move the
    // channel. It also leaves the library on this IF for whatever runs next.
    CHANGEIF(1, kHidden);
    EXPECT_EQ(ENCIPHERPERSINFO(38, 0, 1), 0);
    EXPECT_EQ(Text(Control(4)), "152.50125");
}

TEST_F(ModeExportsTest, TheScanSearchKeepsTheFirstMarker) {
    BIND(FINDSCANCHAN);
    BIND(RADIOINFO);
    ImageBuilder image({RadioKind::Portable, 4, 1, 1, 1, false});
    for (const int m : {3, 4}) {
        for (const int b : {1, 2, 3}) {
            // The scan marker fills all three bytes of the receive word.
            image.Mode(m)[b] = 0xEE;
        }
    }
    Read(image.Image());
    RADIOINFO(9, 4);  // a claim left by another codeplug
    EXPECT_EQ(FINDSCANCHAN(0), 1);
    // The search replaces the claim of mode 4 with mode 3, the first one that holds the marker.
    EXPECT_EQ(RADIOINFO(8, 0), 3);
    const Bytes fourth = Mode(4);
    EXPECT_NE(Bytes(fourth.begin() + 1, fourth.begin() + 4), (Bytes{0xEE, 0xEE, 0xEE}));
    // The read's own processing already gave mode 4 a frequency in place of its marker.
    Bind(4, 4);
    EXPECT_NE(Text(Control(4)), "Scan");
}

TEST_F(ModeExportsTest, ArgumentsOutsideTheModesAndTheTableTouchNothing) {
    BIND(INITPERSFLD);
    BIND(ENCIPHERPERSINFO);
    BIND(DISABLERSSI);
    BIND(DECIPHERBIT);
    BIND(ENCIPHERBIT);
    BIND(SHOWSELSYNTHESIZER);
    BIND(SELSYNTHESIZER);
    ImageBuilder image({RadioKind::Mobile, 2, 1, 1, 1, false});
    // With a board other than 1, binding id 26 on a live mode clears bit 6 of byte 13 in every
    // mode. Together with the bytes set to 0xFF below, this makes a bind that wrongly gets through
    // visible in the records.
    image.SetOptionBoard(3);
    for (int m = 1; m <= 2; ++m) {
        image.Mode(m)[12] = 0xFF;
        image.Mode(m)[13] = 0xFF;
    }
    Read(image.Image());
    const std::vector<Bytes> modes = Modes(2);
    const Bytes radioWide = Record(kRadioWideRecord, 0);
    for (int16_t id = 2; id <= 44; ++id) {
        // One known text in every control reveals a refused call that writes to a control anyway.
        PF_SETTEXT(Control(id), "1");
    }
    constexpr int16_t kMin = std::numeric_limits<int16_t>::min();
    constexpr int16_t kMax = std::numeric_limits<int16_t>::max();
    // The image has two modes, so 3 is the first number past the end and 0 lies just before the
    // first.
    for (const int16_t mode : {kMin, int16_t{-1}, int16_t{0}, int16_t{3}, int16_t{25}, kMax}) {
        // The range goes beyond the field ids 2 to 44 at both ends, so unknown ids are tried
        // together with bad modes.
        for (int16_t id = 0; id <= 46; ++id) {
            EXPECT_EQ(INITPERSFLD(id, Control(id), mode), 0);
            EXPECT_EQ(ENCIPHERPERSINFO(id, 0, mode), 0);
            EXPECT_EQ(DISABLERSSI(id, mode), 0);
            EXPECT_EQ(DECIPHERBIT(id, mode, kModeBits), 0);
            EXPECT_EQ(ENCIPHERBIT(id, mode, kModeBits, 1), 0);
        }
        EXPECT_EQ(SHOWSELSYNTHESIZER(4, mode), -1);
    }
    // Identifiers that name no mode field, on a live mode.
    for (const int16_t id :
         {kMin, int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{3}, int16_t{8}, int16_t{15},
          int16_t{20}, int16_t{22}, int16_t{24}, int16_t{45}, int16_t{255}, int16_t{260}, kMax}) {
        // On a live mode an unknown id still returns 1 from the bind, as a known one does, but the
        // control keeps its text. The id 260 would become 4, the receive frequency, if it were cut
        // to one byte.
        EXPECT_EQ(INITPERSFLD(id, Control(4), 1), 1);
        EXPECT_EQ(ENCIPHERPERSINFO(id, 0, 1), 0);
        EXPECT_EQ(DECIPHERBIT(id, 1, kModeBits), 0);
        EXPECT_EQ(ENCIPHERBIT(id, 1, kModeBits, 0), 1);
    }
    for (const int16_t reference : {kMin, int16_t{-2}, int16_t{3}, kMax}) {
        // The result is 1 even for a reference out of range or an id that is no frequency, so it
        // does not confirm that a choice was made.
        EXPECT_EQ(SELSYNTHESIZER(4, reference), 1);
        EXPECT_EQ(SELSYNTHESIZER(kMin, reference), 1);
    }
    EXPECT_EQ(Modes(2), modes);
    EXPECT_EQ(Record(kRadioWideRecord, 0), radioWide);
    for (int16_t id = 2; id <= 44; ++id) {
        EXPECT_EQ(Text(Control(id)), "1") << id;
    }
    EXPECT_TRUE(boxes_.empty());
}

}  // namespace

namespace {

// The modes' selective references follow DELSYSTEM of a system, and drop a system whose type
// changed through ENCIPHERSIGINFO.
TEST_F(ModeExportsTest, ReferencesFollowSystemDeletionAndTypeChange) {
    BIND(DELSYSTEM);
    BIND(INITSIGFLD);
    BIND(ENCIPHERSIGINFO);
    ImageBuilder image({RadioKind::Mobile, 3, 3, 1, 1, false});
    image.SetSystemTypes({0x2D, 0x2D, 0x2D});  // three "Generic" systems
    for (int m = 1; m <= 3; ++m) {
        // Descending references make the three outcomes of deleting system 2 distinct: mode 1
        // refers above it, mode 2 to it, and mode 3 below it.
        image.Mode(m)[14] = static_cast<std::uint8_t>(4 - m);  // systems 3, 2, 1
    }
    Read(image.Image());
    const auto ref = [](int16_t mode) { return Mode(mode)[14] & 0x07; };

    EXPECT_EQ(DELSYSTEM(2, 4), 2);
    EXPECT_EQ(ref(1), 2);  // system 3 is now system 2
    EXPECT_EQ(ref(2), 0);  // system 2 is gone
    EXPECT_EQ(ref(3), 1);

    // This handle is outside the ranges the fixture uses, so the control does not replace one of a
    // mode field.
    constexpr std::uint16_t kTypeCombo = 900;
    PF_CREATECONTROL(kTypeCombo, 3, 0);
    // Binds the type field of system 1; the two stores below take their text from this control.
    EXPECT_NE(INITSIGFLD(2, kTypeCombo, 1), 0);
    PF_SETTEXT(kTypeCombo, "Generic");  // the same type: nothing changes
    EXPECT_EQ(ENCIPHERSIGINFO(2, nullptr, 0, 1), 1);
    EXPECT_EQ(ref(3), 1);
    PF_SETTEXT(kTypeCombo, "ZVRK");
    EXPECT_EQ(ENCIPHERSIGINFO(2, nullptr, 0, 1), 1);
    // The reference is dropped although the selective list also offers "ZVRK" systems: the change
    // of type alone is enough.
    EXPECT_EQ(ref(3), 0);
    // Mode 1 refers to system 2, whose type did not change, so its reference stays.
    EXPECT_EQ(ref(1), 2);
}

}  // namespace
