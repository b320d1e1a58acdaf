// The link as the PC sees it: echo, reads, writes, line speeds and the record of frames.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim_fixture.h"

namespace radiosim_test {
namespace {

using ProtocolTest = SimFixture;

// The text begins and ends with the lead byte 0x04 but holds no complete frame, so the record must
// stay empty.
TEST_F(ProtocolTest, BoxEchoesEveryCharacterAtAnySpeed) {
    const std::string text = std::string{'\x04'} + "0123;?xyz\x1C\xFF\x04";
    for (const int baud : {1200, 2400, 9600, 19200}) {
        SCOPED_TRACE(baud);
        ASSERT_TRUE(port_.SetLine(baud));
        ASSERT_TRUE(port_.Write(text));
        // Asking for one character more than was sent would expose anything the radio added to the
        // echo.
        EXPECT_EQ(port_.Read(text.size() + 1), text);
    }
    EXPECT_TRUE(sim_.Frames().empty());
}

TEST_F(ProtocolTest, ReadRepliesCarryMemory) {
    struct Case {
        std::uint16_t address;
        std::uint8_t count;
    };
    // The wrapping case takes eight bytes from 0xFFF8 to 0xFFFF and eight more from 0x0000 to
    // 0x0007, as PatternAt does with its modulo.
    const Case cases[] = {
        {0x2D80, 48},  // a codeplug block
        {0x2FF0, 16},  // the last block of the image
        {0x2D8C, 1},   // the product-line byte
        {0x2D80, 0},   // empty read
        {0xFFF8, 16},  // wraps to address 0
    };
    for (const Case& c : cases) {
        // The int makes the count print as a number instead of a character; std::hex still
        // applies, so 48 shows as 30.
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " " << int{c.count});
        const std::string reply = ReadReply(c.address, PatternAt(c.address, c.count));
        EXPECT_EQ(port_.Transact(ReadCommand(c.address, c.count), reply.size()),
                  ReadCommand(c.address, c.count) + reply);
    }
}

TEST_F(ProtocolTest, FrameAtAnotherSpeedIsEchoedButNotHeard) {
    const std::string read = ReadCommand(0x2D80, 4);
    ASSERT_TRUE(port_.SetLine(9600));
    EXPECT_EQ(port_.Transact(read, 1), read);

    const std::vector<radiosim::ReceivedFrame> frames = sim_.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].lineBaud, 9600);
    EXPECT_FALSE(frames[0].heard);
    // The checksum is judged even for a frame the radio did not hear.
    EXPECT_TRUE(frames[0].checksumOk);

    // The same command at the radio's own speed is answered, so the unheard frame left nothing
    // behind.
    ASSERT_TRUE(port_.SetLine(1200));
    const std::string reply = ReadReply(0x2D80, PatternAt(0x2D80, 4));
    EXPECT_EQ(port_.Transact(read, reply.size()), read + reply);
}

