// Power bins, coarse power and power-amplifier bias.
#include <array>

#include "align/service_operation.h"

namespace quendal {
namespace {

using Operation = AlignmentEngine::Operation;

// Line B keeps its power values bit-reversed.
std::uint8_t Stored(const Operation& operation, std::uint8_t value) {
    // The reversal keeps seven bits, so on line B a value above 127 loses its top bit: 0x83 is
    // stored as 0x60 and reads back as 0x03. Otherwise all eight bits pass unchanged.
    return operation.LineB() ? AlignmentEngine::EncodeServiceByte(value) : value;
}

std::uint8_t Plain(const Operation& operation, std::uint8_t stored) {
    return operation.LineB() ? AlignmentEngine::DecodeServiceByte(stored) : stored;
}

}  // namespace

int AlignmentEngine::ReadBinValues(int port, std::span<std::uint8_t, align::kPowerBinCount> bins) {
    Operation operation(*this, port);
    // The bin addresses are the same on both lines, but the line decides whether the bytes are
    // reversed. Without it the bins are left as the caller passed them.
    if (operation.Layout() == nullptr) {
        return operation.Result();
    }
    if (const auto bytes = operation.Read(align::kPowerBins, align::kPowerBinCount)) {
        for (std::size_t i = 0; i < bins.size(); ++i) {
            bins[i] = Plain(operation, (*bytes)[i]);
        }
    }
    return operation.Result();
}

int AlignmentEngine::SetBinValue(int port, int bin, std::uint8_t value) {
    // Mended: an index outside the 16 bins is refused; it would reach other alignment bytes.
    if (bin < 0 || bin >= align::kPowerBinCount) {
        return kAlignRefused;
    }
    Operation operation(*this, port);
    if (operation.Layout() != nullptr) {
        // One index runs through both halves: bin 8 is 0x2D93 + 8 = 0x2D9B, the first high-power
        // bin.
        operation.WriteByte(static_cast<std::uint16_t>(align::kPowerBins + bin),
                            Stored(operation, value));
    }
    return operation.Result();
}

int AlignmentEngine::SetAllPowerBins(int port, std::span<const std::uint8_t, 8> low,
                                     std::span<const std::uint8_t, 8> high) {
    Operation operation(*this, port);
    if (operation.Layout() == nullptr) {
        return operation.Result();
    }
    // Encodes into a local array, as the caller's values are read-only.
    const auto write = [&](std::uint16_t address, std::span<const std::uint8_t, 8> values) {
        std::array<std::uint8_t, 8> stored{};
        for (std::size_t i = 0; i < stored.size(); ++i) {
            stored[i] = Stored(operation, values[i]);
        }
        operation.Write(address, stored);
    };
    write(align::kPowerBins, low);
    // Sent even if the low half failed, so the radio can end up with only one half updated.
    write(align::kHighPowerBins, high);
    return operation.Result();
}

int AlignmentEngine::ReadCoarsePower(int port, std::uint8_t& first, std::uint8_t& second) {
    Operation operation(*this, port);
    // On line A these two addresses hold the bias and the first deviation limit input, which must
    // not be taken for coarse power.
    if (!operation.LineB()) {
        return operation.Result();
    }
    if (const auto b = operation.ReadByte(align::kCoarsePower1)) {
        first = DecodeServiceByte(*b);
    }
    if (const auto b = operation.ReadByte(align::kCoarsePower2)) {
        second = DecodeServiceByte(*b);
    }
    return operation.Result();
}

int AlignmentEngine::SetCoarsePower(int port, std::uint8_t first, std::uint8_t second) {
    Operation operation(*this, port);
    // Without this test, line A would have its bias and a deviation limit input overwritten.
    if (operation.LineB()) {
        operation.WriteByte(align::kCoarsePower1, EncodeServiceByte(first));
        operation.WriteByte(align::kCoarsePower2, EncodeServiceByte(second));
    }
    return operation.Result();
}

// Returns the byte as stored, with no reversal. On line B the address is also the first
// coarse-power value, so a coarse power of 1 appears here as 0x40.
int AlignmentEngine::ReadBiasValue(int port, std::uint8_t& value) {
    Operation operation(*this, port);
    if (const auto b = operation.ReadByte(align::kBias)) {
        value = *b;
    }
    return operation.Result();
}

int AlignmentEngine::SetBiasValue(int port, std::uint8_t value) {
    Operation operation(*this, port);
    // On line B this replaces the first coarse-power value, and the byte is sent unreversed.
    operation.WriteByte(align::kBias, value);
    return operation.Result();
}

}  // namespace quendal
