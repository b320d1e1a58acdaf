/*
 * Plays the radio's side of the exchange. Answer takes one decoded frame, changes memory, line
 * speed or service state by its opcode and returns the encoded reply: the data for a read, one
 * fixed acknowledgement for everything else. It checks no checksum and takes no lock; RadioSim
 * does both before calling.
 */
#include "radio.h"

#include <array>

#include "frame_codec.h"

namespace radiosim {

namespace {

constexpr std::uint8_t kWrongReplyOpcode = 0x35;
// Data bytes selecting 9600 baud in a speed switch.
constexpr std::uint8_t kSwitchLine12 = 0x19;
constexpr std::uint8_t kSwitchLine3 = 0x1B;

std::string Acknowledgement() {
    constexpr std::array<std::uint8_t, 5> body{0x00, kOpAcknowledge, 0x00, 0x00, 0x00};
    const std::array<std::uint8_t, 1> checksum{Checksum(body)};
    return kRadioLead + EncodePairs(body) + EncodePairs(checksum);
}

// Data of another length or value leaves the speed alone, yet the frame is still acknowledged.
bool SelectsFastSpeed(std::span<const std::uint8_t> data) {
    return data.size() == 1 && (data[0] == kSwitchLine12 || data[0] == kSwitchLine3);
}

}  // namespace

std::string Radio::Answer(std::span<const std::uint8_t> frame, const ReplyFaults& faults) {
    const FrameView view{frame};
    switch (view.Opcode()) {
        case kOpRead: {
            // The count byte is one more than the number of data bytes: 0x21 asks for 32. Zero is
            // caught so that the subtraction cannot wrap to a huge size.
            const std::size_t count = view.Count() == 0 ? 0 : view.Count() - 1u;
            return ReadReply(view.Address(), count, faults);
        }
        case kOpReset:
            baud_ = kPowerUpBaud;
            state_.keyed = false;
            state_.stopped = false;
            ++state_.resets;
            break;
        case kOpStop:
            state_.stopped = true;
            ++state_.stops;
            break;
        case kOpBlockWrite:
        case kOpWorkingWrite:
            Write(view.Address(), view.Data());
            break;
        case kOpKey:
            // Missing data or another value leaves the transmitter as it was.
            if (!view.Data().empty() && view.Data()[0] == kKeyOn) {
                state_.keyed = true;
            } else if (!view.Data().empty() && view.Data()[0] == kKeyOff) {
                state_.keyed = false;
            }
            break;
        case kOpSpeedSwitch:
            if (SelectsFastSpeed(view.Data())) {
                baud_ = kFastBaud;
            }
            break;
        default:  // other operations: acknowledged only
            break;
    }
    return Acknowledgement();
}

std::vector<std::uint8_t> Radio::Read(std::uint16_t address, std::size_t count) const {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The sum is formed in size_t and reduced afterwards, so 0xFFFF + 1 reads address 0x0000.
        bytes[i] = memory_[(address + i) % kMemorySize];
    }
    return bytes;
}

void Radio::Write(std::uint16_t address, std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        memory_[(address + i) % kMemorySize] = bytes[i];
    }
}

std::string Radio::ReadReply(std::uint16_t address, std::size_t count,
                             const ReplyFaults& faults) const {
    // The count byte again includes the extra one: 32 bytes from 0x2D80 start 00 38 21 2D 80 00.
    std::vector<std::uint8_t> bytes{
        0x00,
        faults.wrongOpcode ? kWrongReplyOpcode : kOpReadReply,
        static_cast<std::uint8_t>(count + 1),
        static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF),
        0x00,
    };
    const std::vector<std::uint8_t> data = Read(address, count);
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::string reply = kRadioLead + EncodePairs(bytes);
    if (!faults.cutChecksum) {
        // Taken over the bytes as sent, so a wrong opcode alone still has a matching checksum.
        std::uint8_t checksum = Checksum(bytes);
        if (faults.wrongChecksum) {
            ++checksum;
        }
        reply += EncodePairs(std::span(&checksum, 1));
    }
    return reply;
}

}  // namespace radiosim
