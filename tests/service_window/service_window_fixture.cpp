/*
 * Builds radio images with chosen bytes and matching checksums, has the program read them from the
 * simulator, and inspects what the radio then holds and received. Byte lists go through
 * ServiceImage into a sample image, which ReadServiceRadio hands to the simulator before pressing
 * Read. The memory and frame helpers ask that same simulator, so they make sense only after a
 * read, and the frame list starts empty when the read is done. The clock stands still from SetUp
 * to TearDown, which ReportBody needs to rebuild a report's head exactly.
 */
#include "service_window_fixture.h"

#include <numeric>

#include "service/service_forms.h"
#include "service_memory.h"
#include "shell/main_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace service_test {
namespace {

// Radio address of image byte 0, so address 0x2D93 is offset 19, where the alignment block begins.
constexpr std::uint16_t kImageStart = 0x2D80;
// Image offsets of the blocks: [from, to) with the checksum at to - 1.
constexpr std::size_t kIdentityEnd = 19;
// Offset 58 is address 0x2DBA, so the radio-wide block follows the alignment block without a gap.
constexpr std::size_t kAlignmentEnd = 58;
constexpr std::size_t kRadioWideEnd = 108;

int SumOf(const Bytes& bytes) {
    // Adds up as int and cuts to 8 bits at the end: bytes 0xFF and 0x01 give 0x100, hence 0.
    return std::accumulate(bytes.begin(), bytes.end(), 0) & 0xFF;
}

}  // namespace

fixtures::Image ServiceImage(RadioKind kind, const RadioBytes& bytes) {
    fixtures::SampleLayout layout;
    layout.kind = kind;
    fixtures::Image image = fixtures::BuildSample(layout).image;
    for (const auto& [address, value] : bytes) {
        image.at(address - kImageStart) = value;
    }
    // The checksums come after the bytes, since each covers bytes the caller may have changed. A
    // value the caller gives for offset 18, 57 or 107 is replaced here.
    fixtures::FixChecksum(image, 0, kIdentityEnd, kIdentityEnd - 1);
    fixtures::FixChecksum(image, kIdentityEnd, kAlignmentEnd, kAlignmentEnd - 1);
    fixtures::FixChecksum(image, kAlignmentEnd, kRadioWideEnd, kRadioWideEnd - 1);
    return image;
}

// Mirrors bits 0 to 6 and drops bit 7: 10 (0001010) becomes 40 (0101000). Applying it twice gives
// the value back, for values up to 127.
std::uint8_t Reversed7(std::uint8_t value) {
    std::uint8_t reversed = 0;
    for (int bit = 0; bit < 7; ++bit) {
        if ((value >> bit) & 1) {
            reversed = static_cast<std::uint8_t>(reversed | (1 << (6 - bit)));
        }
    }
    return reversed;
}

RadioBytes AlignmentInRange(RadioKind kind) {
    RadioBytes bytes;
    constexpr std::uint8_t kLow[] = {0, 10, 20, 30, 40, 50, 60, 70};
    if (kind != RadioKind::Repeater) {
        constexpr std::uint8_t kHigh[] = {250, 100, 110, 120, 130, 140, 150, 160};
        for (std::uint16_t i = 0; i < 8; ++i) {
            // Each bin group takes eight consecutive addresses: low bins 0x2D93 to 0x2D9A, high
            // bins 0x2D9B to 0x2DA2.
            bytes.emplace_back(0x2D93 + i, kLow[i]);
            bytes.emplace_back(0x2D9B + i, kHigh[i]);
            bytes.emplace_back(0x2DA6 + i, static_cast<std::uint8_t>(i + 1));
        }
        // 0x3C holds both squelch values, 3 in the high four bits and 12 in the low four.
        bytes.insert(bytes.end(), {{0x2DA3, 77},
                                   {0x2DA4, 0x00},
                                   {0x2DA5, 0x00},
                                   {0x2DAE, 12},
                                   {0x2DB2, 100},
                                   {0x2DB3, 0x3C}});
        return bytes;
    }
    constexpr std::uint8_t kHigh[] = {127, 100, 110, 120, 121, 122, 123, 124};
    for (std::uint16_t i = 0; i < 8; ++i) {
        bytes.emplace_back(0x2D93 + i, Reversed7(kLow[i]));
        bytes.emplace_back(0x2D9B + i, Reversed7(kHigh[i]));
        // From the deviation bins on, repeater addresses lie one higher than in the other layout,
        // because coarse power takes two bytes, 0x2DA3 and 0x2DA4. Deviation, adjustment, warp and
        // squelch are stored unreversed.
        bytes.emplace_back(0x2DA7 + i, static_cast<std::uint8_t>(i + 1));
    }
    bytes.insert(bytes.end(), {{0x2DA3, Reversed7(33)},
                               {0x2DA4, Reversed7(44)},
                               {0x2DA5, 0x00},
                               {0x2DA6, 0x00},
                               {0x2DAF, 9},
                               {0x2DB3, 15},
                               {0x2DB4, 0x3C}});
    return bytes;
}

