#include "radios/editors/phone_list_editor.h"

#include <algorithm>
#include <string>

#include "codeplug/fields/field_bits.h"
#include "radios/editors/alias_names.h"
#include "radios/editors/list_entries.h"

namespace quendal {
namespace {

constexpr std::uint16_t kChoiceByte = 0;
constexpr std::uint16_t kCountByte = 1;
constexpr std::uint16_t kDigitsByte = 2;
constexpr std::uint8_t kChoiceMask = 0xC0;
constexpr std::uint8_t kNumberMask = 0x3F;
constexpr std::uint8_t kAliasChoiceCode = 0x40;
constexpr std::int16_t kAliasChoice = 2;
constexpr std::size_t kReadChars = 19;
constexpr char kEmptyDigit = '/';

// Digit characters by code: "D" 0x0, "1" to "9", "0" 0xA, "*", "#", "A", "B", "/" 0xF. There
// is no code for "C".
constexpr const char* kDigitCharacters[] = {"D", "1", "2", "3", "4", "5", "6", "7",
                                            "8", "9", "0", "*", "#", "A", "B", "/"};
constexpr std::uint8_t kDigitCodes[] = {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                        0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
constexpr std::int16_t kEmptyDigitIndex = 15;

// "Canned" (0x80) is in the tables and not offered: three choices are shown.
constexpr const char* kDisplayCaptions[] = {"Phone Entry", "Phone Num", "Alias", "Canned"};
constexpr std::uint8_t kDisplayCodes[] = {0x00, 0xC0, 0x40, 0x80};
constexpr std::size_t kOfferedChoices = 3;

constexpr FieldRow kDigitsRow{.id = kPhoneDigitsField,
                              .fieldClass = FieldClass::DigitString,
                              .offset = kDigitsByte,
                              .mask = 0xFF,
                              .texts = kDigitCharacters,
                              .codes = kDigitCodes,
                              .defaultIndex = kEmptyDigitIndex,
                              .length = PhoneListEditor::kMaxDigits};

constexpr FieldRow kDisplayRow{
    .id = kPhoneDisplayField,
    .fieldClass = FieldClass::ButtonGroup,
    .offset = kChoiceByte,
    .mask = kChoiceMask,
    .texts = std::span<const char* const>(kDisplayCaptions).first(kOfferedChoices),
    .codes = std::span<const std::uint8_t>(kDisplayCodes).first(kOfferedChoices),
    .defaultIndex = 0,
    .displayKind = ButtonGroupField::kFrame};

// The digit count; bound to no control.
constexpr FieldRow kCountRow{.id = 0,
                             .fieldClass = FieldClass::ScaledValue,
                             .offset = kCountByte,
                             .mask = 0xFF,
                             .texts = {},
                             .codes = {},
                             .step = 1.0,
                             .defaultValue = 0.0};

// Mended: a position outside the 25 the editor holds is refused rather than indexed.
bool ValidPosition(int entry) {
    return entry >= 0 && entry < PhoneListEditor::kPositions;
}

// The digits a text stands for: at most the 16 an entry holds, without trailing "/".
std::string TypedDigits(std::string text) {
    // Mended: a longer text is cut to the 16 digits of the entry, so the count never exceeds
    // them and the digits stay within bytes 2 to 9.
    if (text.size() > static_cast<std::size_t>(PhoneListEditor::kMaxDigits)) {
        text.resize(PhoneListEditor::kMaxDigits);
    }
    while (!text.empty() && text.back() == kEmptyDigit) {
        text.pop_back();
    }
    return text;
}

}  // namespace

PhoneListEditor::PhoneListEditor() {
    for (Position& p : positions_) {
        p.alias.mask = kNumberMask;
        p.alias.offset = kChoiceByte;
        p.alias.highest = kHighestAlias;
        p.alias.defaultSlot = 0;
    }
}

int PhoneListEditor::InitPhoneField(int field, platform::Hwnd window, int entry,
                                    ByteRecord& record) {
    if (!ValidPosition(entry)) {
        return 0;
    }
    Position& p = positions_[static_cast<std::size_t>(entry)];
    const std::span<std::uint8_t> bytes = RecordBytes(record);
    switch (field) {
        case kPhoneDigitsField: {
            ScaledValueField& count = p.fields.ScaledValue(kCountRow, bytes, 0);
            const int stored = count.Load() == FieldResult::kOk ? static_cast<int>(count.value) : 0;
            // Mended: a count above 16 (from a radio or a file) shows the 16 digits the entry
            // holds; the count byte stays as it is until the entry is stored.
            FieldRow digits = kDigitsRow;
            digits.length = static_cast<std::uint16_t>(std::clamp(stored, 0, kMaxDigits));
            p.fields.Bind(digits, bytes, window);
            break;
        }
        case kPhoneAliasField:
            p.alias.window = window;
            p.alias.record = bytes;
            p.alias.Show();
            break;
        default:
            p.fields.Bind(kDisplayRow, bytes, window);
            break;
    }
    return 1;
}

int PhoneListEditor::StorePhoneField(int field, int entry, ByteRecord& record) {
    if (!ValidPosition(entry)) {
        return kPhoneNothingStored;
    }
    Position& p = positions_[static_cast<std::size_t>(entry)];
    const platform::Hwnd digitsBox = p.fields.BoundWindow(kPhoneDigitsField);
    const std::string digits = TypedDigits(platform::GetWindowText(digitsBox, kReadChars));
    if (digits.empty()) {
        return kPhoneNothingStored;
    }
    const std::span<std::uint8_t> bytes = RecordBytes(record);
    p.fields.ScaledValue(kCountRow, bytes, 0).StoreValue(static_cast<double>(digits.size()));
    switch (field) {
        case kPhoneDigitsField:
            // Positions past the count take the code of "/", 0xF; so do inner "/" and
            // characters without a code.
            p.fields.DigitString(kDigitsRow, bytes, digitsBox).StoreText(digits);
            break;
        case kPhoneDisplayField: {
            ButtonGroupField& choice =
                p.fields.ButtonGroup(kDisplayRow, bytes, p.fields.BoundWindow(kPhoneDisplayField));
            if (choice.StoreFromControl() == FieldResult::kOk &&
                choice.currentIndex != kAliasChoice) {
                SetPhoneEntryNumber(entry + 1, record);
            }
            break;
        }
        case kPhoneAliasField:
            p.alias.record = bytes;
            p.alias.StoreFromControl();
            break;
        default:
            break;
    }
    return kPhoneStored;
}

int PhoneListEditor::PhoneAliasIndex(const ByteRecord& record) {
    if (record.length() <= kChoiceByte) {
        return -1;
    }
    const std::uint8_t first = record[kChoiceByte];
    return (first & kChoiceMask) == kAliasChoiceCode ? (first & kNumberMask) + 1 : -1;
}

int PhoneListEditor::ReadAliasBits(const ByteRecord& record) {
    return record.length() > kChoiceByte ? record[kChoiceByte] & kNumberMask : 0;
}

void PhoneListEditor::SetPhoneEntryNumber(int n, ByteRecord& record) {
    if (record.length() <= kChoiceByte) {
        return;
    }
    const auto number = static_cast<std::uint8_t>((static_cast<unsigned>(n) - 1u) & kNumberMask);
    record[kChoiceByte] = detail::MergeBits(record[kChoiceByte], number, kNumberMask);
}

void PhoneListEditor::RenumberPhoneEntries(CodeplugMemory& memory) {
    const int count = LiveEntryCount(memory, kPhoneArea);
    for (int i = 1; i <= count; ++i) {
        ByteRecord& entry = memory.entries(kPhoneArea)[static_cast<std::size_t>(i)];
        if (PhoneAliasIndex(entry) == -1) {
            SetPhoneEntryNumber(i + 1, entry);
        }
    }
}

}  // namespace quendal
