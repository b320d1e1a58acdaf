// The Get/Save window in the running program, against the radio simulator on COM1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "radio_sim.h"
#include "sample_codeplug.h"
#include "shell/get_save_window.h"
#include "shell_fixture.h"
#include "simulated_radio.h"

namespace shell_test {

using Bytes = std::vector<std::uint8_t>;

// Sets the identity bytes 10 (kind), 11 (model index) and 12 (product line) and the block's
// checksum.
void SetModel(fixtures::Image& image, std::uint8_t kind, std::uint8_t modelIndex,
              std::uint8_t productLine);
// Sets the serial number and the identity checksum.
void SetSerial(fixtures::Image& image, const char* serial);

// The character the first character of frames[index] was, counted from 1 as the simulator's
// wrongEchoAt counts them.
int FirstCharacterOf(const std::vector<radiosim::ReceivedFrame>& frames, std::size_t index);

class GetSaveTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window started and the Get/Save window shown and active.
    veskar::GetSaveWindow& Open();
    veskar::GetSaveWindow& window() const;

    // Starts the simulator on COM1 with the image.
    void StartRadio(const fixtures::Image& image, const radiosim::Faults& faults = {});
    // The Read and Program buttons, pressed with the mouse.
    void PressRead(Qt::MouseButton button = Qt::LeftButton);
    void PressProgram(Qt::MouseButton button = Qt::LeftButton);
    // Reads the image from the simulator through the Read button; true when it was read.
    bool ReadRadioImage(const fixtures::Image& image);

    // The codeplug in memory as its records give it: assembled and saved as a plain archive.
    Bytes LoadedImage();
    // The simulator's memory of the codeplug's 640 bytes.
    Bytes RadioMemory();
    // The frames of one opcode the simulator received.
    std::vector<radiosim::ReceivedFrame> FramesWith(std::uint8_t opcode);

    // The text of box i ("\r" between lines).
    std::string BoxText(std::size_t i) const { return boxes.at(i).text; }

    testsupport::SimulatedRadio radio{1};
};

// Opcodes of the frames the PC sends.
inline constexpr std::uint8_t kReadOpcode = 0x79;
inline constexpr std::uint8_t kWriteOpcode = 0x59;
inline constexpr std::uint8_t kSpeedSwitchOpcode = 0x2E;

}  // namespace shell_test
