// A radio object of one kind loaded from a sample image as a read and PROCESSCPINFO leave it,
// with the memory control host installed and the band settings of its model.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "codeplug/area_table.h"
#include "codeplug/library_settings.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "radios/model_table.h"
#include "radios/radio_model.h"
#include "sample_codeplug.h"

namespace quendal::testing {

using Bytes = std::vector<std::uint8_t>;

// The two hooks are put back after each test, but LayoutKind, BandIndex, BandClass and
// ReferenceClock are globals that keep the values of the last Load.
class ModeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousHost_ = platform::SetControlHost(&host_);
        // Every box is answered with OK at once and counted, so a test can assert that an
        // operation showed none.
        previousBoxes_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest&) {
            ++boxes_;
            return platform::kIdOk;
        });
    }
    void TearDown() override {
        platform::SetControlHost(previousHost_);
        platform::SetMessageBoxHandler(previousBoxes_);
    }

    // A fresh radio object of the layout's kind holding the sample; VHF, 150 - 174 MHz.
    RadioModel& Load(const fixtures::SampleLayout& layout) {
        // Kept as a member, so a test can still look at the sample after the radio has changed its
        // own copy.
        sample_ = fixtures::BuildSample(layout);
        switch (layout.kind) {
            case fixtures::RadioKind::Mobile:
                radio_ = std::make_unique<MobileRadio>();
                break;
            case fixtures::RadioKind::Portable:
                radio_ = std::make_unique<PortableRadio>();
                break;
            case fixtures::RadioKind::Repeater:
                radio_ = std::make_unique<RepeaterRadio>();
                break;
        }
        LayoutKind = radio_->Kind();
        CodeplugMemory& m = radio_->memory();
        const bool mobile = layout.kind == fixtures::RadioKind::Mobile;
        m.SetupImageLayout(mobile ? 8 : 6, mobile ? '^' : ']');
        // memcpy checks no lengths: the whole image must already have room for the sample, so this
        // follows SetupImageLayout. The entry length is then read from the copied bytes and must
        // come after this line.
        std::memcpy(m.wholeImage().bytes(), sample_.image.data(), sample_.image.size());
        m.LoadSystemEntryLength(m.wholeImage().bytes());
        radio_->AnalyseCodeplug(0);
        radio_->ProcessCodeplugInfo(0);
        // A test that needs another band class assigns BandClass after Load, since each Load sets
        // it back to VHF.
        BandIndex = layout.kind == fixtures::RadioKind::Repeater ? 9 : 2;
        BandClass = kVhfBandClass;
        ReferenceClock = kStandardReferenceClock;
        return *radio_;
    }

    // A reference into the radio's memory, so writing through it edits the codeplug. The tests
    // count modes from 1 to ModeCount(), and Load must have run first because radio_ starts out
    // null.
    ByteRecord& Mode(int i) { return radio_->memory().entries(kModeArea)[i]; }
    // A copy, so it serves as a snapshot to compare with after an edit.
    Bytes ModeBytes(int i) {
        ByteRecord& r = Mode(i);
        return {r.bytes(), r.bytes() + r.length()};
    }
    // Overwrites the leading bytes only; those past the end of the given vector keep their values.
    void SetMode(int i, const Bytes& bytes) {
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            Mode(i)[b] = bytes[b];
        }
    }
    int ModeCount() const { return CodeplugAreaTable.count[kModeArea]; }

    platform::MemoryControlHost host_;
    std::unique_ptr<RadioModel> radio_;
    fixtures::Sample sample_;
    int boxes_ = 0;

private:
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
};

}  // namespace quendal::testing
