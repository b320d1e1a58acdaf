// The Mode window in the running program: codeplugs of known mode content loaded through the
// archive path, the window opened by the main window's command, the mode records read through
// the engine's exports, and the window driven with the mouse and the keyboard as a technician
// drives it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "archive_fixture.h"
#include "editors/mode_window.h"
#include "sample_codeplug.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/option_button.h"
#include "toolkit/spin_button.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace mode_test {

using fixtures::RadioKind;

// The models the images are made for: identity bytes 10 to 12 and what the program then shows.
enum class Model {
    Mobile136,         // 136 - 160 MHz, 24 modes at most
    Mobile150,         // 150 - 174 MHz, 24 modes at most
    Portable136,       // 136 - 160 MHz, 16 modes
    Portable150,       // 150 - 174 MHz, 16 modes
    Portable2Mode136,  // 136 - 160 MHz, 2 modes
    Portable2Mode150,  // 150 - 174 MHz, 2 modes
    Portable0D136,     // kind byte 0x0D, 136 - 160 MHz, 16 modes
    Repeater136,       // 136 - 162 MHz, 16 modes
    Repeater146,       // 146 - 174 MHz, 16 modes
    Repeater444,       // 444 - 474 MHz, 16 modes (UHF)
};

struct ModelInfo {
    RadioKind kind;
    std::uint8_t kindByte;     // identity byte 10
    std::uint8_t modelIndex;   // identity byte 11
    std::uint8_t productLine;  // identity byte 12
    const char* modelNumber;   // sModelNumber
    const char* band;          // sFrequencyRange
    int maxModes;              // RadioInfo(12, 1)
    bool uhf;                  // the squelch-type codes of UHF
};
const ModelInfo& InfoOf(Model model);

enum class Squelch { CSQ, TQY, DQY, InvDQY };
// "CSQ", "TQY", "DQY", "INV.DQY": the squelch-type combo's text.
const char* SquelchText(Squelch type);

struct SquelchSetting {
    Squelch type = Squelch::CSQ;
    double tone = 0.0;  // TQY: a tone of the table, Hz
    int digits = 0;     // DQY, INV.DQY: the octal code as its digits read in decimal (23: 023)
};
// The squelch-code combo's text: "100.0 1Z" for a table tone, "023" for a digital code, empty
// for carrier squelch.
std::string SquelchCodeText(const SquelchSetting& squelch);

// Front-end selection of a repeater mode (optRXFESelect index).
enum class FrontEnd { Low, Medium, High };

// Bits the engine writes beside a frequency word when it stores one (also the fixture's own
// stores after loading): byte 11 bits 2-0 the transmit tuning-range code, byte 12 bit 6 the
// receive clock-spur flag, set for receive frequencies within 15 kHz of a multiple of about
// 1.9872 MHz (e.g. 151.01250, mode 1 of the 150 - 174 MHz models).
inline constexpr std::uint8_t kTuningRangeMask = 0x07;  // byte 11
inline constexpr std::uint8_t kSpurFlagMask = 0x40;     // byte 12

// One mode as the fixture sets it and the window shows it.
struct ModeContent {
    std::string rx;  // receive frequency as shown: "151.01250", or "Scan"
    // The receive word is the image's own (a scan marker, an off-raster word), not stored after
    // loading.
    bool rxFromImage = false;
    std::string tx;  // transmit frequency as shown, or "Blank"
    SquelchSetting rxSquelch;
    SquelchSetting txSquelch;
    bool highPower = false;  // byte 11 bit 7
    bool narrow = false;     // 12.5 kHz spacing, byte 13 bit 3
    bool busy = false;       // byte 12 bit 7: busy lockout (coded RX) or TX inhibit (CSQ RX)
    bool qVorn = false;      // byte 11 bit 6
    bool autoPower = false;  // byte 13 bit 4
    // Signalling references (mobile, portable; a repeater has signalling and generic only).
    int phoneSystem = 0;
    int signallingSystem = 0;
    int genericSystem = 0;
    // Mobile and portable: 0 shows the mode number, n alias n ("Alias" display choice).
    int alias = 0;
    bool local = false;  // mobile: "Local" (byte 11 bit 4), else "Distance"
    // Portable.
    int batterySaver = 0;  // 0 "Off", 1 "Short", 2 "Medium", 3 "Long"
    bool vox = false;
    bool dynamicAudio = false;
    // Repeater.
    std::string ledAlias;  // two digits
    int timeOut = 0;       // 0 to 255
    FrontEnd frontEnd = FrontEnd::Low;
};

