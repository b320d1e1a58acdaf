// The engine bound by name: every export found, a missing export or library reported once and
// answered with its family's failure, and the unsaved mark after calls that change the codeplug.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codeplug_images.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

using veskar::ExportId;

// Each test picks the library behind the shell's calls, either through Start() or with
// ResetEngineBinding. The tests then look at return values, the recorded message boxes and
// bCodeplugSaved.
class ShellBinding : public ShellTest {
protected:
    // A library that loads but has none of the engine's exports.
    static std::string LibraryWithoutExports() {
        // The path is built from the engine's own folder, so the load itself succeeds and the
        // failure comes later, when a name is looked up.
        return (std::filesystem::path(veskar::DefaultLibraryPath()).parent_path() /
                "libplatform.so")
            .string();
    }
};

TEST_F(ShellBinding, EveryNameIsExportedByTheEngine) {
    // RTLD_NOW resolves undefined functions at load time, so an engine with an unmet dependency
    // fails here with a dlerror text and not at some later call.
    void* const engine = dlopen(veskar::DefaultLibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    // Has to stop the test: glibc treats a null handle as RTLD_DEFAULT, and dlsym would then
    // search the whole program instead of the engine.
    ASSERT_NE(engine, nullptr) << dlerror();
    // Export ids are used as plain indices from 0 to kExportCount - 1, so the enum must stay free
    // of gaps for this loop to reach every name.
    for (int i = 0; i < veskar::kExportCount; ++i) {
        const char* const name = veskar::ExportOf(static_cast<ExportId>(i)).name;
        EXPECT_NE(dlsym(engine, name), nullptr) << name;
    }
    dlclose(engine);
}

TEST_F(ShellBinding, CallsReachTheEngine) {
    Start();
    EXPECT_EQ(veskar::CodeplugVersionOK(), 55);  // nothing loaded yet in a fresh engine, or loaded
    EXPECT_STREQ(veskar::GetStatusMessage(0, 0, 10), "Help File Not Found.");
    EXPECT_EQ(veskar::AvailableResources(1), 100);
    EXPECT_EQ(veskar::SetChanMax(0), 20);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellBinding, MissingExportsAreToldOnceAndAnswerWithTheirFamilysFailure) {
    veskar::ResetEngineBinding(LibraryWithoutExports());
    // These three are output arguments for calls in the table. They start with known values so
    // that the checks after the loop can tell whether a failed call wrote to them.
    char text[16] = "unchanged";
    std::int16_t port = 3;
    char path[65] = "";
    const struct {
        const char* name;
        std::function<long()> call;
        long failure;
    } calls[] = {
        {"READRADIO", [] { return veskar::ReadRadio(0, 1); }, 0x100},
        {"WRITERADIO", [] { return veskar::WriteRadio(0, 1); }, 0x100},
        {"READCODEPLUGBLOCK", [] { return veskar::ReadCodeplugBlock(1, 2); }, 0x100},
        {"SAMERADIO", [] { return veskar::SameRadio(1); }, 99},
        {"CODEPLUGVERSIONOK", [] { return veskar::CodeplugVersionOK(); }, 55},
        {"CHECKCHECKSUMS", [] { return veskar::CheckCheckSums(); }, 57},
        {"ANALYSISCP", [] { return veskar::AnalysisCP(0); }, 0},
        {"ADDSYSTEM", [] { return veskar::AddSystem(3); }, 256},
        {"DELSYSTEM", [] { return veskar::DelSystem(1, 3); }, 768},
        {"CHECK_SPACE", [] { return veskar::Check_Space(22); }, 1},
        {"ENCIPHERPHLSTINFO", [] { return veskar::EncipherPhLstInfo(1, 0, 1); }, 1},
        {"DIRECTALIASINPUT", [] { return veskar::DirectAliasInput(3, 0, 1); }, -1},
        {"SHOWSELSYNTHESIZER", [] { return veskar::ShowSelSynthesizer(4, 1); }, -1},
        {"DEFINERADIO", [] { return veskar::DefineRadio(0, 0, 0, 0, 0, 0); }, 225},
        {"RADIOINFO", [] { return static_cast<long>(veskar::RadioInfo(2, 1)); }, 0},
        {"GETRADIOTYPE", [] { return veskar::GetRadioType(); }, 0},
        {"SETUPCONFIG", [&] { return veskar::SetupConfig(&port, path, "/tmp"); }, 1},
        {"SAVEINSTALLDATA", [] { return veskar::SaveInstallData(1, "a", "b", "/tmp"); }, 1},
        {"WRITECPTOFILE", [] { return veskar::WriteCPToFile(0, "x", nullptr, 0); }, 1},
        {"DECRYPTARCHIVEFILE", [] { return veskar::DecryptArchiveFile(0, nullptr); }, 1},
        {"CHECKARCHIVEIMAGE", [] { return veskar::CheckArchiveImage(nullptr); }, 57},
        {"AVAILABLERESOURCES", [] { return static_cast<long>(veskar::AvailableResources(1)); }, 0},
        {"GETFREQSTR", [&] { return veskar::GetFreqStr(1, 1, text); }, 0x100},
        {"SETRECEIVEVALUES",
         [] { return veskar::SetReceiveValues(1, nullptr, nullptr, nullptr, nullptr); }, 0x100},
        {"BLANKBOARDVERIFICATION",
         [] { return veskar::BlankBoardVerification(1, nullptr, nullptr); }, 0x100},
        {"CLONETUNING", [] { return veskar::CloneTuning(1, nullptr); }, 0x100},
    };
    // The boxes are emptied per export and the call is made twice. One box after two calls shows
    // that the report is remembered for that name, while the failure value is returned both times.
    for (const auto& c : calls) {
        boxes.clear();
        EXPECT_EQ(c.call(), c.failure) << c.name;
        EXPECT_EQ(c.call(), c.failure) << c.name;
        ASSERT_EQ(boxes.size(), 1U) << c.name;
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_NE(boxes[0].text.find(c.name), std::string::npos) << boxes[0].text;
    }
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(port, 3);
    EXPECT_STREQ(veskar::GetStatusMessage(0, 0, 10), "");
    veskar::DisplayMessage(0, 10);  // nothing to return: no crash
    // A missing export does not end the program, in contrast to a missing library at start-up.
    EXPECT_TRUE(ends.empty());
}

TEST_F(ShellBinding, MissingLibraryAtStartUpIsToldThenEndsTheProgram) {
    veskar::ResetEngineBinding((programFolder / "libquendal.so").string());
    std::vector<std::string> order;
    // The box and the end of the program write into one list, because two separate records could
    // not show which came first.
    onBox = [&order](const platform::MessageBoxRequest&) { order.push_back("box"); };
    // The hook stands in for ending the process, so control returns to frmMainMen and the checks
    // below can run.
    veskar::SetEndProgramHook([&order, this](int code) {
        order.push_back("end " + std::to_string(code));
        ends.push_back(code);
    });

    veskar::frmMainMen();
    EXPECT_EQ(order, (std::vector<std::string>{"box", "end 1"}));
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(boxes[0].text.find((programFolder / "libquendal.so").string()), std::string::npos);
    // Later calls stay quiet: the library was told about once.
    EXPECT_EQ(veskar::SameRadio(1), 99);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(veskar::CommPort, 1);  // had the program run on
}

// The mark that keeps an edit after a save from being lost at exit.
TEST_F(ShellBinding, WritingCallsMarkTheDataUnsavedOnlyWhenTheyChangeTheCodeplug) {
    Start();
    ASSERT_TRUE(LoadCodeplug(SampleImage(fixtures::RadioKind::Mobile)));
    // The value now in the codeplug drives the first two cases: writing it back must leave the
    // mark alone, while flipping its lowest bit always gives a different byte. The rows run in
    // order on one loaded codeplug, and the cache row has to come before the uncache row that uses
    // the same entry.
    const std::int16_t first = veskar::GetByteCP(0, 0, 3);
    const struct {
        const char* name;
        std::function<void()> call;
        bool unsaved;
    } calls[] = {
        {"byte set to its own value", [&] { veskar::SetByteCP(0, 0, 3, first); }, false},
        {"byte set to a new value",
         [&] { veskar::SetByteCP(0, 0, 3, static_cast<std::int16_t>(first ^ 0x01)); }, true},
        {"byte read", [] { veskar::GetByteCP(0, 0, 3); }, false},
        {"cache", [] { veskar::Cache(3, 1); }, false},
        {"uncache of an unchanged entry", [] { veskar::UnCache(3, 1); }, false},
        {"header byte set to a new value",
         [] {
             // Reads the current byte and flips one bit, so the write is a change whatever the
             // sample holds there.
             veskar::SetHDByteCP(0, 1, static_cast<std::int16_t>(veskar::GetHDByteCP(0, 1) ^ 0x40));
         },
         true},
        {"add a mode", [] { veskar::AddSystem(3); }, true},
        {"assemble", [] { veskar::AssembleInfo(0); }, false},
        {"version check", [] { veskar::CodeplugVersionOK(); }, false},
    };
    for (const auto& c : calls) {
        // Set again for every row, since a row that changes the codeplug leaves it false and would
        // hide the result of the next.
        veskar::bCodeplugSaved = true;
        c.call();
        EXPECT_EQ(veskar::bCodeplugSaved, !c.unsaved) << c.name;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellBinding, WithoutTheChangeCounterEveryWritingCallCountsAsAChange) {
    Start();
    // Swapped in after Start(), so start-up runs with the full engine and the missing counter is
    // first met by the calls below.
    veskar::ResetEngineBinding(
        (std::filesystem::path(veskar::DefaultLibraryPath()).parent_path() / "libpartial_engine.so")
            .string());
    boxes.clear();
    veskar::bCodeplugSaved = true;
    EXPECT_EQ(veskar::GetByteCP(0, 0, 3), 0x5A);  // reads never touch the flag
    EXPECT_TRUE(veskar::bCodeplugSaved);
    // With no counter to compare, the shell cannot tell whether the byte changed and takes the
    // cautious answer: the data counts as unsaved.
    EXPECT_EQ(veskar::SetByteCP(0, 0, 3, 1), 1);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    ASSERT_EQ(boxes.size(), 1U);  // the counter, told about once
    EXPECT_NE(boxes[0].text.find("CODEPLUGCHANGECOUNT"), std::string::npos);
    // A second round shows that the fallback lasts: the same value is written again, the mark
    // still drops, and no second box appears.
    veskar::bCodeplugSaved = true;
    veskar::SetByteCP(0, 0, 3, 1);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    EXPECT_EQ(boxes.size(), 1U);
}

}  // namespace
}  // namespace shell_test
