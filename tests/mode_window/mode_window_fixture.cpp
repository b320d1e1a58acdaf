/*
 * Builds codeplug images with known content for the Mode window tests, loads them into the
 * application and drives its windows as a user would. KnownMode works out the content of each mode
 * from its number, RecordOf turns it into record bytes, and ImageOfLayout places these in a sample
 * image and sets the checksums. LoadImage writes the image to an archive and reads it through the
 * application; StoreContent then enters the frequencies with the application's own encoder. A
 * ModeImage keeps bytes and expected content together, so a helper that changes one should be
 * checked against the other. The input helpers end in Settle, so that a test sees the state after
 * the events have run.
 */
#include "mode_window_fixture.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/pending_edit.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace mode_test {
namespace {

constexpr std::size_t kRadioWide = 58;  // image offset of the radio-wide block
// Tells the application's bit reader that the offset counts within a mode record.
constexpr std::int16_t kModeRecordKind = 4;
// Tells the application's byte reader that the offset counts within the radio-wide block.
constexpr std::int16_t kRadioWideKind = 3;

// Index: Model.
constexpr ModelInfo kModels[] = {
    {RadioKind::Mobile, 0x0C, 1, '1', "M61KTW27E4QB", "136 - 160 MHz", 24, false},
    {RadioKind::Mobile, 0x0C, 2, '1', "M72KTW27E5QB", "150 - 174 MHz", 24, false},
    {RadioKind::Portable, 0x0E, 6, '2', "P58HRV27U4QB", "136 - 160 MHz", 16, false},
    {RadioKind::Portable, 0x0E, 7, '2', "P58HRV27S5QB", "150 - 174 MHz", 16, false},
    {RadioKind::Portable, 0x0E, 1, '2', "P58HRV27U4QB", "136 - 160 MHz", 2, false},
    {RadioKind::Portable, 0x0E, 2, '2', "P58HRV27U5QB", "150 - 174 MHz", 2, false},
    {RadioKind::Portable, 0x0D, 0x0B, '2', "P59HRX27S4QB", "136 - 160 MHz", 16, false},
    {RadioKind::Repeater, 0x0F, 1, '3', "M72BNW27S4QB", "136 - 162 MHz", 16, false},
    {RadioKind::Repeater, 0x0F, 2, '3', "M72BNW27S5QB", "146 - 174 MHz", 16, false},
    {RadioKind::Repeater, 0x0F, 3, '3', "M73BNW27S5QB", "444 - 474 MHz", 16, true},
};

// Receive and transmit frequency of mode 1 in Hz; each later mode 0.5 MHz higher.
struct Frequencies {
    std::int64_t rx;
    std::int64_t tx;
};
// Base values for mode 1 by frequency band; models of one band share them, except that the
// repeaters have their own above 136 MHz.
Frequencies BaseFrequencies(Model model) {
    switch (model) {
        case Model::Mobile136:
        case Model::Portable136:
        case Model::Portable2Mode136:
        case Model::Portable0D136:
        case Model::Repeater136:
            return {137'012'500, 141'000'000};
        case Model::Mobile150:
        case Model::Portable150:
        case Model::Portable2Mode150:
            return {151'012'500, 155'000'000};
        case Model::Repeater146:
            return {147'012'500, 152'000'000};
        case Model::Repeater444:
            return {445'012'500, 450'012'500};
    }
    return {};
}
// Mode 4 of a 150 MHz mobile, for example, receives on 151.0125 + 3 * 0.5 = 152.5125 MHz.
constexpr std::int64_t kModeSpacing = 500'000;

// Five decimals, as the window shows them; what lies below 10 Hz is cut off. 151'012'500 Hz gives
// 151 and 12'500 / 10 = 1250, padded to "151.01250"; without the padding it would read 151.1250.
std::string MegahertzText(std::int64_t hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%05lld", static_cast<long long>(hz / 1'000'000),
                  static_cast<long long>(hz % 1'000'000 / 10));
    return text;
}

// The tones the content uses: Hz, code, receive flag.
struct Tone {
    double hz;
    const char* code;
    // Goes into bit 0x08 of record byte 11 when the tone is used for receiving; for a transmit
    // tone it is not looked at.
    bool flag;
};
constexpr Tone kTones[] = {
    {67.0, "XZ", true},   {100.0, "1Z", true}, {118.8, "2B", false},
    {151.4, "5Z", false}, {254.1, "0Z", true},
};
// Compares with a tolerance, since the tones are floating-point values. A tone that is missing
// from the table ends the program, because a wrong word in the image would only show up much later
// as a puzzling difference.
const Tone& ToneOf(double hz) {
    for (const Tone& tone : kTones) {
        if (std::abs(tone.hz - hz) < 0.01) {
            return tone;
        }
    }
    std::fprintf(stderr, "tone %.1f is not among the fixture's tones\n", hz);
    std::abort();
}

