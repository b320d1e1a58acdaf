// The serial link from the PC through the radio interface box to the radio.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace quendal {

// Results of the link operations.
inline constexpr int kLinkOk = 0;
inline constexpr int kLinkPortFailure = 0x100;       // the port cannot be opened
inline constexpr int kLinkInterfaceFailure = 0x200;  // an echo is missing or different
inline constexpr int kLinkRadioFailure = 0x300;      // a reply is missing or different

// The largest blocks one frame can carry: a data frame is built in 300 characters, and the
// count byte of a read command holds n + 1.
inline constexpr std::uint16_t kMaxWriteBlock = 142;
inline constexpr std::uint16_t kMaxReadBlock = 254;

inline constexpr std::uint8_t kRadioLead = 0x1C;
inline constexpr std::uint8_t kReplyOpcode = 0x38;
inline constexpr std::uint8_t kSpeedSwitchOpcode = 0x2E;
inline constexpr std::uint16_t kProductLineAddress = 0x2D8C;
inline constexpr std::uint16_t kStepBaud = 1200;

// The step settings that other operations save, force and restore.
struct LinkStepSettings {
    std::uint16_t dataBaudRate;
    std::uint16_t skipStop;
    std::uint16_t skipSpeedSwitch;
    std::uint16_t skipFinalReset;
    std::uint16_t skipFirstReset;
};

// Frame texts: the lead byte raw, every other byte as two characters 0x30 + nibble.
std::string BuildCommandFrame(std::uint8_t lead, std::uint8_t opcode, std::uint8_t count,
                              std::uint16_t address);
std::string BuildDataFrame(std::uint8_t lead, std::uint8_t opcode, std::uint16_t address,
                           const std::uint8_t* data, std::uint16_t length);
// The acknowledgement the radio sends: 0x1C followed by "0024000000=<".
std::string AcknowledgementFrame();

class SerialLink {
public:
    platform::Hwnd ownerWindow = 0;
    std::uint16_t resetOpcode = 0x23;
    std::uint16_t stopOpcode = 0x21;
    std::uint16_t readOpcode = 0x79;
    std::uint16_t writeOpcode = 0x59;
    std::uint16_t leadByte = 0x04;
    std::uint16_t readBlockSize = 48;
    std::uint16_t writeBlockSize = 16;
    double receiveTimeout = 4.0;
    std::uint16_t dataBaudRate = 9600;
    std::uint16_t skipStop = 0;
    std::uint16_t skipSpeedSwitch = 0;
    std::uint16_t skipFinalReset = 0;
    std::uint16_t skipFirstReset = 1;
    std::uint16_t skipReadLoop = 0;
    std::uint16_t skipWriteLoop = 0;
    std::uint16_t lineByte = 0;

    // Transfers; 0 or a failure code.
    std::int32_t ReadMemory(int port, platform::Hwnd owner, std::uint8_t* buffer,
                            std::uint16_t address, std::uint16_t count);
    std::int32_t WriteMemory(int port, const std::uint8_t* buffer, std::uint16_t address,
                             std::uint16_t count);
    int WriteWithOpcode(int port, const std::uint8_t* data, std::uint16_t address,
                        std::uint16_t length, std::uint16_t opcode);
    int SendStopCommand(int port, int baud);
    int SendResetCommand(int port, int baud);

    // Option of CONFIGUREPORT; settings that would hang or overflow a frame are ignored.
    // Always 1.
    int SetLinkParameter(int id, std::int32_t value);

    // Shows the failure box of a code owned by the owner window: 0 after a box, 1 otherwise.
    int ShowLinkError(int code) const;

    LinkStepSettings StepSettings() const;
    void SetStepSettings(const LinkStepSettings& settings);

private:
    class Port;

    int CheckPort(int port) const;
    // Port check, first reset, stop and speed switch, each unless skipped.
    int PrepareTransfer(int port);
    template <class Block>
    int BlockLoop(int port, std::size_t& position, std::uint16_t address, std::uint16_t count,
                  std::uint16_t blockSize, Block block) const;
    int SendFrameEchoed(const Port& port, const std::string& frame) const;
    int WaitForByte(const Port& port) const;
    int ExpectExact(const Port& port, const std::string& expected) const;
    int ReadBlock(const Port& port, std::uint8_t* destination, std::uint16_t address,
                  std::uint16_t n) const;
    int WriteBlock(const Port& port, const std::uint8_t* data, std::uint16_t address,
                   std::uint16_t n) const;
    int SendCommandStep(int port, int baud, std::uint16_t opcode) const;
    int SwitchBaudRate(int port, int baud);
    int Fail(int code) const;
};

}  // namespace quendal
