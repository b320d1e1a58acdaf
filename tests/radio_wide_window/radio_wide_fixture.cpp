/*
 * Builds codeplug images with chosen radio-wide bytes and brings the Radio Wide window up on them.
 * The bytes pass through a layout into an image, which the opening calls load before command 2
 * shows the window; reopening skips the load and so shows what earlier edits left. The static
 * helpers read the program's shared state, so an image has to be loaded first.
 */
#include "radio_wide_fixture.h"

#include <utility>

#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace radio_wide_test {

fixtures::SampleLayout RadioWideLayout(Model model, std::vector<fixtures::RadioWideByte> bytes,
                                       int modes) {
    fixtures::SampleLayout layout = mode_test::LayoutFor(model, modes);
    layout.radioWide = std::move(bytes);
    return layout;
}

ModeImage RadioWideImage(Model model, std::vector<fixtures::RadioWideByte> bytes, int modes) {
    return mode_test::FromLayout(model, RadioWideLayout(model, std::move(bytes), modes));
}

veskar::RadioWideWindow& RadioWideTest::OpenRadioWide(const ModeImage& image) {
    LoadImage(image);
    return ReopenRadioWide();
}

veskar::RadioWideWindow& RadioWideTest::OpenRadioWide(const fixtures::Image& image) {
    LoadImage(image);
    return ReopenRadioWide();
}

veskar::RadioWideWindow& RadioWideTest::ReopenRadioWide() {
    // Set before the command, so that the window opens with no change counted as unsaved.
    veskar::bCodeplugSaved = true;
    Command(2);
    Settle();
    return radioWide();
}

veskar::RadioWideWindow& RadioWideTest::radioWide() const {
    return veskar::Forms().Get<veskar::RadioWideWindow>("frmRadWide");
}

bool RadioWideTest::RadioWideLoaded() {
    return veskar::Forms().IsLoaded("frmRadWide");
}

int RadioWideTest::SystemHeaderByte(int offset) {
    return veskar::GetHDByteCP(static_cast<std::int16_t>(offset), 2);
}

int RadioWideTest::CwidRecords() {
    return veskar::RadioInfo(13, 0);
}

int RadioWideTest::TalkaroundStart() {
    // High byte first: 0x01 and 0x20 give 0x0120, or 288.
    return RadioWideByte(47) << 8 | RadioWideByte(48);
}

int RadioWideTest::ProgrammedChecksums() {
    // Has to run first, since the verdict is about the assembled image.
    veskar::AssembleInfo(0);
    return veskar::CheckCheckSums();
}

std::vector<std::string> RadioWideTest::Entries(const toolkit::ComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.Count(); ++i) {
        entries.push_back(combo.Item(i));
    }
    return entries;
}

std::vector<std::string> RadioWideTest::BoxTexts(std::size_t from) const {
    std::vector<std::string> texts;
    // A start at or past the end gives an empty list.
    for (std::size_t i = from; i < boxes.size(); ++i) {
        texts.push_back(boxes[i].text);
    }
    return texts;
}

}  // namespace radio_wide_test