// The period word of a tone: the tone clock over 16 (receive) or 48 (transmit) times the tone.
std::uint16_t ToneWord(double hz, bool receive, bool repeater) {
    // Adding 0.5 before the cut to an integer rounds to the nearest word. Receiving 100.0 Hz on a
    // mobile gives 7'948'800 / 1600 = 4968; transmitting 67.0 Hz gives 7'948'800 / 3216 = 2471.64,
    // stored as 2472.
    const double clock = repeater ? 8'400'000.0 : 7'948'800.0;
    return static_cast<std::uint16_t>(clock / (hz * (receive ? 16 : 48)) + 0.5);
}

// The binary code of octal digits written as a decimal number (23 -> 023 -> 0x13).
std::uint16_t DigitalCode(int digits) {
    // Each decimal digit counts as one octal digit: 754 becomes 7 * 64 + 5 * 8 + 4 = 492.
    return static_cast<std::uint16_t>((digits / 100) * 64 + (digits / 10 % 10) * 8 + digits % 10);
}

// A digital code and its inverted form give the same word. What tells them apart is the type code
// in byte 12, so both must be written together.
std::uint16_t CodeWord(const SquelchSetting& squelch, bool receive, bool repeater) {
    switch (squelch.type) {
        case Squelch::CSQ:
            return 0;
        case Squelch::TQY:
            return ToneWord(squelch.tone, receive, repeater);
        case Squelch::DQY:
        case Squelch::InvDQY:
            return DigitalCode(squelch.digits);
    }
    return 0;
}

// For the two digital types the uhf flag flips bit 0x20 and nothing else: 0x28 becomes 0x08, and
// 0x0C becomes 0x2C.
std::uint8_t ReceiveTypeCode(Squelch type, bool uhf) {
    switch (type) {
        case Squelch::CSQ:
            return 0x00;
        case Squelch::TQY:
            return 0x04;
        case Squelch::DQY:
            return uhf ? 0x08 : 0x28;
        case Squelch::InvDQY:
            return uhf ? 0x2C : 0x0C;
    }
    return 0;
}

// These codes use only the bits of 0x13 and the receive codes only those of 0x2C. RecordOf can
// therefore join both with the busy bit 0x80 in one byte.
std::uint8_t TransmitTypeCode(Squelch type) {
    switch (type) {
        case Squelch::CSQ:
            return 0x00;
        case Squelch::TQY:
            return 0x01;
        case Squelch::DQY:
            return 0x02;
        case Squelch::InvDQY:
            return 0x13;
    }
    return 0;
}

// A repeater record has one byte more, the time-out timer at offset 14, which moves the system
// references to offset 15.
int ModeLength(RadioKind kind) {
    return kind == RadioKind::Repeater ? 16 : 15;
}

// Area starts are addresses, so the base is taken off to get an index into the image. Three header
// bytes precede the records, and modes count from 1: mode 3 of a mobile begins 3 + 2 * 15 = 33
// bytes after the start of its area.
std::size_t ModeOffset(const ModeImage& image, int mode) {
    return image.layout.areas[3].start - fixtures::kBase + 3 +
           static_cast<std::size_t>(ModeLength(image.kind()) * (mode - 1));
}

