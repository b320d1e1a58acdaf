// The tuning clone: the alignment values of an archive image of the same radio into its
// replacement board.
#include <algorithm>

#include "align/service_operation.h"
#include "codeplug/archive_scrambler.h"

namespace quendal {
namespace {

// Image offsets (radio address 0x2D80 + offset).
constexpr std::size_t kDescrambledEnd = 61;    // bytes 10 to 60
constexpr std::size_t kArchiveAlignment = 19;  // the alignment block, its checksum last
constexpr std::size_t kArchiveAlignmentLength = 39;

// What is cloned: 0x2D93-0x2DAF (power bins, coarse power, limit inputs, deviation bins and
// adjustment), warp and squelch, the repeater gain and the code byte of the radio-wide block.
struct ClonedRun {
    std::size_t offset;
    std::size_t length;
};
constexpr ClonedRun kClonedRuns[] = {{kArchiveAlignment, 29}, {51, 2}, {56, 1}, {59, 1}};

std::uint16_t AddressOf(std::size_t offset) {
    return static_cast<std::uint16_t>(kImageBase + offset);
}

}  // namespace

int AlignmentEngine::CloneTuning(int port, std::span<std::uint8_t, kImageSize> image) {
    DescrambleArchiveImage(image.first(kDescrambledEnd));
    // Mended: a damaged or foreign archive (its alignment block does not sum to 0) is refused
    // before anything is sent.
    if (align::NegativeSum(image.subspan(kArchiveAlignment, kArchiveAlignmentLength)) != 0) {
        return kCloneDamagedArchive;
    }
    Operation operation(*this, port);
    const auto serial = operation.Read(align::kSerialNumber, align::kSerialNumberLength);
    // Mended: a failed read gives its link status; nothing is written.
    if (!serial) {
        return operation.Result();
    }
    if (!std::equal(serial->begin(), serial->end(), image.begin())) {
        return kCloneSerialMismatch;
    }
    // The archive holds the radio's own stored bytes: they are written without bit reversal.
    for (const ClonedRun& run : kClonedRuns) {
        operation.Write(AddressOf(run.offset), image.subspan(run.offset, run.length));
    }
    operation.Include(WriteBlock2Checksum(port));
    operation.Include(WriteBlock3Checksum(port));
    // Mended: the result is the first failure among these steps, not 0 regardless.
    return operation.Result();
}

}  // namespace quendal
