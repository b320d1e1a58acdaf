// The known radio models and the settings each one brings.
#pragma once

#include <cstdint>

namespace quendal {

struct ModelRow {
    std::uint32_t code;
    const char* modelNumber;
    const char* name;
    const char* band;
    const char* channels;
    const char* power;
};

inline constexpr int kModelRows = 26;
extern const ModelRow ModelTable[kModelRows];

// Row of a model code; 0 (the unknown model) when no row holds it.
int FindModelRow(std::uint32_t code);

// What a known model sets: the band rows of the frequency fields and squelch types, and the
// area maxima.
enum class ModelFamily { Mobile, TwoChannelPortable, SixteenChannelPortable, Repeater };
struct ModelSettings {
    ModelFamily family;
    std::int16_t bandIndex;
    std::int16_t bandClass;  // 8 VHF, 7 UHF
};
// Settings of rows 1..25; nullptr for row 0 or a row outside the table.
const ModelSettings* ModelSettingsOfRow(int row);

// The last model code computed by an identification.
extern std::uint32_t ModelCode;
// Band class of the current model: 8 VHF, 7 UHF; chooses the squelch-type code table.
extern std::int16_t BandClass;

inline constexpr std::int16_t kUnknownBandIndex = 8;
inline constexpr std::int16_t kVhfBandClass = 8;

}  // namespace quendal
