// Opens the editor windows of the running program on full codeplugs, offscreen, through the
// main window's commands, and prints median and worst of the runs for: each window opened (the
// command until the window is shown with its posted work and events processed), the moves from
// mode to mode, system to system and entry to entry as the user clicks them, and the summary
// mode report printed to PDF.
//
//   editor_windows [--runs N]
//
// The codeplugs are loaded through the archive path. The first one has the model's 24 modes,
// 2 signalling systems, 9 phone entries and 3 aliases; the second one the 7 signalling systems
// of a TRUVO 2.0 mobile and 4 modes. Both fill the 640 bytes.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "editors/mode_window.h"
#include "editors/phone_list_window.h"
#include "editors/print_mode_window.h"
#include "editors/signalling_window.h"
#include "offscreen_application.h"
#include "platform/msgbox.h"
#include "platform/system.h"
#include "sample_codeplug.h"
#include "shell/archive_list_window.h"
#include "shell/archive_record.h"
#include "shell/folders.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/pending_edit.h"
#include "shell/program_end.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Posted work and deferred deletions run, as a user's next action finds them done.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The codeplugs: a mobile of the 150 - 174 MHz model (kind byte and model index of the sample).
constexpr int kModeLength = 15;
constexpr int kProtocolByte = 32;  // bit 6: TRUVO 2.0
constexpr std::uint8_t kTruvo2 = 0x40;
constexpr std::uint8_t kPhoneRepertoire = 0x0C;  // an option button's code
constexpr std::uint8_t kDtmf = ')';
constexpr std::uint8_t kZvrk = '+';
constexpr std::uint8_t kGeneric = '-';
constexpr std::uint8_t kHwk = '.';

struct Codeplug {
    const char* name;
    int modes;
    std::vector<std::uint8_t> systemTypes;
    int phones;
    int aliases;
    bool truvo2;  // 63-byte system entries; otherwise 22 ('Z')
};

const Codeplug kFullOfModes{
    "24 modes, 2 systems, 9 phone entries, 3 aliases", 24, {kDtmf, kZvrk}, 9, 3, false};
const Codeplug kFullOfSystems{"7 systems, 4 modes, 1 phone entry, 1 alias",
                              4,
                              {kDtmf, kZvrk, kGeneric, kHwk, kDtmf, kZvrk, kGeneric},
                              1,
                              1,
                              true};

// Squelch of mode i by (i - 1) % 4: carrier, tones, digital codes, inverted code and tone.
enum class Squelch { CSQ, TQY, DQY, InvDQY };
struct SquelchPair {
    Squelch rx;
    double rxValue;  // Hz, or the octal code's digits read in decimal
    Squelch tx;
    double txValue;
    bool rxToneFlag;  // byte 11 bit 3
};
constexpr SquelchPair kSquelch[] = {
    {Squelch::CSQ, 0, Squelch::CSQ, 0, false},
    {Squelch::TQY, 100.0, Squelch::TQY, 67.0, true},
    {Squelch::DQY, 23, Squelch::DQY, 754, false},
    {Squelch::InvDQY, 131, Squelch::TQY, 118.8, false},
};

std::uint16_t CodeWord(Squelch type, double value, bool receive) {
    switch (type) {
        case Squelch::CSQ:
            return 0;
        case Squelch::TQY:  // the tone clock over 16 (receive) or 48 (transmit) times the tone
            return static_cast<std::uint16_t>(7'948'800.0 / (value * (receive ? 16 : 48)) + 0.5);
        case Squelch::DQY:
        case Squelch::InvDQY: {
            const int digits = static_cast<int>(value);
            return static_cast<std::uint16_t>((digits / 100) * 64 + (digits / 10 % 10) * 8 +
                                              digits % 10);
        }
    }
    return 0;
}

std::uint8_t TypeBits(Squelch rx, Squelch tx) {
    constexpr std::uint8_t kRx[] = {0x00, 0x04, 0x28, 0x0C};
    constexpr std::uint8_t kTx[] = {0x00, 0x01, 0x02, 0x13};
    return static_cast<std::uint8_t>(kRx[static_cast<int>(rx)] | kTx[static_cast<int>(tx)]);
}