// The record bytes of a mode's content; the frequency words blank (stored after loading) or
// the scan marker.
std::vector<std::uint8_t> RecordOf(const ModeContent& c, int mode, const ModelInfo& info) {
    const bool repeater = info.kind == RadioKind::Repeater;
    std::vector<std::uint8_t> r(ModeLength(info.kind), 0x00);
    // The two digits of the display go into one byte, the first in the upper half: "12" gives
    // 0x12. A missing second digit counts as 0, so "7" gives 0x70.
    if (repeater) {
        const int high = c.ledAlias.size() > 0 ? c.ledAlias[0] - '0' : 0;
        const int low = c.ledAlias.size() > 1 ? c.ledAlias[1] - '0' : 0;
        r[0] = static_cast<std::uint8_t>(high << 4 | low);
    } else {
        // Bit 0x40 marks an alias, whose number is stored from 0: alias 2 gives 0x41. Without an
        // alias the byte holds the mode number itself.
        r[0] = c.alias > 0 ? static_cast<std::uint8_t>(0x40 | (c.alias - 1))
                           : static_cast<std::uint8_t>(mode);
    }
    r[1] = r[2] = r[3] = 0xFF;
    r[4] = r[5] = r[6] = 0xFF;
    const std::uint16_t rxCode = CodeWord(c.rxSquelch, true, repeater);
    const std::uint16_t txCode = CodeWord(c.txSquelch, false, repeater);
    // Both code words are stored with the high byte first, receive before transmit.
    r[7] = static_cast<std::uint8_t>(rxCode >> 8);
    r[8] = static_cast<std::uint8_t>(rxCode & 0xFF);
    r[9] = static_cast<std::uint8_t>(txCode >> 8);
    r[10] = static_cast<std::uint8_t>(txCode & 0xFF);

    std::uint8_t b11 = 0;
    b11 |= c.highPower ? 0x80 : 0;
    b11 |= c.qVorn ? 0x40 : 0;
    // The same bits mean different things by kind: a portable keeps its battery saver, 0 to 3, in
    // bits 4 and 5, while a mobile uses bit 4 for local reception.
    if (info.kind == RadioKind::Portable) {
        b11 |= static_cast<std::uint8_t>((c.batterySaver & 3) << 4);
    } else if (info.kind == RadioKind::Mobile) {
        b11 |= c.local ? 0x10 : 0;
    }
    if (c.rxSquelch.type == Squelch::TQY && ToneOf(c.rxSquelch.tone).flag) {
        b11 |= 0x08;
    }
    r[11] = b11;

    std::uint8_t b12 = 0;
    b12 |= c.busy ? 0x80 : 0;
    b12 |= ReceiveTypeCode(c.rxSquelch.type, info.uhf);
    b12 |= TransmitTypeCode(c.txSquelch.type);
    r[12] = b12;

    std::uint8_t b13 = 0;
    if (info.kind == RadioKind::Portable) {
        b13 |= c.dynamicAudio ? 0x80 : 0;
        b13 |= c.vox ? 0x20 : 0;
    }
    b13 |= c.autoPower ? 0x10 : 0;
    b13 |= c.narrow ? 0x08 : 0;
    // The front end is stored as a single set bit: the values 0, 1 and 2 give 0x01, 0x02 and 0x04,
    // all below the narrow bit 0x08.
    if (repeater) {
        b13 |= static_cast<std::uint8_t>(1 << static_cast<int>(c.frontEnd));
    }
    r[13] = b13;

    // Three references share one byte: two bits for the phone system, three each for the generic
    // and the signalling system. Phone 1, generic 3 and signalling 2 give 0x40 + 0x18 + 0x02 =
    // 0x5A. Zero means no system.
    const auto references = static_cast<std::uint8_t>(
        (c.phoneSystem & 3) << 6 | (c.genericSystem & 7) << 3 | (c.signallingSystem & 7));
    if (repeater) {
        r[14] = static_cast<std::uint8_t>(c.timeOut);
        r[15] = references;
    } else {
        r[14] = references;
    }
    return r;
}

// Needed after each change in the mode area. The number of modes is read from the second header
// byte, so the sum covers the header and exactly the records present; the sum itself lies in the
// third header byte.
void FixModeChecksum(ModeImage& image) {
    const std::size_t at = image.layout.areas[3].start - fixtures::kBase;
    const std::size_t count = image.image[at + 1];
    fixtures::FixChecksum(image.image, at, at + 3 + count * ModeLength(image.kind()), at + 2);
}

// The block is 50 bytes long and its last byte is the checksum. It must be set again after any
// change in the block.
void FixRadioWideChecksum(ModeImage& image) {
    fixtures::FixChecksum(image.image, kRadioWide, kRadioWide + 50, kRadioWide + 49);
}

// Signalling-system type bytes.
constexpr std::uint8_t kDtmfType = ')';
constexpr std::uint8_t kZvrkType = '+';
constexpr std::uint8_t kGenericType = '-';

// Gives the signalling systems the types that SystemText names, in the same order. The two lists
// must be changed together, or the expected texts no longer match the image.
void SetSystemTypes(ModeImage& image) {
    const fixtures::AreaPlace& place = image.layout.areas[4];
    // A start of 0 means that the image has no such area, as when ModelLayout had to give up all
    // systems; base and offset arithmetic would make no sense then.
    if (place.start == 0) {
        return;
    }
    const std::size_t at = place.start - fixtures::kBase;
    const bool repeater = image.kind() == RadioKind::Repeater;
    // The header tag gives the entry length: 'Z' means 22.
    const std::size_t tag = image.image[at];
    const std::size_t length = tag == 'Z' ? 22 : tag;
    const std::size_t count = image.image[at + 1];
    const std::array<std::uint8_t, 3> types =
        repeater ? std::array<std::uint8_t, 3>{kZvrkType, kGenericType, kGenericType}
                 : std::array<std::uint8_t, 3>{kDtmfType, kZvrkType, kGenericType};
    // Stops at the shorter of the two, entries present or types known, and writes only the first
    // byte of each entry.
    for (std::size_t k = 0; k < count && k < types.size(); ++k) {
        image.image[at + 3 + k * length] = types[k];
    }
    fixtures::FixChecksum(image.image, at, at + 3 + count * length, at + 2);
}

