/*
 * Talks to a radio over a COM port in text frames of hexadecimal pairs, each character checked
 * against its echo. ReadMemory and WriteMemory run PrepareTransfer (port check, reset, stop, speed
 * switch), then BlockLoop at dataBaudRate, then a final reset; the skip settings leave out single
 * steps. Each step opens the port anew and closes it before the next one. A failure code ends the
 * sequence, and Fail shows the box that belongs to it.
 */
#include "link/serial_link.h"

#include <algorithm>
#include <cstdio>

#include "platform/msgbox.h"
#include "platform/serial.h"

namespace quendal {
namespace {

// The reply to a 64-byte read has 13 + 128 + 2 = 143 characters, which must fit the receive queue.
constexpr int kQueueSize = 1024;

// Library-wide transfer state shared by the three links.
struct TransferState {
    std::size_t readPosition = 0;
    std::size_t writePosition = 0;
};
// BlockLoop advances these positions by reference, so two reads at once, or two writes, would
// disturb each other even on different links.
TransferState Transfer;

// Counts on past '9' into the characters that MapHexLetters uses: 0xC gives '<' and 0xD gives '='.
// The mask lets a caller pass a whole byte to get its low digit.
char NibbleChar(unsigned nibble) {
    return static_cast<char>(0x30 + (nibble & 0x0F));
}

// Maps the hexadecimal letters of a frame text to ':'..'?'.
void MapHexLetters(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(':' + (c - 'a'));
        } else if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(':' + (c - 'A'));
        }
    }
}

// Expects a hexadecimal digit that has not been through MapHexLetters; every other character would
// fall through to the last line.
unsigned HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return static_cast<unsigned>(c - 'A' + 10);
}

// Appends the two checksum characters of the pairs after the lead byte, then maps letters.
std::string FinishFrame(std::string text) {
    // The pairs and their checksum add up to 0 modulo 256. For example, 00 11 21 01 00 sum to
    // 0x33, so the checksum is 0xCD, sent as "<=". The letters are mapped last because HexValue
    // needs them as a to f.
    std::uint8_t sum = 0;
    for (std::size_t i = 1; i + 1 < text.size(); i += 2) {
        sum = static_cast<std::uint8_t>(sum + (HexValue(text[i]) << 4 | HexValue(text[i + 1])));
    }
    char checksum[3];
    std::snprintf(checksum, sizeof checksum, "%02x", static_cast<std::uint8_t>(-sum));
    text += checksum;
    MapHexLetters(text);
    return text;
}

// Turns two mapped characters back into a byte: '=' and '<' give 13 * 16 + 12 = 220. Both must lie
// in '0' to '?'; there is no check here.
std::uint8_t DecodePair(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint8_t>((high - 0x30) * 16 + (low - 0x30));
}

}  // namespace

// The lead is followed by the pairs 00, opcode, count and address, high byte first, and the
// checksum: 13 characters in all. The lead must not be 0, because the text passes through a
// zero-terminated buffer.
std::string BuildCommandFrame(std::uint8_t lead, std::uint8_t opcode, std::uint8_t count,
                              std::uint16_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%c00%02x%02x%04x", lead, opcode, count, address);
    return FinishFrame(text);
}

// The count is one more than the data bytes, which matches the 00 pair between address and data.
// For the single byte 0x19 at address 0, the text after the opcode is 0200000019 and then the
// checksum. The count is one byte, so length must not exceed 254.
std::string BuildDataFrame(std::uint8_t lead, std::uint8_t opcode, std::uint16_t address,
                           const std::uint8_t* data, std::uint16_t length) {
    char head[20];
    std::snprintf(head, sizeof head, "%c00%02x%02x%04x00", lead, opcode,
                  static_cast<std::uint8_t>(length + 1), address);
    std::string text = head;
    char pair[3];
    for (std::uint16_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", data[i]);
        text += pair;
    }
    return FinishFrame(std::move(text));
}

