// Help: help file names to HTML files in the program folder, destinations, the opener, the
// missing-file hook, the help button and the common dialog's help.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "toolkit/common_dialog.h"
#include "toolkit/help.h"
#include "toolkit/help_button.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Runs the help functions against a temporary program folder and records what they would open or
// report as missing. The program folder, the opener and the not-found hook are settings shared by
// the whole program, so SetUp replaces them and TearDown puts the former ones back. Calls by
// function, by help button and by common dialog end in the same two lists, opened and missing.
class HelpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        for (const char* name : {"basic.html", "Service.html", "scan.txt"}) {
            std::ofstream(QDir(folder_.path()).filePath(name).toStdString()) << "<html></html>";
        }
        // Read before it is replaced, since TearDown needs the old value.
        previousFolder_ = toolkit::ProgramFolder();
        toolkit::SetProgramFolder(folder_.path().toStdString());
        // Setting an opener hands back the one before it. The new one only notes the address, so
        // no browser starts during the tests.
        previousOpener_ =
            toolkit::SetHelpOpener([this](const QUrl& url) { opened.push_back(url.toString()); });
        previousHook_ = toolkit::SetHelpNotFoundHook(
            [this](const std::string& file) { missing.push_back(file); });
    }
    void TearDown() override {
        // The replacements capture this fixture, so they must be gone before it is destroyed.
        toolkit::SetHelpNotFoundHook(std::move(previousHook_));
        toolkit::SetHelpOpener(std::move(previousOpener_));
        toolkit::SetProgramFolder(previousFolder_);
    }

    QString Url(const char* file, const char* topic = nullptr) const {
        // Built through QUrl, as the recorded addresses are, so that both sides escape special
        // characters alike. Without a topic no fragment is set.
        QUrl url = QUrl::fromLocalFile(QDir(folder_.path()).filePath(file));
        if (topic != nullptr) {
            url.setFragment(topic);
        }
        return url.toString();
    }

    QTemporaryDir folder_;
    std::string previousFolder_;
    toolkit::HelpOpener previousOpener_;
    toolkit::HelpNotFoundHook previousHook_;
    std::vector<QString> opened;
    std::vector<std::string> missing;
};

// The folder part is dropped, with either kind of slash, the .hlp ending is optional, and the
// result has the file's own spelling: SERVICE finds Service.html. For scan.hlp there is only
// scan.txt, which does not count.
TEST_F(HelpTest, HelpFileNamesFindTheirHtmlFileWhateverTheCase) {
    const struct {
        const char* helpFile;
        const char* found;  // nullptr: none
    } cases[] = {
        {"basic.hlp", "basic.html"},
        {"BASIC", "basic.html"},
        {"SERVICE", "Service.html"},
        {"service.hlp", "Service.html"},
        {"/opt/veskar/SERVICE.HLP", "Service.html"},
        {"C:\\VTQ\\basic.hlp", "basic.html"},
        {"scan.hlp", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // An empty string is the answer when no file is found.
        const QString expected =
            c.found != nullptr ? QDir(folder_.path()).filePath(c.found) : QString();
        EXPECT_EQ(toolkit::HelpFilePath(c.helpFile), expected) << c.helpFile;
    }
}

TEST_F(HelpTest, DestinationsNameAFileAndATopic) {
    const struct {
        const char* destination;
        const char* file;
        const char* topic;
    } cases[] = {
        {"SERVICE,Squelch_Adjustment,", "SERVICE", "Squelch_Adjustment"},
        {"FUNCTION,Print_Mode_Configuration,", "FUNCTION", "Print_Mode_Configuration"},
        {"SIGNAL,IDH_CONTENTS,", "SIGNAL", "IDH_CONTENTS"},
        {"SCAN,IDH_CONTENTS", "SCAN", "IDH_CONTENTS"},
        {" BASIC , Add_Mode ,", "BASIC", "Add_Mode"},
        {"BASIC,,", "BASIC", ""},
        {"BASIC", "BASIC", ""},
        {"", "", ""},
    };
    // Commas separate the parts and blanks around them are trimmed, so " BASIC , Add_Mode ," gives
    // BASIC and Add_Mode. The closing comma may be absent, and a missing topic is empty.
    for (const auto& c : cases) {
        const toolkit::HelpDestination parsed = toolkit::ParseHelpDestination(c.destination);
        EXPECT_EQ(parsed.file, c.file) << c.destination;
        EXPECT_EQ(parsed.topic, c.topic) << c.destination;
    }
}

TEST_F(HelpTest, OpeningATopicOpensTheFileAtItsAnchor) {
    EXPECT_TRUE(toolkit::OpenHelpDestination("SERVICE,Squelch_Adjustment,"));
    EXPECT_TRUE(toolkit::OpenHelp("basic.hlp"));
    // The topic becomes the fragment of the address; the call without a topic opens the plain
    // file.
    EXPECT_EQ(opened,
              (std::vector<QString>{Url("Service.html", "Squelch_Adjustment"), Url("basic.html")}));
    EXPECT_TRUE(missing.empty());
}

TEST_F(HelpTest, AMissingFileCallsTheHookAndOpensNothing) {
    EXPECT_FALSE(toolkit::OpenHelpDestination("SCAN,IDH_CONTENTS,"));
    EXPECT_FALSE(toolkit::OpenHelp("glossary.hlp"));
    // The hook gets the name as the caller wrote it, without an ending added to SCAN or removed
    // from glossary.hlp.
    EXPECT_EQ(missing, (std::vector<std::string>{"SCAN", "glossary.hlp"}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpTest, HelpButtonOpensItsDestination) {
    toolkit::Window window;
    toolkit::HelpButton button(window);
    button.SetText("&Help");
    button.SetDestination("SERVICE,Transmit_Frequency_Warp,");
    EXPECT_EQ(button.Text(), "&Help");
    button.click();
    EXPECT_EQ(opened, (std::vector<QString>{Url("Service.html", "Transmit_Frequency_Warp")}));
}

TEST_F(HelpTest, CommonDialogOpensAHelpFileOnItsContents) {
    toolkit::Window window;
    toolkit::CommonDialog dialog(window);
    // The backslash is deliberate: the name must be found behind it although it is no separator on
    // this file system.
    dialog.SetHelpFile(toolkit::ProgramFolder() + "\\basic.hlp");
    dialog.SetHelpCommand(toolkit::kHelpContents);
    EXPECT_TRUE(dialog.ShowHelp());
    EXPECT_EQ(opened, (std::vector<QString>{Url("basic.html")}));

    dialog.SetHelpFile(toolkit::ProgramFolder() + "\\appen.hlp");
    EXPECT_FALSE(dialog.ShowHelp());
    EXPECT_EQ(missing.size(), 1u);

    // Setting an unsupported command is accepted; the exception comes when ShowHelp tries to carry
    // it out.
    dialog.SetHelpCommand(3);
    EXPECT_THROW(dialog.ShowHelp(), std::invalid_argument);
}

}  // namespace
}  // namespace toolkit_test