TEST_F(ProtocolTest, SpeedSwitchWithLineDataMovesTheRadioTo9600) {
    struct Case {
        const char* name;
        std::string frame;
        int baudAfter;
    };
    const Case cases[] = {
        {"line 1 or 2", kSpeedSwitch19, 9600},
        {"line 3", kSpeedSwitch1B, 9600},
        {"unknown line", DataFrame(0x2E, 0, {0x00}), 1200},
    };
    const std::string read = ReadCommand(0x2D80, 2);
    const std::string reply = ReadReply(0x2D80, PatternAt(0x2D80, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(port_.SetLine(1200));
        EXPECT_EQ(port_.Transact(c.frame, kAck.size()), c.frame + kAck);
        EXPECT_EQ(sim_.RadioBaud(), c.baudAfter);

        // Silence at the other speed shows that the radio really moved, or stayed, and does not
        // listen at both.
        const int otherBaud = c.baudAfter == 9600 ? 1200 : 9600;
        ASSERT_TRUE(port_.SetLine(otherBaud));
        EXPECT_EQ(port_.Transact(read, 1), read);
        ASSERT_TRUE(port_.SetLine(c.baudAfter));
        EXPECT_EQ(port_.Transact(read, reply.size()), read + reply);

        // The reset brings the radio back to 1200 baud, which the next case relies on.
        EXPECT_EQ(port_.Transact(kReset, kAck.size()), kReset + kAck);
        EXPECT_EQ(sim_.RadioBaud(), 1200);
    }
}

TEST_F(ProtocolTest, ResetIsAcknowledgedAtTheCurrentSpeedThenTheRadioListensAt1200) {
    SwitchTo9600();
    // The port is still at 9600 here, so the acknowledgement must have been sent at 9600.
    EXPECT_EQ(port_.Transact(kReset, kAck.size()), kReset + kAck);

    const std::string read = ReadCommand(0x2D80, 2);
    // Still at 9600, the read now gets its echo and no reply.
    EXPECT_EQ(port_.Transact(read, 1), read);
    ASSERT_TRUE(port_.SetLine(1200));
    const std::string reply = ReadReply(0x2D80, PatternAt(0x2D80, 2));
    EXPECT_EQ(port_.Transact(read, reply.size()), read + reply);
}

TEST_F(ProtocolTest, OnlyBlockWritesChangeMemory) {
    SwitchTo9600();
    const std::vector<std::uint8_t> data{0x00, 0x11, 0xA5, 0x5A, 0xFF, 0x3C};
    const std::string write = DataFrame(0x59, 0x2DBA, data);
    EXPECT_EQ(port_.Transact(write, kAck.size()), write + kAck);
    EXPECT_EQ(sim_.Memory(0x2DBA, data.size()), data);
    // The write covers 0x2DBA to 0x2DBF; the bytes on either side must keep their pattern.
    EXPECT_EQ(sim_.Memory(0x2DB9, 1), PatternAt(0x2DB9, 1));
    EXPECT_EQ(sim_.Memory(0x2DC0, 1), PatternAt(0x2DC0, 1));

    // A service operation is acknowledged and recorded but writes nothing.
    const std::string service = DataFrame(0x4C, 0x2DBA, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(port_.Transact(service, kAck.size()), service + kAck);
    EXPECT_EQ(sim_.Memory(0x2DBA, data.size()), data);
    // Stop and speed switch from SwitchTo9600, then the write and the service operation.
    ASSERT_EQ(sim_.Frames().size(), 4u);
    EXPECT_EQ(sim_.Frames().back().bytes[1], 0x4C);
}

TEST_F(ProtocolTest, FrameWithBadChecksumIsRecordedButIgnored) {
    std::string write = DataFrame(0x59, 0x2D80, {0x12, 0x34});
    // Flipping the lowest bit of the last character spoils the checksum but keeps the frame's
    // length, so it still arrives as a complete frame.
    write.back() = static_cast<char>(write.back() ^ 1);
    EXPECT_EQ(port_.Transact(write, 1), write);
    EXPECT_EQ(sim_.Memory(0x2D80, 2), PatternAt(0x2D80, 2));
    ASSERT_EQ(sim_.Frames().size(), 1u);
    EXPECT_TRUE(sim_.Frames()[0].heard);
    EXPECT_FALSE(sim_.Frames()[0].checksumOk);

    // The next good frame is acknowledged, so the bad one does not block the link.
    EXPECT_EQ(port_.Transact(kStop, kAck.size()), kStop + kAck);
}

TEST_F(ProtocolTest, LeadByteRestartsAnUnfinishedFrame) {
    const std::string read = ReadCommand(0x2D90, 3);
    // A lead byte and two character pairs, cut off by the lead byte of a full read command.
    const std::string sent = std::string{'\x04'} + "0079" + read;
    const std::string reply = ReadReply(0x2D90, PatternAt(0x2D90, 3));
    // One byte more than the reply is requested, so an answer to the abandoned part would show up.
    EXPECT_EQ(port_.Transact(sent, reply.size() + 1), sent + reply);
    EXPECT_EQ(sim_.Frames().size(), 1u);
}

TEST_F(ProtocolTest, RecordsEveryFrame) {
    ASSERT_EQ(port_.Transact(kStop, kAck.size()), kStop + kAck);
    ASSERT_TRUE(port_.SetLine(9600));
    const std::string read = ReadCommand(0x2D80, 48);
    ASSERT_EQ(port_.Transact(read, 1), read);

    const std::vector<radiosim::ReceivedFrame> frames = sim_.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // The bytes are recorded decoded and without the lead byte. The last one brings the sum to a
    // multiple of 256: 0x21 + 0xDF = 0x100.
    EXPECT_EQ(frames[0].bytes, (std::vector<std::uint8_t>{0x00, 0x21, 0x00, 0x00, 0x00, 0xDF}));
    EXPECT_EQ(frames[0].lineBaud, 1200);
    EXPECT_TRUE(frames[0].heard);
    EXPECT_TRUE(frames[0].checksumOk);
    // substr(1) drops the lead byte, which is not part of the pairs.
    EXPECT_EQ(frames[1].bytes, DecodePairs(read.substr(1)));
    EXPECT_EQ(frames[1].lineBaud, 9600);
    EXPECT_FALSE(frames[1].heard);

    sim_.ClearFrames();
    EXPECT_TRUE(sim_.Frames().empty());
}

TEST_F(ProtocolTest, FramesRecordWhenTheirLeadArrived) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(port_.Transact(kStop, kAck.size()), kStop + kAck);

    // The reset in two parts: the echo of the first shows that its lead has arrived, and the
    // rest is sent after that.
    const std::string head = kReset.substr(0, 4);
    const std::string tail = kReset.substr(head.size());
    ASSERT_TRUE(port_.Write(head));
    ASSERT_EQ(port_.Read(head.size()), head);
    // Taken after the head's echo and before the tail is sent, so it separates the arrival of the
    // lead from that of the last character.
    const Clock::time_point beforeTail = Clock::now();
    ASSERT_EQ(port_.Transact(tail, kAck.size()), tail + kAck);

    const std::chrono::milliseconds pause = 300ms;
    std::this_thread::sleep_for(pause);
    const std::string read = ReadCommand(0x2D80, 2);
    const std::string reply = ReadReply(0x2D80, PatternAt(0x2D80, 2));
    ASSERT_EQ(port_.Transact(read, reply.size()), read + reply);
    const Clock::time_point end = Clock::now();

    const std::vector<radiosim::ReceivedFrame> frames = sim_.Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LE(start, frames[0].arrival);
    EXPECT_LE(frames[0].arrival, frames[1].arrival);
    EXPECT_LT(frames[1].arrival, beforeTail);  // the lead's time, not the last character's
    // The reset's lead came before the sleep and the read's lead after it, so the two lie at least
    // the whole pause apart.
    EXPECT_GE(frames[2].arrival - frames[1].arrival, pause);
    EXPECT_LE(frames[2].arrival, end);
}

}  // namespace
}  // namespace radiosim_test