std::string AcknowledgementFrame() {
    std::string ack(1, static_cast<char>(kRadioLead));
    ack += "0024000000";
    // The other pairs are 0, so the sum is 0x24 alone; the checksum 0xDC makes the frame end in
    // "=<".
    std::uint8_t sum = 0x24;
    ack += NibbleChar(static_cast<std::uint8_t>(-sum) >> 4);
    ack += NibbleChar(static_cast<std::uint8_t>(-sum));
    return ack;
}

// A port opened for one step at one speed, closed when the step ends.
class SerialLink::Port {
public:
    // After a failed open id_ stays negative: no settings are made and the destructor closes
    // nothing. Callers must test open() before they use id().
    Port(int number, int baud) {
        char name[16];
        std::snprintf(name, sizeof name, "COM%d", number);
        id_ = platform::OpenComm(name, kQueueSize, kQueueSize);
        if (id_ >= 0) {
            char settings[48];
            std::snprintf(settings, sizeof settings, "COM%d:%d,%c,%d,%d", number, baud, 'e', 7, 3);
            platform::SetCommSettings(id_, settings);
        }
    }
    ~Port() {
        if (id_ >= 0) {
            platform::CloseComm(id_);
        }
    }
    // A copy would close the same port a second time.
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool open() const { return id_ >= 0; }
    int id() const { return id_; }

private:
    int id_ = -1;
};

// Returns the code unchanged, so a caller can show the box and leave in one statement. A Port in
// the caller's scope is still open while the box is shown.
int SerialLink::Fail(int code) const {
    ShowLinkError(code);
    return code;
}

// Gives 0 after showing a box and 1 for a code that has none.
int SerialLink::ShowLinkError(int code) const {
    const char* caption = nullptr;
    const char* text = nullptr;
    switch (code) {
        case kLinkPortFailure:
            caption = "Error : Communication Port";
            text =
                "Computer Communication Port is not active.\r"
                "Check the following:\r"
                "1) Connection directly in back of the the computer.\r"
                "2) Configuration for Computer Communication Port.\r"
                "3) Try a different port!!.\r";
            break;
        case kLinkInterfaceFailure:
            caption = "Error : Radio Interface Box";
            text =
                "Radio Interface Box is not active.\r"
                "Check the following:\r"
                "1) Connection from the computer to the RIB box.\r"
                "2) Power supply for the RIB box.\r";
            break;
        case kLinkRadioFailure:
            caption = "Error : Radio is not active.";
            text =
                "Radio is not active.\r"
                "Check the following:\r"
                "1) Connection from the RIB box to the radio.\r"
                "2) Power supply for the radio.\r"
                "3) Is the radio on?\r";
            break;
        default:
            return 1;
    }
    platform::MessageBox(ownerWindow, text, caption, platform::kMbOk | platform::kMbTaskModal);
    return 0;
}

// Opens and closes the port without setting a speed, so a port that cannot be opened is reported
// before a step sends anything.
int SerialLink::CheckPort(int port) const {
    char name[16];
    std::snprintf(name, sizeof name, "COM%d", port);
    const int id = platform::OpenComm(name, kQueueSize, kQueueSize);
    if (id < 0) {
        return Fail(kLinkPortFailure);
    }
    platform::CloseComm(id);
    return kLinkOk;
}

// Shows no box itself: the callers decide whether silence is put down to the interface or to the
// radio.
int SerialLink::WaitForByte(const Port& port) const {
    return platform::WaitCommInput(port.id(), receiveTimeout) == 1 ? kLinkOk
                                                                   : kLinkInterfaceFailure;
}

// The next character goes out only after the last one came back unchanged. Input left over from an
// earlier exchange would be taken for an echo, so the receive queue must be empty at the start.
int SerialLink::SendFrameEchoed(const Port& port, const std::string& frame) const {
    for (const char c : frame) {
        const auto sent = static_cast<std::uint8_t>(c);
        std::uint8_t echo = 0;
        if (platform::WriteCommChar(port.id(), sent) != 1 || WaitForByte(port) != kLinkOk ||
            platform::ReadCommChar(port.id(), &echo) != 1 || echo != sent) {
            return Fail(kLinkInterfaceFailure);
        }
    }
    return kLinkOk;
}

