/*
 * Shows which synthesizer reference each of the two frequencies of a mode uses and lets a mouse
 * press change it. Loading reads the mode number from the Mode window and selects one option in
 * each group; a press sets the reference, stores the frequency again and unloads. The mode number
 * is read anew for a press, so it acts on the mode shown at that moment, even if that changed
 * since the window opened.
 */
#include "editors/synthesizer_window.h"

#include <charconv>
#include <string>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editors/mode_window.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"

namespace veskar {
namespace {

constexpr std::int16_t kReceiveField = mode_field::kRxFrequency;
constexpr std::int16_t kTransmitField = mode_field::kTxFrequency;
constexpr std::int16_t kAutomaticReference = -1;
constexpr std::int32_t kUnusedText = 0;  // the "junk" text, which the engine does not read

// Indexed by option number, not by place on screen, which BuildControls decides.
constexpr const char* kOptionCaptions[] = {"2.4 Synthesizer", "2.225 Synthesizer",
                                           "2.1 Synthesizer", "Auto Setting"};

// The number of the mode the Mode window shows, as a 16-bit integer (0 when it holds none).
std::int16_t ShownMode() {
    const std::string text = Forms().Get<ModeWindow>("frmMode").txtActivePers.Text();
    std::int16_t mode = 0;
    // from_chars leaves mode at 0 when the text is empty, starts with a space or overflows, as
    // 40000 does; it stops at the first character that is no digit, so 12x gives 12.
    std::from_chars(text.data(), text.data() + text.size(), mode);
    return mode;
}

}  // namespace

SynthesizerWindow::SynthesizerWindow() {
    SetText(kSynthesizerCaption);
    BuildControls();
    Load.Connect([this] { OnLoad(); });
    for (const auto& [options, field] :
         {std::pair{&optRXSyn, kReceiveField}, std::pair{&optTXSyn, kTransmitField}}) {
        // Field and index are copied into each handler, as the loop variables are gone when a
        // press comes.
        for (const int index : options->Indices()) {
            (*options)[index].MouseDown.Connect(
                [this, field, index](int, int, int, int) { ChooseReference(field, index); });
        }
    }
}

void SynthesizerWindow::BuildControls() {
    Frame1.SetText("");
    fraRXSyn.SetText("RX Synthesizer");
    frmTXSyn.SetText("TX Synthesizer");
    auto* const sides = new QHBoxLayout(&Frame1);  // owned by the frame
    for (auto* const options : {&optRXSyn, &optTXSyn}) {
        toolkit::Frame& frame = options == &optRXSyn ? fraRXSyn : frmTXSyn;
        auto* const column = new QVBoxLayout(&frame);  // owned by the frame
        for (const int index : {2, 1, 0, kAutoSynthesizer}) {
            (*options)[index].SetText(kOptionCaptions[index]);
            column->addWidget(&(*options)[index]);
        }
        sides->addWidget(&frame);
    }
    auto* const window = new QVBoxLayout(this);  // owned by the window
    window->addWidget(&Frame1);
}

void SynthesizerWindow::OnLoad() {
    Move(0, 0);
    const std::int16_t mode = ShownMode();
    ShowStoredReference(optRXSyn, kReceiveField, mode);
    ShowStoredReference(optTXSyn, kTransmitField, mode);
}

void SynthesizerWindow::ShowStoredReference(toolkit::ControlArray<toolkit::OptionButton>& options,
                                            std::int16_t field, std::int16_t mode) {
    // A result of 1 selects option 1, while -1 or 5 selects option 3.
    const std::int16_t reference = ShowSelSynthesizer(field, mode);
    // -1 (and anything that is no reference code) is the automatic choice.
    const int option =
        reference >= 0 && reference < kAutoSynthesizer ? reference : kAutoSynthesizer;
    options[option].SetValue(true);
}

void SynthesizerWindow::ChooseReference(std::int16_t field, int option) {
    const std::int16_t mode = ShownMode();
    // The reference has to be set before EncipherPersInfo stores the frequency, or the earlier one
    // would still apply. Option 3 is passed as -1, option 1 as 1.
    SelSynthesizer(field, option == kAutoSynthesizer ? kAutomaticReference
                                                     : static_cast<std::int16_t>(option));
    EncipherPersInfo(field, kUnusedText, mode);
    UnloadWindow();
}

}  // namespace veskar
