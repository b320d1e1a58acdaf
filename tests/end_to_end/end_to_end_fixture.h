// A technician's whole session with one radio kind: a radio of known content on the simulator,
// read, edited in every editor window the kind has, printed, archived, programmed and read back,
// then the service side and a blank board. Every step goes through the windows (menus, buttons,
// keys, combo choices); the engine's exports only observe.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "blank_board.h"
#include "editors/scan_window.h"
#include "mode_window_fixture.h"
#include "sample_codeplug.h"
#include "service_window_fixture.h"
#include "toolkit/combo_box.h"
#include "toolkit/control_array.h"
#include "toolkit/option_button.h"

namespace end_to_end_test {

using fixtures::RadioKind;
using mode_test::Model;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

struct KindCase {
    const char* name;
    Model model;
    const char* serial;  // one the kind's blank board takes
    radiosim::BoardKind board;
    bool signalling;    // the kind has the Signalling and Phone List windows
    bool phoneAliases;  // the Phone List window shows display choices and aliases
};

void PrintTo(const KindCase& c, std::ostream* out);

// The radio's codeplug: the Mode window fixture's image of the model with the serial number and
// alignment values a summary can print, as the program assembles it once its frequencies are
// stored.
class EndToEndTest : public service_test::ServiceWindowTest,
                     public testing::WithParamInterface<KindCase> {
protected:
    void TearDown() override;

    RadioKind kind() const { return mode_test::InfoOf(GetParam().model).kind; }
    bool Is(RadioKind k) const { return kind() == k; }

    // The complete 640 bytes of the radio the scenario starts with.
    fixtures::Image BuildRadioImage();
    // The simulator (replacing a running one) with the image and the working memory of a radio
    // in service.
    void StartServiceRadio(const Bytes& image);

    // Runs an edit of a window, moves the focus to `leave` and expects the codeplug in memory
    // to differ afterwards.
    void Edit(const char* what, toolkit::Control& leave, const std::function<void()>& edit);
    // Prints a report and expects its PDF and its title among the lines sent; the title is noted.
    void Printed(const std::string& title, const std::function<void()>& print);

    // Clicks the first button of the group that is not selected.
    static void ClickOther(toolkit::ControlArray<toolkit::OptionButton>& group);
    // Chooses the first of the entries the combo lists and does not show.
    static void ChooseOther(toolkit::ComboBox& combo, const std::vector<std::string>& entries);
    // Clicks tab `tab` (from 0) of a tab control.
    static void ClickTabOf(toolkit::TabDialog& tabs, int tab);
    // The Import Generic File window, once on screen, answered with a click on the file and OK.
    static void AnswerImport(const std::string& file);

    static veskar::ScanWindow& scan();
    std::vector<std::string> BoxTexts() const;

    std::vector<std::string> printed;  // report titles, in order
};

}  // namespace end_to_end_test