// Stops at the first late or different character and leaves the rest of the answer unread.
int SerialLink::ExpectExact(const Port& port, const std::string& expected) const {
    for (const char c : expected) {
        std::uint8_t got = 0;
        if (WaitForByte(port) != kLinkOk || platform::ReadCommChar(port.id(), &got) != 1 ||
            got != static_cast<std::uint8_t>(c)) {
            return Fail(kLinkRadioFailure);
        }
    }
    return kLinkOk;
}

// Sends the read command, then takes 13 header characters, 2n data characters and 2 checksum
// characters. Bytes are stored as they are decoded, so a failure midway leaves the start of
// destination changed. The count n + 1 is sent as one byte, so n must not exceed 254.
int SerialLink::ReadBlock(const Port& port, std::uint8_t* destination, std::uint16_t address,
                          std::uint16_t n) const {
    const std::string command = BuildCommandFrame(static_cast<std::uint8_t>(leadByte),
                                                  static_cast<std::uint8_t>(readOpcode),
                                                  static_cast<std::uint8_t>(n + 1), address);
    if (const int r = SendFrameEchoed(port, command); r != kLinkOk) {
        return r;
    }
    const auto next = [&](std::uint8_t& c) {
        return WaitForByte(port) == kLinkOk && platform::ReadCommChar(port.id(), &c) == 1;
    };
    static constexpr std::uint8_t kReplyStart[] = {kRadioLead, '0', '0', '3', '8'};
    constexpr int kHeaderCharacters = 13;
    // The first five characters must match; the other eight are only read to reach the data. After
    // the first one, 12 + 2n + 2 are still to come, which is 78 for n = 32.
    for (int i = 0; i < kHeaderCharacters; ++i) {
        std::uint8_t c = 0;
        if (!next(c) || (i < 5 && c != kReplyStart[i])) {
            return Fail(kLinkRadioFailure);
        }
        if (i == 0) {
            // The radio answers: let the rest of the reply arrive before taking it.
            platform::WaitCommInputCount(port.id(), kHeaderCharacters - 1 + 2 * n + 2);
        }
    }
    for (std::uint16_t i = 0; i < n; ++i) {
        std::uint8_t high = 0;
        std::uint8_t low = 0;
        if (!next(high) || !next(low)) {
            return Fail(kLinkRadioFailure);
        }
        destination[i] = DecodePair(high, low);
    }
    // The reply's checksum characters are read and not compared.
    for (int i = 0; i < 2; ++i) {
        std::uint8_t c = 0;
        if (!next(c)) {
            return kLinkInterfaceFailure;
        }
    }
    return kLinkOk;
}

int SerialLink::WriteBlock(const Port& port, const std::uint8_t* data, std::uint16_t address,
                           std::uint16_t n) const {
    const std::string frame =
        BuildDataFrame(static_cast<std::uint8_t>(leadByte), static_cast<std::uint8_t>(writeOpcode),
                       address, data, n);
    // The window gets the text before the first character goes out. The pointer is to a local
    // string, so a receiver that needs the text later must copy it.
    platform::SendMessage(ownerWindow, platform::kMsgDataFrame, 0,
                          reinterpret_cast<std::intptr_t>(frame.c_str()));
    if (const int r = SendFrameEchoed(port, frame); r != kLinkOk) {
        return r;
    }
    return ExpectExact(port, AcknowledgementFrame());
}

// The command carries count 0 and address 0. The port closes on every return, so the next step can
// open it.
int SerialLink::SendCommandStep(int port, int baud, std::uint16_t opcode) const {
    const Port p(port, baud);
    if (!p.open()) {
        return Fail(kLinkPortFailure);
    }
    const std::string frame = BuildCommandFrame(static_cast<std::uint8_t>(leadByte),
                                                static_cast<std::uint8_t>(opcode), 0, 0);
    if (const int r = SendFrameEchoed(p, frame); r != kLinkOk) {
        return r;
    }
    return ExpectExact(p, AcknowledgementFrame());
}

int SerialLink::SendResetCommand(int port, int baud) {
    if (const int r = CheckPort(port); r != kLinkOk) {
        return r;
    }
    return SendCommandStep(port, baud, resetOpcode);
}

