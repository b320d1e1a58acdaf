// Where a field's bits lie: bounded access to the bound bytes of a record, and mask arithmetic.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/byte_record.h"

namespace quendal {

// The bytes a field binds to: the first length() bytes of a record.
inline std::span<std::uint8_t> RecordBytes(ByteRecord& record) {
    return {record.bytes(), record.length()};
}

namespace detail {

// True when the `count` bytes from `offset` on lie within the record.
constexpr bool Reaches(std::span<const std::uint8_t> record, std::uint16_t offset,
                       std::size_t count) {
    return offset <= record.size() && count <= record.size() - offset;
}

// The byte at `offset`, or nullptr when the record is shorter.
constexpr std::uint8_t* ByteAt(std::span<std::uint8_t> record, std::uint16_t offset) {
    return offset < record.size() ? &record[offset] : nullptr;
}

// Zero bits below the lowest set bit of the mask: 0 to 7, 8 for a zero mask.
constexpr int MaskShift(std::uint8_t mask) {
    return std::countr_zero(mask);
}

// `old` with the bits under the mask replaced by those of `bits`.
constexpr std::uint8_t MergeBits(std::uint8_t old, std::uint8_t bits, std::uint8_t mask) {
    return static_cast<std::uint8_t>((bits & mask) | (old & ~mask));
}

// A value shifted to the mask's lowest set bit, kept to 8 bits.
constexpr std::uint8_t ShiftToMask(std::uint16_t value, std::uint8_t mask) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(value) << MaskShift(mask)) & 0xFFu);
}

}  // namespace detail
}  // namespace quendal