// Receive and transmit frequency of mode i, 0.5 MHz apart from mode to mode.
std::string Megahertz(std::int64_t hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%05lld", static_cast<long long>(hz / 1'000'000),
                  static_cast<long long>(hz % 1'000'000 / 10));
    return text;
}
std::string RxText(int mode) {
    return Megahertz(151'012'500 + 500'000LL * (mode - 1));
}
std::string TxText(int mode) {
    return Megahertz(155'000'000 + 500'000LL * (mode - 1));
}

// Mode i's record with its frequency words blank: they are stored through the engine after
// loading, in the words the engine chooses.
std::array<std::uint8_t, kModeLength> ModeRecord(const Codeplug& plug, int mode) {
    const SquelchPair& squelch = kSquelch[(mode - 1) % 4];
    const std::uint16_t rxCode = CodeWord(squelch.rx, squelch.rxValue, true);
    const std::uint16_t txCode = CodeWord(squelch.tx, squelch.txValue, false);
    const int alias = mode == 1 ? 1 : mode == 3 ? 2 : 0;
    std::array<std::uint8_t, kModeLength> r{};
    r[0] = alias > 0 && alias <= plug.aliases ? static_cast<std::uint8_t>(0x40 | (alias - 1))
                                              : static_cast<std::uint8_t>(mode);
    std::fill(r.begin() + 1, r.begin() + 7, std::uint8_t{0xFF});
    r[7] = static_cast<std::uint8_t>(rxCode >> 8);
    r[8] = static_cast<std::uint8_t>(rxCode & 0xFF);
    r[9] = static_cast<std::uint8_t>(txCode >> 8);
    r[10] = static_cast<std::uint8_t>(txCode & 0xFF);
    // Odd modes high power and local; mode 3 Q-Vorn; modes 2 and 5 busy lockout; mode 6 auto
    // power; every third mode 12.5 kHz.
    const bool odd = mode % 2 == 1;
    r[11] = static_cast<std::uint8_t>((odd ? 0x80 : 0) | (mode == 3 ? 0x40 : 0) | (odd ? 0x10 : 0) |
                                      (squelch.rxToneFlag ? 0x08 : 0));
    r[12] = static_cast<std::uint8_t>((mode == 2 || mode == 5 ? 0x80 : 0) |
                                      TypeBits(squelch.rx, squelch.tx));
    r[13] = static_cast<std::uint8_t>((mode == 6 ? 0x10 : 0) | (mode % 3 == 0 ? 0x08 : 0));
    if (mode == 1) {  // phone system 1, signalling system 2, generic system 3 where there are
        const int systems = static_cast<int>(plug.systemTypes.size());
        r[14] = static_cast<std::uint8_t>((systems >= 1 ? 1 << 6 : 0) |
                                          (systems >= 3 ? 3 << 3 : 0) | (systems >= 2 ? 2 : 0));
    }
    return r;
}

fixtures::Image BuildImage(const Codeplug& plug) {
    fixtures::SampleLayout layout;
    layout.kind = fixtures::RadioKind::Mobile;
    layout.modes = plug.modes;
    layout.systems = static_cast<int>(plug.systemTypes.size());
    layout.systemTypes = plug.systemTypes;
    layout.systemTag = plug.truvo2 ? 63 : 'Z';
    layout.phones = plug.phones;
    layout.aliases = plug.aliases;
    layout.talkaround = false;
    layout.atod = false;
    // Option button A on the phone repertoire, B and C "Null", the 24-mode flag, option board
    // "None" and the protocol.
    layout.radioWide = {
        {5, kPhoneRepertoire},
        {6, 0},
        {7, 0},
        {8, static_cast<std::uint8_t>(fixtures::FilledRadioWideByte(8) | 0x01)},
        {kProtocolByte,
         static_cast<std::uint8_t>((fixtures::FilledRadioWideByte(kProtocolByte) & ~0x53) |
                                   (plug.truvo2 ? kTruvo2 : 0))},
    };
    constexpr fixtures::PhoneDisplay kDisplays[] = {fixtures::PhoneDisplay::Entry,
                                                    fixtures::PhoneDisplay::Number,
                                                    fixtures::PhoneDisplay::Alias};
    for (int k = 1; k <= plug.phones; ++k) {
        const fixtures::PhoneDisplay display = kDisplays[(k - 1) % 3];
        layout.phoneEntries.push_back({"55501" + std::to_string(k) + "*" + std::to_string(k),
                                       display, display == fixtures::PhoneDisplay::Alias ? 1 : 0});
    }
    const char* const kNames[] = {"DISPATCH", "FIRE", "BASE"};
    for (int a = 0; a < plug.aliases; ++a) {
        layout.aliasNames.emplace_back(kNames[a % 3]);
    }
    fixtures::Sample sample = fixtures::BuildSample(layout);
    fixtures::Image& image = sample.image;
    const std::size_t area = sample.areas[3].start - fixtures::kBase;
    for (int m = 1; m <= plug.modes; ++m) {
        const auto record = ModeRecord(plug, m);
        std::copy(record.begin(), record.end(),
                  image.begin() + static_cast<std::ptrdiff_t>(area + 3 + kModeLength * (m - 1)));
    }
    fixtures::FixChecksum(image, area, area + 3 + kModeLength * plug.modes, area + 2);
    return image;
}

// The program: its folder, its archive folder, message boxes answered OK and counted.
class Program {
public:
    Program() {
        char pattern[] = "/tmp/veskar-bench-editors-XXXXXX";
        folder_ = mkdtemp(pattern);
        std::filesystem::create_directories(folder_ / "archives");
        veskar::SetProgramFolderForTesting(folder_.string());
        platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.caption + ": " + request.text);
            return platform::kIdOk;
        });
        platform::SetBeepHandler([this] { ++beeps; });
        veskar::SetEndProgramHook([](int) {});
        veskar::SetPauseClock([this] { return clock_ += 1.0; });
        veskar::DefineProgramForms();
        veskar::MainWindow& main = veskar::frmMainMen();
        main.Show();
        active_ = QTest::qWaitForWindowActive(&main);
        Settle();
        GetSave().Show();
        Settle();
        veskar::sArchivePath = (folder_ / "archives").string();
    }
    ~Program() {
        veskar::ResetForms();
        Settle();
        host_.reset();
        veskar::SetProgramFolderForTesting({});
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Active() const { return active_; }
    const std::filesystem::path& folder() const { return folder_; }
    static veskar::GetSaveWindow& GetSave() {
        return veskar::Forms().Get<veskar::GetSaveWindow>("frmGetSave");
    }

    // Reads the codeplug as an archive chosen in the archive list, then stores its frequencies;
    // the data count as saved. False when it did not load.
    bool Load(const Codeplug& plug) {
        veskar::CommitPendingEdits();
        veskar::bCodeplugSaved = true;
        const std::filesystem::path path = folder_ / "archives" / "FULL.ARC";
        const fixtures::Image image = BuildImage(plug);
        const std::string contents =
            std::string(image.begin(), image.end()) +
            veskar::BuildArchiveInfoRecord({"M72KTW27E5QB", "Feb 12 1997", "BENCH"});
        std::ofstream(path, std::ios::binary)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
        AnswerArchiveList(path.string(), 200);
        GetSave().ReadArchiveFile();
        Settle();
        if (veskar::RadioInfo(2, 1) != plug.modes ||
            veskar::RadioInfo(3, 0) != static_cast<int>(plug.systemTypes.size())) {
            return false;
        }
        if (!host_) {
            host_ = std::make_unique<toolkit::Window>();
        }
        toolkit::TextBox box{*host_};
        veskar::SelSynthesizer(4, -1);
        veskar::SelSynthesizer(5, -1);
        bool stored = true;
        for (int m = 1; m <= plug.modes; ++m) {
            const auto mode = static_cast<std::int16_t>(m);
            veskar::InitPersFld(veskar::mode_field::kRxFrequency, box.Handle(), mode);
            box.SetText(RxText(m));
            stored =
                stored && veskar::EncipherPersInfo(veskar::mode_field::kRxFrequency, 0, mode) == 0;
            veskar::InitPersFld(veskar::mode_field::kTxFrequency, box.Handle(), mode);
            box.SetText(TxText(m));
            stored =
                stored && veskar::EncipherPersInfo(veskar::mode_field::kTxFrequency, 0, mode) == 0;
        }
        veskar::bCodeplugSaved = true;
        return stored;
    }

    // The main window's command, as its menu item runs it.
    static void Command(std::int16_t code) {
        std::int16_t command = code;
        std::int16_t resources = veskar::kResourcesAllowed;
        veskar::frmMainMen().ProcessCommand(command, resources);
    }

    std::vector<std::string> boxes;
    int beeps = 0;

private:
    // The archive list, once on screen: every file type, the path typed, OK.
    static void AnswerArchiveList(std::string path, int looks) {
        QTimer::singleShot(0, [path = std::move(path), looks]() mutable {
            if (veskar::Forms().IsLoaded("frmArchiveList")) {
                auto& list = veskar::Forms().Get<veskar::ArchiveListWindow>("frmArchiveList");
                if (list.isVisible()) {
                    const int all = list.cboFileTypes.Count() - 1;
                    list.cboFileTypes.setCurrentIndex(all);
                    emit list.cboFileTypes.activated(all);
                    list.txtFileName.SetText(path);
                    if (list.cmdOK.Enabled()) {
                        list.cmdOK.Press();
                    }
                    if (list.Loaded()) {
                        list.cmdCancel.Press();
                    }
                    return;
                }
            }
            if (looks > 0) {
                AnswerArchiveList(std::move(path), looks - 1);
            }
        });
    }

    std::filesystem::path folder_;
    double clock_ = 1000.0;
    bool active_ = false;
    std::unique_ptr<toolkit::Window> host_;  // the hidden box the frequencies are stored through
};

