/*
 * Brackets a run of radio memory steps: constructing an Operation saves and forces the link's step
 * settings, and destroying it puts them back on every return path. Reads and writes pass through
 * Note, which keeps the newest status in the engine and the first failure in the operation. A
 * failed step does not hold back later ones; callers decide that from the optional or bool they
 * get. Operations can nest, because the inner one saves and restores the settings that the outer
 * one forced.
 */
#include "align/service_operation.h"

#include "link/links.h"

namespace quendal {

LinkStepSettings AlignmentEngine::SaveLinkSettings() {
    // The copy is taken before the forced settings go in; otherwise the destructor would put the
    // forced ones back.
    const LinkStepSettings saved = ServiceLink.StepSettings();
    ServiceLink.SetStepSettings({.dataBaudRate = kStepBaud,
                                 .skipStop = 1,
                                 .skipSpeedSwitch = 1,
                                 .skipFinalReset = 1,
                                 .skipFirstReset = 1});
    return saved;
}

void AlignmentEngine::EnterServiceMode(int port) {
    // The stop command's result is not kept.
    ServiceLink.SendStopCommand(port, kStepBaud);
}

void AlignmentEngine::RestoreLinkSettings(const LinkStepSettings& saved) {
    ServiceLink.SetStepSettings(saved);
}

AlignmentEngine::Operation::Operation(AlignmentEngine& engine, int port, Stop stop)
    : engine_(engine), port_(port), saved_(SaveLinkSettings()) {
    engine_.ownerWindow_ = 0;
    if (stop == Stop::kSend) {
        EnterServiceMode(port);
    }
}

AlignmentEngine::Operation::~Operation() {
    RestoreLinkSettings(saved_);
}

const align::LineLayout* AlignmentEngine::Operation::Layout() const {
    return align::LayoutOf(align::ProductLineOf(engine_.productLineByte_));
}

bool AlignmentEngine::Operation::LineB() const {
    return align::ProductLineOf(engine_.productLineByte_) == align::ProductLine::kB;
}

bool AlignmentEngine::Operation::Note(int status) {
    // linkStatus_ is overwritten by each step, success included, while firstFailure_ sticks:
    // statuses 0, 5, 0 leave linkStatus_ at 0 and Result() at 5.
    engine_.linkStatus_ = status;
    Include(status);
    return status == kLinkOk;
}

void AlignmentEngine::Operation::Include(int result) {
    if (firstFailure_ == kLinkOk) {
        firstFailure_ = result;
    }
}

std::optional<std::vector<std::uint8_t>> AlignmentEngine::Operation::Read(std::uint16_t address,
                                                                          std::uint16_t count) {
    // The buffer has its full size before the read because the link gets only a raw pointer and a
    // count.
    std::vector<std::uint8_t> bytes(count);
    if (!Note(ServiceLink.ReadMemory(port_, engine_.ownerWindow_, bytes.data(), address, count))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::uint8_t> AlignmentEngine::Operation::ReadByte(std::uint16_t address) {
    const auto bytes = Read(address, 1);
    return bytes ? std::optional((*bytes)[0]) : std::nullopt;
}

std::optional<std::uint16_t> AlignmentEngine::Operation::ReadWord(std::uint16_t address) {
    const auto bytes = Read(address, 2);
    if (!bytes) {
        return std::nullopt;
    }
    // The high byte comes first: 0x12 then 0x34 gives 0x1234.
    return static_cast<std::uint16_t>((*bytes)[0] << 8 | (*bytes)[1]);
}

bool AlignmentEngine::Operation::Write(std::uint16_t address, std::span<const std::uint8_t> bytes,
                                       std::uint16_t opcode) {
    // The opcode is recorded before sending, so it stays recorded when the write fails.
    // WriteMemory leaves this field alone.
    engine_.writeOpcode_ = opcode;
    return Note(ServiceLink.WriteWithOpcode(port_, bytes.data(), address,
                                            static_cast<std::uint16_t>(bytes.size()), opcode));
}

bool AlignmentEngine::Operation::WriteByte(std::uint16_t address, std::uint8_t value,
                                           std::uint16_t opcode) {
    return Write(address, std::span(&value, 1), opcode);
}

bool AlignmentEngine::Operation::WriteMemory(std::uint16_t address,
                                             std::span<const std::uint8_t> bytes) {
    return Note(ServiceLink.WriteMemory(port_, bytes.data(), address,
                                        static_cast<std::uint16_t>(bytes.size())));
}

}  // namespace quendal
