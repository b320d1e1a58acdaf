/*
 * Carries out the work on a codeplug once its image is in memory: it picks the radio object that
 * fits the model code, splits the image into records, and passes field work to that object's
 * editors. The image starts in the mobile object, and selection copies it to the portable or
 * repeater when needed. CurrentRadio, RadioKind and LayoutKind are shared state that must agree,
 * so selection sets them together. Entries are numbered from 1. Changes to modes or phone entries
 * of mobiles and portables are followed by a rebuild of the alias tables, which mirror the
 * records.
 */
#include "radios/radio_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "codeplug/fields/field_bits.h"
#include "codeplug/library_settings.h"
#include "platform/msgbox.h"
#include "radios/alias_tables.h"
#include "radios/editors/list_entries.h"
#include "radios/library.h"

namespace quendal {

// Null until SelectRadioModel has run; then it points at one of the library's global objects,
// which it does not own.
RadioModel* CurrentRadio = nullptr;
std::uint16_t RadioKind = kNoRadio;

namespace {

// The "Simple SelCall" entry of the option board type (radio-wide field 11).
constexpr std::int16_t kSimpleSelcallEntry = 1;
// Mode record: "Selcall Opt Board" (mode field 26), byte 13 bit 6.
constexpr std::uint16_t kSelcallBoardByte = 13;
constexpr std::uint8_t kSelcallBoardMask = 0x40;

// Accepts a format with exactly one integer conversion (and any number of "%%"), so that a
// caller's text cannot make the formatting read arguments that are not there.
bool SingleIntegerFormat(const char* format) {
    // The text must hold exactly one conversion: "%05ld" and "100%% of %d" pass, while "%d of %d"
    // fails with two. "%s", "%.2d" and "%*d" fail at once, because 's', '.' and '*' are not in the
    // accepted set.
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        // strchr also finds the terminating zero of its set, so the end of the format must be
        // tested first or the scan would run past it.
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) {
            ++p;
        }
        while (*p >= '0' && *p <= '9') {
            ++p;
        }
        if (*p == 'l') {
            ++p;
        }
        // The same strchr behaviour makes the test for the end necessary here: a format that ends
        // right after '%' is refused.
        if (*p == '\0' || std::strchr("dixXuoc", *p) == nullptr) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

// Modes and phone entries of mobiles and portables can show aliases.
bool HasAliases(const RadioModel& radio, int type) {
    return radio.Kind() != kRepeaterKind && (type == kModeArea || type == kPhoneArea);
}

}  // namespace

// Mobiles and portables get a phone list editor and no CWID editor.
MobileRadio::MobileRadio() {
    phoneListEditor_ = std::make_unique<PhoneListEditor>();
    signallingEditor_ = std::make_unique<SignallingEditor>(SignallingOverrides(kMobileKind));
    modeEditor_ = std::make_unique<ModeEditor>(MobileModeSettings());
    radioWideEditor_ =
        std::make_unique<RadioWideEditor>(kMobileRow, RadioWideOverrides(kMobileKind));
}

PortableRadio::PortableRadio() {
    phoneListEditor_ = std::make_unique<PhoneListEditor>();
    signallingEditor_ = std::make_unique<SignallingEditor>(SignallingOverrides(kPortableKind));
    modeEditor_ = std::make_unique<ModeEditor>(PortableModeSettings());
    radioWideEditor_ =
        std::make_unique<RadioWideEditor>(kPortableRow, RadioWideOverrides(kPortableKind));
}

// No phone list editor is made, so phoneListEditor_ stays null on a repeater and callers must test
// for that.
RepeaterRadio::RepeaterRadio() {
    signallingEditor_ = std::make_unique<SignallingEditor>(SignallingOverrides(kRepeaterKind));
    modeEditor_ = std::make_unique<ModeEditor>(RepeaterModeSettings());
    radioWideEditor_ =
        std::make_unique<RadioWideEditor>(kRepeaterRow, RadioWideOverrides(kRepeaterKind));
    cwidEditor_ = std::make_unique<CwidEditor>();
}

int CommonRadio::ChangeChoices(const char* text, int direction) {
    if (text == nullptr) {
        return kRadioWideUnknown;
    }
    return radioWideEditor_->SetAccessoryPinDirection(text, static_cast<std::int16_t>(direction),
                                                      RecordBytes(memory().radioWideBlock()));
}

void RepeaterRadio::SetExtAccDef() {
    radioWideEditor_->SetExtAccDef(RecordBytes(memory().radioWideBlock()));
}

// The editor's own result is dropped: a caller gets 1 even for a field the editor does not know.
int RepeaterRadio::InitRadioWideField(int fieldId, platform::Hwnd window) {
    radioWideEditor_->InitRadioWideField(static_cast<std::int16_t>(fieldId), window,
                                         RecordBytes(memory().radioWideBlock()));
    return 1;
}

// The editor's store of id 24 applies the preset through the repeater's position table, as
// slot 0 does.
int RepeaterRadio::StoreRadioWideField(int fieldId, const char* text, int) {
    radioWideEditor_->StoreRadioWideField(static_cast<std::int16_t>(fieldId),
                                          text != nullptr ? text : "",
                                          RecordBytes(memory().radioWideBlock()));
    return 1;
}

int RepeaterRadio::InitCwidField(int fieldId, platform::Hwnd window) {
    return cwidEditor_->InitCwidField(static_cast<std::int16_t>(fieldId), window,
                                      RecordBytes(memory().cwidRecord()));
}

int RepeaterRadio::StoreCwidField(int fieldId, int, int, int) {
    return cwidEditor_->StoreCwidField(static_cast<std::int16_t>(fieldId),
                                       RecordBytes(memory().cwidRecord()));
}

void RepeaterRadio::SetDefaultCwidFields() {
    cwidEditor_->SetDefaultCwid(RecordBytes(memory().cwidRecord()));
}

int CommonRadio::AnalyseCodeplug(int) {
    memory().ParseImageLayout(memory().wholeImage().bytes());
    return 1;
}

// Parses the layout from the caller's image instead of the one this radio holds; the held image is
// not replaced here.
int CommonRadio::AnalyseCodeplugBuffer(const std::uint8_t* image) {
    if (image == nullptr) {
        return 0;
    }
    memory().ParseImageLayout(image);
    return 1;
}

int CommonRadio::CheckChecksums() {
    return memory().VerifyImageChecksums();
}

// Returns 1 even when the index names no entry and nothing is shown. The index is checked against
// the size of the array, not the live count, so entry 0 and entries beyond the live ones can be
// shown too.
int CommonRadio::DisplayCodeplug(platform::Hwnd window, int type, int index) {
    CodeplugMemory& m = memory();
    const auto entry = [&](int area) -> const ByteRecord* {
        const auto& array = m.entries(area);
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            return nullptr;
        }
        return &array[index];
    };
    const ByteRecord* record = nullptr;
    switch (type) {
        case kModeRecord:
            record = entry(kModeArea);
            break;
        case kSystemRecord:
            record = entry(kSystemArea);
            break;
        case kPhoneRecord:
            record = entry(kPhoneArea);
            break;
        case kAliasRecord:
            record = entry(kAliasArea);
            break;
        // Other types fall back to the radio-wide block, and the index plays no part.
        default:
            record = &m.radioWideBlock();
            break;
    }
    if (record != nullptr) {
        record->ShowHex(window);
    }
    return 1;
}

