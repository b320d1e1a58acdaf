// The Synthesizer Selections window opened from the Mode window with Shift+F2.
#include <cstdint>

#include "editors/synthesizer_window.h"
#include "mode_window_fixture.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace mode_test {
namespace {

using veskar::SynthesizerWindow;

// Mode 1 of a 150 - 174 MHz mobile transmits on 155.00000 MHz, which the automatic choice
// encodes with the 2.1 MHz reference; the same frequency on 2.4 MHz (N 64, M 224, P 4).
constexpr std::uint32_t kAutomaticWord = 0x8A21AE;
constexpr std::uint32_t k24MhzWord = 0x09C1D0;

class SynthesizerWindowTest : public ModeWindowTest {
protected:
    void SetUp() override {
        ModeWindowTest::SetUp();
        OpenMode(BuildModeImage(Model::Mobile150));
    }

    // Shift+F2 in the transmit frequency box.
    SynthesizerWindow* Open() {
        Focus(mode().txtFreq[1]);
        PressKey(Qt::Key_F2, Qt::ShiftModifier);
        if (!veskar::Forms().IsLoaded("frmSynSel")) {
            ADD_FAILURE() << "frmSynSel did not open";
            return nullptr;
        }
        return &veskar::Forms().Get<SynthesizerWindow>("frmSynSel");
    }

    static std::uint32_t TransmitWord() {
        return static_cast<std::uint32_t>(ModeByte(1, 4)) << 16 |
               static_cast<std::uint32_t>(ModeByte(1, 5)) << 8 | ModeByte(1, 6);
    }

    // The option checked in a group (-1: none).
    static int Checked(const toolkit::ControlArray<toolkit::OptionButton>& options) {
        for (const int index : options.Indices()) {
            if (options[index].Value()) {
                return index;
            }
        }
        return -1;
    }
};

TEST_F(SynthesizerWindowTest, OpensOnTheStoredReferences) {
    SynthesizerWindow* const window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Text(), "Synthesizer Selections");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 0);
    EXPECT_EQ(window->fraRXSyn.Text(), "RX Synthesizer");
    EXPECT_EQ(window->frmTXSyn.Text(), "TX Synthesizer");
    // Top to bottom 2.1, 2.225, 2.4 MHz and Auto Setting.
    const char* const captions[] = {"2.4 Synthesizer", "2.225 Synthesizer", "2.1 Synthesizer",
                                    "Auto Setting"};
    for (const auto* options : {&window->optRXSyn, &window->optTXSyn}) {
        for (const int index : options->Indices()) {
            EXPECT_EQ((*options)[index].Text(), captions[index]);
        }
        EXPECT_LT((*options)[2].y(), (*options)[1].y());
        EXPECT_LT((*options)[1].y(), (*options)[0].y());
        EXPECT_LT((*options)[0].y(), (*options)[3].y());
    }
    // A first opening shows the automatic choice and stores nothing.
    EXPECT_EQ(Checked(window->optRXSyn), 3);
    EXPECT_EQ(Checked(window->optTXSyn), 3);
    EXPECT_EQ(TransmitWord(), kAutomaticWord);
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

TEST_F(SynthesizerWindowTest, ForcedReferenceReEncodesAndReopensChosen) {
    SynthesizerWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Click(window->optTXSyn[0]);  // 2.4 Synthesizer
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSynSel"));
    EXPECT_EQ(TransmitWord(), k24MhzWord);
    EXPECT_FALSE(veskar::bCodeplugSaved);

    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Checked(window->optTXSyn), 0);
    EXPECT_EQ(Checked(window->optRXSyn), 3);
    // Pressing the option already chosen acts as well.
    Click(window->optTXSyn[0]);
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSynSel"));
    EXPECT_EQ(TransmitWord(), k24MhzWord);

    // Auto Setting gives the choice back.
    window = Open();
    ASSERT_NE(window, nullptr);
    Click(window->optTXSyn[3]);
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSynSel"));
    EXPECT_EQ(TransmitWord(), kAutomaticWord);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Checked(window->optTXSyn), 3);
}

TEST_F(SynthesizerWindowTest, KeysOnlyMoveTheSelection) {
    SynthesizerWindow* const window = Open();
    ASSERT_NE(window, nullptr);
    const std::uint32_t changes = veskar::CodeplugChangeCount();
    Focus(window->optTXSyn[3]);
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Space);
    EXPECT_NE(Checked(window->optTXSyn), 3);
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmSynSel"));
    EXPECT_EQ(TransmitWord(), kAutomaticWord);

    // A second Shift+F2 brings the window to the front without reading the references again.
    const int moved = Checked(window->optTXSyn);
    ASSERT_EQ(Open(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Checked(window->optTXSyn), moved);

    window->UnloadWindow();
    Settle();
    EXPECT_EQ(TransmitWord(), kAutomaticWord);
    EXPECT_EQ(veskar::CodeplugChangeCount(), changes);
}

}  // namespace
}  // namespace mode_test
