// Each fault switch, against the exchange a sound radio gives.
#include <gtest/gtest.h>

#include <numeric>

#include "sim_fixture.h"

namespace radiosim_test {
namespace {

struct Exchange {
    std::string echo;
    std::string reply;
};

// The exchange the PC sees: the frame's echo first, then the answer.
Exchange Split(const std::string& received, std::size_t frameLength) {
    // The clamp covers a short or empty reception: what arrived counts as echo and the reply is
    // empty. With a 13-character frame and 36 characters received, the first 13 are the echo and
    // the other 23 the reply.
    const std::size_t echoLength = std::min(received.size(), frameLength);
    return {received.substr(0, echoLength), received.substr(echoLength)};
}

// The checksum byte brings the sum of all bytes to a multiple of 256, as in the acknowledgement,
// where 0x24 + 0xDC = 0x100. The lead character must be cut off first, since it is not half of a
// pair.
bool SumsToZero(const std::string& replyWithoutLead) {
    const std::vector<std::uint8_t> bytes = DecodePairs(replyWithoutLead);
    return std::accumulate(bytes.begin(), bytes.end(), 0u) % 256 == 0;
}

struct Step {
    std::string frame;
    std::string reply;  // fault-free
    bool isRead;
};

// Checks what the PC received at step `index` against the fault-free exchange.
using Check = void (*)(std::size_t index, const Step& step, const Exchange& got);

// One row per fault. The expected heard value applies to all frames of the run, while check is
// called once per step; the lambdas capture nothing, so they convert to the plain function
// pointer.
struct FaultCase {
    const char* name;
    radiosim::Faults faults;
    bool heard;
    Check check;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectSound(const Step& step, const Exchange& got) {
    EXPECT_EQ(got.echo, step.frame);
    EXPECT_EQ(got.reply, step.reply);
}

const FaultCase kCases[] = {
    {"none",
     {},
     true,
     [](std::size_t, const Step& step, const Exchange& got) { ExpectSound(step, got); }},
    {"silent box",
     {.silentBox = true},
     false,
     [](std::size_t, const Step&, const Exchange& got) {
         // Without a box on the line not even the echo comes back, yet the test still expects the
         // frames to be recorded, marked as not heard.
         EXPECT_EQ(got.echo, "");
         EXPECT_EQ(got.reply, "");
     }},
    {"wrong echo at 3",
     {.wrongEchoAt = 3},
     true,
     [](std::size_t index, const Step& step, const Exchange& got) {
         // The fault counts characters from SetFaults on, so it strikes once, at the third
         // character of the first frame, which is index 2. Later frames come back unchanged.
         if (index != 0) {
             return ExpectSound(step, got);
         }
         ASSERT_EQ(got.echo.size(), step.frame.size());
         EXPECT_NE(got.echo[2], step.frame[2]);
         EXPECT_EQ(got.echo.substr(0, 2), step.frame.substr(0, 2));
         EXPECT_EQ(got.echo.substr(3), step.frame.substr(3));
         EXPECT_EQ(got.reply, step.reply);  // the radio heard the right character
     }},
    {"radio silent",
     {.radioSilent = true},
     true,
     [](std::size_t, const Step& step, const Exchange& got) {
         EXPECT_EQ(got.echo, step.frame);
         EXPECT_EQ(got.reply, "");
     }},
    {"wrong reply opcode",
     {.wrongReplyOpcode = true},
     true,
     [](std::size_t, const Step& step, const Exchange& got) {
         // Only answers to reads are altered; the acknowledgement of the stop frame stays as it
         // was.
         if (!step.isRead) {
             return ExpectSound(step, got);
         }
         ASSERT_EQ(got.reply.size(), step.reply.size());
         // A reply is the lead, the pair 00, the opcode pair, the remaining pairs and the checksum
         // pair. The 7 characters left out of the middle comparison are the lead and those three
         // pairs. For a 4-byte read the reply has 23 characters, of which 16 are compared.
         EXPECT_EQ(got.reply.substr(0, 3), step.reply.substr(0, 3));
         EXPECT_EQ(got.reply.substr(3, 2), "35");
         EXPECT_EQ(got.reply.substr(5, got.reply.size() - 7),
                   step.reply.substr(5, step.reply.size() - 7));
         // The checksum fits the changed opcode, so a receiver can reject this reply by its opcode
         // alone.
         EXPECT_TRUE(SumsToZero(got.reply.substr(1)));
     }},
    {"wrong reply checksum",
     {.wrongReplyChecksum = true},
     true,
     [](std::size_t, const Step& step, const Exchange& got) {
         if (!step.isRead) {
             return ExpectSound(step, got);
         }
         ASSERT_EQ(got.reply.size(), step.reply.size());
         EXPECT_EQ(got.reply.substr(0, got.reply.size() - 2),
                   step.reply.substr(0, step.reply.size() - 2));
         EXPECT_NE(got.reply.substr(got.reply.size() - 2),
                   step.reply.substr(step.reply.size() - 2));
         // The wrong checksum still uses the characters of the pair alphabet, so it fails by value
         // and not as unreadable text.
         for (const char c : got.reply.substr(got.reply.size() - 2)) {
             EXPECT_TRUE(c >= '0' && c <= '?') << c;
         }
     }},
    {"cut reply checksum",
     {.cutReplyChecksum = true},
     true,
     [](std::size_t, const Step& step, const Exchange& got) {
         if (!step.isRead) {
             return ExpectSound(step, got);
         }
         EXPECT_EQ(got.echo, step.frame);
         EXPECT_EQ(got.reply, step.reply.substr(0, step.reply.size() - 2));
     }},
    {"silent after 2 frames",
     {.silentAfterFrames = 2},
     true,
     [](std::size_t index, const Step& step, const Exchange& got) {
         // The stop frame counts as well: steps 0 and 1 are answered, and the second read, step 2,
         // gets its echo only.
         if (index < 2) {
             return ExpectSound(step, got);
         }
         EXPECT_EQ(got.echo, step.frame);
         EXPECT_EQ(got.reply, "");
     }},
};

class FaultTest : public SimFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, ChangesTheExchangeAsDescribed) {
    // Traffic before the switch: fault counts start at SetFaults.
    ASSERT_TRUE(port_.Write("x"));
    // Reading the echo back makes sure the simulator has dealt with the character before the
    // faults are switched.
    ASSERT_EQ(port_.Read(1), "x");
    sim_.SetFaults(GetParam().faults);

    const Step steps[] = {
        {ReadCommand(0x2D80, 4), ReadReply(0x2D80, PatternAt(0x2D80, 4)), true},
        {kStop, kAck, false},
        {ReadCommand(0x2D84, 4), ReadReply(0x2D84, PatternAt(0x2D84, 4)), true},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        // Asks for the fault-free length. Where a fault drops characters, the read ends after the
        // port's quiet time and returns what came.
        const std::string received = port_.Transact(step.frame, step.reply.size());
        GetParam().check(i, step, Split(received, step.frame.size()));
    }
    // Nothing may follow the last exchange, such as a late or overlong reply.
    EXPECT_EQ(port_.Read(1), "");

    const std::vector<radiosim::ReceivedFrame> frames = sim_.Frames();
    ASSERT_EQ(frames.size(), std::size(steps));
    for (const radiosim::ReceivedFrame& frame : frames) {
        EXPECT_EQ(frame.heard, GetParam().heard);
        // The faults change what the PC receives and not what the radio gets, so the checksums of
        // the received frames stay right under each fault.
        EXPECT_TRUE(frame.checksumOk);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows no spaces in parameter names, so "wrong echo at
                             // 3" becomes "wrongechoat3".
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace radiosim_test
