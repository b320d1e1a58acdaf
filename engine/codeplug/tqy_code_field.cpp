/*
 * Converts a TQY tone between the text in a control and the 16-bit period word kept in the record.
 * StoreFromControl hands the trimmed text to EncodeTqyText, which looks for a code, then for a
 * number, and writes the word and, for receive, a flag bit. ShowTqyField decodes the word, stores
 * the default tone first if there is none, then fills the control and its list. Tones are matched
 * to table rows by their word, and index 0 stands for both the blank row and no match.
 */
#include "codeplug/tqy_code_field.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "codeplug/code_words.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_tables.h"
#include "codeplug/library_settings.h"
#include "codeplug/tone_text.h"
#include "platform/msgbox.h"

namespace quendal {

// One buffer serves all fields: ShowTqyField overwrites it with the text it shows, whichever field
// it runs for.
std::array<char, kToneTextBufferSize> ToneTextBuffer{};

namespace {

constexpr double kReceiveDivisor = 16.0;
constexpr double kTransmitDivisor = 48.0;
constexpr std::size_t kCodeChars = 2;  // characters of a code that a typed text must match
constexpr unsigned kBoxStyle = platform::kMbOk | platform::kMbTaskModal | platform::kMbIconStop;

void ShowRangeBox() {
    platform::MessageBox(
        0, "TQY codes must lie in the range 60.0 to 254.2.  Using nearest valid code.",
        "Invalid TQY Code", kBoxStyle);
}

void ShowResolutionBox(double typed, char direction, double representable) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "The radio's codeplug cannot contain the value %3.1lf as the TQY's\r%cX value.  "
                  "Try another value or one of the predefined values in\rthe drop-down box. "
                  "(Using nearest available value: %3.1lf)",
                  typed, direction, representable);
    platform::MessageBox(0, text, "Error storing value", kBoxStyle);
}

const char* CodeText(const TqyToneRow& row) {
    return row.code != nullptr ? row.code : "";
}

}  // namespace

double TqyCodeField::ClockDivisor() const {
    // Transmit divides by three times as much, so the same tone gives a word about a third of the
    // receive word.
    return direction == kReceive ? kReceiveDivisor : kTransmitDivisor;
}