void ServiceWindowTest::SetUp() {
    ModeWindowTest::SetUp();
    veskar::DefineServiceForms();
    // Reports are compared with a head of the same moment.
    savedClock_ = toolkit::SetClock([] { return QDateTime(QDate(1997, 2, 12), QTime(14, 5, 9)); });
}

void ServiceWindowTest::TearDown() {
    // The clock goes back before the base class tears down, the reverse of SetUp.
    toolkit::SetClock(savedClock_);
    ModeWindowTest::TearDown();
}

void ServiceWindowTest::ReadServiceRadio(const fixtures::Image& image) {
    // A test may read a second radio; the program is opened only the first time.
    if (!veskar::frmMainMen().isVisible()) {
        Open();
    }
    // The Get/Save window as View > Get/Save shows it; a radio read before counts as saved, so
    // that no question comes.
    Command(1);
    veskar::bCodeplugSaved = true;
    // Emptied so that the "READ" expected below can only come from this read.
    veskar::SetStatusCode("");
    StartRadio(image);
    radiosim::InstallServiceMemory(radio.sim());
    PressRead();
    // A failed assertion leaves this method only; the calling test runs on.
    ASSERT_EQ(StatusCode(), "READ") << StatusText();
    const std::uint8_t band[] = {kUhfBand};
    // The band code is offset 14 of the image, so it is set after the read: the program has
    // already loaded the image's own byte.
    radio.sim().SetMemory(kBandCode, band);
    ClearFrames();
}

void ServiceWindowTest::ReadServiceRadio(RadioKind kind, const RadioBytes& bytes) {
    ReadServiceRadio(ServiceImage(kind, bytes));
}

std::uint8_t ServiceWindowTest::RadioByte(std::uint16_t address) {
    return radio.sim().Memory(address, 1).at(0);
}

Bytes ServiceWindowTest::RadioBytesAt(std::uint16_t address, std::size_t count) {
    return radio.sim().Memory(address, count);
}

int ServiceWindowTest::AlignmentSum() {
    return SumOf(RadioBytesAt(kAlignment, kAlignmentSize));
}

int ServiceWindowTest::RadioWideSum() {
    return SumOf(RadioBytesAt(kRadioWide, kRadioWideSize));
}

std::vector<radiosim::ReceivedFrame> ServiceWindowTest::Frames() {
    return radio.sim().Frames();
}

void ServiceWindowTest::ClearFrames() {
    radio.sim().ClearFrames();
}

std::vector<radiosim::ReceivedFrame> ServiceWindowTest::FramesOf(std::uint8_t opcode) {
    std::vector<radiosim::ReceivedFrame> frames;
    for (const radiosim::ReceivedFrame& frame : Frames()) {
        // Frames with a bad checksum are left out, so their opcode is not looked at.
        if (frame.checksumOk && frame.Opcode() == opcode) {
            frames.push_back(frame);
        }
    }
    return frames;
}

Bytes ServiceWindowTest::KeyFrameData() {
    Bytes data;
    for (const radiosim::ReceivedFrame& frame : FramesOf(kKeyFrame)) {
        const Bytes bytes = frame.Data();
        // A key frame without data counts as 0, which is neither kKeyOn nor kKeyOff, so the result
        // keeps one entry per frame.
        data.push_back(bytes.empty() ? 0 : bytes[0]);
    }
    return data;
}

bool ServiceWindowTest::Keyed() {
    return radio.sim().State().keyed;
}

std::string ServiceWindowTest::StatusCode() {
    return veskar::frmMainMen().lblStatusCode.Text();
}

Lines ServiceWindowTest::ReportBody(const std::string& title) {
    const Lines& sent = toolkit::Printer::Instance().SentLines();
    const Lines head = veskar::ReportHeader(title);
    // The size is compared first, because std::equal would otherwise read past the end of a report
    // shorter than its head.
    if (sent.size() < head.size() || !std::equal(head.begin(), head.end(), sent.begin())) {
        ADD_FAILURE() << "the report does not start with the head of \"" << title << "\"";
        return sent;
    }
    return Lines(sent.begin() + static_cast<std::ptrdiff_t>(head.size()), sent.end());
}

}  // namespace service_test
