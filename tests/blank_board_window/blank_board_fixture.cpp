/*
 * Puts a simulated radio, blank or in service, behind the running program, reads it through the
 * program's own windows and then lets a test drive and inspect the Blank Board window. The image
 * goes into the simulator first, the service memory is added, and only then is Read pressed; boxes
 * and frames are cleared last, so a test sees just what it causes itself. The helpers share the
 * radio and the recorded boxes of the base fixture, and window pointers hold only until the window
 * unloads.
 */
#include "blank_board_fixture.h"

#include <algorithm>
#include <numeric>

#include "service/service_forms.h"
#include "service_memory.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/printer.h"

namespace blank_board_test {

fixtures::RadioKind SampleKindOf(BoardKind kind) {
    switch (kind) {
        case BoardKind::Mobile:
            return fixtures::RadioKind::Mobile;
        case BoardKind::Portable:
            return fixtures::RadioKind::Portable;
        case BoardKind::Repeater:
            break;
    }
    // Repeater leaves the switch by its break, so a value outside the three kinds also ends here
    // instead of running off the end of the function.
    return fixtures::RadioKind::Repeater;
}

fixtures::Image BlankBoardImage(BoardKind kind) {
    fixtures::SampleLayout layout;
    layout.kind = SampleKindOf(kind);
    fixtures::Image image = fixtures::BuildSample(layout).image;
    const radiosim::IdentityBlock blank = radiosim::BlankIdentity(kind);
    // Only the start of the image is replaced, so the blocks after the identity stay those of a
    // valid sample radio.
    std::copy(blank.begin(), blank.end(), image.begin());
    return image;
}

void BlankBoardTest::SetUp() {
    ModeWindowTest::SetUp();
    veskar::DefineServiceForms();
    // A clock that stands still gives the same time text whenever it is asked for. SetClock hands
    // back the previous clock, which TearDown puts back.
    savedClock_ = toolkit::SetClock([] { return QDateTime(QDate(1997, 2, 12), QTime(14, 5, 9)); });
}

void BlankBoardTest::TearDown() {
    toolkit::SetClock(savedClock_);
    ModeWindowTest::TearDown();
}

void BlankBoardTest::ReadRadio(const fixtures::Image& image) {
    if (!veskar::frmMainMen().isVisible()) {
        Open();
    }
    Command(1);
    veskar::bCodeplugSaved = true;
    StartRadio(image);
    radiosim::InstallServiceMemory(radio.sim());
    PressRead();
    boxes.clear();
    radio.sim().ClearFrames();
}

void BlankBoardTest::ReadBlankBoard(BoardKind kind) {
    if (!veskar::frmMainMen().isVisible()) {
        Open();
    }
    Command(1);
    veskar::bCodeplugSaved = true;
    boxes.clear();
    StartRadio(BlankBoardImage(kind));
    radiosim::InstallServiceMemory(radio.sim());
    PressRead();
    // A failed ASSERT leaves only this function, so the caller carries on; OpenVerified therefore
    // checks the window for itself.
    ASSERT_EQ(boxes.size(), 1U);
    ASSERT_EQ(BoxText(0).substr(0, 23), "Board is uninitialized.");
    ASSERT_TRUE(veskar::frmMainMen().mnuBlankBoardInitialization.Enabled());
    boxes.clear();
    radio.sim().ClearFrames();
}

veskar::BlankBoardWindow* BlankBoardTest::OpenBoardWindow() {
    // The window may unload itself during activation, so it is looked up afresh and can be
    // nullptr.
    Command(12);
    return LoadedBoardWindow();
}

veskar::BlankBoardWindow* BlankBoardTest::LoadedBoardWindow() {
    if (!veskar::Forms().IsLoaded(kWindowName)) {
        return nullptr;
    }
    return &veskar::Forms().Get<veskar::BlankBoardWindow>(kWindowName);
}

veskar::BlankBoardWindow& BlankBoardTest::OpenVerified(BoardKind kind) {
    ReadBlankBoard(kind);
    veskar::BlankBoardWindow* const window = OpenBoardWindow();
    if (window == nullptr || !window->BoardVerified()) {
        ADD_FAILURE() << "the blank board was not verified";
        // The function returns a reference and there is no verified window to refer to, so it
        // throws to end the test.
        throw std::runtime_error("no verified window");
    }
    boxes.clear();
    radio.sim().ClearFrames();
    Focus(window->txtSerialNumber);
    return *window;
}

bool BlankBoardTest::PressClose(veskar::BlankBoardWindow& window) {
    Click(window.cmdClose);
    Settle();
    return LoadedBoardWindow() == nullptr;
}

Bytes BlankBoardTest::RadioBytesAt(std::uint16_t address, std::size_t count) {
    return radio.sim().Memory(address, count);
}

int BlankBoardTest::BlockSum(std::uint16_t address, std::size_t count) {
    const Bytes bytes = RadioBytesAt(address, count);
    // A block whose last byte is a correct checksum gives 0 here.
    return std::accumulate(bytes.begin(), bytes.end(), 0) & 0xFF;
}

std::vector<radiosim::ReceivedFrame> BlankBoardTest::FramesOf(std::uint8_t opcode) {
    std::vector<radiosim::ReceivedFrame> frames;
    for (const radiosim::ReceivedFrame& frame : radio.sim().Frames()) {
        // Frames with a bad checksum are left out, so an empty result means no intact frame of
        // that opcode arrived.
        if (frame.checksumOk && frame.Opcode() == opcode) {
            frames.push_back(frame);
        }
    }
    return frames;
}

std::string BlankBoardTest::StatusCode() {
    return veskar::frmMainMen().lblStatusCode.Text();
}

std::vector<std::string> BlankBoardTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const platform::MessageBoxRequest& box : boxes) {
        texts.push_back(box.text);
    }
    return texts;
}

Lines BlankBoardTest::ReportBody(const std::string& title) {
    const Lines& sent = toolkit::Printer::Instance().SentLines();
    const Lines head = veskar::ReportHeader(title, veskar::HeaderForm::NoIdentity);
    if (sent.size() < head.size() || !std::equal(head.begin(), head.end(), sent.begin())) {
        ADD_FAILURE() << "the report does not start with the head of \"" << title << "\"";
        // Returning all the lines makes the caller's comparison show what was really printed.
        return sent;
    }
    return Lines(sent.begin() + static_cast<std::ptrdiff_t>(head.size()), sent.end());
}

}  // namespace blank_board_test
