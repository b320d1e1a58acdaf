// A session with libquendal.so through its exports, as the program holds one: the in-memory
// control host driven through the platform's C interface, the message boxes answered and
// recorded, and a simulated radio on a COM port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine_library.h"
#include "platform/msgbox.h"
#include "platform/platform_c.h"
#include "platform/window.h"
#include "program_session.h"
#include "quendal.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace session {

using Bytes = std::vector<std::uint8_t>;

// One export bound by name into a member of the same name.
#define QUENDAL_EXPORT_MEMBER(name) \
    decltype(&::name) name = EngineLibrary::Get().Bind<decltype(::name)>(#name)

struct Exports {
    QUENDAL_EXPORT_MEMBER(READRADIO);
    QUENDAL_EXPORT_MEMBER(WRITERADIO);
    QUENDAL_EXPORT_MEMBER(READCODEPLUGBLOCK);
    QUENDAL_EXPORT_MEMBER(CODEPLUGVERSIONOK);
    QUENDAL_EXPORT_MEMBER(CHECKCHECKSUMS);
    QUENDAL_EXPORT_MEMBER(ANALYSISCP);
    QUENDAL_EXPORT_MEMBER(PROCESSCPINFO);
    QUENDAL_EXPORT_MEMBER(ASSEMBLEINFO);
    QUENDAL_EXPORT_MEMBER(ADDSYSTEM);
    QUENDAL_EXPORT_MEMBER(DELSYSTEM);
    QUENDAL_EXPORT_MEMBER(COPYSYS);
    QUENDAL_EXPORT_MEMBER(CACHE);
    QUENDAL_EXPORT_MEMBER(UNCACHE);
    QUENDAL_EXPORT_MEMBER(DISPLAYCP);
    QUENDAL_EXPORT_MEMBER(CHANGEBLKLNGTH);
    QUENDAL_EXPORT_MEMBER(GETBYTECP);
    QUENDAL_EXPORT_MEMBER(SETBYTECP);
    QUENDAL_EXPORT_MEMBER(GETHDBYTECP);
    QUENDAL_EXPORT_MEMBER(SETHDBYTECP);
    QUENDAL_EXPORT_MEMBER(DECIPHERBITCP);
    QUENDAL_EXPORT_MEMBER(CODEPLUGCHANGECOUNT);
    QUENDAL_EXPORT_MEMBER(INITPERSFLD);
    QUENDAL_EXPORT_MEMBER(ENCIPHERPERSINFO);
    QUENDAL_EXPORT_MEMBER(DECIPHERBIT);
    QUENDAL_EXPORT_MEMBER(ENCIPHERBIT);
    QUENDAL_EXPORT_MEMBER(INITRWFLD);
    QUENDAL_EXPORT_MEMBER(INITSIGFLD);
    QUENDAL_EXPORT_MEMBER(SETDEFAULTSIGFIELDS);
    QUENDAL_EXPORT_MEMBER(INITPHLSTFLD);
    QUENDAL_EXPORT_MEMBER(ENCIPHERPHLSTINFO);
    QUENDAL_EXPORT_MEMBER(DIRECTALIASINPUT);
    QUENDAL_EXPORT_MEMBER(DEFINERADIO);
    QUENDAL_EXPORT_MEMBER(RADIOINFO);
    QUENDAL_EXPORT_MEMBER(GETRADIOTYPE);
    QUENDAL_EXPORT_MEMBER(WRITECPTOFILE);
    QUENDAL_EXPORT_MEMBER(DECRYPTARCHIVEFILE);
    QUENDAL_EXPORT_MEMBER(CHECKARCHIVEIMAGE);
    QUENDAL_EXPORT_MEMBER(SETRECEIVEVALUES);
};

#undef QUENDAL_EXPORT_MEMBER

enum Window : std::uint16_t { kHidden = 10, kText = 11, kCheck = 12, kCombo = 13, kHex = 14 };
enum ControlKind : int { kTextBox = 2, kComboBox = 3, kCheckBox = 4 };

inline constexpr std::uint8_t kInfoFirst = 0xC0;

// The program's 60-byte information record, as far as the library is concerned.
inline Bytes InfoRecord() {
    Bytes info(60);
    for (std::size_t i = 0; i < info.size(); ++i) {
        info[i] = static_cast<std::uint8_t>(kInfoFirst + i);
    }
    return info;
}

class EngineSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        host_.emplace(
            [this](const platform::MessageBoxRequest& r) { boxes_.push_back(r.caption); });
        for (const Window w : {kHidden, kText, kHex}) {
            PF_CREATECONTROL(w, kTextBox, 0);
        }
        PF_CREATECONTROL(kCheck, kCheckBox, 0);
        PF_CREATECONTROL(kCombo, kComboBox, 0);
    }
    void TearDown() override {
        radio_.Stop();
        host_.reset();
    }

    // Reads the image from the simulated radio and processes it as the program does.
    void Read(const fixtures::Image& image) {
        testsupport::ReadAsTheProgramDoes(radio_, image, kHidden, testsupport::Identify::Yes);
    }

    std::string ArchivePath(const std::string& name) const {
        return (radio_.folder() / name).string();
    }

    // Saves the current image to an archive file and gives the file's bytes.
    Bytes Save(std::int16_t scramble, const std::string& name = "SAVED.ARC") {
        const std::string path = ArchivePath(name);
        const Bytes info = InfoRecord();
        EXPECT_EQ(e.WRITECPTOFILE(0, path.c_str(), info.data(), scramble), 0);
        return ReadFile(path);
    }

    static Bytes ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::string Text(std::uint16_t h) {
        char buffer[128] = {};
        PF_GETTEXT(h, buffer, sizeof buffer);
        return buffer;
    }

    const Exports e;
    std::vector<std::string> boxes_;
    testsupport::SimulatedRadio radio_{3};

private:
    std::optional<testsupport::MemoryHostScope> host_;
};

}  // namespace session