int SerialLink::SendStopCommand(int port, int baud) {
    return SendCommandStep(port, baud, stopOpcode);
}

// The product line byte decides the value to send: 0x19 for '1' or '2', 0x1B for '3'. Both
// exchanges, acknowledgement included, run at the given speed; a transfer changes over only when
// BlockLoop opens the port at dataBaudRate.
int SerialLink::SwitchBaudRate(int port, int baud) {
    std::uint8_t line = 0;
    {
        // The inner scope closes this port before the second one opens the same number.
        const Port p(port, baud);
        if (!p.open()) {
            return Fail(kLinkPortFailure);
        }
        if (const int r = ReadBlock(p, &line, kProductLineAddress, 1); r != kLinkOk) {
            return r;
        }
    }
    // Stored before the test, so it also keeps a byte that is refused below.
    lineByte = line;
    std::uint8_t speed = 0;
    if (line == '1' || line == '2') {
        speed = 0x19;
    } else if (line == '3') {
        speed = 0x1B;
    } else {
        return Fail(kLinkRadioFailure);
    }
    const Port p(port, baud);
    if (!p.open()) {
        return Fail(kLinkPortFailure);
    }
    const std::string frame =
        BuildDataFrame(static_cast<std::uint8_t>(leadByte), kSpeedSwitchOpcode, 0, &speed, 1);
    if (const int r = SendFrameEchoed(p, frame); r != kLinkOk) {
        return r;
    }
    return ExpectExact(p, AcknowledgementFrame());
}

// Each step runs only when the one before it succeeded. Leaving out the speed switch also leaves
// out the product line read, so lineByte then keeps its earlier value.
int SerialLink::PrepareTransfer(int port) {
    if (const int r = CheckPort(port); r != kLinkOk) {
        return r;
    }
    if (!skipFirstReset) {
        if (const int r = SendResetCommand(port, kStepBaud); r != kLinkOk) {
            return r;
        }
    }
    if (!skipStop) {
        if (const int r = SendStopCommand(port, kStepBaud); r != kLinkOk) {
            return r;
        }
    }
    if (!skipSpeedSwitch) {
        return SwitchBaudRate(port, kStepBaud);
    }
    return kLinkOk;
}

// The block loop at the data speed: blocks of at most blockSize bytes at advancing addresses
// (one block of 0 bytes for a count of 0), the position advancing after each good block.
template <class Block>
int SerialLink::BlockLoop(int port, std::size_t& position, std::uint16_t address,
                          std::uint16_t count, std::uint16_t blockSize, Block block) const {
    // One port stays open for the whole loop. For example, 100 bytes from 0x0100 in blocks of 32
    // go as 32, 32, 32 and 4 bytes at 0x0100, 0x0120, 0x0140 and 0x0160. The position must start
    // at 0, and blockSize must be at least 1 or the loop would not end.
    const Port p(port, dataBaudRate);
    if (!p.open()) {
        return Fail(kLinkPortFailure);
    }
    if (count == 0) {
        return block(p, 0, address, 0);
    }
    std::uint16_t at = address;
    while (position < count) {
        const auto n =
            static_cast<std::uint16_t>(std::min<std::size_t>(blockSize, count - position));
        if (const int r = block(p, position, at, n); r != kLinkOk) {
            return r;
        }
        position += n;
        // The address has 16 bits and goes on at 0 after 0xFFFF.
        at = static_cast<std::uint16_t>(at + n);
    }
    return kLinkOk;
}

std::int32_t SerialLink::ReadMemory(int port, platform::Hwnd owner, std::uint8_t* buffer,
                                    std::uint16_t address, std::uint16_t count) {
    // Stored first, because the boxes of all following steps use this window.
    ownerWindow = owner;
    if (const int r = PrepareTransfer(port); r != kLinkOk) {
        return r;
    }
    Transfer.readPosition = 0;
    if (!skipReadLoop) {
        const int r = BlockLoop(port, Transfer.readPosition, address, count, readBlockSize,
                                [&](const Port& p, std::size_t at, std::uint16_t a,
                                    std::uint16_t n) { return ReadBlock(p, buffer + at, a, n); });
        if (r != kLinkOk) {
            return r;
        }
    }
    // Reached only when nothing failed. The reset goes out at the speed of the block loop, not at
    // kStepBaud.
    return skipFinalReset ? kLinkOk : SendResetCommand(port, dataBaudRate);
}

