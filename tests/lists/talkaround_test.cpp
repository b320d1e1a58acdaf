// Talkaround entries derived from the modes, and kept in step with the modes.
#include <gtest/gtest.h>

#include <vector>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_field.h"
#include "codeplug/library_settings.h"
#include "list_fixture.h"

namespace quendal {
namespace {

using fixtures::RadioKind;

class TalkaroundTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        BandIndex = 2;  // 150 - 174 MHz
        ReceiverIf = kDefaultReceiverIf;
        AllowedStepCount = kDefaultStepCount;
    }
    void TearDown() override {
        BandIndex = kDefaultBandIndex;
        ReceiverIf = kDefaultReceiverIf;
        ListFixture::TearDown();
    }

    // Writes receive frequencies into modes 1..n with a number of allowed channel steps.
    void SetReceiveFrequencies(const std::vector<double>& mhz, std::int16_t steps = 3) {
        FrequencyField field;  // resets the allowed step count
        AllowedStepCount = steps;
        field.kind = kReceiveFrequency;
        field.offset = 1;
        for (std::size_t k = 0; k < mhz.size(); ++k) {
            field.record = RecordBytes(memory().entries(kModeArea)[k + 1]);
            ASSERT_EQ(field.SetFrequencyMHz(mhz[k]), kFrequencyStored) << mhz[k];
        }
        AllowedStepCount = kDefaultStepCount;
    }

    // The frequency a talkaround entry transmits on.
    std::uint32_t TalkaroundHz(int k) {
        FrequencyField field;
        field.kind = kTransmitFrequency;
        field.offset = 0;
        field.record = RecordBytes(memory().entries(kTalkaroundArea)[k]);
        field.DecodeFrequency();
        return field.frequency;
    }

    std::uint32_t ReceiveHz(int k) {
        FrequencyField field;
        field.kind = kReceiveFrequency;
        field.offset = 1;
        field.record = RecordBytes(memory().entries(kModeArea)[k]);
        field.DecodeFrequency();
        return field.frequency;
    }

    // Area 9's bytes as the assembled image holds them.
    std::vector<std::uint8_t> AtodBytes() {
        memory().AssembleImage();
        const std::uint8_t* at =
            memory().wholeImage().bytes() + (CodeplugAreaTable.start[kAtodArea] - 0x2D80);
        return {at, at + 21};
    }
};

TEST_F(TalkaroundTest, EntriesTransmitOnTheModesReceiveFrequencies) {
    Load({RadioKind::Mobile, 3, 1, 1, 1, false, false, true});
    const std::vector<double> mhz = {151.0125, 155.5, 162.55};
    SetReceiveFrequencies(mhz);
    const std::uint16_t used = memory().usedLength();
    const std::uint16_t atodStart = CodeplugAreaTable.start[kAtodArea];

    EXPECT_EQ(memory().AddListEntry(kTalkaroundArea), 3);
    EXPECT_EQ(CodeplugAreaTable.count[kTalkaroundArea], 3);
    EXPECT_EQ(memory().usedLength(), used + 10);
    EXPECT_EQ(CodeplugAreaTable.start[kTalkaroundArea], atodStart);
    EXPECT_EQ(CodeplugAreaTable.start[kAtodArea], atodStart + 10);
    for (int k = 1; k <= 3; ++k) {
        const std::uint32_t hz = static_cast<std::uint32_t>(mhz[k - 1] * 1e6 + 0.5);
        EXPECT_EQ(TalkaroundHz(k), hz) << k;
        EXPECT_EQ(memory().entries(kModeArea)[k][13] & 0x07, FrequencyField::TuningRangeCode(hz));
        EXPECT_EQ(ReceiveHz(k), hz);  // the mode's own receive word is left as it was
    }
    memory().AssembleImage();
    memory().ParseImageLayout(memory().wholeImage().bytes());
    EXPECT_EQ(memory().VerifyImageChecksums(), 0);

    // Adding again with nothing to grow re-derives in place.
    EXPECT_EQ(memory().AddListEntry(kTalkaroundArea), 3);
    EXPECT_EQ(memory().usedLength(), used + 10);
}

