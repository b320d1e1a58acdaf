// Transmit frequency warp and squelch.
#include <array>

#include "align/radio_pointer_table.h"
#include "align/service_operation.h"

namespace quendal {
namespace {

constexpr std::uint8_t kWarpKeptBit = 0x80;  // line A: bit 7 of the warp byte is not the value
constexpr std::uint8_t kWarpRegisterBits = 0x1E;
constexpr std::uint8_t kWarpFlagValue = 0x40;
constexpr std::uint8_t kWarpAccessBit = 0x40;

// The warp value's low nibble into bits 1-4 of the first register, its high nibble into bits
// 1-4 of the second.
std::array<std::uint8_t, 2> WarpRegisters(std::span<const std::uint8_t> old, std::uint8_t value) {
    const auto place = [](std::uint8_t r, unsigned nibble) {
        return static_cast<std::uint8_t>((r & ~kWarpRegisterBits) | (nibble << 1));
    };
    return {place(old[0], value & 0x0Fu), place(old[1], value >> 4u)};
}

}  // namespace

int AlignmentEngine::ReadWarpValue(int port, std::uint8_t& value) {
    int result = kAlignOk;
    {
        Operation operation(*this, port);
        if (const align::LineLayout* const layout = operation.Layout()) {
            if (const auto b = operation.ReadByte(layout->warp)) {
                value = static_cast<std::uint8_t>(*b & layout->warpMask);
            }
        }
        result = operation.Result();
    }
    return FirstFailure(result, MarkWarpAccess(port));
}

int AlignmentEngine::MarkWarpAccess(int port) {
    Operation operation(*this, port);
    if (!operation.LineB()) {
        return operation.Result();
    }
    RadioPointerTable table(operation);
    if (const auto flag = table.Entry(RadioPointerTable::kWarpFlag)) {
        if (const auto b = operation.ReadByte(*flag)) {
            operation.WriteByte(*flag, static_cast<std::uint8_t>(*b | kWarpAccessBit),
                                align::kWorkingMemoryOpcode);
        }
    }
    return operation.Result();
}

int AlignmentEngine::SetWarpValue(int port, std::uint8_t value) {
    Operation operation(*this, port);
    const align::LineLayout* const layout = operation.Layout();
    if (layout == nullptr) {
        return operation.Result();
    }
    if (!operation.LineB()) {
        // Mended: bit 7 is taken from a read that succeeded, or nothing is written; the caller's
        // value reaches bits 0-6 only.
        if (const auto old = operation.ReadByte(layout->warp)) {
            operation.WriteByte(
                layout->warp,
                static_cast<std::uint8_t>((*old & kWarpKeptBit) | (value & layout->warpMask)));
        }
        return operation.Result();
    }
    operation.WriteByte(layout->warp, value);
    RadioPointerTable table(operation);
    if (const auto registers = table.Entry(RadioPointerTable::kWarpRegisters)) {
        // Mended: the registers are written back only from a read of them that succeeded.
        if (const auto old = operation.Read(*registers, 2)) {
            operation.Write(*registers, WarpRegisters(*old, value), align::kWorkingMemoryOpcode);
        }
    }
    if (const auto flag = table.Entry(RadioPointerTable::kWarpFlag)) {
        operation.WriteByte(*flag, kWarpFlagValue, align::kWorkingMemoryOpcode);
    }
    return operation.Result();
}

int AlignmentEngine::ReadSquelchValues(int port, std::uint8_t& first, std::uint8_t& second) {
    Operation operation(*this, port);
    if (const align::LineLayout* const layout = operation.Layout()) {
        if (const auto b = operation.ReadByte(layout->squelch)) {
            first = static_cast<std::uint8_t>(*b >> 4);
            second = static_cast<std::uint8_t>(*b & 0x0F);
        }
    }
    return operation.Result();
}

int AlignmentEngine::SetSquelchValues(int port, std::uint8_t first, std::uint8_t second) {
    Operation operation(*this, port);
    if (const align::LineLayout* const layout = operation.Layout()) {
        // The byte read is not used: the new byte is the two values alone.
        operation.ReadByte(layout->squelch);
        // Mended: each value is masked to its nibble.
        operation.WriteByte(layout->squelch,
                            static_cast<std::uint8_t>((first & 0x0F) << 4 | (second & 0x0F)));
    }
    return operation.Result();
}

}  // namespace quendal
