/*
 * Carries out the steps a whole session test is made of: it builds the radio's image, runs it on
 * the simulator, drives the windows by mouse and focus, and records which reports were printed. An
 * image is built by loading a patched one into the program and taking back what the program
 * assembles, so a later read can be compared byte for byte. Edit() and Printed() wrap an action
 * given as a function and check its effect on the codeplug in memory or on the printer. TearDown()
 * resets the scan state shared between tests.
 */
#include "end_to_end_fixture.h"

#include <algorithm>
#include <utility>

#include <QListWidgetItem>
#include <QTest>
#include <QTimer>

#include "editors/import_file_window.h"
#include "get_save_fixture.h"
#include "print_capture.h"
#include "service_memory.h"
#include "shell/forms.h"
#include "shell/shared_state.h"
#include "toolkit/printer.h"
#include "toolkit/tab_dialog.h"

namespace end_to_end_test {
namespace {

constexpr std::uint16_t kImageStart = 0x2D80;
// The alignment block is bytes 19 to 57, the end being exclusive, and its last byte, 57, holds the
// checksum.
constexpr std::size_t kAlignmentFrom = 19;
constexpr std::size_t kAlignmentTo = 58;

// How often the import answer looks again for its window (each look waits for the event loop).
constexpr int kWindowLooks = 200;

// Queues one look and returns at once, so it has to be called before the click that opens the
// window. Each look that finds no visible window queues the next, 201 in all from a count of 200,
// and the last one reports a failure. The file name is copied into the callback, which runs after
// this call has returned.
void AnswerImportWhenShown(const std::string& file, int looks) {
    QTimer::singleShot(0, [file, looks] {
        if (veskar::Forms().IsLoaded("frmImpFile")) {
            auto& window = veskar::Forms().Get<veskar::ImportFileWindow>("frmImpFile");
            if (window.isVisible()) {
                for (int i = 0; i < window.filSource.Count(); ++i) {
                    if (window.filSource.Entry(i) == file) {
                        QListWidgetItem* const item = window.filSource.item(i);
                        QTest::mouseClick(window.filSource.viewport(), Qt::LeftButton, {},
                                          window.filSource.visualItemRect(item).center());
                    }
                }
                QTest::mouseClick(&window.cmdOK, Qt::LeftButton);
                if (window.Loaded()) {
                    ADD_FAILURE() << "the import window stayed open";
                    window.UnloadWindow();
                }
                return;
            }
        }
        if (looks > 0) {
            AnswerImportWhenShown(file, looks - 1);
        } else {
            ADD_FAILURE() << "the import window was not shown";
        }
    });
}

}  // namespace

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

void EndToEndTest::TearDown() {
    // A Scan Features window left open would refuse the next unload.
    if (veskar::Forms().IsLoaded(veskar::kScanFormName)) {
        scan().ReleaseScanList();
    }
    veskar::ScanPriorityChannel = 0;
    veskar::ScanHomeChannel = 0;
    ServiceWindowTest::TearDown();
}

fixtures::Image EndToEndTest::BuildRadioImage() {
    mode_test::ModeImage image = mode_test::BuildModeImage(
        GetParam().model, std::min(4, mode_test::InfoOf(GetParam().model).maxModes));
    shell_test::SetSerial(image.image, GetParam().serial);
    // Addresses are the radio's, so 0x2D93 becomes offset 19. The checksum is set after these
    // bytes, since it covers them, and before the image is loaded.
    for (const auto& [address, value] : service_test::AlignmentInRange(kind())) {
        image.image.at(address - kImageStart) = value;
    }
    fixtures::FixChecksum(image.image, kAlignmentFrom, kAlignmentTo, kAlignmentTo - 1);
    LoadImage(image);
    const Bytes assembled = LoadedImage();
    fixtures::Image radio{};
    std::copy(assembled.begin(), assembled.end(), radio.begin());
    return radio;
}

void EndToEndTest::StartServiceRadio(const Bytes& image) {
    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(image.size(), fixtures::kImageSize);
    ASSERT_TRUE(radio.Start(image));
    radiosim::InstallServiceMemory(radio.sim());
}

void EndToEndTest::Edit(const char* what, toolkit::Control& leave,
                        const std::function<void()>& edit) {
    SCOPED_TRACE(what);
    const Bytes before = LoadedImage();
    edit();
    // Typed values are taken over when the control loses the focus, so the comparison comes after
    // the move.
    Focus(leave);
    EXPECT_TRUE(LoadedImage() != before) << what << " left the codeplug as it was";
}

void EndToEndTest::Printed(const std::string& title, const std::function<void()>& print) {
    SCOPED_TRACE(title);
    // The capture has to be in place before the report is printed.
    testsupport::PrintCapture capture{"report.pdf"};
    ASSERT_TRUE(capture.valid());
    print();
    EXPECT_TRUE(capture.PdfWritten());
    const Lines& sent = toolkit::Printer::Instance().SentLines();
    EXPECT_NE(std::find(sent.begin(), sent.end(), title), sent.end())
        << "no title line among the " << sent.size() << " lines sent";
    printed.push_back(title);
}

void EndToEndTest::ClickOther(toolkit::ControlArray<toolkit::OptionButton>& group) {
    for (const int index : group.Indices()) {
        if (!group[index].Value()) {
            Click(group[index]);
            return;
        }
    }
    ADD_FAILURE() << "every button of the group is selected";
}

void EndToEndTest::ChooseOther(toolkit::ComboBox& combo, const std::vector<std::string>& entries) {
    // Entries are in order of preference; the one shown is passed over because choosing it would
    // change nothing.
    for (const std::string& entry : entries) {
        if (entry == combo.Text()) {
            continue;
        }
        for (int i = 0; i < combo.Count(); ++i) {
            if (combo.Item(i) == entry) {
                Choose(combo, i);
                return;
            }
        }
    }
    ADD_FAILURE() << "the list holds none of the entries but the one shown";
}

void EndToEndTest::ClickTabOf(toolkit::TabDialog& tabs, int tab) {
    QWidget& area = tabs.TabArea();
    // TabRect() is in the tab control's coordinates and the click needs those of its tab area.
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                      area.mapFrom(&tabs, tabs.TabRect(tab).center()));
    Settle();
}

void EndToEndTest::AnswerImport(const std::string& file) {
    AnswerImportWhenShown(file, kWindowLooks);
}

veskar::ScanWindow& EndToEndTest::scan() {
    return veskar::Forms().Get<veskar::ScanWindow>(veskar::kScanFormName);
}

std::vector<std::string> EndToEndTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const platform::MessageBoxRequest& box : boxes) {
        texts.push_back(box.text);
    }
    return texts;
}

}  // namespace end_to_end_test
