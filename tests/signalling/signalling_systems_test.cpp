// The signalling-system calls on a radio object read from a sample codeplug: live entries only,
// the type-change call point, and the text passed with a store.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "codeplug/area_table.h"
#include "radios/editors/signalling_systems.h"
#include "radios/radio_model.h"
#include "sample_codeplug.h"
#include "signalling_fixture.h"

namespace quendal::testing {
namespace {

class SystemCallsTest : public SignallingFixture {
protected:
    void SetUp() override {
        SignallingFixture::SetUp();
        // The handler is shared beyond this fixture, so the previous one is kept and put back in
        // TearDown. The lambda holds this and must not outlive the test.
        previousHandler_ = SetSystemTypeChangeHandler(
            [this](RadioModel& radio, int system) { changes_.emplace_back(&radio, system); });
    }
    void TearDown() override {
        SetSystemTypeChangeHandler(std::move(previousHandler_));
        SignallingFixture::TearDown();
    }

    // A portable read from a sample with three signalling systems, as PROCESSCPINFO leaves it.
    RadioModel& Load() {
        radio_ = std::make_unique<PortableRadio>();
        LayoutKind = kPortableKind;
        CodeplugMemory& m = radio_->memory();
        // The order follows the data: the image is laid out before the sample is copied in, the
        // entry length is read from the copied bytes, and the analysis and processing come after
        // both.
        m.SetupImageLayout(6, ']');
        const fixtures::Sample sample =
            fixtures::BuildSample({fixtures::RadioKind::Portable, 4, 3, 1, 1, true});
        std::memcpy(m.wholeImage().bytes(), sample.image.data(), sample.image.size());
        m.LoadSystemEntryLength(m.wholeImage().bytes());
        radio_->AnalyseCodeplug(0);
        radio_->ProcessCodeplugInfo(0);
        // The fixture keeps ownership; the reference is good until the next Load or the end of the
        // test.
        return *radio_;
    }
    std::vector<Bytes> Systems() const {
        std::vector<Bytes> all;
        for (const ByteRecord& r : radio_->memory().entries(kSystemArea)) {
            all.emplace_back(r.bytes(), r.bytes() + r.size());
        }
        return all;
    }

    std::unique_ptr<RadioModel> radio_;
    std::vector<std::pair<RadioModel*, int>> changes_;

private:
    SystemTypeChangeHandler previousHandler_;
};

TEST_F(SystemCallsTest, OnlyAStoredTypeChangeCallsTheTypeChangeHandler) {
    RadioModel& radio = Load();
    ASSERT_TRUE(InitSystemField(radio, kSigType, kCombo, 2));
    Type(kCombo, "ZVRK");
    // Relies on system 2 of the sample having a type other than ZVRK.
    ASSERT_TRUE(StoreSystemField(radio, kSigType, "", 2));
    EXPECT_EQ(changes_, (std::vector<std::pair<RadioModel*, int>>{{&radio, 2}}));
    // The same type again, another field, and defaults of another type call nothing.
    EXPECT_TRUE(StoreSystemField(radio, kSigType, "", 2));
    EXPECT_TRUE(InitSystemField(radio, kSigCallFormat, kText, 2));
    EXPECT_TRUE(StoreSystemField(radio, kSigCallFormat, "", 2));
    // Changes the type from ZVRK to DTMF/PHONE in the record, yet the count below stays 1: setting
    // defaults does not call the handler.
    EXPECT_TRUE(SetSystemDefaults(radio, "DTMF/PHONE", 2));
    EXPECT_EQ(changes_.size(), 1u);
    Type(kCombo, "Generic");
    // The combo box is still bound to kSigType, as the call format went to the text box. Generic
    // differs from DTMF/PHONE, so this store is a change again.
    EXPECT_TRUE(StoreSystemField(radio, kSigType, "", 2));
    EXPECT_EQ(changes_.back(), std::make_pair(&radio, 2));
    EXPECT_EQ(changes_.size(), 2u);
}

TEST_F(SystemCallsTest, SystemNumbersOutsideTheLiveEntriesAreRefused) {
    RadioModel& radio = Load();
    // Pins the sample's three systems, which makes 4 the first number past the end.
    ASSERT_EQ(CodeplugAreaTable.count[kSystemArea], 3);
    const std::vector<Bytes> before = Systems();
    Type(kCombo, "ZVRK");
    for (const int system : {0, -1, 4, 7, 8, 32767, -32768}) {
        SCOPED_TRACE(system);
        EXPECT_FALSE(InitSystemField(radio, kSigType, kCombo, system));
        EXPECT_FALSE(StoreSystemField(radio, kSigType, "", system));
        EXPECT_FALSE(SetSystemDefaults(radio, "ZVRK", system));
    }
    EXPECT_EQ(Of(kCombo).text, "ZVRK");
    // An empty list shows that a refused bind does not begin to fill the control.
    EXPECT_TRUE(Of(kCombo).list.empty());
    EXPECT_EQ(Systems(), before);
    EXPECT_TRUE(changes_.empty());
}

}  // namespace
}  // namespace quendal::testing