struct Figure {
    std::string what;
    std::vector<double> ms;
    double target;
    bool ok = true;  // every run did what it measures
};

void PrintFigure(const Figure& figure) {
    std::vector<double> sorted = figure.ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    std::printf("  %-48s median %7.2f ms, worst %7.2f ms, %4zu runs (target under %3.0f ms)%s\n",
                figure.what.c_str(), median, worst, sorted.size(), figure.target,
                figure.ok ? "" : "  FAILED");
}

// Clicks a tab of a tab dialog where the user clicks it.
void ClickTab(toolkit::TabDialog& tabs, int tab) {
    QWidget& area = tabs.TabArea();
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                      area.mapFrom(&tabs, tabs.TabRect(tab).center()));
}

struct EditorWindow {
    const char* title;
    std::int16_t command;
    const char* form;
};
constexpr EditorWindow kEditors[] = {
    {"Radio Wide", 2, "frmRadWide"},  {"Mode", 3, "frmMode"},
    {"Signalling", 4, "frmSig"},      {"Phone List", 5, "frmPhoneList"},
    {"Scan Features", 20, "frmScan"},
};

// Opens the window by its command and closes it from its control menu, `runs` times.
Figure TimeOpening(const EditorWindow& editor, int runs, const char* codeplug) {
    Figure figure{std::string(editor.title) + " window opened" + codeplug, {}, 50.0};
    for (int run = 0; run < runs; ++run) {
        veskar::bCodeplugSaved = true;
        const auto start = Clock::now();
        Program::Command(editor.command);
        Settle();
        figure.ms.push_back(Milliseconds(Clock::now() - start));
        const bool shown =
            veskar::Forms().IsLoaded(editor.form) && veskar::Forms().Get(editor.form).isVisible();
        figure.ok = figure.ok && shown;
        if (shown) {
            veskar::Forms().Get(editor.form).close();
            Settle();
        }
        figure.ok = figure.ok && !veskar::Forms().IsLoaded(editor.form);
    }
    return figure;
}

