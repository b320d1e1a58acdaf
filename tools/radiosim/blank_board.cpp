/*
 * Builds the identity block of a blank board and writes it into the simulator's memory. The board
 * kind selects the kind-dependent bytes and, unless the caller gives one, the factory model index.
 * The shorter overloads fill in that index and pass on to the full ones, so the layout is written
 * in one place.
 */
#include "blank_board.h"

#include "frame_codec.h"

namespace radiosim {
namespace {

constexpr std::size_t kSerialLength = 10;
constexpr std::uint8_t kBlankModelIndex = 0xFF;
constexpr std::uint8_t kBandCode = 22;
constexpr std::uint8_t kFirmwareVersion = 0x10;

struct KindBytes {
    std::uint8_t kind;
    std::uint8_t productLine;
    std::uint8_t codeplugVersion;
};

KindBytes BytesOf(BoardKind kind) {
    switch (kind) {
        case BoardKind::Mobile:
            return {0x0C, '1', 15};
        case BoardKind::Portable:
            return {0x0D, '2', 15};
        // Repeater leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case BoardKind::Repeater:
            break;
    }
    return {0x0F, '3', 14};
}

}  // namespace

std::uint8_t DefaultFactoryModelIndex(BoardKind kind) {
    return kind == BoardKind::Portable ? 12 : 3;
}

IdentityBlock BlankIdentity(BoardKind kind, std::uint8_t factoryModelIndex) {
    const KindBytes bytes = BytesOf(kind);
    IdentityBlock identity{};
    for (std::size_t i = 0; i < kSerialLength; ++i) {
        identity[i] = ' ';
    }
    identity[10] = bytes.kind;
    identity[11] = kBlankModelIndex;
    identity[12] = bytes.productLine;
    identity[13] = bytes.codeplugVersion;
    identity[14] = kBandCode;
    identity[15] = kFirmwareVersion;
    identity[16] = 0x00;
    identity[17] = factoryModelIndex;
    // Must stay the last assignment: it covers bytes 0 to 17, and changing one of them afterwards
    // breaks the zero sum.
    identity[18] = Checksum(std::span(identity).first(kIdentitySize - 1));
    return identity;
}

IdentityBlock BlankIdentity(BoardKind kind) {
    return BlankIdentity(kind, DefaultFactoryModelIndex(kind));
}

void InstallBlankBoard(RadioSim& sim, BoardKind kind, std::uint8_t factoryModelIndex) {
    // The 19 bytes occupy 0x2D80 to 0x2D92.
    sim.SetMemory(kIdentityAddress, BlankIdentity(kind, factoryModelIndex));
}

void InstallBlankBoard(RadioSim& sim, BoardKind kind) {
    InstallBlankBoard(sim, kind, DefaultFactoryModelIndex(kind));
}

}  // namespace radiosim