// The order matters: defaults first, then the layout's own radio-wide bytes, then the mode
// records, with each checksum set after the last write to its block.
ModeImage ImageOfLayout(Model model, const fixtures::SampleLayout& layout) {
    const ModelInfo& info = InfoOf(model);
    ModeImage result;
    result.model = model;
    result.layout = fixtures::BuildSample(layout);
    // The bytes are changed in this copy. The areas in result.layout stay valid for it, because
    // nothing below moves or resizes an area.
    result.image = result.layout.image;
    fixtures::Image& img = result.image;
    img[10] = info.kindByte;
    img[11] = info.modelIndex;
    img[12] = info.productLine;
    fixtures::FixChecksum(img, 0, 19, 18);

    // Option buttons "Null", option board "None"; a mobile with 24 modes.
    img[kRadioWide + 5] = img[kRadioWide + 6] = img[kRadioWide + 7] = 0x00;
    // Clears the three option-board bits and keeps the rest of the byte; WithOptionBoard uses the
    // same mask.
    img[kRadioWide + 32] &= static_cast<std::uint8_t>(~0x13);
    if (info.kind == RadioKind::Mobile) {
        img[kRadioWide + 8] |= 0x01;
    }
    // Bytes the layout asks for come after the defaults above, so they win where both touch the
    // same offset.
    for (const fixtures::RadioWideByte& given : layout.radioWide) {
        img[kRadioWide + static_cast<std::size_t>(given.offset)] = given.value;
    }
    FixRadioWideChecksum(result);
    // A layout that brings its own system types keeps them.
    if (layout.systemTypes.empty()) {
        SetSystemTypes(result);
    }

    for (int i = 1; i <= layout.modes; ++i) {
        result.modes.push_back(KnownMode(model, i));
        ModeContent& c = result.modes.back();
        // References to systems and aliases the layout has no room for.
        for (int* const system : {&c.phoneSystem, &c.signallingSystem, &c.genericSystem}) {
            *system = *system > layout.systems ? 0 : *system;
        }
        // The expected content is cut down along with the bytes: with two systems in the layout a
        // reference to system 3 becomes 0 in both, so that a comparison with the window still
        // holds.
        c.alias = c.alias > layout.aliases ? 0 : c.alias;
        const std::vector<std::uint8_t> record = RecordOf(result.modes.back(), i, info);
        std::copy(record.begin(), record.end(), img.begin() + ModeOffset(result, i));
    }
    FixModeChecksum(result);
    return result;
}

fixtures::SampleLayout ModelLayout(Model model, int modes) {
    const ModelInfo& info = InfoOf(model);
    // Ends the program on a wrong mode count, since a test could not say anything useful about
    // such an image.
    if (modes < 1 || modes > info.maxModes) {
        std::fprintf(stderr, "%d modes do not fit the model\n", modes);
        std::abort();
    }
    fixtures::SampleLayout layout;
    layout.kind = info.kind;
    layout.modes = modes;
    // KnownMode refers to systems up to 2 on a repeater and up to 3 on the other kinds, so each
    // reference has an entry as long as there is room.
    layout.systems = info.kind == RadioKind::Repeater ? 2 : 3;
    layout.phones = 2;
    layout.aliases = 3;
    // Many modes leave room for fewer other entries: the phone entries and the ATOD block go
    // first, then signalling systems.
    if (fixtures::LayoutBytes(layout) > fixtures::kImageSize) {
        layout.phones = 0;
        layout.atod = false;
    }
    while (fixtures::LayoutBytes(layout) > fixtures::kImageSize && layout.systems > 0) {
        --layout.systems;
    }
    return layout;
}

// Stores the word with its high byte first. The expected text has to be given by the caller, as
// nothing here works it out from the word.
void SetReceiveWord(ModeImage& image, int mode, std::uint32_t word, const char* shown) {
    const std::size_t at = ModeOffset(image, mode);
    image.image[at + 1] = static_cast<std::uint8_t>(word >> 16);
    image.image[at + 2] = static_cast<std::uint8_t>(word >> 8);
    image.image[at + 3] = static_cast<std::uint8_t>(word);
    ModeContent& content = image.modes.at(static_cast<std::size_t>(mode - 1));
    content.rx = shown;
    // Keeps StoreContent from writing a frequency over this word after loading.
    content.rxFromImage = true;
    FixModeChecksum(image);
}

}  // namespace

// The table is indexed by the enumerator's value, so its rows must stay in the order of Model.
const ModelInfo& InfoOf(Model model) {
    return kModels[static_cast<int>(model)];
}

const char* SquelchText(Squelch type) {
    switch (type) {
        case Squelch::CSQ:
            return "CSQ";
        case Squelch::TQY:
            return "TQY";
        case Squelch::DQY:
            return "DQY";
        case Squelch::InvDQY:
            return "INV.DQY";
    }
    return "";
}

// The text as the window and the full report show it: 118.8 Hz gives "118.8 2B", the code 23 gives
// "023", and carrier squelch gives an empty text.
std::string SquelchCodeText(const SquelchSetting& squelch) {
    char text[32] = "";
    switch (squelch.type) {
        case Squelch::CSQ:
            break;
        case Squelch::TQY: {
            const Tone& tone = ToneOf(squelch.tone);
            std::snprintf(text, sizeof text, "%3.1f %s", tone.hz, tone.code);
            break;
        }
        case Squelch::DQY:
        case Squelch::InvDQY:
            std::snprintf(text, sizeof text, "%03d", squelch.digits);
            break;
    }
    return text;
}

