/*
 * Checks the frame builders byte for byte and the numbered options of SerialLink, without opening
 * a port. A frame is a lead byte followed by text in which each byte becomes two characters, 0x30
 * plus a nibble, so 0x2E reads 2>. The last pair is a checksum that brings the byte sum to 0
 * modulo 256. The option table starts each case from a fresh link, so no setting carries over to
 * the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/serial_link.h"

namespace quendal {
namespace {

// The lead byte is a string of its own because a hex escape swallows the hex digits after it: in
// one literal, \x04 followed by 0021 would be read as a single escape.
std::string Lead(const char* rest) {
    return std::string(1, '\x04') + rest;
}

TEST(FrameTest, ExactFrames) {
    const std::uint8_t speed1 = 0x19;
    const std::uint8_t speed3 = 0x1B;
    std::uint8_t block[16];
    for (int i = 0; i < 16; ++i) {
        block[i] = static_cast<std::uint8_t>(i);
    }
    struct Case {
        const char* name;
        std::string frame;
        std::string expected;
    };
    // In read and data frames the count byte is one more than the bytes asked for or carried: 0x31
    // for 48, 0x11 for 16. In the stop frame 0x21 + 0xDF = 0x100, and DF is written =?.
    const Case cases[] = {
        {"stop", BuildCommandFrame(0x04, 0x21, 0, 0), Lead("0021000000=?")},
        {"reset", BuildCommandFrame(0x04, 0x23, 0, 0), Lead("0023000000==")},
        {"speed switch '1'", BuildDataFrame(0x04, 0x2E, 0, &speed1, 1), Lead("002>0200000019;7")},
        {"speed switch '3'", BuildDataFrame(0x04, 0x2E, 0, &speed3, 1), Lead("002>020000001;;5")},
        {"first read", BuildCommandFrame(0x04, 0x79, 0x31, 0x2D80), Lead("0079312=80:9")},
        {"line byte read", BuildCommandFrame(0x04, 0x79, 0x02, 0x2D8C), Lead("0079022=8<<<")},
        {"first program block", BuildDataFrame(0x04, 0x59, 0x2DBA, block, 16),
         Lead("0059112=;:00000102030405060708090:0;0<0=0>0?37")},
        {"acknowledgement", AcknowledgementFrame(), std::string(1, '\x1C') + "0024000000=<"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.frame, c.expected) << c.name;
    }
}

TEST(FrameTest, ReadCommandsOfACodeplugRead) {
    // 640 bytes in blocks of 48: thirteen counts of 0x31 and one of 0x11.
    int address = 0x2D80;
    for (int k = 0; k < 14; ++k) {
        const std::uint8_t count = k < 13 ? 0x31 : 0x11;
        const std::string frame = BuildCommandFrame(0x04, 0x79, count, address);
        ASSERT_EQ(frame.size(), 13u);
        // Bytes after the lead and the checksum sum to 0.
        unsigned sum = 0;
        // Undoes the encoding pair by pair; the size asserted above keeps i + 1 inside the frame.
        for (std::size_t i = 1; i < frame.size(); i += 2) {
            sum += (frame[i] - 0x30) * 16 + (frame[i + 1] - 0x30);
        }
        EXPECT_EQ(sum % 256, 0u) << k;
        address += k < 13 ? 48 : 16;
    }
    EXPECT_EQ(address, 0x3000);
}

TEST(LinkOptionsTest, ConfigurePortOptions) {
    SerialLink link;
    // Option 6 changes two fields in one call, the data speed and the skipping of the speed
    // switch, so the two agree.
    EXPECT_EQ(link.SetLinkParameter(6, 1), 1);
    EXPECT_EQ(link.dataBaudRate, 1200);
    EXPECT_EQ(link.skipSpeedSwitch, 1);
    link.SetLinkParameter(6, 0);
    EXPECT_EQ(link.dataBaudRate, 9600);
    EXPECT_EQ(link.skipSpeedSwitch, 0);

    struct Case {
        int id;
        std::int32_t value;
        std::uint16_t SerialLink::*member;
        std::uint16_t expected;
    };
    // A block size out of range ends at 48 for reading and at 16 for writing, while the call still
    // returns 1.
    const Case cases[] = {
        {1, 32, &SerialLink::readBlockSize, 32},
        {1, 254, &SerialLink::readBlockSize, 254},
        {1, 255, &SerialLink::readBlockSize, 48},  // a count byte cannot hold 256
        {1, 0, &SerialLink::readBlockSize, 48},    // would never end
        {2, 142, &SerialLink::writeBlockSize, 142},
        {2, 143, &SerialLink::writeBlockSize, 16},  // longer than one frame holds
        {2, 0, &SerialLink::writeBlockSize, 16},
        {4, 0x10000 + 4800, &SerialLink::dataBaudRate, 4800},  // low 16 bits
        {5, 1, &SerialLink::skipStop, 1},
        {7, 1, &SerialLink::skipFinalReset, 1},
        {8, 0, &SerialLink::skipFirstReset, 0},
        {9, 1, &SerialLink::skipReadLoop, 1},
        {10, 1, &SerialLink::skipWriteLoop, 1},
    };
    for (const Case& c : cases) {
        SerialLink fresh;
        EXPECT_EQ(fresh.SetLinkParameter(c.id, c.value), 1);
        EXPECT_EQ(fresh.*c.member, c.expected) << "option " << c.id << " value " << c.value;
    }

    // Options 3 and unknown ones change nothing.
    SerialLink fresh;
    const SerialLink before;
    // The result is 1 for unknown ids too, so it does not tell whether an option was taken; the
    // fields have to be compared.
    for (const int id : {3, 0, 11, -1}) {
        EXPECT_EQ(fresh.SetLinkParameter(id, 77), 1);
    }
    EXPECT_EQ(fresh.readBlockSize, before.readBlockSize);
    EXPECT_EQ(fresh.writeBlockSize, before.writeBlockSize);
    EXPECT_EQ(fresh.dataBaudRate, before.dataBaudRate);
    EXPECT_EQ(fresh.skipStop, before.skipStop);
    EXPECT_EQ(fresh.skipFirstReset, before.skipFirstReset);
}

}  // namespace
}  // namespace quendal
