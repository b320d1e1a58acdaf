/*
 * Drives the Get/Save window against a simulated radio and collects what both ends hold
 * afterwards. A test opens the window, starts the simulator with an image and presses a button;
 * each press is followed by Settle before anything is compared. Results come from three places:
 * the main window's status label, the simulator's memory and frames, and the loaded codeplug saved
 * to a file. A read needs the simulator started first.
 */
#include "get_save_fixture.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QCoreApplication>
#include <QTest>

#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace shell_test {

void SetModel(fixtures::Image& image, std::uint8_t kind, std::uint8_t modelIndex,
              std::uint8_t productLine) {
    image[10] = kind;
    image[11] = modelIndex;
    image[12] = productLine;
    fixtures::FixChecksum(image, 0, 19, 18);
}

void SetSerial(fixtures::Image& image, const char* serial) {
    // Copies exactly ten bytes and no terminator, so serial must point to at least ten characters.
    std::memcpy(image.data(), serial, 10);
    fixtures::FixChecksum(image, 0, 19, 18);
}

int FirstCharacterOf(const std::vector<radiosim::ReceivedFrame>& frames, std::size_t index) {
    // Each frame takes 1 + 2 * size characters: for frames of 5 and 3 bytes and index 2, 11 + 7 +
    // 1 gives 19.
    int characters = 0;
    for (std::size_t i = 0; i < index; ++i) {
        characters += 1 + 2 * static_cast<int>(frames.at(i).bytes.size());  // lead, then pairs
    }
    return characters + 1;
}

void GetSaveTest::SetUp() {
    ShellTest::SetUp();
    veskar::DefineGetSaveForms();
}

void GetSaveTest::TearDown() {
    ShellTest::TearDown();
    radio.Stop();
}

veskar::GetSaveWindow& GetSaveTest::Open() {
    Start();
    veskar::GetSaveWindow& getSave = window();
    getSave.Show();
    Settle();
    return getSave;
}

veskar::GetSaveWindow& GetSaveTest::window() const {
    return veskar::Forms().Get<veskar::GetSaveWindow>("frmGetSave");
}

void GetSaveTest::StartRadio(const fixtures::Image& image, const radiosim::Faults& faults) {
    // The assertion leaves only this function; the test goes on with the failure recorded.
    ASSERT_TRUE(radio.Start(image, faults));
}

void GetSaveTest::PressRead(Qt::MouseButton button) {
    QTest::mousePress(&window().cmdReadRadio, button);
    QTest::mouseRelease(&window().cmdReadRadio, button);
    Settle();
}

void GetSaveTest::PressProgram(Qt::MouseButton button) {
    QTest::mousePress(&window().cmdProgram, button);
    QTest::mouseRelease(&window().cmdProgram, button);
    Settle();
}

bool GetSaveTest::ReadRadioImage(const fixtures::Image& image) {
    StartRadio(image);
    PressRead();
    return veskar::frmMainMen().lblStatusCode.Text() == "READ";
}

Bytes GetSaveTest::LoadedImage() {
    veskar::AssembleInfo(0);
    const std::filesystem::path file = programFolder / "loaded.arc";
    std::array<std::uint8_t, 60> record{};
    EXPECT_EQ(veskar::WriteCPToFile(0, file.c_str(), record.data(), 0), 0);
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that is missing or short yields zeros up to the image size, and a longer one is cut.
    bytes.resize(fixtures::kImageSize);
    return bytes;
}

Bytes GetSaveTest::RadioMemory() {
    return radio.sim().Memory(fixtures::kBase, fixtures::kImageSize);
}

std::vector<radiosim::ReceivedFrame> GetSaveTest::FramesWith(std::uint8_t opcode) {
    std::vector<radiosim::ReceivedFrame> found;
    for (const radiosim::ReceivedFrame& frame : radio.sim().Frames()) {
        if (frame.Opcode() == opcode) {
            found.push_back(frame);
        }
    }
    return found;
}

}  // namespace shell_test