TEST_F(TalkaroundTest, AnEntryThatCannotBeEncodedGives1024AndTheOthersAreDerived) {
    Load({RadioKind::Mobile, 3, 1, 1, 1, false, false, true});
    // Written with a 44.85 MHz IF, mode 2's local oscillator (194.85375 MHz) lies on the
    // 3.75 kHz raster only; read back with a 45.10 MHz IF it belongs to 149.75375 MHz, which
    // no transmit raster holds.
    SetReceiveFrequencies({151.0125, 150.00375, 160.0});
    ReceiverIf = 45'100'000;
    EXPECT_EQ(memory().AddListEntry(kTalkaroundArea), kListTalkaroundFailed);
    EXPECT_EQ(CodeplugAreaTable.count[kTalkaroundArea], 3);
    EXPECT_EQ(TalkaroundHz(1), 150'762'500u);
    EXPECT_EQ(TalkaroundHz(3), 159'750'000u);
}

TEST_F(TalkaroundTest, ModesAddedAndDeletedKeepTheTalkaroundAreaInStep) {
    Load({RadioKind::Mobile, 2, 1, 1, 1, false, false, true});
    SetReceiveFrequencies({151.0125, 155.5});
    ASSERT_EQ(memory().AddListEntry(kTalkaroundArea), 2);
    const std::vector<std::uint8_t> atod = AtodBytes();

    // A new mode (a copy of mode 1) brings its talkaround entry.
    EXPECT_EQ(memory().AddListEntry(kModeArea), 3);
    EXPECT_EQ(CodeplugAreaTable.count[kTalkaroundArea], 3);
    EXPECT_EQ(TalkaroundHz(3), 151'012'500u);
    memory().AssembleImage();
    memory().ParseImageLayout(memory().wholeImage().bytes());
    EXPECT_EQ(memory().VerifyImageChecksums(), 0);
    EXPECT_EQ(AtodBytes(), atod);

    // Re-analysed, the talkaround add finds nothing to grow and area 9 stays intact.
    memory().SplitImage(memory().wholeImage().bytes());
    EXPECT_EQ(memory().AddListEntry(kTalkaroundArea), 3);
    EXPECT_EQ(AtodBytes(), atod);
    memory().ParseImageLayout(memory().wholeImage().bytes());
    EXPECT_EQ(memory().VerifyImageChecksums(), 0);

    // Deleting mode 1 takes its talkaround entry.
    EXPECT_EQ(memory().DeleteListEntry(1, kModeArea), 2);
    EXPECT_EQ(CodeplugAreaTable.count[kTalkaroundArea], 2);
    EXPECT_EQ(TalkaroundHz(1), 155'500'000u);
    EXPECT_EQ(AtodBytes(), atod);
    memory().ParseImageLayout(memory().wholeImage().bytes());
    EXPECT_EQ(memory().VerifyImageChecksums(), 0);

    // Deleting the talkaround entries removes the area and moves area 9 back.
    const std::uint16_t talkaround = CodeplugAreaTable.start[kTalkaroundArea];
    EXPECT_EQ(memory().DeleteListEntry(1, kTalkaroundArea), 0);
    EXPECT_EQ(CodeplugAreaTable.start[kTalkaroundArea], 0);
    EXPECT_EQ(CodeplugAreaTable.start[kAtodArea], talkaround);
    EXPECT_EQ(AtodBytes(), atod);
    memory().ParseImageLayout(memory().wholeImage().bytes());
    EXPECT_EQ(memory().VerifyImageChecksums(), 0);
}

TEST_F(TalkaroundTest, ModeAddThatCannotBringItsTalkaroundEntryIsRefused) {
    // Modes and talkaround fill the image to 640 - 17: a mode (15) and its entry (3) do not fit
    // under the talkaround rule.
    const auto layout = FindLayout(RadioKind::Mobile, [](const fixtures::SampleLayout& l) {
        fixtures::SampleLayout withTalkaround = l;
        withTalkaround.talkaround = true;
        return l.modes < 24 && fixtures::LayoutBytes(withTalkaround) == 640 - 17;
    });
    ASSERT_TRUE(layout.has_value());
    fixtures::SampleLayout l = *layout;
    l.talkaround = true;
    Load(l);
    const AreaTable before = CodeplugAreaTable;
    EXPECT_EQ(memory().AddListEntry(kModeArea), kListCodeplugFull);
    for (int area = 3; area < kAreaCount; ++area) {
        EXPECT_EQ(CodeplugAreaTable.count[area], before.count[area]) << area;
        EXPECT_EQ(CodeplugAreaTable.start[area], before.start[area]) << area;
    }
}

}  // namespace
}  // namespace quendal