// Takes 0 for no system and otherwise 1 to 3, the size of the lists. System 2 is "ZVRK, #2" on a
// mobile or portable but "Generic, #2" on a repeater, whose list has no phone entry.
std::string SystemText(RadioKind kind, int system) {
    if (system == 0) {
        return "None, #0";
    }
    const char* const mobile[] = {"DTMF/Phone", "ZVRK", "Generic"};
    const char* const repeater[] = {"ZVRK", "Generic", "Generic"};
    const char* const name = (kind == RadioKind::Repeater ? repeater : mobile)[system - 1];
    return std::string(name) + ", #" + std::to_string(system);
}

// Aliases count from 1 and the five names repeat, so alias 6 is DISPATCH again. Kinds other than
// the mobile show six letters: MOBILE1 becomes MOBILE.
std::string AliasName(RadioKind kind, int alias) {
    static const char* const kNames[] = {"DISPATCH", "FIRE", "BASE", "MOBILE1", "YARD"};
    std::string name = kNames[(alias - 1) % 5];
    return name.substr(0, kind == RadioKind::Mobile ? 8 : 6);
}

// The content depends on the model and the mode number alone, so a test can ask for the expected
// values of a mode again without having the image.
ModeContent KnownMode(Model model, int i) {
    const ModelInfo& info = InfoOf(model);
    const Frequencies base = BaseFrequencies(model);
    ModeContent c;
    c.rx = MegahertzText(base.rx + kModeSpacing * (i - 1));
    c.tx = MegahertzText(base.tx + kModeSpacing * (i - 1));
    // The squelch repeats every four modes: mode 5 has carrier squelch like mode 1, which keeps
    // the default of ModeContent.
    switch ((i - 1) % 4) {
        case 0:
            break;
        case 1:
            c.rxSquelch = {Squelch::TQY, 100.0, 0};
            c.txSquelch = {Squelch::TQY, 67.0, 0};
            break;
        case 2:
            c.rxSquelch = {Squelch::DQY, 0.0, 23};
            c.txSquelch = {Squelch::DQY, 0.0, 754};
            break;
        case 3:
            c.rxSquelch = {Squelch::InvDQY, 0.0, 131};
            c.txSquelch = {Squelch::TQY, 118.8, 0};
            break;
    }
    // The flags follow different patterns, so that neighbouring modes differ and a value shown
    // from the wrong record is noticed. Mode 3, for instance, has high power and narrow spacing,
    // mode 4 neither.
    c.highPower = i % 2 == 1;
    c.narrow = i % 3 == 0;
    c.busy = i == 2 || i == 5;
    c.qVorn = i == 3;
    c.autoPower = i == 6;
    switch (info.kind) {
        case RadioKind::Mobile:
        case RadioKind::Portable:
            if (i == 1) {
                c.phoneSystem = 1;
                c.signallingSystem = 2;
                c.genericSystem = 3;
            } else if (i == 2) {
                c.signallingSystem = 3;
            }
            c.alias = i == 1 ? 1 : i == 3 ? 2 : 0;
            if (info.kind == RadioKind::Mobile) {
                c.local = i % 2 == 1;
            } else {
                c.batterySaver = (i - 1) % 4;
                c.vox = i == 2;
                c.dynamicAudio = i == 3;
            }
            break;
        case RadioKind::Repeater: {
            if (i == 1) {
                c.signallingSystem = 1;
                c.genericSystem = 2;
            } else if (i == 2) {
                c.signallingSystem = 2;
            }
            char led[8];
            std::snprintf(led, sizeof led, "%02d", i % 100);
            c.ledAlias = led;
            // Kept within the one byte of the record: mode 4 gets 120, while mode 9 would get 270
            // and wraps to 14.
            c.timeOut = (30 * i) % 256;
            c.frontEnd = static_cast<FrontEnd>((i - 1) % 3);
            break;
        }
    }
    return c;
}

// For tests that want to change the layout before they pass it to FromLayout; BuildModeImage does
// both steps with the layout unchanged.
fixtures::SampleLayout LayoutFor(Model model, int modes) {
    return ModelLayout(model, modes);
}

ModeImage FromLayout(Model model, const fixtures::SampleLayout& layout) {
    return ImageOfLayout(model, layout);
}

ModeImage BuildModeImage(Model model, int modes) {
    return ImageOfLayout(model, ModelLayout(model, modes));
}

// Searches for a layout that fits while one more mode record would not, so that adding a mode
// meets a full codeplug although the model allows more modes.
ModeImage NearlyFullImage(Model model, int modes, bool talkaround) {
    fixtures::SampleLayout layout = ModelLayout(model, modes);
    layout.talkaround = talkaround;
    const std::size_t room = static_cast<std::size_t>(ModeLength(layout.kind));
    if (layout.kind != RadioKind::Repeater) {
        for (int phones = 0; phones <= 9; ++phones) {
            for (int aliases = 2; aliases <= 24; ++aliases) {
                layout.phones = phones;
                layout.aliases = aliases;
                const std::size_t bytes = fixtures::LayoutBytes(layout);
                // Both halves are needed: the first keeps the image valid, the second makes sure
                // that less than one record is free. The first match is taken, which is the one
                // with the fewest phone entries.
                if (bytes <= fixtures::kImageSize && bytes + room > fixtures::kImageSize) {
                    return ImageOfLayout(model, layout);
                }
            }
        }
    }
    std::fprintf(stderr, "no nearly full layout for the model\n");
    std::abort();
}

