// Transmitter key, remote control and radio reset.
#include "align/radio_pointer_table.h"
#include "align/service_operation.h"
#include "link/links.h"

namespace quendal {
namespace {

constexpr std::uint16_t kKeyAddress = 0;
constexpr std::uint8_t kKeyOn = 0x01;
// Releasing the key sends the same byte as pressing it, with bit 7 set.
constexpr std::uint8_t kKeyOff = 0x81;
constexpr std::uint8_t kRemoteBit = 0x08;

}  // namespace

int AlignmentEngine::TogglePtt(int port, bool key) {
    Operation operation(*this, port);
    operation.WriteByte(kKeyAddress, key ? kKeyOn : kKeyOff, align::kKeyOpcode);
    return operation.Result();
}

int AlignmentEngine::SetRemoteDown(int port) {
    // No stop command goes out here, though the link's step settings are still forced and put
    // back. Off line B no step runs, so the result is 0.
    Operation operation(*this, port, Operation::Stop::kSkip);
    if (!operation.LineB()) {
        return operation.Result();
    }
    RadioPointerTable table(operation);
    if (const auto remote = table.Entry(RadioPointerTable::kRemoteControl)) {
        if (const auto b = operation.ReadByte(*remote)) {
            // Only bit 3 is cleared: 0x0F goes back as 0x07.
            operation.WriteByte(*remote, static_cast<std::uint8_t>(*b & ~kRemoteBit),
                                align::kWorkingMemoryOpcode);
        }
    }
    return operation.Result();
}

int AlignmentEngine::ResetRadio(int port) {
    // No Operation is opened, so this method neither forces the step settings nor updates
    // linkStatus_.
    return ServiceLink.SendResetCommand(port, kStepBaud);
}

}  // namespace quendal
