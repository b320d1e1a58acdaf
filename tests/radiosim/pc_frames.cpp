/*
 * Turns bytes into the character text of the link and back. A frame takes the same path in both
 * directions: a checksum byte is appended, each byte becomes two characters, and a lead goes in
 * front, 0x04 for what the PC sends and 0x1C for a read reply. ReadCommand and DataFrame only lay
 * out the bytes and leave the rest to PcFrame. No state is kept between calls.
 */
#include "pc_frames.h"

#include <cstdio>

namespace radiosim_test {

namespace {

// As the PC builds its frames: hexadecimal text with 'A'..'F' mapped to ':'..'?'.
std::string Pairs(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", b);
        text += hex;
    }
    // After the mapping each character is 0x30 plus its half byte, because ':' follows '9'
    // directly. 0xDC becomes "=<".
    for (char& c : text) {
        if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(':' + (c - 'A'));
        }
    }
    return text;
}

std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const std::uint8_t b : bytes) {
        sum += b;
    }
    // The outer remainder turns 256 into 0 when the sum is already a multiple of 256. For the stop
    // frame the sum is 0x21 and the checksum 0xDF.
    bytes.push_back(static_cast<std::uint8_t>((256 - sum % 256) % 256));
    return bytes;
}

std::uint8_t High(std::uint16_t address) {
    return static_cast<std::uint8_t>(address >> 8);
}
std::uint8_t Low(std::uint16_t address) {
    return static_cast<std::uint8_t>(address & 0xFF);
}

}  // namespace

std::string PcFrame(std::vector<std::uint8_t> bytes) {
    return "\x04" + Pairs(WithChecksum(std::move(bytes)));
}

std::string ReadCommand(std::uint16_t address, std::uint8_t count) {
    // The third byte is the count plus one, so count may be at most 254. Reading 4 bytes at 0x2D80
    // gives the pairs 00 79 05 2= 80 and the checksum =5.
    return PcFrame({0x00, 0x79, static_cast<std::uint8_t>(count + 1), High(address), Low(address)});
}

std::string DataFrame(std::uint8_t opcode, std::uint16_t address,
                      const std::vector<std::uint8_t>& data) {
    // Unlike a read command, this has a 0x00 between address and data. One data byte gives the
    // length byte 0x02.
    std::vector<std::uint8_t> bytes{
        0x00,          opcode,       static_cast<std::uint8_t>(data.size() + 1),
        High(address), Low(address), 0x00};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return PcFrame(std::move(bytes));
}

std::string ReadReply(std::uint16_t address, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{
        0x00, 0x38, static_cast<std::uint8_t>(data.size() + 1), High(address), Low(address), 0x00};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return "\x1C" + Pairs(WithChecksum(std::move(bytes)));
}

std::vector<std::uint8_t> DecodePairs(const std::string& pairs) {
    std::vector<std::uint8_t> bytes;
    // Undoes the mapping by subtracting 0x30 from each character, which holds only for '0' to '?'.
    // A single character left at the end is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(((pairs[i] - 0x30) << 4) | (pairs[i + 1] - 0x30)));
    }
    return bytes;
}

}  // namespace radiosim_test
