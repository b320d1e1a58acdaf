// The main window's own controls: hint labels, read-only boxes, the bar toggles and the only
// checkable items, help, printer set-up, and a picture of the window after start-up.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QUrl>

#include "../toolkit/snapshot.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell_fixture.h"
#include "toolkit/common_dialog.h"
#include "toolkit/help.h"

namespace shell_test {
namespace {

using veskar::MainWindow;

class ShellMainWindow : public ShellTest {};

void MoveMouseOver(QWidget& widget) {
    // The centre follows the widget's size, and dividing by 2.0 keeps the half: a width of 25
    // gives 12.5. The event goes directly to the widget, so the main window need not be under the
    // real pointer.
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Collects the texts of the hints now showing, in the fixed order of the list. Comparing the
// result with a one-element vector therefore proves both that the right hint is on and that the
// other four are off.
std::vector<std::string> VisibleHints(MainWindow& main) {
    std::vector<std::string> visible;
    for (toolkit::Label* hint : {&main.lblGetSave, &main.lblRadioWide, &main.lblMode,
                                 &main.lblSignalling, &main.lblPhone}) {
        if (hint->Visible()) {
            visible.push_back(hint->Text());
        }
    }
    return visible;
}

// Captions of the checkable items of every menu.
std::vector<std::string> CheckableItems(MainWindow& main) {
    std::vector<std::string> checkable;
    for (const QAction* const menu : main.MenuBar().actions()) {
        // An entry placed directly on the menu bar has no submenu, and its null pointer must not
        // be followed.
        if (menu->menu() == nullptr) {
            continue;
        }
        // Only the direct items of a menu are looked at; the walk does not go down into a submenu.
        for (const QAction* const item : menu->menu()->actions()) {
            if (item->isCheckable()) {
                // The text keeps its mnemonic mark, which is why the expected captions read "&Tool
                // Bar" and not "Tool Bar".
                checkable.push_back(item->text().toStdString());
            }
        }
    }
    return checkable;
}

TEST_F(ShellMainWindow, HintLabelsFollowTheMouse) {
    MainWindow& main = Start();
    EXPECT_TRUE(VisibleHints(main).empty());
    const struct {
        toolkit::ThreeDButton& button;
        const char* hint;
    } buttons[] = {{main.sscGetSave, "Get/Save"},
                   {main.sscRadioWide, "Radio Wide"},
                   {main.sscMode, "Mode"},
                   {main.sscSignalling, "Signalling"},
                   {main.sscPhone, "Phone"}};
    // Qt delivers the mouse events of a scrolling area to its viewport, so the viewport is the
    // widget to move over.
    QWidget* const backgrounds[] = {&main.picToolBar, main.ClientArea().viewport()};
    for (QWidget* const background : backgrounds) {
        // The buttons are gone through again for each background, so that a hint, the Phone one,
        // is showing whenever a background is tried.
        for (const auto& b : buttons) {
            // Qt drops mouse events for a disabled widget, and the hint would then never appear.
            b.button.SetEnabled(true);
            MoveMouseOver(b.button);
            EXPECT_EQ(VisibleHints(main), std::vector<std::string>{b.hint});
        }
        MoveMouseOver(*background);
        EXPECT_TRUE(VisibleHints(main).empty());
    }
}

TEST_F(ShellMainWindow, IdentityBoxesAndStatusLineDiscardEveryKey) {
    MainWindow& main = Start();
    const struct {
        toolkit::TextBox& box;
        int beepsPerKey;
    } boxes[] = {
        {main.txtProduct, 0}, {main.txtModel, 0}, {main.txtSerial, 0}, {main.txtStatusMessage, 1}};
    for (const auto& b : boxes) {
        const std::string before = b.box.Text();
        b.box.SetFocus();
        // Counting starts after the focus change, so only the keys below are included.
        beeps = 0;
        QTest::keyClicks(&b.box, "ab1");
        QTest::keyClick(&b.box, Qt::Key_Backspace);
        // Four keys were sent: a, b, 1 and Backspace. The status line must beep 4 times and the
        // identity boxes not at all.
        EXPECT_EQ(beeps, 4 * b.beepsPerKey) << before;
        // Home puts the caret in front of the text, so that Delete has a character it could
        // remove. Together with the paste, these keys test editing that does not come as a typed
        // character; their beeps are not counted.
        QTest::keyClick(&b.box, Qt::Key_Home);
        QTest::keyClick(&b.box, Qt::Key_Delete);
        QTest::keyClick(&b.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.box.Text(), before);
    }
}

TEST_F(ShellMainWindow, ViewItemsToggleTheBars) {
    MainWindow& main = Start();
    // Both bars are showing after start-up, so the first trigger hides them and the second brings
    // them back.
    for (const bool visible : {false, true}) {
        main.mnuToolBar.Action().trigger();
        main.mnuStatusBar.Action().trigger();
        EXPECT_EQ(main.mnuToolBar.Checked(), visible);
        EXPECT_EQ(main.picToolBar.isVisible(), visible);
        EXPECT_EQ(main.mnuStatusBar.Checked(), visible);
        EXPECT_EQ(main.picStatusBar.isVisible(), visible);
    }
}

TEST_F(ShellMainWindow, OnlyTheBarTogglesAreCheckable) {
    MainWindow& main = Start();
    const std::vector<std::string> toggles{"&Tool Bar", "&Status Bar"};
    EXPECT_EQ(CheckableItems(main), toggles);
    main.mnuToolBar.Action().trigger();  // unchecked, still a toggle
    EXPECT_EQ(CheckableItems(main), toggles);
}

TEST_F(ShellMainWindow, HelpItemsOpenTheirFilesFromTheProgramFolder) {
    MainWindow& main = Start();
    std::vector<QUrl> opened;
    toolkit::Pointer pointer = toolkit::Pointer::Default;
    // Takes the place of the real opener, so no viewer starts. The pointer has to be noted inside
    // the call, because it is back to Default by the time the menu command returns.
    const toolkit::HelpOpener saved = toolkit::SetHelpOpener([&](const QUrl& url) {
        opened.push_back(url);
        pointer = main.MousePointer();
    });
    const struct {
        toolkit::MenuItem& item;
        const char* file;
        toolkit::Pointer pointer;  // while the file opens
    } items[] = {{main.mnuBasic, "basic", toolkit::Pointer::Hourglass},
                 {main.mnuScanning, "scan", toolkit::Pointer::Hourglass},
                 {main.mnuAccessory, "acces", toolkit::Pointer::Hourglass},
                 {main.mnuSignalling, "signal", toolkit::Pointer::Default},
                 {main.mnuFunctions, "function", toolkit::Pointer::Hourglass},
                 {main.mnuServiceFeatures, "service", toolkit::Pointer::Default},
                 {main.mnuAppendices, "appen", toolkit::Pointer::Hourglass},
                 {main.mnuGlossary, "glossary", toolkit::Pointer::Hourglass}};
    // Each item is triggered twice, first with its file missing and then with the file present. A
    // file is created only in its own turn, so the first trigger of the next item still finds
    // nothing.
    for (const auto& i : items) {
        const std::string html = (programFolder / (std::string(i.file) + ".html")).string();
        // Overwrites the message left by the previous item, so "Help File Not Found." must come
        // from this trigger.
        main.txtStatusMessage.SetText("before");
        i.item.Action().trigger();
        EXPECT_TRUE(opened.empty()) << i.file;
        EXPECT_EQ(StatusText(), "Help File Not Found.") << i.file;

        std::ofstream(html) << "<html></html>";
        i.item.Action().trigger();
        // Stops the test here if nothing was opened, since opened[0] below would then not exist.
        ASSERT_EQ(opened.size(), 1U) << i.file;
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(html)));
        EXPECT_EQ(pointer, i.pointer) << i.file;
        EXPECT_EQ(main.MousePointer(), toolkit::Pointer::Default);
        // The next item begins by expecting an empty list.
        opened.clear();
    }
    toolkit::SetHelpOpener(saved);
}

TEST_F(ShellMainWindow, PrintSetupOpensThePrinterDialog) {
    MainWindow& main = Start();
    int shown = 0;
    const toolkit::PrinterSetupHandler saved =
        toolkit::SetPrinterSetupHandler([&](QPrinter&, QWidget*) {
            ++shown;
            return true;
        });
    main.mnuPrintSetup.Action().trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(main.CommonDialog2.Flags(), toolkit::kDialogPrintSetup);
    toolkit::SetPrinterSetupHandler(saved);
}

TEST_F(ShellMainWindow, AlignmentSummaryRunsWhatTheServiceWindowsProvide) {
    MainWindow& main = Start();
    // Enabled by the test itself, so the item can be reached whatever state start-up leaves the
    // menu in.
    main.mnuService.SetEnabled(true);
    int printed = 0;
    // The main window does no printing here: the menu item calls whatever function has been put in
    // this member, and the test puts in a counter.
    main.printAlignmentSummary = [&printed] { ++printed; };
    main.mnuPrintAlignmentSummary.Action().trigger();
    EXPECT_EQ(printed, 1);
}

// The window after start-up is painted whole; with VESKAR_SNAPSHOTS=1 the picture is also
// written to <build>/snapshots/main-window.png.
TEST_F(ShellMainWindow, PictureAfterStartUp) {
    MainWindow& main = Start();
    Settle();
    const QImage picture = main.grab().toImage();
    // Has to hold before the pixels are read, because the points below are in window coordinates
    // and are used directly as picture coordinates.
    ASSERT_EQ(picture.size(), main.size());
    // Both points lie a few pixels inside their widgets, clear of the borders, and are converted
    // to the main window's coordinates.
    const QPoint status = main.txtStatusMessage.mapTo(&main, QPoint(4, 4));
    const QPoint area = main.ClientArea().mapTo(&main, QPoint(20, 20));
    EXPECT_NE(picture.pixel(status), picture.pixel(area));  // the status line on its own ground
    toolkit_test::SaveSnapshot(main, "main-window");
}

}  // namespace
}  // namespace shell_test