// Runs `move(i)` for i = 1 .. count in turn, `passes` times over, from item 1: each move goes
// to the next item (after the last, the first), and `arrived(i)` says whether it got there.
Figure TimeMoves(std::string what, int count, int passes, const std::function<void(int)>& move,
                 const std::function<bool(int)>& arrived) {
    Figure figure{std::move(what), {}, 10.0};
    for (int pass = 0; pass < passes; ++pass) {
        for (int step = 1; step <= count; ++step) {
            const int to = step % count + 1;
            const auto start = Clock::now();
            move(to);
            Settle();
            figure.ms.push_back(Milliseconds(Clock::now() - start));
            figure.ok = figure.ok && arrived(to);
        }
    }
    return figure;
}

veskar::ModeWindow& OpenMode() {
    veskar::bCodeplugSaved = true;
    Program::Command(3);
    Settle();
    return veskar::Forms().Get<veskar::ModeWindow>("frmMode");
}

Figure TimeModeMoves(int passes) {
    veskar::ModeWindow& mode = OpenMode();
    Figure figure = TimeMoves(
        "Mode: mode to mode (its tab clicked)", mode.TotPers, passes,
        [&mode](int to) { ClickTab(mode.tabPers, to - 1); },
        [&mode](int to) { return mode.txtActivePers.Text() == std::to_string(to); });
    mode.close();
    Settle();
    return figure;
}