int RepeaterRadio::DisplayCodeplug(platform::Hwnd window, int type, int index) {
    if (type == kCwidRecord) {
        memory().cwidRecord().ShowHex(window);
        return 1;
    }
    return CommonRadio::DisplayCodeplug(window, type, index);
}

// Flag 0 caches an entry, other values uncache it. The alias tables are rebuilt just after
// uncaching, as that can change which alias a mode or phone entry holds.
int CommonRadio::CacheOrUncache(int flag, int type, int index) {
    if (flag == 0) {
        memory().CacheEntry(type, index);
    } else {
        memory().UncacheEntry(type, index);
        if (HasAliases(*this, type)) {
            RebuildAliasTables(*this);
        }
    }
    return 1;
}

// The rebuild runs whatever the copy returned; it starts from the records, so after a refused copy
// it does no harm.
int CommonRadio::CopyEntry(int type, int source, int destination) {
    const int result = memory().CopyEntry(type, source, destination);
    if (HasAliases(*this, type)) {
        RebuildAliasTables(*this);
    }
    return result;
}

// A nonzero flag adds an entry, and then `index` is ignored; 0 deletes the entry at `index`.
int CommonRadio::AddOrDeleteEntry(int flag, int index, int area) {
    return flag != 0 ? memory().AddListEntry(area) : memory().DeleteListEntry(index, area);
}

int CommonRadio::AssembleInfo(int) {
    memory().AssembleImage();
    return 1;
}

