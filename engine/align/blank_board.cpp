// Blank-board verification and initialisation.
#include <algorithm>

#include "align/radio_pointer_table.h"
#include "align/service_operation.h"

namespace quendal {
namespace {

constexpr std::uint8_t kClearedFactoryIndex = 0x00;
constexpr std::size_t kIdentityChecksumOffset = align::kIdentityLength - 1;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

int AlignmentEngine::BlankBoardVerification(int port, std::uint8_t& kind, std::uint8_t& line) {
    int verdict = kBoardBlank;
    Operation operation(*this, port);
    const auto modelIndex = operation.ReadByte(align::kModelIndex);
    if (modelIndex && *modelIndex != align::kBlankModelIndex) {
        verdict = kBoardModelIndexSet;
    } else if (const auto serial =
                   operation.Read(align::kSerialNumber, align::kSerialNumberLength)) {
        if (std::any_of(serial->begin(), serial->end(),
                        [](std::uint8_t c) { return c != align::kBlankSerialCharacter; })) {
            verdict = kBoardSerialNumberSet;
        }
    }
    if (const auto b = operation.ReadByte(align::kKindByte)) {
        kind = *b;
    }
    if (const auto b = operation.ReadByte(align::kProductLine)) {
        line = *b;
    }
    // Mended: a board is never found blank from reads that failed.
    return operation.Result() != kLinkOk ? operation.Result() : verdict;
}

int AlignmentEngine::BlankBoardInitialization(int port, std::string_view serialNumber) {
    // Mended: a serial number shorter than 10 characters is refused before anything is sent.
    if (serialNumber.size() < align::kSerialNumberLength) {
        return kAlignRefused;
    }
    Operation operation(*this, port);
    // Mended: the factory model index is read before anything is written; when that read fails
    // the board is left as it was, still blank.
    const auto factoryIndex = operation.ReadByte(align::kFactoryModelIndex);
    if (!factoryIndex) {
        return operation.Result();
    }
    RadioPointerTable table(operation);
    if (const auto marker = table.Entry(RadioPointerTable::kBlankBoardMarker)) {
        operation.WriteByte(*marker, BlankBoardMarker, align::kWorkingMemoryOpcode);
    }
    operation.Write(align::kSerialNumber,
                    Bytes(serialNumber.substr(0, align::kSerialNumberLength)));
    // Mended: the model index is written before its old place is cleared, and that place is
    // cleared only once the model index is in the radio.
    if (operation.WriteByte(align::kModelIndex, *factoryIndex)) {
        operation.WriteByte(align::kFactoryModelIndex, kClearedFactoryIndex);
    }
    if (const auto identity = operation.Read(align::kSerialNumber, align::kIdentityLength)) {
        const std::uint8_t checksum =
            align::NegativeSum(std::span(*identity).first(kIdentityChecksumOffset));
        operation.WriteMemory(align::kIdentityChecksum, std::span(&checksum, 1));
    }
    return operation.Result();
}

}  // namespace quendal