// Signalling systems of the images: mobile and portable 1 "DTMF/Phone", 2 "ZVRK", 3 "Generic";
// repeater 1 "ZVRK", 2 "Generic".
// The combo texts of a reference ("ZVRK, #2", "None, #0").
std::string SystemText(RadioKind kind, int system);
// Alias names of mobile and portable images (as the alias combo lists them, blanks cut).
std::string AliasName(RadioKind kind, int alias);

// A codeplug of known content: the image as it lies in the archive, and the mode content the
// fixture stores through the exports right after loading (frequencies) and holds in the image
// (everything else).
struct ModeImage {
    Model model;
    fixtures::Image image{};
    std::vector<ModeContent> modes;
    fixtures::Sample layout;  // area places of the image

    RadioKind kind() const { return InfoOf(model).kind; }
};

// An image of the model with `modes` modes (at most the model's maximum) of the fixture's
// known content (KnownMode), 3 signalling systems (repeater 2), 2 phone entries and 3 aliases
// (mobile, portable), the option buttons on "Null" and the option board "None".
ModeImage BuildModeImage(Model model, int modes = 4);
// The layout BuildModeImage builds from, and the image of such a layout; radio-wide bytes the
// layout gives stand over the option-button and option-board defaults, and system types it
// gives over the fixture's.
fixtures::SampleLayout LayoutFor(Model model, int modes = 4);
ModeImage FromLayout(Model model, const fixtures::SampleLayout& layout);
// Mode i (from 1) of the fixture's content for the model.
ModeContent KnownMode(Model model, int i);
// The image with as many phone entries and aliases as make the used length leave less room
// than one mode takes (AddSystem(3) answers 256, below the maximum of modes). Without
// talkaround entries, adding them (AddSystem(7), 3 bytes a mode and 1) answers 256 as well.
ModeImage NearlyFullImage(Model model, int modes = 8, bool talkaround = true);

// Radio-wide option-button codes (bytes 5, 6, 7).
inline constexpr std::uint8_t kTalkaround = 0x09;
inline constexpr std::uint8_t kLocalDistance = 0x0A;  // mobile list only
inline constexpr std::uint8_t kHiLowPower = 0x12;
inline constexpr std::uint8_t kScanNuisanceDelete = 0x85;  // portable list only
// Option button A, B or C (0, 1, 2) set to the code.
void WithOptionButton(ModeImage& image, std::uint8_t code, int button = 0);
// Radio-wide byte 32 bits 1-0: 0 "None", 1 "Simple SelCall" ...
void WithOptionBoard(ModeImage& image, std::uint8_t board);
// The receive word of mode i set to the scan marker EE EE EE (its content rx "Scan").
void WithScanMarker(ModeImage& image, int mode);
// The receive word of mode i set to one whose frequency lies off the channel raster (136 - 160
// and 150 - 174 MHz models: "147.26125", "150.99125"), so that its talkaround entry cannot be
// derived: adding talkaround (AddSystem(7)) answers 1024, and so does adding a mode while
// the image has talkaround entries when it is mode 1 (the new mode copies it). Storing the
// receive box of that mode again is refused as off raster.
void WithUnderivableTalkaround(ModeImage& image, int mode = 1);
// Sets one byte of a mode record in the image (offset within the record).
void SetModeByte(ModeImage& image, int mode, int offset, std::uint8_t value);
// The record of mode i as the image holds it: the frequency words are FF FF FF (EE EE EE for
// a scan marker) until the fixture stores them after loading.
std::vector<std::uint8_t> ImageRecord(const ModeImage& image, int mode);

