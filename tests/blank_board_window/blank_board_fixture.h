// The Blank Board Initialization window in the running program against the radio simulator: a
// sample codeplug of a kind whose identity block is a blank board's, read through the Get/Save
// window (which finds the board blank), then the window opened by the main window's command 12
// and driven with the mouse and the keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "blank_board.h"
#include "mode_window_fixture.h"
#include "radio_sim.h"
#include "service/blank_board_window.h"
#include "toolkit/date_time.h"

namespace blank_board_test {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using radiosim::BoardKind;

inline constexpr const char* kWindowName = "frmBlankBoardInitialization";

// Radio addresses.
inline constexpr std::uint16_t kIdentity = 0x2D80;   // 19 bytes, the checksum last
inline constexpr std::uint16_t kAlignment = 0x2D93;  // 39 bytes, the checksum last
inline constexpr std::uint16_t kRadioWide = 0x2DBA;  // 50 bytes, the checksum last

// Frame opcodes.
inline constexpr std::uint8_t kMemoryWrite = 0x59;  // 'Y'
inline constexpr std::uint8_t kReadFrame = 0x79;

// The sample codeplug of the kind behind the blank board's identity block.
fixtures::Image BlankBoardImage(BoardKind kind);
fixtures::RadioKind SampleKindOf(BoardKind kind);

class BlankBoardTest : public mode_test::ModeWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the simulator on COM1 with the image and the working memory of a radio in
    // service and reads it through the Get/Save window (the codeplug in memory counting as
    // saved first); the boxes and frames so far are forgotten.
    void ReadRadio(const fixtures::Image& image);
    // The same with the blank board of the kind, which the read must find blank.
    void ReadBlankBoard(BoardKind kind);

    // Command 12; the window, or nullptr when it unloaded itself.
    veskar::BlankBoardWindow* OpenBoardWindow();
    static veskar::BlankBoardWindow* LoadedBoardWindow();
    // A verified board's window with the serial box holding the focus.
    veskar::BlankBoardWindow& OpenVerified(BoardKind kind);
    // Closes the window with its Close button; true when it unloaded.
    bool PressClose(veskar::BlankBoardWindow& window);

    Bytes RadioBytesAt(std::uint16_t address, std::size_t count);
    int BlockSum(std::uint16_t address, std::size_t count);
    std::vector<radiosim::ReceivedFrame> FramesOf(std::uint8_t opcode);

    static std::string StatusCode();
    // Box i's text ("\r" between lines), caption and style.
    std::vector<std::string> BoxTexts() const;
    // The lines of the document sent last, after the report head of the title (without the
    // model and serial number lines).
    static Lines ReportBody(const std::string& title);

private:
    toolkit::Clock savedClock_;
};

}  // namespace blank_board_test
