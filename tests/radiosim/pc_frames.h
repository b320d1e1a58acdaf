// Frame texts as the PC sends them and as it expects the radio's answers, built independently
// of the simulator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace radiosim_test {

// Fixed texts of the link: the radio's acknowledgement, the PC's stop, reset and speed switch.
inline const std::string kAck = std::string{'\x1C'} + "0024000000=<";
inline const std::string kStop = std::string{'\x04'} + "0021000000=?";
inline const std::string kReset = std::string{'\x04'} + "0023000000==";
inline const std::string kSpeedSwitch19 = std::string{'\x04'} + "002>0200000019;7";
inline const std::string kSpeedSwitch1B = std::string{'\x04'} + "002>020000001;;5";

// Lead 0x04, then the bytes and their checksum as character pairs.
std::string PcFrame(std::vector<std::uint8_t> bytes);
std::string ReadCommand(std::uint16_t address, std::uint8_t count);
std::string DataFrame(std::uint8_t opcode, std::uint16_t address,
                      const std::vector<std::uint8_t>& data);

std::string ReadReply(std::uint16_t address, const std::vector<std::uint8_t>& data);

// The bytes of a character-pair text (without a lead).
std::vector<std::uint8_t> DecodePairs(const std::string& pairs);

}  // namespace radiosim_test