// Runs the sequence of ReadMemory but takes no owner, so boxes and frame texts go to the window
// already in ownerWindow.
std::int32_t SerialLink::WriteMemory(int port, const std::uint8_t* buffer, std::uint16_t address,
                                     std::uint16_t count) {
    if (const int r = PrepareTransfer(port); r != kLinkOk) {
        return r;
    }
    Transfer.writePosition = 0;
    if (!skipWriteLoop) {
        const int r = BlockLoop(port, Transfer.writePosition, address, count, writeBlockSize,
                                [&](const Port& p, std::size_t at, std::uint16_t a,
                                    std::uint16_t n) { return WriteBlock(p, buffer + at, a, n); });
        if (r != kLinkOk) {
            return r;
        }
    }
    return skipFinalReset ? kLinkOk : SendResetCommand(port, dataBaudRate);
}

// Sends the data as a single block at kStepBaud, with no stop, speed switch or final reset. The
// length is not split, so the limit of 254 bytes applies to the caller.
int SerialLink::WriteWithOpcode(int port, const std::uint8_t* data, std::uint16_t address,
                                std::uint16_t length, std::uint16_t opcode) {
    if (const int r = CheckPort(port); r != kLinkOk) {
        return r;
    }
    if (!skipFirstReset) {
        if (const int r = SendResetCommand(port, kStepBaud); r != kLinkOk) {
            return r;
        }
    }
    Transfer.writePosition = 0;
    const std::uint16_t saved = writeOpcode;
    // WriteBlock takes its opcode from this member, so it is exchanged for one call. Failures are
    // collected in result instead of returned at once, so that the old opcode comes back in that
    // case too.
    writeOpcode = opcode;
    int result = kLinkOk;
    {
        const Port p(port, kStepBaud);
        result = p.open() ? WriteBlock(p, data, address, length) : Fail(kLinkPortFailure);
    }
    writeOpcode = saved;
    return result;
}

int SerialLink::SetLinkParameter(int id, std::int32_t value) {
    // Only the low 16 bits count, so 65537 acts as 1. Unknown ids and block sizes out of range
    // change nothing, and the result is 1 all the same.
    const auto v = static_cast<std::uint16_t>(value & 0xFFFF);
    switch (id) {
        case 1:
            if (v >= 1 && v <= kMaxReadBlock) {
                readBlockSize = v;
            }
            break;
        case 2:
            if (v >= 1 && v <= kMaxWriteBlock) {
                writeBlockSize = v;
            }
            break;
        case 4:
            dataBaudRate = v;
            break;
        case 5:
            skipStop = v;
            break;
        case 6:
            skipSpeedSwitch = v;
            // Overwrites the data speed, so a speed set through id 4 lasts only when it is given
            // after id 6.
            dataBaudRate = v != 0 ? 1200 : 9600;
            break;
        case 7:
            skipFinalReset = v;
            break;
        case 8:
            skipFirstReset = v;
            break;
        case 9:
            skipReadLoop = v;
            break;
        case 10:
            skipWriteLoop = v;
            break;
        default:
            break;
    }
    return 1;
}

// Together with SetStepSettings this lets a caller save the settings and put them back. Block
// sizes and the two loop skips are not included.
LinkStepSettings SerialLink::StepSettings() const {
    return {dataBaudRate, skipStop, skipSpeedSwitch, skipFinalReset, skipFirstReset};
}

void SerialLink::SetStepSettings(const LinkStepSettings& s) {
    // The speed is taken as given, not derived from skipSpeedSwitch as id 6 of SetLinkParameter
    // does.
    dataBaudRate = s.dataBaudRate;
    skipStop = s.skipStop;
    skipSpeedSwitch = s.skipSpeedSwitch;
    skipFinalReset = s.skipFinalReset;
    skipFirstReset = s.skipFirstReset;
}

}  // namespace quendal