// Buttons count from 0 and have one byte each, from offset 5 of the radio-wide block on.
void WithOptionButton(ModeImage& image, std::uint8_t code, int button) {
    image.image[kRadioWide + 5 + static_cast<std::size_t>(button)] = code;
    FixRadioWideChecksum(image);
}

void WithOptionBoard(ModeImage& image, std::uint8_t board) {
    std::uint8_t& byte = image.image[kRadioWide + 32];
    // Board 3 needs bit 0x10 besides its two low bits and is stored as 0x13; board 1 is stored as
    // 0x01. The old choice is cleared first, so boards can be changed repeatedly.
    byte = static_cast<std::uint8_t>((byte & ~0x13) | (board & 0x03) | (board == 3 ? 0x10 : 0));
    FixRadioWideChecksum(image);
}

// A scan mode is marked by its receive word alone. The rest of the record keeps the mode's usual
// content, and the expected receive text becomes "Scan".
void WithScanMarker(ModeImage& image, int mode) {
    SetReceiveWord(image, mode, 0xEEEEEE, "Scan");
}

void WithUnderivableTalkaround(ModeImage& image, int mode) {
    // Layout-1 words with the 2.225 MHz reference and the 3750 Hz step: N * 2.225 MHz plus an
    // odd number of steps lies on none of the 6250, 5000 and 3750 Hz rasters.
    switch (image.model) {
        case Model::Mobile136:
        case Model::Portable136:
        case Model::Portable2Mode136:
        case Model::Portable0D136:
            SetReceiveWord(image, mode, 0x619796, "147.26125");
            return;
        case Model::Mobile150:
        case Model::Portable150:
        case Model::Portable2Mode150:
            SetReceiveWord(image, mode, 0x601756, "150.99125");
            return;
        default:
            std::fprintf(stderr, "a repeater has no talkaround entries\n");
            std::abort();
    }
}

// Changes the bytes only: image.modes still describes the old content, and a test that compares
// with it has to allow for that. The transmit word is written again by StoreContent when the image
// is loaded, so a change there is lost.
void SetModeByte(ModeImage& image, int mode, int offset, std::uint8_t value) {
    image.image[ModeOffset(image, mode) + static_cast<std::size_t>(offset)] = value;
    FixModeChecksum(image);
}

// The record as built, before loading. Its frequency words are still blank unless a helper set
// them, whereas ModeRecord reads the record from the application after StoreContent.
std::vector<std::uint8_t> ImageRecord(const ModeImage& image, int mode) {
    const auto first = image.image.begin() + static_cast<std::ptrdiff_t>(ModeOffset(image, mode));
    return {first, first + ModeLength(image.kind())};
}

void ModeWindowTest::SetUp() {
    ArchiveTest::SetUp();
    // Makes the editor windows known to the form registry, from which mode() and Command get them
    // by name.
    veskar::DefineEditorForms();
}

void ModeWindowTest::TearDown() {
    // The hidden window is a widget of this fixture and goes before the base class takes down what
    // it set up.
    host_.reset();
    ArchiveTest::TearDown();
}

void ModeWindowTest::LoadImage(const fixtures::Image& image) {
    if (!veskar::frmMainMen().isVisible()) {
        OpenArchives();
    }
    // A load in set-up discards what the test did before it without asking, also what a
    // window still shows in its focused control.
    veskar::CommitPendingEdits();
    // Comes after the commit, because an entry taken over at that point can itself mark the
    // codeplug as changed.
    veskar::bCodeplugSaved = true;
    const std::filesystem::path path = archives / "MODES.ARC";
    shell_test::WriteBytes(path, shell_test::ArchiveContents(image));
    ReadArchive(path);
    NoteLoadedRecords();
}

void ModeWindowTest::LoadImage(const ModeImage& image) {
    LoadImage(image.image);
    // Stores through the application and so changes the codeplug just loaded. The flag and the
    // noted records are therefore set a second time, or tests would start with an unsaved codeplug
    // and outdated records.
    StoreContent(image);
    veskar::bCodeplugSaved = true;
    NoteLoadedRecords();
}

// One copy for each mode at index mode - 1, taken from the application, so that a test can later
// tell whether an edit changed a record it should not have touched.
void ModeWindowTest::NoteLoadedRecords() {
    loaded_.clear();
    for (int m = 1; m <= ModeCount(); ++m) {
        loaded_.push_back(ModeRecord(m));
    }
}

const std::vector<std::uint8_t>& ModeWindowTest::LoadedRecord(int mode) const {
    return loaded_.at(static_cast<std::size_t>(mode - 1));
}