class ModeWindowTest : public shell_test::ArchiveTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the image through the archive path, stores its mode content, marks the data saved
    // and opens the Mode window through the main window's command 3; the window is shown and
    // active.
    veskar::ModeWindow& OpenMode(const ModeImage& image);
    // The same for an image of other content: only what the image holds.
    veskar::ModeWindow& OpenMode(const fixtures::Image& image);
    veskar::ModeWindow& mode() const;
    // Opens the window again through command 3 (after it was closed).
    veskar::ModeWindow& ReopenMode();

    // Loads the image through the archive path (and stores the content of a ModeImage); the
    // data count as saved afterwards.
    void LoadImage(const fixtures::Image& image);
    void LoadImage(const ModeImage& image);

    // Mode i's record as the load left it (with the stored frequency words), before the window
    // opened.
    const std::vector<std::uint8_t>& LoadedRecord(int mode) const;

    // Records through the exports.
    static std::uint8_t ModeByte(int mode, int offset);
    static std::vector<std::uint8_t> ModeRecord(int mode);  // 15 or 16 bytes
    static std::uint8_t RadioWideByte(int offset);
    static int ModeCount();
    static int MaxModes();
    static int ScanMode();  // RadioInfo(8, 1)

    // Driving the window.
    // Moves the focus to the control as the user's click or Tab does (LostFocus of the control
    // that had it, then GotFocus).
    static void Focus(toolkit::Control& control);
    // Types at the caret of the control holding the focus.
    static void Type(std::string_view text);
    // Focus to the box, its text selected, then the text typed over it.
    static void TypeInto(toolkit::Control& box, std::string_view text);
    // One key to the control holding the focus (or to the widget).
    static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void PressKey(QWidget& widget, Qt::Key key,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Mouse clicks: on a check box's or option button's indicator, on a command button.
    static void Click(toolkit::CheckBox& box);
    static void Click(toolkit::OptionButton& button);
    static void Click(toolkit::CommandButton& button);
    // The user chooses an entry of a combo's list (the focus moves to the combo first).
    static void Choose(toolkit::ComboBox& combo, std::string_view entry);
    static void Choose(toolkit::ComboBox& combo, int index);
    static void SpinUp(toolkit::SpinButton& spin);
    static void SpinDown(toolkit::SpinButton& spin);
    // Clicks the tab of mode n (from 1).
    void ClickTab(int mode);
    // The mouse moved over a widget with no button held (at its centre unless given).
    static void MoveMouseOver(QWidget& widget);
    static void MoveMouseOver(QWidget& widget, QPoint at);
    // Closes the window from its control menu; false when it stayed loaded.
    bool CloseFromControlMenu();
    // Radio > Program and the main window's other menu actions by command code.
    static void Command(std::int16_t code);
    // Radio > Program as the user chooses it from the menu.
    static void ProgramFromMenu();
    // After a save, an edit left in a window's control (put there by `leave`, with true for the
    // second edit) makes File > Read Archive and then File > Exit ask the not-saved question;
    // answered No, the window stays (`loaded`) and the program runs on.
    void ExpectLeftEditAsksBeforeReadArchiveAndExit(const std::function<void(bool second)>& leave,
                                                    const std::function<bool()>& loaded);
    // File > Save Archive from the menu, saved as `path` with the Get/Save window's OK.
    void SaveArchiveFromMenu(const std::filesystem::path& path);

    // The control set's texts.
    std::string RxText() const { return mode().txtFreq[0].Text(); }
    std::string TxText() const { return mode().txtFreq[1].Text(); }

private:
    void StoreContent(const ModeImage& image);
    void NoteLoadedRecords();

    std::unique_ptr<toolkit::Window> host_;  // hidden controls the fixture binds and stores
    std::vector<std::vector<std::uint8_t>> loaded_;
};

}  // namespace mode_test
