/*
 * Turns a SignallingSample into a layout, then into a codeplug image, loads it and opens the
 * Signalling window by command 4. The readers that ask the engine for tags, counts and records
 * take no image, so they answer for the codeplug the engine holds at that moment and need one
 * loaded first. The rest collect combo entries, tab captions and box texts as plain string lists
 * that tests can compare whole.
 */
#include "signalling_fixture.h"

#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/tab_dialog.h"

namespace signalling_test {
namespace {

constexpr std::int16_t kSystemRecordKind = 5;
constexpr std::int16_t kSignallingHeader = 2;

}  // namespace

fixtures::SampleLayout SignallingLayout(const SignallingSample& sample) {
    fixtures::SampleLayout layout = mode_test::LayoutFor(sample.model, sample.modes);
    layout.systems = static_cast<int>(sample.types.size());
    layout.systemTypes = sample.types;
    const bool repeater = layout.kind == fixtures::RadioKind::Repeater;
    // The tag also fixes the length of a system entry, which SystemRecord reads back: 63 means 63
    // bytes, 'Z' means 22. A repeater therefore gets short entries by default even with truvo2
    // set.
    layout.systemTag = sample.tag != 0
                           ? sample.tag
                           : (sample.truvo2 && !repeater ? std::uint8_t{63} : std::uint8_t{'Z'});
    layout.radioWide = sample.radioWide;
    // The protocol bit over the fixture's filled byte 32 (board "None").
    const std::uint8_t board = fixtures::FilledRadioWideByte(kProtocolByte) & ~0x53;
    // Mask 0x53 has cleared bits 0, 1, 4 and 6, so in this byte bit 6 is set by truvo2 alone.
    layout.radioWide.push_back(
        {kProtocolByte, static_cast<std::uint8_t>(board | (sample.truvo2 ? kTruvo2 : 0))});
    return layout;
}

ModeImage SignallingImage(const SignallingSample& sample) {
    return mode_test::FromLayout(sample.model, SignallingLayout(sample));
}

veskar::SignallingWindow& SignallingTest::OpenSignalling(const ModeImage& image) {
    LoadImage(image);
    return ReopenSignalling();
}

veskar::SignallingWindow& SignallingTest::OpenSignalling(const SignallingSample& sample) {
    return OpenSignalling(SignallingImage(sample));
}

veskar::SignallingWindow& SignallingTest::ReopenSignalling() {
    // Set after the load and before the window opens, so a test that later finds the flag false
    // knows the change came after this point.
    veskar::bCodeplugSaved = true;
    Command(4);
    Settle();
    return signalling();
}

veskar::SignallingWindow& SignallingTest::signalling() const {
    return veskar::Forms().Get<veskar::SignallingWindow>("frmSig");
}

bool SignallingTest::SignallingLoaded() {
    return veskar::Forms().IsLoaded("frmSig");
}

std::vector<std::uint8_t> SignallingTest::SystemRecord(int system) {
    const int tag = SystemTag();
    const int length = tag == 'Z' ? 22 : tag;
    std::vector<std::uint8_t> record;
    for (int i = 0; i < length; ++i) {
        record.push_back(static_cast<std::uint8_t>(veskar::GetByteCP(
            static_cast<std::int16_t>(i), static_cast<std::int16_t>(system), kSystemRecordKind)));
    }
    return record;
}

int SignallingTest::SystemCount() {
    return static_cast<int>(veskar::RadioInfo(3, 0));
}

int SignallingTest::SystemType(int system) {
    return static_cast<int>(veskar::RadioInfo(4, static_cast<std::int16_t>(system)));
}

int SignallingTest::SystemTag() {
    return veskar::GetHDByteCP(0, kSignallingHeader);
}

std::vector<std::string> SignallingTest::Entries(const toolkit::ComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.Count(); ++i) {
        entries.push_back(combo.Item(i));
    }
    return entries;
}

std::vector<std::string> SignallingTest::TabCaptions(const toolkit::TabDialog& tabs) {
    std::vector<std::string> captions;
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        // Hidden tabs are skipped, so a position in the result is not a tab index: with tab 0
        // hidden, tab 1's caption comes first.
        if (tabs.TabVisible(tab)) {
            captions.push_back(tabs.TabCaption(tab));
        }
    }
    return captions;
}

std::vector<std::string> SignallingTest::BoxTexts(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < boxes.size(); ++i) {
        texts.push_back(boxes[i].text);
    }
    return texts;
}

}  // namespace signalling_test