// Uses the same path as the Mode window: a field is bound to a text box, the box gets the text,
// and enciphering writes it to the record. The hidden host window only serves as parent of the box
// and is kept for the next load.
void ModeWindowTest::StoreContent(const ModeImage& image) {
    if (!host_) {
        host_ = std::make_unique<toolkit::Window>();
    }
    toolkit::TextBox box{*host_};
    // Words with the reference the automatic choice takes.
    veskar::SelSynthesizer(4, -1);
    veskar::SelSynthesizer(5, -1);
    for (std::size_t m = 0; m < image.modes.size(); ++m) {
        const auto mode = static_cast<std::int16_t>(m + 1);
        const ModeContent& content = image.modes[m];
        // Words set directly in the image, such as the scan marker, have no text that could be
        // entered, so they stay as loaded.
        if (!content.rxFromImage) {
            veskar::InitPersFld(veskar::mode_field::kRxFrequency, box.Handle(), mode);
            box.SetText(content.rx);
            EXPECT_EQ(veskar::EncipherPersInfo(veskar::mode_field::kRxFrequency, 0, mode), 0)
                << "mode " << mode << " RX " << content.rx;
        }
        veskar::InitPersFld(veskar::mode_field::kTxFrequency, box.Handle(), mode);
        // "Blank" is how the window shows an empty transmit frequency; it is entered as an empty
        // text, and enciphering then answers 1 instead of 0.
        box.SetText(content.tx == "Blank" ? std::string() : content.tx);
        EXPECT_EQ(veskar::EncipherPersInfo(veskar::mode_field::kTxFrequency, 0, mode),
                  content.tx == "Blank" ? 1 : 0)
            << "mode " << mode << " TX " << content.tx;
    }
}

veskar::ModeWindow& ModeWindowTest::OpenMode(const ModeImage& image) {
    LoadImage(image);
    return ReopenMode();
}

// For an image without known content: nothing is entered after loading, so the frequencies are
// those in its bytes.
veskar::ModeWindow& ModeWindowTest::OpenMode(const fixtures::Image& image) {
    LoadImage(image);
    return ReopenMode();
}

veskar::ModeWindow& ModeWindowTest::ReopenMode() {
    // Overwrites the flag. A test that wants to know whether an edit marked the codeplug as
    // changed has to look before it reopens the window.
    veskar::bCodeplugSaved = true;
    Command(3);
    Settle();
    return mode();
}

// Looked up on each call, since the window is closed and opened again within a test and an older
// reference may no longer hold.
veskar::ModeWindow& ModeWindowTest::mode() const {
    return veskar::Forms().Get<veskar::ModeWindow>("frmMode");
}

std::uint8_t ModeWindowTest::ModeByte(int mode, int offset) {
    std::uint8_t byte = 0;
    // The byte is put together from eight single-bit questions, each with the mask 1 << bit, so
    // the value is the one the application itself sees.
    for (int bit = 0; bit < 8; ++bit) {
        if (veskar::DecipherBitCP(static_cast<std::int16_t>(offset),
                                  static_cast<std::int16_t>(1 << bit),
                                  static_cast<std::int16_t>(mode), kModeRecordKind) == 1) {
            byte = static_cast<std::uint8_t>(byte | 1 << bit);
        }
    }
    return byte;
}

std::vector<std::uint8_t> ModeWindowTest::ModeRecord(int mode) {
    // The length comes from the application's own repeater flag, not from an image, so it fits
    // whatever codeplug is loaded.
    std::vector<std::uint8_t> record(veskar::bRepeater ? 16 : 15);
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = ModeByte(mode, static_cast<int>(i));
    }
    return record;
}

std::uint8_t ModeWindowTest::RadioWideByte(int offset) {
    return static_cast<std::uint8_t>(
        veskar::GetByteCP(static_cast<std::int16_t>(offset), 0, kRadioWideKind));
}

int ModeWindowTest::ModeCount() {
    return static_cast<int>(veskar::RadioInfo(2, 1));
}

int ModeWindowTest::MaxModes() {
    return static_cast<int>(veskar::RadioInfo(12, 1));
}

int ModeWindowTest::ScanMode() {
    return static_cast<int>(veskar::RadioInfo(8, 1));
}

void ModeWindowTest::Focus(toolkit::Control& control) {
    control.SetFocus();
    Settle();
}

void ModeWindowTest::Type(std::string_view text) {
    QWidget* const target = QApplication::focusWidget();
    if (target == nullptr) {
        ADD_FAILURE() << "no control holds the focus";
        return;
    }
    QTest::keyClicks(target, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    Settle();
}

// Home and Shift+End mark the old text, and the first key typed replaces it. The focus stays in
// the box, so the entry is still pending afterwards. With an empty text the old one remains, only
// marked.
void ModeWindowTest::TypeInto(toolkit::Control& box, std::string_view text) {
    Focus(box);
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_End, Qt::ShiftModifier);
    Type(text);
}

void ModeWindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* const target = QApplication::focusWidget();
    if (target == nullptr) {
        ADD_FAILURE() << "no control holds the focus";
        return;
    }
    PressKey(*target, key, modifiers);
}

void ModeWindowTest::PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&widget, key, modifiers);
    Settle();
}

void ModeWindowTest::Click(toolkit::CheckBox& box) {
    // Clicks near the left edge, where the box to tick is, so that the hit does not depend on how
    // far the label reaches into the control.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
    Settle();
}

void ModeWindowTest::Click(toolkit::OptionButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button.height() / 2));
    Settle();
}

void ModeWindowTest::Click(toolkit::CommandButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
    Settle();
}

// Takes the first entry with exactly this text; of two equal entries the second can only be chosen
// by its index.
void ModeWindowTest::Choose(toolkit::ComboBox& combo, std::string_view entry) {
    for (int i = 0; i < combo.Count(); ++i) {
        if (combo.Item(i) == entry) {
            Choose(combo, i);
            return;
        }
    }
    ADD_FAILURE() << "the list holds no \"" << entry << "\"";
}

void ModeWindowTest::Choose(toolkit::ComboBox& combo, int index) {
    Focus(combo);
    combo.setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand for the handlers that wait for it.
    emit combo.activated(index);
    Settle();
}

void ModeWindowTest::SpinUp(toolkit::SpinButton& spin) {
    QTest::mouseClick(&spin.UpArrow(), Qt::LeftButton);
    Settle();
}

void ModeWindowTest::SpinDown(toolkit::SpinButton& spin) {
    QTest::mouseClick(&spin.DownArrow(), Qt::LeftButton);
    Settle();
}

void ModeWindowTest::ClickTab(int modeNumber) {
    toolkit::TabDialog& tabs = mode().tabPers;
    QWidget& area = tabs.TabArea();
    // TabRect counts from the tab control and the click from its tab area, so the centre is mapped
    // from one to the other. Mode 1 is tab 0, and the tab must be visible to have a rectangle that
    // can be hit.
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                      area.mapFrom(&tabs, tabs.TabRect(modeNumber - 1).center()));
    Settle();
}

void ModeWindowTest::MoveMouseOver(QWidget& widget) {
    MoveMouseOver(widget, widget.rect().center());
}

void ModeWindowTest::MoveMouseOver(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The event goes straight to the widget, so the result does not depend on where the real
    // pointer is.
    QApplication::sendEvent(&widget, &move);
    Settle();
}

bool ModeWindowTest::CloseFromControlMenu() {
    // close() answers false when the window refuses, as a leaving check can make it do; the caller
    // decides whether that is expected.
    const bool closed = mode().close();
    Settle();
    return closed;
}

void ModeWindowTest::ProgramFromMenu() {
    veskar::MainWindow& main = veskar::frmMainMen();
    // Triggering a disabled action does nothing, so without this check a test that expects no
    // frames would pass for the wrong reason. The action is triggered directly, which leaves the
    // focus, and with it a pending entry, in its box.
    ASSERT_TRUE(main.mnuProgramRadio.Enabled());
    main.mnuProgramRadio.Action().trigger();
    Settle();
}

void ModeWindowTest::SaveArchiveFromMenu(const std::filesystem::path& path) {
    // The answer has to be ready before the click, because the dialog is asked for while the menu
    // command runs.
    AnswerSaveDialog(path);
    veskar::frmMainMen().mnuSaveArchiveFile.Click();
    Settle();
    veskar::Forms().Get<veskar::GetSaveWindow>("frmGetSave").cmdOK.Press();
    Settle();
}

// Here leave makes an edit and leaves the window, and loaded tells whether the codeplug or window
// under test is still there. The same edit is tried twice, once before Read Archive and once
// before Exit.
void ModeWindowTest::ExpectLeftEditAsksBeforeReadArchiveAndExit(
    const std::function<void(bool second)>& leave, const std::function<bool()>& loaded) {
    constexpr int kNo = 7;
    leave(false);
    // Boxes shown while leaving are dropped, so the last box checked below comes from the menu
    // command.
    boxes.clear();
    answers = {kNo};
    veskar::frmMainMen().mnuReadArchiveFile.Click();
    Settle();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, shell_test::kNotSaved);
    EXPECT_TRUE(loaded());

    // The first edit is still unsaved after the answer No. Resetting the flag makes the second
    // edit mark the codeplug by itself, or the question at Exit would prove nothing.
    veskar::bCodeplugSaved = true;
    leave(true);
    boxes.clear();
    answers = {kNo};
    veskar::frmMainMen().mnuExit.Click();
    Settle();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, shell_test::kNotSaved);
    // The answer No must also keep the program running, so no end may have been noted.
    EXPECT_TRUE(ends.empty());
}

void ModeWindowTest::Command(std::int16_t code) {
    std::int16_t command = code;
    std::int16_t resources = veskar::kResourcesAllowed;
    veskar::frmMainMen().ProcessCommand(command, resources);
    Settle();
}

}  // namespace mode_test
