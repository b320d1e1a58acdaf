/*
 * Answers numbered questions about the current radio and sets the band globals and area maxima
 * that follow from its model. DefineRadio and SetChannelMaximum both write
 * CodeplugAreaTable.maximum through SetMaximum, and RadioInfo reads the mode maximum back from
 * there. The cap comes from the records held at the moment of the call, so the radio's memory must
 * be laid out before a maximum is set. RadioInfo also keeps the shared ScanModeNumber, which
 * queries 9 and 10 change and query 8 reports.
 */
#include "radios/radio_queries.h"

#include <algorithm>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/library_settings.h"
#include "radios/model_table.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

// The three option buttons, radio-wide bytes 5, 6 and 7.
constexpr std::int16_t kOptionButtons[] = {kRwOptionButtonA, kRwOptionButtonB, kRwOptionButtonC};

// Sets an area maximum, never above the records the current radio holds for it.
void SetMaximum(int area, int value) {
    std::size_t limit = value;
    if (CurrentRadio != nullptr) {
        const auto& records = CurrentRadio->memory().entries(area);
        // One record is left out of the count: 25 records allow a maximum of 24. The empty case is
        // split off because size() - 1 would wrap to a huge unsigned limit.
        limit = records.empty() ? 0 : records.size() - 1;
    }
    CodeplugAreaTable.maximum[area] =
        static_cast<std::uint16_t>(std::min<std::size_t>(value, limit));
}

// Each button is loaded through the editor, so a byte that matches no code of its list counts
// as the list's default entry.
bool AnyOptionButtonHolds(std::initializer_list<std::uint8_t> codes) {
    const std::span<std::uint8_t> block = RecordBytes(CurrentRadio->memory().radioWideBlock());
    RadioWideEditor& editor = CurrentRadio->radioWideEditor();
    for (const std::int16_t id : kOptionButtons) {
        const std::optional<std::uint8_t> code = editor.CurrentCode(id, block);
        // A button for which the editor gives no code is skipped and cannot match.
        if (code && std::find(codes.begin(), codes.end(), *code) != codes.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int DefineRadio(platform::Hwnd model, platform::Hwnd name, platform::Hwnd band,
                platform::Hwnd channels, platform::Hwnd power, int alternative) {
    if (CurrentRadio == nullptr) {
        return kUnknownModel;
    }
    CodeplugMemory& memory = CurrentRadio->memory();
    const std::uint32_t code =
        memory.IdentifyModel(model, name, band, channels, power, alternative);
    // n: the index of the mobile's "20 Channels" / "24 Channels" choice (field 86).
    const int n = RadioKind == kMobileKind
                      ? CurrentRadio->radioWideEditor()
                            .CurrentIndex(kRwModeCount, RecordBytes(memory.radioWideBlock()))
                            .value_or(0)
                      : 0;
    const ModelSettings* settings = ModelSettingsOfRow(FindModelRow(code));
    if (settings == nullptr) {
        // For an unknown model only the band globals are reset; the maxima keep their earlier
        // values.
        BandIndex = kUnknownBandIndex;
        BandClass = kVhfBandClass;
        return kUnknownModel;
    }
    BandIndex = settings->bandIndex;
    BandClass = settings->bandClass;
    switch (settings->family) {
        case ModelFamily::Mobile:
            // Index 0 gives (0 + 5) * 4 = 20 and index 1 gives 24, while the alias maximum is 24
            // for both.
            SetMaximum(kModeArea, (n + 5) * 4);
            SetMaximum(kTalkaroundArea, (n + 5) * 4);
            SetMaximum(kAliasArea, 24);
            break;
        case ModelFamily::TwoChannelPortable:
            SetMaximum(kModeArea, 2);
            break;
        case ModelFamily::SixteenChannelPortable:
        case ModelFamily::Repeater:
            SetMaximum(kModeArea, 16);
            break;
    }
    return 0;
}

int SetChannelMaximum(int n) {
    if (n != 0 && n != 1) {
        return CodeplugAreaTable.maximum[kModeArea];
    }
    const int value = (n + 5) * 4;
    for (const int area : {kModeArea, kAliasArea, kTalkaroundArea}) {
        SetMaximum(area, value);
    }
    // This is the requested figure, which can be higher than the maxima stored if the radio holds
    // fewer records.
    return value;
}

std::int32_t RadioInfo(int query, int index) {
    if (CurrentRadio == nullptr) {
        return 0;
    }
    const AreaTable& t = CodeplugAreaTable;
    CodeplugMemory& memory = CurrentRadio->memory();
    switch (query) {
        case 1: {
            return static_cast<std::int32_t>(memory.ModelCodeFromImage());
        }
        case 2:
            return static_cast<std::int16_t>(t.count[kModeArea]);
        case 3:
            return static_cast<std::int16_t>(t.count[kSystemArea]);
        case 4: {
            const auto& systems = memory.entries(kSystemArea);
            // The bound is the number of records held, not the area's count, and a bad index
            // answers 0.
            if (index < 0 || static_cast<std::size_t>(index) >= systems.size()) {
                return 0;
            }
            return systems[index][0];
        }
        case 5:
            return static_cast<std::int16_t>(t.count[kPhoneArea]);
        case 6:
            return static_cast<std::int16_t>(t.count[kAliasArea]);
        case 7:
            return static_cast<std::int16_t>(t.entryLength[kAliasArea]);
        case 8:
            return AnyOptionButtonHolds({0x05, 0x85}) ? 255 : ScanModeNumber;
        case 9:
            // The index is cut to 16 bits, so 65537 is stored and returned as 1.
            ScanModeNumber = static_cast<std::int16_t>(index);
            return ScanModeNumber;
        case 10:
            ScanModeNumber = 0;
            return 0;
        case 11:
            return AnyOptionButtonHolds({0x12}) ? 0 : 1;
        case 12:
            return static_cast<std::int16_t>(t.maximum[kModeArea]);
        case 13:
            return static_cast<std::int16_t>(t.count[kCwidArea]);
        default:
            // Every other query number lands here; a repeater answers 1 without its buttons being
            // read.
            if (RadioKind == kRepeaterKind) {
                return 1;
            }
            return AnyOptionButtonHolds({0x0A}) ? 0 : 1;
    }
}

}  // namespace quendal
