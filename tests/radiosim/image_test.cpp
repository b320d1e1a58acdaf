// The 640-byte image file at 0x2D80.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "radio_sim.h"
#include "temp_dir.h"

namespace radiosim_test {
namespace {

// Makes a pattern that steps by 13 modulo 256: seed 5 gives 5, 18, 31 and so on. As 13 is odd, no
// value repeats within 256 bytes, so data loaded a few bytes off is noticed.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 13);
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the caller goes on.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ImageTest, LoadsAt2D80AndSavesWhatTheRadioHolds) {
    const TempDir dir;
    const std::vector<std::uint8_t> image = Bytes(640, 5);
    WriteFile(dir.File("in.img"), image);

    radiosim::RadioSim sim;
    ASSERT_TRUE(sim.LoadImageFile(dir.File("in.img")));
    EXPECT_EQ(sim.Memory(0x2D80, 640), image);
    // The image covers 0x2D80 to 0x2FFF, as 0x2D80 + 640 = 0x3000. The bytes just before and after
    // it must stay zero.
    EXPECT_EQ(sim.Memory(0x2D7F, 1), std::vector<std::uint8_t>{0});
    EXPECT_EQ(sim.Memory(0x3000, 1), std::vector<std::uint8_t>{0});

    const std::vector<std::uint8_t> programmed{0xDE, 0xAD};
    sim.SetMemory(0x2DBA, programmed);
    ASSERT_TRUE(sim.SaveImageFile(dir.File("out.img")));
    std::vector<std::uint8_t> expected = image;
    // The two bytes land at offset 0x3A, which is 58. Finding them in the saved file shows that it
    // is written from the current memory and not from the image as loaded.
    std::copy(programmed.begin(), programmed.end(), expected.begin() + (0x2DBA - 0x2D80));
    EXPECT_EQ(ReadFile(dir.File("out.img")), expected);
}

TEST(ImageTest, RefusesFilesThatAreNotAnImage) {
    const TempDir dir;
    // An empty file, one byte too few and one byte too many.
    const std::size_t sizes[] = {0, 639, 641};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        WriteFile(dir.File("bad.img"), Bytes(size, 1));
        radiosim::RadioSim sim;
        EXPECT_FALSE(sim.LoadImageFile(dir.File("bad.img")));
        // A refused file must not be loaded in part; the pattern starts at 1, so copied bytes
        // would show up among the zeros.
        EXPECT_EQ(sim.Memory(0x2D80, 640), std::vector<std::uint8_t>(640));
    }
    radiosim::RadioSim sim;
    EXPECT_FALSE(sim.LoadImageFile(dir.File("missing.img")));
    EXPECT_FALSE(sim.SaveImageFile(dir.File("no-such-dir/out.img")));
}

}  // namespace
}  // namespace radiosim_test
