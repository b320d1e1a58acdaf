// Radio addresses and frame opcodes of the alignment engine, and the layout of the alignment
// block for the two product-line families.
#pragma once

#include <cstdint>

namespace quendal::align {

// Opcodes of the engine's single-frame writes.
inline constexpr std::uint16_t kMemoryOpcode = 0x59;         // 'Y': the memory map
inline constexpr std::uint16_t kWorkingMemoryOpcode = 0x58;  // 'X': working memory
inline constexpr std::uint16_t kKeyOpcode = 0x4C;            // 'L': the transmitter key

// Identity block (block 1).
inline constexpr std::uint16_t kSerialNumber = 0x2D80;
inline constexpr std::uint16_t kSerialNumberLength = 10;
inline constexpr std::uint16_t kKindByte = 0x2D8A;
inline constexpr std::uint16_t kModelIndex = 0x2D8B;
inline constexpr std::uint16_t kProductLine = 0x2D8C;
inline constexpr std::uint16_t kBandCode = 0x2D8E;
inline constexpr std::uint16_t kFactoryModelIndex = 0x2D91;
inline constexpr std::uint16_t kIdentityChecksum = 0x2D92;
inline constexpr std::uint16_t kIdentityLength = 19;
inline constexpr std::uint8_t kBlankModelIndex = 0xFF;
inline constexpr std::uint8_t kBlankSerialCharacter = 0x20;

// Alignment block (block 2): 38 bytes and their checksum.
inline constexpr std::uint16_t kAlignmentBlock = 0x2D93;
inline constexpr std::uint16_t kAlignmentChecksum = 0x2DB9;
inline constexpr std::uint16_t kPowerBins = 0x2D93;  // bins 0-7 low power, 8-15 high power
inline constexpr std::uint16_t kHighPowerBins = 0x2D9B;
inline constexpr std::uint16_t kBias = 0x2DA3;
inline constexpr std::uint16_t kCoarsePower1 = 0x2DA3;  // line B
inline constexpr std::uint16_t kCoarsePower2 = 0x2DA4;  // line B
inline constexpr std::uint16_t kRepeaterGain = 0x2DB8;  // line B

// Radio-wide block (block 3): 49 bytes and their checksum.
inline constexpr std::uint16_t kRadioWideBlock = 0x2DBA;
inline constexpr std::uint16_t kRadioWideChecksum = 0x2DEB;
inline constexpr std::uint16_t kReceiveCodes = 0x2DBB;  // bits 0-1 microphone, 5-6 deviation
inline constexpr std::uint16_t kVolume = 0x2DC4;
inline constexpr std::uint16_t kReceiveCodesOffset = 1;  // in the radio-wide block record
inline constexpr std::uint16_t kVolumeOffset = 10;

inline constexpr int kPowerBinCount = 16;
inline constexpr int kDeviationBinCount = 8;

enum class ProductLine {
    kNone,  // no radio read since the library loaded
    kA,     // '1' mobiles, '2' portables
    kB,     // '3' repeaters
};

inline constexpr std::uint8_t kNoProductLine = 255;

constexpr ProductLine ProductLineOf(std::uint8_t byte) {
    if (byte == '1' || byte == '2') {
        return ProductLine::kA;
    }
    return byte == '3' ? ProductLine::kB : ProductLine::kNone;
}

// The line-dependent places of the alignment block.
struct LineLayout {
    ProductLine line;
    std::uint16_t limitInput1;
    std::uint16_t limitInput2;
    std::uint16_t deviationBins;
    std::uint16_t deviationAdjustment;
    std::uint16_t warp;
    std::uint8_t warpMask;  // the bits of the warp byte that hold the value
    std::uint16_t squelch;
};

inline constexpr LineLayout kLineA{.line = ProductLine::kA,
                                   .limitInput1 = 0x2DA4,
                                   .limitInput2 = 0x2DA5,
                                   .deviationBins = 0x2DA6,
                                   .deviationAdjustment = 0x2DAE,
                                   .warp = 0x2DB2,
                                   .warpMask = 0x7F,
                                   .squelch = 0x2DB3};
inline constexpr LineLayout kLineB{.line = ProductLine::kB,
                                   .limitInput1 = 0x2DA5,
                                   .limitInput2 = 0x2DA6,
                                   .deviationBins = 0x2DA7,
                                   .deviationAdjustment = 0x2DAF,
                                   .warp = 0x2DB3,
                                   .warpMask = 0xFF,
                                   .squelch = 0x2DB4};

// Null for no known product line: line-dependent steps are then left out.
constexpr const LineLayout* LayoutOf(ProductLine line) {
    switch (line) {
        case ProductLine::kA:
            return &kLineA;
        case ProductLine::kB:
            return &kLineB;
        case ProductLine::kNone:
            break;
    }
    return nullptr;
}

// The 7-bit reversal of line B's stored power values: bit 0 becomes bit 6, bit 1 bit 5 and so
// on; bit 7 is dropped. It is its own inverse.
constexpr std::uint8_t ReverseSevenBits(std::uint8_t value) {
    std::uint8_t reversed = 0;
    for (int bit = 0; bit < 7; ++bit) {
        if ((value >> bit) & 1) {
            reversed = static_cast<std::uint8_t>(reversed | (1u << (6 - bit)));
        }
    }
    return reversed;
}

// Two's complement of the 8-bit sum: the bytes and this checksum sum to 0 modulo 256.
template <class Bytes>
constexpr std::uint8_t NegativeSum(const Bytes& bytes) {
    std::uint8_t sum = 0;
    for (const std::uint8_t b : bytes) {
        sum = static_cast<std::uint8_t>(sum + b);
    }
    return static_cast<std::uint8_t>(-sum);
}

}  // namespace quendal::align
