/*
 * Turns a band code into a test frequency text or a band index, both through one linear search of
 * a constant table. When the code has no row, each lookup falls back to a fixed value instead of
 * reporting an error, so callers cannot tell a failed lookup by a status.
 */
#include "align/test_channels.h"

#include <array>

namespace quendal::align {
namespace {

using ChannelTexts = std::array<std::string_view, 8>;

// Band codes are unique, so the first match is the only one. Band indexes are not: codes 23 and 27
// both give 1.
struct TestBand {
    std::uint8_t bandCode;
    std::int16_t bandIndex;
    ChannelTexts texts;
};

// clang-format off
constexpr std::array<TestBand, 10> kTestBands{{
    {21, 2,
     {"150.000", "153.000", "156.600", "160.200", "163.800", "167.400", "171.000", "174.000"}},
    {22, 4,
     {"450.000", "453.000", "456.600", "460.200", "463.800", "467.400", "471.000", "474.000"}},
    {23, 1,
     {"136.000", "139.000", "142.600", "146.200", "149.800", "153.400", "157.000", "160.000"}},
    {24, 5,
     {"470.000", "473.000", "476.600", "480.200", "483.800", "487.400", "491.000", "494.000"}},
    {26, 6,
     {"490.000", "493.000", "496.600", "500.200", "503.800", "507.400", "511.000", "514.000"}},
    {27, 1,
     {"136.000", "139.700", "143.400", "147.100", "150.800", "154.500", "158.200", "161.900"}},
    {28, 9,
     {"146.000", "150.000", "154.000", "158.000", "162.000", "166.000", "170.000", "174.000"}},
    {29, 10,
     {"444.000", "448.300", "452.600", "456.900", "461.200", "465.500", "469.800", "474.000"}},
    {30, 5,
     {"465.000", "469.300", "473.600", "477.900", "482.200", "486.500", "490.800", "495.000"}},
    {31, 6,
     {"490.000", "494.300", "498.600", "502.900", "507.200", "511.500", "515.800", "520.000"}},
}};
// clang-format on

constexpr std::int16_t kOtherBandIndex = 2;

const TestBand* Find(std::uint8_t bandCode) {
    for (const TestBand& band : kTestBands) {
        if (band.bandCode == bandCode) {
            return &band;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view TestChannelTextOf(std::uint8_t bandCode, int channel) {
    const TestBand* const band = Find(bandCode);
    if (band == nullptr || channel < 0 || channel >= kTestChannelCount) {
        return kNoTestChannel;
    }
    // The range check has to come first, since a negative remainder would turn into a huge index.
    // Code 22 with channel 11 gives 11 % 8 = 3, the text "460.200".
    return band->texts[static_cast<std::size_t>(channel % 8)];
}

std::int16_t TestBandIndexOf(std::uint8_t bandCode) {
    const TestBand* const band = Find(bandCode);
    // A result of 2 can be code 21's own row or the fallback.
    return band != nullptr ? band->bandIndex : kOtherBandIndex;
}

}  // namespace quendal::align