// More than a query: unless the board is Simple SelCall, it disables the window and also clears
// the Selcall board bit in the live modes, so that no mode keeps a choice the radio-wide setting
// rules out. Mode byte 0x53, for example, becomes 0x13.
int CommonRadio::CheckSelcallOptionBoard(int, platform::Hwnd window, int) {
    CodeplugMemory& m = memory();
    if (radioWideEditor_->CurrentIndex(kRwOptionBoard, RecordBytes(m.radioWideBlock())) ==
        kSimpleSelcallEntry) {
        platform::EnableWindow(window, true);
        return 1;
    }
    platform::EnableWindow(window, false);
    auto& modes = m.entries(kModeArea);
    // Entry 0 is not a live mode, so the last usable index is size() - 1. The empty case is
    // handled apart because 0 - 1 would wrap to a huge unsigned number.
    const std::size_t count = std::min<std::size_t>(CodeplugAreaTable.count[kModeArea],
                                                    modes.empty() ? 0 : modes.size() - 1);
    for (std::size_t i = 1; i <= count; ++i) {
        modes[i][kSelcallBoardByte] &= static_cast<std::uint8_t>(~kSelcallBoardMask);
    }
    return 1;
}

int CommonRadio::InitModeField(int fieldId, platform::Hwnd window, int mode) {
    ByteRecord* const record = LiveEntry(memory(), kModeArea, mode);
    if (record == nullptr) {
        return 0;
    }
    return modeEditor_->InitModeField(fieldId, window, *record);
}

int CommonRadio::FindScanChannel() {
    // Cleared before the pass so that the number from an earlier codeplug does not remain when no
    // mode sets it.
    ScanModeNumber = 0;
    const int count = LiveEntryCount(memory(), kModeArea);
    for (int i = 1; i <= count; ++i) {
        modeEditor_->RefreshModeScanField(memory().entries(kModeArea)[static_cast<std::size_t>(i)],
                                          i);
    }
    return 1;
}

int CommonRadio::SelectSynthesizer(int frequencyKind, int reference) {
    modeEditor_->SelectSynthesizer(frequencyKind, reference);
    return 1;
}

// Goes over the live modes, as each may refer to the deleted system or to one whose number has
// shifted.
int CommonRadio::FixSystemRefsAfterDelete(int system) {
    const int count = LiveEntryCount(memory(), kModeArea);
    for (int i = 1; i <= count; ++i) {
        modeEditor_->FixSystemRefsAfterDelete(
            system, memory().entries(kModeArea)[static_cast<std::size_t>(i)]);
    }
    return 1;
}

int CommonRadio::ClearSystemRefsOnTypeChange(int system) {
    const int count = LiveEntryCount(memory(), kModeArea);
    for (int i = 1; i <= count; ++i) {
        modeEditor_->ClearSystemRefsOnTypeChange(
            system, memory().entries(kModeArea)[static_cast<std::size_t>(i)]);
    }
    return 1;
}

// The order matters. The records are split out first, then the areas are repacked and the image is
// put together from the result. Since repacking can move areas, the layout is parsed again from
// the new image and the records are split a second time, so that records, layout and image agree
// at the end.
void CommonRadio::ProcessImage() {
    CodeplugMemory& m = memory();
    m.SplitImage(m.wholeImage().bytes());
    m.RepackAreas(m.radioWideBlock().bytes());
    m.AssembleImage();
    m.ParseImageLayout(m.wholeImage().bytes());
    m.SplitImage(m.wholeImage().bytes());
}

int CommonRadio::ProcessCodeplugInfo(int) {
    // Must come first: the scan pass and the alias rebuild both read the records that it fills.
    ProcessImage();
    FindScanChannel();
    RebuildAliasTables(*this);
    return 1;
}

// Leaves out the scan pass and the alias rebuild that the common version runs; RebuildAliasTables
// would just reset the tables on a repeater.
int RepeaterRadio::ProcessCodeplugInfo(int) {
    ProcessImage();
    return 1;
}

// Starts from reset tables, so slots beyond the live entries hold no old alias and a repeater ends
// with reset tables.
void RebuildAliasTables(RadioModel& radio) {
    ResetAliasTables();
    if (radio.Kind() == kRepeaterKind) {
        return;
    }
    CodeplugMemory& m = radio.memory();
    const int aliases = LiveEntryCount(m, kAliasArea);
    // An alias number above the live count becomes -1. With 3 live aliases, 3 stays 3 and 4
    // becomes -1; numbers of 0 and below pass unchanged.
    const auto keep = [aliases](int alias) {
        return static_cast<std::int16_t>(alias > aliases ? -1 : alias);
    };
    // Slot i belongs to entry i, so the highest entry that fits is kAliasTableSize - 1; modes
    // beyond it get no slot.
    const int modes = std::min(LiveEntryCount(m, kModeArea), kAliasTableSize - 1);
    for (int i = 1; i <= modes; ++i) {
        ModeAliasTable[i] = keep(radio.modeEditor().ModeAliasIndex(m.entries(kModeArea)[i]));
    }
    const int phones = std::min(LiveEntryCount(m, kPhoneArea), kAliasTableSize - 1);
    for (int i = 1; i <= phones; ++i) {
        PhoneAliasTable[i] = keep(PhoneListEditor::PhoneAliasIndex(m.entries(kPhoneArea)[i]));
    }
}

