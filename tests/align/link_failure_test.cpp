// Link failures: each export returns the status of its first failed step, and no write is sent
// whose address or content would come from a read that failed.
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "align_fixture.h"

namespace align_test {
namespace {

// The echo fault is placed by counting sent characters. A stop or a read request counts as 13, its
// lead byte included.
constexpr int kCommandChars = 13;
// Length of a write that carries n data bytes, each sent as two characters. One byte gives 15 + 2
// = 17 characters.
constexpr int DataChars(int n) {
    return 15 + 2 * n;
}

// The captions are compared as whole strings, so the space before the colon counts. Each one
// belongs to one status: kPortFailure, kBoxFailure or kRadioFailure.
const char* const kPortCaption = "Error : Communication Port";
const char* const kBoxCaption = "Error : Radio Interface Box";
const char* const kRadioCaption = "Error : Radio is not active.";

// Buffers and arguments the calls below share.
struct Arguments {
    // The zeros here and the 0xEE in the single bytes are markers: a test that finds them
    // unchanged knows that a failed read stored nothing.
    std::array<std::uint8_t, 16> buffer{};
    std::uint8_t a = 0xEE, b = 0xEE, c = 0xEE, d = 0xEE;
    // SETSQUELCHVALUES gets this value for both of its arguments, and the byte expected on kMobile
    // is 0x55, with a 5 in each half.
    const std::uint8_t value = 0x05;
    // Volume 200 and gain 10 show up in the expected writes. The microphone and deviation codes do
    // not, because their shared byte is built on a read.
    const std::uint8_t volume = 200, microphone = 2, deviation = 3, gain = 10;
    fixtures::Image archive = RadioImage(kRepeater);
};

// The name serves as the trace text, as the key for Named and as part of the generated test names.
struct Call {
    const char* name;
    std::function<int(const Exports&, Arguments&)> run;
};

// The list is built on the first call and then lives until the program ends, so the references
// that Named hands out stay valid. The calls keep no state of their own: what they read or fill is
// in the Arguments passed in.
const std::vector<Call>& Calls() {
    static const std::vector<Call> calls{
        {"SETBINVALUE", [](const Exports& x, Arguments&) { return x.SETBINVALUE(kPort, 2, 9); }},
        {"READBINVALUES",
         [](const Exports& x, Arguments& g) { return x.READBINVALUES(kPort, g.buffer.data()); }},
        {"READDEVVALUES",
         [](const Exports& x, Arguments& g) {
             return x.READDEVVALUES(kPort, g.buffer.data(), &g.a);
         }},
        {"SETWARPVALUE",
         [](const Exports& x, Arguments& g) { return x.SETWARPVALUE(kPort, &g.value); }},
        {"READWARPVALUE",
         [](const Exports& x, Arguments& g) { return x.READWARPVALUE(kPort, &g.a); }},
        {"SETSQUELCHVALUES",
         [](const Exports& x, Arguments& g) {
             return x.SETSQUELCHVALUES(kPort, &g.value, &g.value);
         }},
        {"SETRECEIVEVALUES",
         [](const Exports& x, Arguments& g) {
             // The export takes the microphone code first, then volume, deviation and gain. All
             // four are byte pointers, so the compiler would not notice a swap.
             return x.SETRECEIVEVALUES(kPort, &g.microphone, &g.volume, &g.deviation, &g.gain);
         }},
        {"LOADPERSONALITY", [](const Exports& x, Arguments&) { return x.LOADPERSONALITY(kPort); }},
        {"LOADFREQ", [](const Exports& x, Arguments&) { return x.LOADFREQ(kPort, 11); }},
        {"SETREMOTEDOWN", [](const Exports& x, Arguments&) { return x.SETREMOTEDOWN(kPort); }},
        {"TOGGLEPTT", [](const Exports& x, Arguments&) { return x.TOGGLEPTT(kPort, 1); }},
        {"RESETRADIO", [](const Exports& x, Arguments&) { return x.RESETRADIO(kPort); }},
        {"BLANKBOARDVERIFICATION",
         [](const Exports& x, Arguments& g) {
             return x.BLANKBOARDVERIFICATION(kPort, &g.a, &g.b);
         }},
        {"BLANKBOARDINITIALIZATION",
         [](const Exports& x, Arguments&) {
             // The text has ten characters, the length of the serial number field.
             return x.BLANKBOARDINITIALIZATION(kPort, "SN98765432");
         }},
        {"CLONETUNING",
         [](const Exports& x, Arguments& g) { return x.CLONETUNING(kPort, g.archive.data()); }},
    };
    return calls;
}

// A name that is not in the list throws, so a misspelt case fails its test instead of quietly
// checking nothing.
const Call& Named(const char* name) {
    for (const Call& call : Calls()) {
        // Comparing through string_view compares the text. Two plain char pointers would compare
        // addresses.
        if (std::string_view(call.name) == name) {
            return call;
        }
    }
    throw std::invalid_argument(name);
}

class LinkFailureTest : public AlignFixture {};

TEST_F(LinkFailureTest, AnUnusablePortFailsEveryExportBeforeAnythingIsSent) {
    // The radio is read while the port still works, because without a product line SETREMOTEDOWN
    // returns kOk without using the link. It has to be a line-B radio, since the export does
    // nothing on line A either.
    ReadRadio(kRepeater);
    UnplugPort();
    for (const Call& call : Calls()) {
        SCOPED_TRACE(call.name);
        // Cleared for each call, so that front() is the first box of this call and not of an
        // earlier one.
        boxes_.clear();
        Arguments arguments;
        EXPECT_EQ(call.run(api(), arguments), kPortFailure);
        // This has to stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_FALSE(boxes_.empty());
        EXPECT_EQ(boxes_.front(), kPortCaption);
    }
    EXPECT_TRUE(Steps().empty());
}

// Every read fails (the radio answers with a wrong reply opcode); writes still succeed.
struct ReadFailureCase {
    const char* call;
    const Line* line;
    std::vector<Step> writes;  // the writes that depend on no read
};

// GoogleTest finds this function through the namespace of its argument and uses it to print a
// case, so it has to stay in the same namespace as ReadFailureCase.
void PrintTo(const ReadFailureCase& c, std::ostream* os) {
    *os << c.call << " " << c.line->name;
}

class ReadFailureTest : public AlignFixture,
                        public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailureTest, NoWriteIsBuiltOnAFailedRead) {
    const ReadFailureCase& c = GetParam();
    ReadRadio(*c.line);
    // Byte 1 of the radio-wide record holds the microphone and deviation codes. It is noted before
    // the fault is set, to show later that SETRECEIVEVALUES does not update the record from a
    // failed read.
    const std::uint8_t recordCodes = api().GETBYTECP(1, 0, 3);
    // Set only after ReadRadio, which needs correct replies.
    sim_->SetFaults({.wrongReplyOpcode = true});
    Arguments arguments;
    EXPECT_EQ(Named(c.call).run(api(), arguments), kRadioFailure);
    // The block checksum is missing from the expected writes as well, because it is computed from
    // bytes that have to be read first.
    EXPECT_EQ(Writes(), c.writes);
    EXPECT_EQ(boxes_.back(), kRadioCaption);
    // Failed reads leave the caller's buffers as they were.
    EXPECT_EQ(arguments.buffer, (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(arguments.a, 0xEE);
    EXPECT_EQ(api().GETBYTECP(1, 0, 3), recordCodes);
}

// The lines differ in what they can write without a read. SETBINVALUE with 9 sends 9 on kMobile
// but 0x48, which is 9 * 8, on kRepeater. The warp byte goes out unread on kRepeater only.
// SETREMOTEDOWN needs kRepeater, as on line A it would return kOk without any read. TOGGLEPTT and
// RESETRADIO read nothing, so they have no case here.
INSTANTIATE_TEST_SUITE_P(
    Exports, ReadFailureTest,
    ::testing::Values(ReadFailureCase{"SETBINVALUE", &kMobile, {Y(0x2D95, {9})}},  // no checksum
                      ReadFailureCase{"SETBINVALUE", &kRepeater, {Y(0x2D95, {0x48})}},
                      ReadFailureCase{"READBINVALUES", &kRepeater, {}},
                      ReadFailureCase{"READDEVVALUES", &kMobile, {}},
                      ReadFailureCase{"SETWARPVALUE", &kMobile, {}},
                      ReadFailureCase{"SETWARPVALUE", &kRepeater, {Y(0x2DB3, {0x05})}},
                      ReadFailureCase{"READWARPVALUE", &kRepeater, {}},
                      ReadFailureCase{"SETSQUELCHVALUES", &kMobile, {Y(0x2DB3, {0x55})}},
                      ReadFailureCase{"SETRECEIVEVALUES", &kMobile, {Y(0x2DC4, {200})}},
                      ReadFailureCase{
                          "SETRECEIVEVALUES", &kRepeater, {Y(0x2DC4, {200}), Y(0x2DB8, {10})}},
                      ReadFailureCase{"LOADPERSONALITY", &kRepeater, {}},
                      ReadFailureCase{"LOADFREQ", &kMobile, {}},
                      ReadFailureCase{"SETREMOTEDOWN", &kRepeater, {}},
                      ReadFailureCase{"BLANKBOARDVERIFICATION", &kMobile, {}},
                      ReadFailureCase{"BLANKBOARDINITIALIZATION", &kMobile, {}},
                      ReadFailureCase{"CLONETUNING", &kRepeater, {}}),
    [](const auto& info) { return std::string(info.param.call) + "_" + info.param.line->name; });

TEST_F(LinkFailureTest, AFailedWriteIsNotHiddenByAGoodChecksum) {
    ReadRadio(kMobile);
    const std::uint8_t before = Byte(0x2DA3);
    // The stop takes characters 1 to 13, so character 14 is the first one of the write.
    sim_->SetFaults({.wrongEchoAt = kCommandChars + 1});  // the lead of the bias write
    const std::uint8_t bias = 0x9C;
    // The checksum steps that follow succeed, yet the status of the failed write is the one
    // returned.
    EXPECT_EQ(api().SETBIASVALUE(kPort, &bias), kBoxFailure);
    EXPECT_EQ(boxes_.back(), kBoxCaption);
    // The write itself is absent from the steps: it broke off at its lead and never reached the
    // radio.
    EXPECT_EQ(Steps(), Join({{Stop()}, Block2Checksum(Byte(kAlignmentChecksum))}));
    EXPECT_EQ(Byte(0x2DA3), before);
    // The sum still holds, because the checksum was computed from the radio's unchanged bytes.
    EXPECT_EQ(Sum(kAlignment, 39), 0);
}

TEST_F(LinkFailureTest, AFailedRegisterReadStillLeavesTheWarpFlagWrite) {
    ReadRadio(kRepeater);
    // Stop, the warp byte, P and entry P + 8; then the lead of the register read.
    sim_->SetFaults({.wrongEchoAt = 3 * kCommandChars + DataChars(1) + 1});
    // The fault falls on character 3 * 13 + 17 + 1 = 57, counting three commands and one write of
    // a single byte before it.
    const std::uint8_t warp = 0x5A;
    EXPECT_EQ(api().SETWARPVALUE(kPort, &warp), kBoxFailure);
    // The warp byte went out before the failure, and the flag and the checksum do not depend on
    // the register read. Only the register write is dropped, as its content would come from that
    // read.
    EXPECT_EQ(Writes(), (std::vector{Y(0x2DB3, {0x5A}), X(service_.warpFlag, {0x40}),
                                     Y(kAlignmentChecksum, {Byte(kAlignmentChecksum)})}));
    EXPECT_EQ(Memory(service_.warpRegisters, 2),
              (std::vector{service_.warpRegister1, service_.warpRegister2}));
}

TEST_F(LinkFailureTest, CloneTuningReportsAFailedWrite) {
    ReadRadio(kRepeater);
    fixtures::Image archive = RadioImage(kRepeater);
    archive[51] = 0x77;
    // Without a matching checksum the archive would be refused as damaged, and no write would be
    // reached.
    fixtures::FixChecksum(archive, 19, 58, 57);
    // The stop and the read of the serial number take 26 characters, so the fault hits character
    // 27.
    sim_->SetFaults({.wrongEchoAt = 2 * kCommandChars + 1});  // the lead of the first write
    EXPECT_EQ(api().CLONETUNING(kPort, archive.data()), kBoxFailure);
    // The other writes and both checksums still follow.
    EXPECT_EQ(Byte(0x2DB3), 0x77);
    EXPECT_EQ(Sum(kAlignment, 39), 0);
    EXPECT_EQ(Sum(kRadioWide, 50), 0);
}

TEST_F(LinkFailureTest, NullBuffersAreRefused) {
    ReadRadio(kRepeater);
    // These two fill the arguments that are not under test, so each call has exactly one null
    // pointer and the refusal can only come from that one.
    std::uint8_t b = 0;
    const std::uint8_t v = 0;
    const std::vector<std::pair<const char*, std::function<int()>>> calls{
        {"GETFREQSTR", [&] { return api().GETFREQSTR(kPort, 0, nullptr); }},
        {"READBINVALUES", [&] { return api().READBINVALUES(kPort, nullptr); }},
        {"SETALLPWRBINS", [&] { return api().SETALLPWRBINS(kPort, &v, nullptr); }},
        {"READCOARSEPOWER", [&] { return api().READCOARSEPOWER(kPort, nullptr, &b); }},
        {"SETCOARSEPOWER", [&] { return api().SETCOARSEPOWER(kPort, nullptr, &v); }},
        {"READDEVVALUES", [&] { return api().READDEVVALUES(kPort, &b, nullptr); }},
        {"SETALLDEVBINS", [&] { return api().SETALLDEVBINS(kPort, nullptr); }},
        {"READDEVADJVALUES", [&] { return api().READDEVADJVALUES(kPort, nullptr, &b); }},
        {"SETDEVADJVALUE", [&] { return api().SETDEVADJVALUE(kPort, nullptr); }},
        {"READWARPVALUE", [&] { return api().READWARPVALUE(kPort, nullptr); }},
        {"SETWARPVALUE", [&] { return api().SETWARPVALUE(kPort, nullptr); }},
        {"READSQUELCHVALUES", [&] { return api().READSQUELCHVALUES(kPort, &b, nullptr); }},
        {"SETSQUELCHVALUES", [&] { return api().SETSQUELCHVALUES(kPort, nullptr, &v); }},
        {"READBIASVALUE", [&] { return api().READBIASVALUE(kPort, nullptr); }},
        {"SETBIASVALUE", [&] { return api().SETBIASVALUE(kPort, nullptr); }},
        {"READRECEIVEVALUES", [&] { return api().READRECEIVEVALUES(kPort, &b, &b, nullptr, &b); }},
        {"SETRECEIVEVALUES", [&] { return api().SETRECEIVEVALUES(kPort, &v, &v, &v, nullptr); }},
        {"BLANKBOARDVERIFICATION",
         [&] { return api().BLANKBOARDVERIFICATION(kPort, nullptr, &b); }},
        {"CLONETUNING", [&] { return api().CLONETUNING(kPort, nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), kRefused);
    }
    // The pointers are checked before the link is used, so not even a stop is sent.
    EXPECT_TRUE(Steps().empty());
}

}  // namespace
}  // namespace align_test