std::optional<std::uint16_t> TqyCodeField::PeriodWord(double hz) const {
    if (hz == 0.0) {
        return 0;
    }
    // Adding 0.5 before cutting rounds to the nearest word: a quotient of 520.6 becomes 521, and
    // 520.4 becomes 520.
    const double word = std::trunc(ReferenceClock / (hz * ClockDivisor()) + 0.5);
    // Refused before the conversion: a tiny, negative or non-finite tone or clock; and a tone
    // whose word would read as no tone.
    if (!(word >= 1.0 && word <= std::numeric_limits<std::uint16_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(word);
}

double TqyCodeField::ToneOfWord(std::uint16_t word) const {
    // Rounds to 0.1 Hz, so 100.04 becomes 100.0. Word 0 must be handled by the caller, since it
    // would divide by zero.
    return std::trunc(ReferenceClock / (word * ClockDivisor()) * 10.0 + 0.5) * 0.1;
}

std::size_t TqyCodeField::Rows() const {
    return detail::Entries(count, toneTable.size());
}

bool TqyCodeField::ReachesFlag() const {
    return direction != kReceive || flagMask == 0 || detail::ByteAt(record, flagOffset) != nullptr;
}

std::int16_t TqyCodeField::FindTqyEntry(double hz) const {
    const std::optional<std::uint16_t> word = PeriodWord(hz);
    if (!word) {
        return 0;
    }
    for (std::size_t i = 0; i < Rows(); ++i) {
        // Comparing words instead of frequencies lets a tone match a row whose stored form would
        // be the same.
        if (PeriodWord(toneTable[i].hz) == word) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

double TqyCodeField::LookupTqyText(std::string_view text) const {
    // Only the first two characters are compared, and case matters; whatever follows them in the
    // text is ignored.
    const std::string_view start = text.substr(0, kCodeChars);
    for (std::size_t i = 0; i < Rows(); ++i) {
        const char* const code = toneTable[i].code;
        if (code != nullptr && std::string_view(code).substr(0, kCodeChars) == start) {
            return toneTable[i].hz;
        }
    }
    return 0.0;
}

FieldResult TqyCodeField::EncodeTqyText(std::string_view text) {
    // Both places are checked before a box appears or a byte changes, so a field that does not fit
    // is refused whole.
    if (!detail::Reaches(record, offset, detail::kWordBytes) || !ReachesFlag()) {
        return FieldResult::kOutsideRecord;
    }
    double hz = LookupTqyText(text);
    if (hz == 0.0) {
        hz = detail::LeadingToneNumber(text);
    }
    if (hz < kLowestTone || hz > kHighestTone) {
        ShowRangeBox();
        hz = hz < kLowestTone ? kLowestTone : kHighestTone;
    }
    const std::optional<std::uint16_t> word = PeriodWord(hz);
    if (!word) {
        return FieldResult::kBadNumber;
    }
    std::int16_t index = FindTqyEntry(hz);
    if (index == 0) {
        // The tone has no table row, so it is compared with the tone its word really stands for.
        // Beyond kResolution the user is told, and the word's tone replaces the typed one in the
        // display.
        const double representable = ToneOfWord(*word);
        if (std::abs(representable - hz) > kResolution) {
            ShowResolutionBox(hz, direction == kReceive ? 'R' : 'T', representable);
            hz = representable;
            index = FindTqyEntry(hz);  // the word stays as computed
        }
    }
    currentIndex = index;
    toneValue = hz;

    const TqyToneRow* const row = index > 0 ? &toneTable[static_cast<std::size_t>(index)] : nullptr;

    char shown[32];
    if (row != nullptr) {
        std::snprintf(shown, sizeof shown, "%3.1lf %s", row->hz, CodeText(*row));
    } else {
        std::snprintf(shown, sizeof shown, "%3.1lf", hz);
    }
    platform::SetWindowText(window, shown);

    detail::WriteWord(record, offset, *word);
    // Transmit leaves the flag byte alone.
    if (direction == kReceive && flagMask != 0) {
        // A tone outside the table clears the flag.
        const bool flagged = row != nullptr && row->flag == 1;
        std::uint8_t& flags = record[flagOffset];
        flags = detail::MergeBits(flags, flagged ? flagMask : 0, flagMask);
    }
    return FieldResult::kOk;
}

FieldResult TqyCodeField::DecodeTqyWord() {
    const std::optional<std::uint16_t> word = detail::ReadWord(record, offset);
    if (!word) {
        return FieldResult::kOutsideRecord;
    }
    toneValue = *word == 0 ? 0.0 : ToneOfWord(*word);
    // The search uses the tone already rounded to 0.1 Hz; a match then replaces it with the row's
    // own frequency.
    currentIndex = FindTqyEntry(toneValue);
    if (currentIndex > 0) {
        toneValue = toneTable[static_cast<std::size_t>(currentIndex)].hz;
    }
    return FieldResult::kOk;
}

FieldResult TqyCodeField::ShowTqyField() {
    if (const FieldResult decoded = DecodeTqyWord(); decoded != FieldResult::kOk) {
        return decoded;
    }
    // With no tone stored, showing also writes: the default row's code goes through EncodeTqyText
    // like typed text, and the new word is decoded again.
    if (currentIndex == 0 && toneValue == 0.0) {
        if (!detail::InTable(defaultIndex, Rows())) {
            return FieldResult::kNoEntry;
        }
        const TqyToneRow& fallback = toneTable[static_cast<std::size_t>(defaultIndex)];
        if (const FieldResult stored = EncodeTqyText(CodeText(fallback));
            stored != FieldResult::kOk) {
            return stored;
        }
        DecodeTqyWord();
    }

    if (currentIndex > 0) {
        const TqyToneRow& row = toneTable[static_cast<std::size_t>(currentIndex)];
        std::snprintf(ToneTextBuffer.data(), ToneTextBuffer.size(), "%3.1f %s", row.hz,
                      CodeText(row));
    } else {
        std::snprintf(ToneTextBuffer.data(), ToneTextBuffer.size(), "%3.1f ", toneValue);
    }
    platform::SetWindowText(window, ToneTextBuffer.data());

    // Starts at 1 to keep the blank row out of the list.
    for (std::size_t i = 1; i < Rows(); ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%3.1f %s ", toneTable[i].hz, CodeText(toneTable[i]));
        platform::ComboAddString(window, entry);
    }
    return FieldResult::kOk;
}

FieldResult TqyCodeField::StoreFromControl() {
    const std::string text = platform::GetWindowText(window, kReadChars);
    // The code lookup compares from the first character, so a leading blank would make a valid
    // code miss.
    return EncodeTqyText(detail::TrimBlanks(text));
}

}  // namespace quendal
