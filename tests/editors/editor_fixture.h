// A mobile or portable radio object loaded from a sample image as a read and PROCESSCPINFO
// leave it, the memory control host with the Phone List window's controls of one entry, and
// the message boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codeplug/area_table.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "radios/alias_tables.h"
#include "radios/radio_model.h"
#include "sample_codeplug.h"

namespace quendal::testing {

// Handles start at 1 and convert to Hwnd without a cast, being a plain enumeration on that type.
enum Control : platform::Hwnd {
    kDigitsBox = 1,
    kDisplayFrame = 2,
    kPhoneEntryButton = 3,
    kPhoneNumButton = 4,
    kAliasButton = 5,
    kAliasCombo = 6,
};

// SetUp puts a host and a message box handler of this object in place of the current ones, and
// Load builds the radio on top. The name and alias tables are global, so a test starts clean only
// because SetUp clears them.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousHost_ = platform::SetControlHost(&host_);
        host_.Create(kDigitsBox, platform::ControlKind::TextBox);
        host_.Create(kDisplayFrame, platform::ControlKind::Frame);
        // The buttons are created with the frame's handle, so the frame comes first.
        for (const platform::Hwnd b : {kPhoneEntryButton, kPhoneNumButton, kAliasButton}) {
            host_.Create(b, platform::ControlKind::OptionButton, kDisplayFrame);
        }
        host_.Create(kAliasCombo, platform::ControlKind::ComboBox);
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                // Each request is recorded and answered with OK at once, so no test waits for a
                // person.
                boxes_.push_back(r);
                return platform::kIdOk;
            });
        AliasNameTable.Clear();
        ResetAliasTables();
    }
    void TearDown() override {
        // Host and handler both refer to this object and must be replaced before it is destroyed.
        platform::SetControlHost(previousHost_);
        platform::SetMessageBoxHandler(previousBoxes_);
    }

    // Loads a sample into a fresh radio object of the layout's kind (mobile or portable).
    RadioModel& Load(const fixtures::SampleLayout& layout) {
        sample_ = fixtures::BuildSample(layout);
        const bool mobile = layout.kind == fixtures::RadioKind::Mobile;
        if (mobile) {
            radio_ = std::make_unique<MobileRadio>();
        } else {
            radio_ = std::make_unique<PortableRadio>();
        }
        // The global kind has to agree with the radio object just made.
        LayoutKind = mobile ? kMobileKind : kPortableKind;
        CodeplugMemory& m = radio_->memory();
        m.SetupImageLayout(mobile ? 8 : 6, mobile ? '^' : ']');
        // The image is copied in after the layout is set up and before the system entry lengths
        // are read from it; analysis then works on these bytes.
        std::memcpy(m.wholeImage().bytes(), sample_.image.data(), sample_.image.size());
        m.LoadSystemEntryLength(m.wholeImage().bytes());
        radio_->AnalyseCodeplug(0);
        radio_->ProcessCodeplugInfo(0);
        // Clears the references found while processing, so an entry has an alias in the tables
        // only after a test calls Refer.
        ResetAliasTables();
        return *radio_;
    }

    ByteRecord& Mode(int i) { return radio_->memory().entries(kModeArea)[i]; }
    ByteRecord& Phone(int i) { return radio_->memory().entries(kPhoneArea)[i]; }

    // Refers an entry to an alias in both its record and its table, as PROCESSCPINFO would.
    void Refer(ByteRecord& record, std::array<std::int16_t, kAliasTableSize>& table, int i,
               int alias) {
        // The whole byte is replaced: alias 2 becomes 0x40 | 1 = 0x41. The alias must be at least
        // 1, as 0 would set every bit.
        record[0] = static_cast<std::uint8_t>(0x40 | (alias - 1));
        table[i] = static_cast<std::int16_t>(alias);
    }

    // Find's result is not checked, so the handle must be one that SetUp created.
    std::string Text(platform::Hwnd h) const { return host_.Find(h)->text; }
    void SetText(platform::Hwnd h, const std::string& text) { host_.Find(h)->text = text; }
    int Check(platform::Hwnd h) const { return host_.Find(h)->check; }
    void Choose(platform::Hwnd button) { platform::SetCheck(button, 1); }
    std::vector<std::string> List(platform::Hwnd h) const { return host_.Find(h)->list; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Slots count from 1, so slot 1 lands at position 0 of a list that always has 24 entries.
        for (int slot = 1; slot <= 24; ++slot) {
            names.emplace_back(AliasNameTable.Name(slot));
        }
        return names;
    }

    platform::MemoryControlHost host_;
    std::vector<platform::MessageBoxRequest> boxes_;
    fixtures::Sample sample_;
    std::unique_ptr<RadioModel> radio_;

private:
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
};

}  // namespace quendal::testing
