// The Get/Save window itself: how it opens, its activation, its hints and the editor windows
// it closes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include "get_save_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace shell_test {
namespace {

// Adds nothing to the fixture; the separate name groups these tests as a suite of their own.
class GetSaveWindowTest : public GetSaveTest {};

// The mouse moving over a widget with no button held.
void MoveMouseOver(QWidget& widget) {
    // The event is handed straight to the given widget, so neither the real pointer nor a child
    // lying at this point plays any part. Being sent rather than posted, it has been handled by
    // the time the function returns.
    const QPointF at(2, 2);
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

TEST_F(GetSaveWindowTest, OpensFromTheMainWindowAtTheTopLeftOnTheRadioTab) {
    Start();
    // This test goes through the menu item, where the later ones call Show() or Open(), so it also
    // covers the link from the menu to the window.
    veskar::frmMainMen().mnuGetSave.Click();  // command 1
    Settle();
    veskar::GetSaveWindow& getSave = window();

    EXPECT_TRUE(getSave.isVisible());
    EXPECT_EQ(getSave.Text(), "Get/Save Codeplug");
    EXPECT_EQ(getSave.Left(), 0);
    EXPECT_EQ(getSave.Top(), 0);
    EXPECT_EQ(getSave.tabGetSave.Tab(), veskar::kRadioTab);
    EXPECT_EQ(getSave.tabGetSave.TabCaption(0), "Read/Program/Clone Radio");
    EXPECT_EQ(getSave.tabGetSave.TabCaption(1), "Read/Save Archive File");
    for (const int tab : {2, 3}) {
        EXPECT_EQ(getSave.tabGetSave.TabCaption(tab), "Reserved");
        EXPECT_FALSE(getSave.tabGetSave.TabEnabled(tab));
    }
    EXPECT_TRUE(getSave.optCom[0].Value());
    EXPECT_EQ(getSave.chkAdvanceIO.Value(), 0);
    for (const toolkit::Label* hint :
         {&getSave.lblReadRadio, &getSave.lblProgramRadio, &getSave.lblCloneRadio}) {
        EXPECT_FALSE(hint->Visible());
    }
    // Nothing is loaded: only Read is offered.
    EXPECT_TRUE(getSave.cmdReadRadio.Enabled());
    EXPECT_FALSE(getSave.cmdProgram.Enabled());
    EXPECT_FALSE(getSave.cmdClone.Enabled());

    // The user cannot select a reserved tab.
    QTest::mouseClick(&getSave.tabGetSave.TabBar(), Qt::LeftButton, {},
                      getSave.tabGetSave.TabBar().tabRect(2).center());
    // The click goes to the tab bar as a user's would, because a disabled tab has to be refused
    // there. The check only asks that tab 2 did not become current.
    EXPECT_NE(getSave.tabGetSave.Tab(), 2);
}

TEST_F(GetSaveWindowTest, ActivationChecksThePortAndShowsTheIdentity) {
    Start();
    veskar::CommPort = 4;
    veskar::sModelNumber = "M72KTW27E5QB";
    veskar::sModelName = "Belmor M8630";
    veskar::sFrequencyRange = "150 - 174 MHz";
    veskar::sModes = "20/24";
    veskar::sWatts = "40";
    veskar::bMobile = true;
    // Set to true so that the false expected below can only come from the activation.
    veskar::bCodeplugSaved = true;
    veskar::GetSaveWindow& getSave = window();
    getSave.Show();
    Settle();

    // Ports count from 1 and the option buttons from 0, so CommPort 4 selects optCom[3].
    EXPECT_TRUE(getSave.optCom[3].Value());
    EXPECT_EQ(getSave.txtModelNumber.Text(), "M72KTW27E5QB");
    EXPECT_EQ(getSave.txtArcWatts.Text(), "40");
    // A codeplug is loaded: activation offers its functions and counts it as not saved.
    EXPECT_TRUE(getSave.cmdProgram.Enabled());
    EXPECT_TRUE(veskar::frmMainMen().mnuMode.Enabled());
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

TEST_F(GetSaveWindowTest, APendingSaveSelectsTheArchiveTab) {
    Start();
    veskar::bSaveArchivePending = true;
    veskar::GetSaveWindow& getSave = window();
    getSave.Show();
    Settle();

    // Showing the window uses the request up as well as obeying it.
    EXPECT_FALSE(veskar::bSaveArchivePending);
    EXPECT_EQ(getSave.tabGetSave.Tab(), veskar::kArchiveTab);
}

TEST_F(GetSaveWindowTest, TheMouseOverAButtonShowsItsHintAndOverThePanelHidesThem) {
    Start();
    veskar::sModelNumber = "M72KTW27E5QB";  // a codeplug is loaded: every button is enabled
    veskar::GetSaveWindow& getSave = window();
    getSave.Show();
    Settle();
    const std::pair<toolkit::ThreeDButton*, const toolkit::Label*> hints[] = {
        {&getSave.cmdReadRadio, &getSave.lblReadRadio},
        {&getSave.cmdProgram, &getSave.lblProgramRadio},
        {&getSave.cmdClone, &getSave.lblCloneRadio}};
    // All three hints are checked after each move, so a button must also hide the hint of the one
    // before: over cmdProgram, lblProgramRadio is on and lblReadRadio is off again.
    for (const auto& [button, hint] : hints) {
        MoveMouseOver(*button);
        for (const auto& [other, otherHint] : hints) {
            EXPECT_EQ(otherHint->Visible(), otherHint == hint) << hint->Text();
        }
    }
    // The Clone hint is still showing from the last pass of the loop, so the panel has something
    // to hide.
    MoveMouseOver(getSave.fraReadRadio);
    for (const auto& [button, hint] : hints) {
        EXPECT_FALSE(hint->Visible());
    }
}

// An editor window that records its unloading.
class EditorStandIn final : public toolkit::Window {
public:
    explicit EditorStandIn(std::vector<std::string>& unloaded) {
        // Name() is read when the window unloads, not when it is built, so a name given after
        // construction is the one recorded.
        Unload.Connect([this, &unloaded](bool&) { unloaded.push_back(Name()); });
    }
};

TEST_F(GetSaveWindowTest, AReadClosesTheEditorWindowsOnly) {
    std::vector<std::string> unloaded;
    const char* const names[] = {"frmMode",      "frmSig",  "frmRadWide",
                                 "frmPhoneList", "frmScan", "frmConfig"};
    for (const char* name : names) {
        veskar::DefineChildForm(name,
                                [&unloaded] { return std::make_unique<EditorStandIn>(unloaded); });
    }
    Open();
    for (const char* name : names) {
        // Get() loads the window; a form that is merely defined would have nothing to unload.
        veskar::Forms().Get(name);
    }
    // Set by hand, so that the false at the end shows the read cleared it.
    veskar::bRadioWideActive = true;
    StartRadio(fixtures::BuildSample({}).image);
    PressRead();

    // The vectors are compared in order, so the windows must also close in the order of the table.
    // frmConfig is loaded like the others but has to be absent here.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"frmMode", "frmSig", "frmRadWide", "frmPhoneList",
                                                  "frmScan"}));
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmConfig"));
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmGetSave"));
    EXPECT_FALSE(veskar::bRadioWideActive);
}

TEST_F(GetSaveWindowTest, CloseUnloadsTheWindow) {
    veskar::GetSaveWindow& getSave = Open();
    getSave.cmdClose.Press();
    // The window is looked up only after pending events and deferred deletions have run.
    Settle();
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmGetSave"));
}

}  // namespace
}  // namespace shell_test