int DeleteListEntryAndRenumber(RadioModel& radio, int index, int area) {
    const int result = radio.AddOrDeleteEntry(0, index, area);
    // A result below kListCodeplugFull counts as a completed delete. Only then are the modes'
    // system references adjusted; after a refused delete they would point at the wrong systems.
    if (result < kListCodeplugFull && area == kSystemArea) {
        radio.FixSystemRefsAfterDelete(index);
    }
    // Renumbering follows the delete, when the entries are in their final positions, and runs for
    // every area.
    radio.modeEditor().RenumberModes(radio.memory());
    if (radio.phoneListEditor() != nullptr) {
        PhoneListEditor::RenumberPhoneEntries(radio.memory());
    }
    // Entries keep their aliases: the tables follow the records, not the old positions.
    if (HasAliases(radio, area)) {
        RebuildAliasTables(radio);
    }
    return result;
}

void RepeaterRadio::ShowFormattedMessage(const char* format, std::int32_t value,
                                         const char* caption) {
    if (format == nullptr) {
        return;
    }
    // Holds 19 characters and the terminator; snprintf cuts off longer messages.
    char text[20];
    if (SingleIntegerFormat(format)) {
        std::snprintf(text, sizeof text, format, static_cast<long>(value));
    } else {
        // A format that fails the check is shown as plain text, with its percent signs as they
        // stand and without the value.
        std::snprintf(text, sizeof text, "%s", format);
    }
    platform::MessageBox(0, text, caption != nullptr ? caption : "",
                         platform::kMbOk | platform::kMbTaskModal);
}

// Both halves of the code must fit: 0x3302000F is a repeater, but 0x3302000E is a portable because
// its low half differs. Codes outside the two ranges, the unknown 0xFFFFFFFF among them, count as
// portable.
std::uint16_t RadioKindOfModelCode(std::uint32_t code) {
    const std::uint16_t high = static_cast<std::uint16_t>(code >> 16);
    const std::uint16_t low = static_cast<std::uint16_t>(code & 0xFFFF);
    if (high >= 0x3101 && high <= 0x3105 && low == 0x000C) {
        return kMobileKind;
    }
    if (high >= 0x3301 && high <= 0x3305 && low == 0x000F) {
        return kRepeaterKind;
    }
    return kPortableKind;
}

// Sets the shared LayoutKind as well as the layout of this memory, so it affects later code that
// tests LayoutKind, such as CheckCodeplugVersion.
void LayOutForKind(CodeplugMemory& memory, std::uint16_t kind) {
    LayoutKind = kind;
    if (kind == kMobileKind) {
        memory.SetupImageLayout(8, '^');
    } else {
        memory.SetupImageLayout(6, ']');
    }
}

// Expects a complete image in the mobile object's memory, where READRADIO puts it. Afterwards
// CurrentRadio, RadioKind, LayoutKind and ReferenceClock all describe the same kind of radio.
void SelectRadioModel(platform::Hwnd window) {
    CodeplugMemory& mobile = MobileObject.memory();
    const std::uint16_t kind = RadioKindOfModelCode(mobile.IdentifyModel(window, 0, 0, 0, 0, 0));

    if (kind == kMobileKind) {
        RadioKind = kMobileKind;
        LayoutKind = kMobileKind;
        // A mobile's image is already in the right object, so nothing is copied; just the system
        // entry length is loaded from it.
        mobile.LoadSystemEntryLength(mobile.wholeImage().bytes());
        ReferenceClock = kStandardReferenceClock;
        CurrentRadio = &MobileObject;
        return;
    }
    // Portable is the starting choice, and the repeater branch replaces the object, kind and clock
    // together.
    RadioModel* chosen = &PortableObject;
    RadioKind = kPortableKind;
    ReferenceClock = kStandardReferenceClock;
    if (kind == kRepeaterKind) {
        chosen = &RepeaterObject;
        RadioKind = kRepeaterKind;
        ReferenceClock = kRepeaterReferenceClock;
    }
    CodeplugMemory& target = chosen->memory();
    // The target gets its own layout before the image arrives, because the mobile's layout differs
    // from that of the other kinds. RadioKind must already be set, as it selects the layout.
    LayOutForKind(target, RadioKind);
    target.wholeImage().CopyIn(mobile.wholeImage().bytes(), 0, kImageSize);
    target.LoadSystemEntryLength(target.wholeImage().bytes());
    // Set last, once the target holds the image and its system entry length.
    CurrentRadio = chosen;
}

}  // namespace quendal