Figure TimeSystemMoves(int passes, const char* codeplug) {
    veskar::bCodeplugSaved = true;
    Program::Command(4);
    Settle();
    auto& sig = veskar::Forms().Get<veskar::SignallingWindow>("frmSig");
    Figure figure = TimeMoves(
        std::string("Signalling: system to system") + codeplug,
        static_cast<int>(veskar::RadioInfo(3, 0)), passes,
        [&sig](int to) { ClickTab(sig.tabSystem, to - 1); },
        [&sig](int to) { return sig.tabSystem.Tab() == to - 1; });
    sig.close();
    Settle();
    return figure;
}

// Entry to entry: a click in the next entry's number box; entries 4 and 7 (and 1 after the
// last) lie on another tab, which is clicked first.
Figure TimeEntryMoves(int passes) {
    veskar::bCodeplugSaved = true;
    Program::Command(5);
    Settle();
    auto& phones = veskar::Forms().Get<veskar::PhoneListWindow>("frmPhoneList");
    QTest::mouseClick(&phones.txtPhoneList(0), Qt::LeftButton);
    Settle();
    Figure figure = TimeMoves(
        "Phone List: entry to entry (number box clicked)",
        static_cast<int>(veskar::RadioInfo(5, 0)), passes,
        [&phones](int to) {
            const int tab = (to - 1) / veskar::kEntriesPerTab;
            if (phones.tabPhone.Tab() != tab) {
                ClickTab(phones.tabPhone, tab);
            }
            QTest::mouseClick(&phones.txtPhoneList(to - 1), Qt::LeftButton);
        },
        [&phones](int to) { return phones.txtActivePhoneLst.Text() == std::to_string(to); });
    phones.close();
    Settle();
    return figure;
}

// The Mode window's Print, the summary chosen, Print pressed: until the PDF is written and
// the print window has gone.
Figure TimeSummaryPrint(int runs, const std::filesystem::path& pdf) {
    Figure figure{"Mode: summary report printed to PDF", {}, 200.0};
    qputenv("VESKAR_PRINT_PDF", QByteArray::fromStdString(pdf.string()));
    veskar::ModeWindow& mode = OpenMode();
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove(pdf);
        QTest::mouseClick(&mode.cmdPrint, Qt::LeftButton);
        Settle();
        auto& print = veskar::Forms().Get<veskar::PrintModeWindow>("frmPrintMode");
        QTest::mouseClick(&print.optPrint[0], Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, print.optPrint[0].height() / 2));
        Settle();
        const auto start = Clock::now();
        QTest::mouseClick(&print.cmdPrint, Qt::LeftButton);
        Settle();
        figure.ms.push_back(Milliseconds(Clock::now() - start));
        QFile file(QString::fromStdString(pdf.string()));
        figure.ok = figure.ok && file.open(QIODevice::ReadOnly) && file.read(4) == "%PDF" &&
                    !veskar::Forms().IsLoaded("frmPrintMode");
    }
    mode.close();
    Settle();
    return figure;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    const bench::OffscreenApplication application("editor_windows");

    std::vector<Figure> figures;
    bool loaded = true;
    {
        Program program;
        std::printf("codeplug 1: %s\n", kFullOfModes.name);
        if (program.Active() && program.Load(kFullOfModes)) {
            for (const EditorWindow& editor : kEditors) {
                figures.push_back(TimeOpening(editor, runs, ""));
            }
            figures.push_back(TimeModeMoves(runs));
            figures.push_back(TimeSystemMoves(runs, ""));
            figures.push_back(TimeEntryMoves(runs));
            figures.push_back(TimeSummaryPrint(runs, program.folder() / "summary.pdf"));
        } else {
            loaded = false;
        }
        std::printf("codeplug 2: %s\n", kFullOfSystems.name);
        if (program.Load(kFullOfSystems)) {
            figures.push_back(TimeOpening(kEditors[2], runs, " (7 systems)"));
            figures.push_back(TimeSystemMoves(runs, " (7 systems)"));
        } else {
            loaded = false;
        }
        std::printf("editor windows, offscreen, through the main window's commands:\n");
        for (const Figure& figure : figures) {
            PrintFigure(figure);
        }
        std::printf("message boxes shown: %zu, beeps: %d\n", program.boxes.size(), program.beeps);
        for (const std::string& box : program.boxes) {
            std::printf("  box: %s\n", box.c_str());
        }
    }
    if (!loaded) {
        std::printf("the main window was not active or a codeplug did not load from its archive\n");
        return 1;
    }
    const bool ok =
        std::all_of(figures.begin(), figures.end(), [](const Figure& figure) { return figure.ok; });
    return ok ? 0 : 1;
}
