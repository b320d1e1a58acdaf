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

constexpr std::uint16_t kImageStart = 0x2D80;
// Image offsets of the blocks: [from, to) with the checksum at to - 1.
constexpr std::size_t kIdentityEnd = 19;
constexpr std::size_t kAlignmentEnd = 58;
constexpr std::size_t kRadioWideEnd = 108;

int SumOf(const Bytes& bytes) {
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
    fixtures::FixChecksum(image, 0, kIdentityEnd, kIdentityEnd - 1);
    fixtures::FixChecksum(image, kIdentityEnd, kAlignmentEnd, kAlignmentEnd - 1);
    fixtures::FixChecksum(image, kAlignmentEnd, kRadioWideEnd, kRadioWideEnd - 1);
    return image;
}

void ServiceWindowTest::SetUp() {
    ModeWindowTest::SetUp();
    veskar::DefineServiceForms();
    // Reports are compared with a head of the same moment.
    savedClock_ = toolkit::SetClock([] { return QDateTime(QDate(1997, 2, 12), QTime(14, 5, 9)); });
}

void ServiceWindowTest::TearDown() {
    toolkit::SetClock(savedClock_);
    ModeWindowTest::TearDown();
}

void ServiceWindowTest::ReadServiceRadio(const fixtures::Image& image) {
    if (!veskar::frmMainMen().isVisible()) {
        Open();
    }
    // The Get/Save window as View > Get/Save shows it; a radio read before counts as saved, so
    // that no question comes.
    Command(1);
    veskar::bCodeplugSaved = true;
    veskar::SetStatusCode("");
    StartRadio(image);
    radiosim::InstallServiceMemory(radio.sim());
    PressRead();
    ASSERT_EQ(StatusCode(), "READ") << StatusText();
    const std::uint8_t band[] = {kUhfBand};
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
    if (sent.size() < head.size() || !std::equal(head.begin(), head.end(), sent.begin())) {
        ADD_FAILURE() << "the report does not start with the head of \"" << title << "\"";
        return sent;
    }
    return Lines(sent.begin() + static_cast<std::ptrdiff_t>(head.size()), sent.end());
}

}  // namespace service_test
