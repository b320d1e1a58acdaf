// The tone squelch (TQY) code of a mode, for receive or transmit: a 16-bit big-endian period
// word computed from the tone and ReferenceClock, bound to an editable combo box that lists the
// predefined tones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "codeplug/squelch_tables.h"
#include "platform/window.h"

namespace quendal {

// The text that a TqyCodeField showed last, shared by all of them.
inline constexpr std::size_t kToneTextBufferSize = 20;
extern std::array<char, kToneTextBufferSize> ToneTextBuffer;

class TqyCodeField {
public:
    static constexpr std::int16_t kReceive = 0;
    static constexpr std::int16_t kTransmit = 1;  // and every other direction
    static constexpr std::size_t kReadChars = 19;
    static constexpr double kLowestTone = 60.0;
    static constexpr double kHighestTone = 254.2;
    // Largest distance between a typed tone and the tone its word stands for.
    static constexpr double kResolution = 0.05;

    // Decodes the word and shows it, storing the default tone first when no tone is stored,
    // then adds the predefined tones to the list (the caller clears the list beforehand).
    FieldResult ShowTqyField();
    // The combo box's text without its blanks at either end, then EncodeTqyText.
    FieldResult StoreFromControl();
    // Text to word, with the range and resolution boxes; writes the word and, for receive, the
    // flag; puts the text of the stored tone into the combo box. kOutsideRecord, before any
    // box, when the word or the receive flag lies outside the record; kBadNumber, and nothing
    // written, when ReferenceClock gives the tone no 16-bit word.
    FieldResult EncodeTqyText(std::string_view text);
    // Word to toneValue and currentIndex; a predefined tone takes its row's frequency.
    FieldResult DecodeTqyWord();
    // The first row (below count) whose period word equals that of `hz`; 0 when none.
    std::int16_t FindTqyEntry(double hz) const;
    // The frequency of the first row whose code has the text's first two characters
    // (case-sensitive); 0.0 when none.
    double LookupTqyText(std::string_view text) const;

    platform::Hwnd window = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    std::span<const TqyToneRow> toneTable = TqyToneTable;
    std::int16_t direction = kReceive;
    std::int16_t count = static_cast<std::int16_t>(kTqyToneRows);
    std::int16_t defaultIndex = 1;  // 67.0 Hz
    std::int16_t currentIndex = 0;
    double toneValue = 0.0;  // Hz, of the last conversion
    std::uint16_t flagOffset = 0;
    std::uint8_t flagMask = 0;

private:
    // Divisor of ReferenceClock per Hz of tone in this direction.
    double ClockDivisor() const;
    // W(hz): 0 for 0 Hz; nullopt when another tone would get no non-zero 16-bit word.
    std::optional<std::uint16_t> PeriodWord(double hz) const;
    // back(W): the tone that a non-zero word stands for, in 0.1 Hz.
    double ToneOfWord(std::uint16_t word) const;
    std::size_t Rows() const;
    bool ReachesFlag() const;
};

}  // namespace quendal
