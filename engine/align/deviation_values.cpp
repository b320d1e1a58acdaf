// Transmit deviation bins, the deviation adjustment and their limits.
#include <algorithm>

#include "align/service_operation.h"

namespace quendal {
namespace {

using Operation = AlignmentEngine::Operation;

constexpr int kDeviationCeiling = 63;

struct LimitInputs {
    std::uint8_t first;
    std::uint8_t second;
};

// One read of each input; nullopt unless both were read.
std::optional<LimitInputs> ReadLimitInputs(Operation& operation, const align::LineLayout& layout) {
    const auto first = operation.ReadByte(layout.limitInput1);
    // Sent even when the first read failed, because the check comes after both; one input alone
    // gives no limit.
    const auto second = operation.ReadByte(layout.limitInput2);
    if (!first || !second) {
        return std::nullopt;
    }
    return LimitInputs{*first, *second};
}

// The larger high nibble is taken off the ceiling: inputs 0x35 and 0x52 give 63 - max(3, 5) = 58.
// A nibble is at most 15, so the limit stays within 48 to 63.
std::uint8_t DeviationLimit(const LimitInputs& inputs) {
    return static_cast<std::uint8_t>(kDeviationCeiling -
                                     std::max(inputs.first >> 4, inputs.second >> 4));
}

// Uses the low three bits of the same two bytes and ignores bit 3: 0x35 and 0x52 give max(5, 2) =
// 5. The range is 0 to 7.
std::uint8_t AdjustmentLimit(const LimitInputs& inputs) {
    return static_cast<std::uint8_t>(std::max(inputs.first & 0x07, inputs.second & 0x07));
}

}  // namespace

// Bins and limit are filled independently: when one read fails, that output keeps the caller's old
// content while the other may be new. Check the result before using either.
int AlignmentEngine::ReadDevValues(int port,
                                   std::span<std::uint8_t, align::kDeviationBinCount> bins,
                                   std::uint8_t& limit) {
    Operation operation(*this, port);
    const align::LineLayout* const layout = operation.Layout();
    if (layout == nullptr) {
        // The bins stay untouched here; only the limit is set.
        limit = DeviationLimit({0, 0});
        return operation.Result();
    }
    if (const auto bytes = operation.Read(layout->deviationBins, align::kDeviationBinCount)) {
        std::copy(bytes->begin(), bytes->end(), bins.begin());
    }
    if (const auto inputs = ReadLimitInputs(operation, *layout)) {
        limit = DeviationLimit(*inputs);
    }
    return operation.Result();
}

int AlignmentEngine::SetDevValue(int port, int bin, std::uint8_t value) {
    // Mended: an index outside the 8 bins is refused; it would reach other alignment bytes.
    if (bin < 0 || bin >= align::kDeviationBinCount) {
        return kAlignRefused;
    }
    Operation operation(*this, port);
    if (const align::LineLayout* const layout = operation.Layout()) {
        // The bins lie in consecutive bytes. On line A, bin 7 is 0x2DA6 + 7 = 0x2DAD, the last
        // byte before the deviation adjustment at 0x2DAE.
        operation.WriteByte(static_cast<std::uint16_t>(layout->deviationBins + bin), value);
    }
    return operation.Result();
}

int AlignmentEngine::SetAllDevBins(int port,
                                   std::span<const std::uint8_t, align::kDeviationBinCount> bins) {
    Operation operation(*this, port);
    if (const align::LineLayout* const layout = operation.Layout()) {
        // One write covers the eight bins in order, starting at the address of bin 0.
        operation.Write(layout->deviationBins, bins);
    }
    return operation.Result();
}

int AlignmentEngine::ReadDevAdjValues(int port, std::uint8_t& value, std::uint8_t& limit) {
    Operation operation(*this, port);
    const align::LineLayout* const layout = operation.Layout();
    if (layout == nullptr) {
        limit = AdjustmentLimit({0, 0});
        return operation.Result();
    }
    if (const auto b = operation.ReadByte(layout->deviationAdjustment)) {
        value = *b;
    }
    // The limit comes from the same input bytes that ReadDevValues uses, so changing either byte
    // can move both limits.
    if (const auto inputs = ReadLimitInputs(operation, *layout)) {
        limit = AdjustmentLimit(*inputs);
    }
    return operation.Result();
}

int AlignmentEngine::SetDevAdjValue(int port, std::uint8_t value) {
    Operation operation(*this, port);
    if (const align::LineLayout* const layout = operation.Layout()) {
        operation.WriteByte(layout->deviationAdjustment, value);
    }
    return operation.Result();
}

}  // namespace quendal
