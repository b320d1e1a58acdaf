// The clone's undo through the exports: the identity, alignment and ATOD blocks cached, the
// second radio's blocks read over them, and the cached blocks restored.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine_session.h"
#include "sample_codeplug.h"

namespace {

using fixtures::RadioKind;
using session::Bytes;

constexpr int16_t kIdentityType = 0;
constexpr int16_t kAlignmentType = 1;
constexpr int16_t kAtodType = 9;
constexpr int16_t kLinkPortFailure = 0x100;

// A radio of the same model with its own serial number, alignment and ATOD block, and a
// layout that puts its ATOD block elsewhere.
fixtures::Sample SecondRadio() {
    fixtures::Sample s = fixtures::BuildSample({RadioKind::Mobile, 6, 1, 1, 2, true});
    std::memcpy(s.image.data(), "475XYZ9876", 10);
    fixtures::FixChecksum(s.image, 0, 19, 18);
    for (std::size_t i = 19; i < 57; ++i) {
        s.image[i] = static_cast<std::uint8_t>(s.image[i] + 0x11);
    }
    fixtures::FixChecksum(s.image, 19, 58, 57);
    const std::size_t atod = s.areas[9].start - fixtures::kBase;
    for (std::size_t i = atod; i < atod + 20; ++i) {
        s.image[i] ^= 0x5A;
    }
    fixtures::FixChecksum(s.image, atod, atod + 21, atod + 20);
    return s;
}

struct CloneCase {
    const char* name;
    int blocksBeforeTheLinkFails;  // 3: all blocks are read
};

class CloneCacheTest : public session::EngineSession,
                       public ::testing::WithParamInterface<CloneCase> {
protected:
    // The image in memory, as a plain save writes it.
    Bytes Image() {
        e.ASSEMBLEINFO(0);
        const Bytes file = Save(0);
        return Bytes(file.begin(), file.begin() + 640);
    }

    testsupport::SimulatedRadio second_{4};
};

TEST_P(CloneCacheTest, TheCachedBlocksComeBackAfterTheSecondRadiosBlocks) {
    const CloneCase& c = GetParam();
    const fixtures::Sample first = fixtures::BuildSample({});
    const fixtures::Sample other = SecondRadio();
    Read(first.image);
    const Bytes before = Image();
    ASSERT_TRUE(second_.Start(other.image));

    for (const int16_t type : {kIdentityType, kAlignmentType, kAtodType}) {
        EXPECT_EQ(e.CACHE(type, 0), 1);
    }
    const int16_t blocks[] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        if (i == c.blocksBeforeTheLinkFails) {
            second_.Stop();
            EXPECT_EQ(e.READCODEPLUGBLOCK(second_.port(), blocks[i]), kLinkPortFailure);
            break;
        }
        EXPECT_EQ(e.READCODEPLUGBLOCK(second_.port(), blocks[i]), 0);
    }
    if (c.blocksBeforeTheLinkFails == 3) {
        // The clone: the second radio's identity, alignment and ATOD blocks in the image.
        const Bytes cloned = Image();
        const std::size_t atod = first.areas[9].start - fixtures::kBase;
        const std::size_t otherAtod = other.areas[9].start - fixtures::kBase;
        EXPECT_TRUE(std::equal(cloned.begin(), cloned.begin() + 16, other.image.begin()));
        EXPECT_TRUE(std::equal(cloned.begin() + 19, cloned.begin() + 58, other.image.begin() + 19));
        EXPECT_TRUE(std::equal(cloned.begin() + static_cast<std::ptrdiff_t>(atod),
                               cloned.begin() + static_cast<std::ptrdiff_t>(atod + 21),
                               other.image.begin() + static_cast<std::ptrdiff_t>(otherAtod)));
        EXPECT_TRUE(std::equal(cloned.begin() + 58, cloned.begin() + 108, before.begin() + 58));
    }

    for (const int16_t type : {kIdentityType, kAlignmentType, kAtodType}) {
        EXPECT_EQ(e.UNCACHE(type, 0), 1);
    }
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(e.ANALYSISCP(0), 1);
    EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
    EXPECT_EQ(boxes_.empty(), c.blocksBeforeTheLinkFails == 3);
}

INSTANTIATE_TEST_SUITE_P(Clones, CloneCacheTest,
                         ::testing::Values(CloneCase{"AllBlocksRead", 3},
                                           CloneCase{"LinkLostAfterTheIdentityBlock", 1},
                                           CloneCase{"LinkLostBeforeTheAtodBlock", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
