// A codeplug memory loaded from a sample image, as the read path and processing leave it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "codeplug/area_table.h"
#include "codeplug/codeplug_memory.h"
#include "platform/msgbox.h"
#include "sample_codeplug.h"

namespace quendal {

// Base for tests of the list operations. A test calls Load first and then works on memory().
// LayoutKind and the area table are globals that outlive a test, so without Load a test would see
// what the one before it left.
class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r);
                return platform::kIdOk;
            });
    }
    void TearDown() override { platform::SetMessageBoxHandler(previousBoxes_); }

    CodeplugMemory& memory() { return memory_; }

    // Returns the sample as built, so that a test can compare later area starts with the original
    // ones.
    fixtures::Sample Load(const fixtures::SampleLayout& layout) {
        const fixtures::Sample sample = fixtures::BuildSample(layout);
        LoadImage(layout.kind, sample.image);
        return sample;
    }

    void LoadImage(fixtures::RadioKind kind, const fixtures::Image& image) {
        // Kind and layout are set before any byte is interpreted. The first parse and split take
        // the sample apart, and RepackAreas and AssembleImage build it anew. The second parse and
        // split then bring table and records in line with the rebuilt image, the state from which
        // the tests start.
        LayoutKind = kind == fixtures::RadioKind::Mobile     ? 1
                     : kind == fixtures::RadioKind::Portable ? 2
                                                             : 3;
        memory_.SetupImageLayout(kind == fixtures::RadioKind::Mobile ? 8 : 6,
                                 kind == fixtures::RadioKind::Mobile ? '^' : ']');
        std::memcpy(memory_.wholeImage().bytes(), image.data(), image.size());
        memory_.LoadSystemEntryLength(memory_.wholeImage().bytes());
        memory_.ParseImageLayout(memory_.wholeImage().bytes());
        memory_.SplitImage(memory_.wholeImage().bytes());
        memory_.RepackAreas(memory_.radioWideBlock().bytes());
        memory_.AssembleImage();
        memory_.ParseImageLayout(memory_.wholeImage().bytes());
        memory_.SplitImage(memory_.wholeImage().bytes());
    }

    // The first sample layout of a kind (every list area present, no talkaround entries) for
    // which `fits` holds.
    static std::optional<fixtures::SampleLayout> FindLayout(
        fixtures::RadioKind kind, const std::function<bool(const fixtures::SampleLayout&)>& fits) {
        const bool repeater = kind == fixtures::RadioKind::Repeater;
        // The ranges follow the limits of each kind: 24 modes for a mobile, 16 otherwise, 7
        // systems, 9 phones and 24 aliases. For a repeater the phone and alias loops run once,
        // with 0.
        const int maxModes = kind == fixtures::RadioKind::Mobile ? 24 : 16;
        // A repeater's areas are coarse: vary its signalling entry length too.
        const int lastTag = repeater ? 63 : 0;
        for (int modes = 1; modes <= maxModes; ++modes) {
            for (int systems = 1; systems <= 7; ++systems) {
                for (int phones = repeater ? 0 : 1; phones <= (repeater ? 0 : 9); ++phones) {
                    for (int aliases = repeater ? 0 : 1; aliases <= (repeater ? 0 : 24);
                         ++aliases) {
                        // Tag 0 stands for the normal entry length of the kind. A repeater goes on
                        // with 10, 11 and so up to 63; for the others lastTag is 0 and the jump to
                        // 10 ends the loop.
                        for (int tag = 0; tag <= lastTag; tag = tag == 0 ? 10 : tag + 1) {
                            for (const bool atod : {true, false}) {
                                const fixtures::SampleLayout l{
                                    kind,   modes,   systems,
                                    phones, aliases, false,
                                    false,  atod,    static_cast<std::uint8_t>(tag)};
                                // The size is tested first, so fits is not asked about layouts too
                                // large for the image. Since modes are the outermost loop, the
                                // match with the fewest modes wins.
                                if (fixtures::LayoutBytes(l) <= 640 && fits(l)) {
                                    return l;
                                }
                            }
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    std::vector<platform::MessageBoxRequest> boxes_;

private:
    CodeplugMemory memory_;
    platform::MessageBoxHandler previousBoxes_;
};

}  // namespace quendal
