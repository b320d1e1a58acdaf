// A mode added through the exports, with its talkaround entries rederived, programmed back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "codeplug/area_table.h"
#include "codeplug/codeplug_memory.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_field.h"
#include "codeplug/library_settings.h"
#include "engine_library.h"
#include "platform/msgbox.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"

namespace {

using fixtures::RadioKind;

// A mobile (150 - 174 MHz) whose modes receive on real channels.
fixtures::Sample MobileWithChannels() {
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 4, 1, 1, 2, true});
    // Area starts are addresses in the radio's memory, which begins at 0x2D80 here, so subtracting
    // that base gives an index into the image.
    const std::size_t modes = sample.areas[3].start - 0x2D80;
    quendal::BandIndex = 2;
    quendal::FrequencyField field;
    field.kind = quendal::kReceiveFrequency;
    field.offset = 1;
    const double mhz[] = {151.0125, 152.5, 155.74, 161.2};
    // The mode block has 3 bytes ahead of its 15-byte records, so k = 2 writes the record at modes
    // + 33. The span covers one record, and the field's offset of 1 counts from that record's
    // start.
    for (int k = 0; k < 4; ++k) {
        field.record = std::span<std::uint8_t>(&sample.image[modes + 3 + 15 * k], 15);
        EXPECT_EQ(field.SetFrequencyMHz(mhz[k]), quendal::kFrequencyStored);
    }
    // The new frequencies change bytes under the block's checksum at modes + 2, so it is
    // recomputed over the 63 bytes of header and records. Without this the CHECKCHECKSUMS call
    // after the read would not return 0.
    fixtures::FixChecksum(sample.image, modes, modes + 3 + 15 * 4, modes + 2);
    return sample;
}

TEST(ListExportsTest, ModeAddedTalkaroundRederivedAndProgrammed) {
    BIND(READRADIO);
    BIND(ANALYSISCP);
    BIND(CHECKCHECKSUMS);
    BIND(PROCESSCPINFO);
    BIND(DEFINERADIO);
    BIND(ADDSYSTEM);
    BIND(ASSEMBLEINFO);
    BIND(SAMERADIO);
    BIND(WRITERADIO);
    BIND(RADIOINFO);
    BIND(DELSYSTEM);
    // No step here is expected to raise a message box, so one fails the test by its caption and is
    // answered with OK to let the call return.
    const auto previous =
        platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& r) -> int {
            ADD_FAILURE() << r.caption;
            return platform::kIdOk;
        });

    // The process id keeps the port links of test runs going on at the same time apart.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const fixtures::Sample sample = MobileWithChannels();
    radiosim::Options options;
    options.linkPath = (dir / "com4").string();
    radiosim::RadioSim sim(options);
    sim.LoadImage(sample.image);
    ASSERT_TRUE(sim.Start());
    ::setenv("VESKAR_COM4", sim.PortPath().c_str(), 1);

    ASSERT_EQ(READRADIO(0, 4), 0);
    ANALYSISCP(0);
    ASSERT_EQ(CHECKCHECKSUMS(), 0);
    PROCESSCPINFO(0);
    ASSERT_EQ(DEFINERADIO(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(ADDSYSTEM(3), 5);
    // Each list change is assembled into the image and analysed again before the next step works
    // on it.
    ASSEMBLEINFO(0);
    ANALYSISCP(0);
    // The count is 5 because there is one talkaround entry for each mode, including the one just
    // added.
    EXPECT_EQ(ADDSYSTEM(7), 5);
    ASSEMBLEINFO(0);
    ANALYSISCP(0);
    EXPECT_EQ(CHECKCHECKSUMS(), 0);
    EXPECT_EQ(RADIOINFO(2, 0), 5);
    ASSERT_EQ(SAMERADIO(4), 0);
    ASSERT_EQ(WRITERADIO(0, 4), 0);

    // The radio's memory parses with valid checksums, 5 modes and 5 talkaround entries that
    // transmit on the modes' receive frequencies.
    const std::vector<std::uint8_t> radio = sim.Memory(0x2D80, 640);
    // The bytes read back are parsed by a separate CodeplugMemory, so the checks rest on what
    // reached the radio.
    quendal::LayoutKind = 1;
    quendal::CodeplugMemory memory;
    memory.SetupImageLayout(8, '^');
    std::copy(radio.begin(), radio.end(), memory.wholeImage().bytes());
    memory.LoadSystemEntryLength(memory.wholeImage().bytes());
    memory.ParseImageLayout(memory.wholeImage().bytes());
    EXPECT_EQ(memory.VerifyImageChecksums(), 0);
    memory.SplitImage(memory.wholeImage().bytes());
    EXPECT_EQ(quendal::CodeplugAreaTable.count[quendal::kModeArea], 5);
    EXPECT_EQ(quendal::CodeplugAreaTable.count[quendal::kTalkaroundArea], 5);
    quendal::BandIndex = 2;
    quendal::FrequencyField rx;
    quendal::FrequencyField tx;
    // Entries are numbered from 1.
    for (int k = 1; k <= 5; ++k) {
        rx.kind = quendal::kReceiveFrequency;
        rx.offset = 1;
        rx.record = quendal::RecordBytes(memory.entries(quendal::kModeArea)[k]);
        rx.DecodeFrequency();
        tx.kind = quendal::kTransmitFrequency;
        tx.offset = 0;
        tx.record = quendal::RecordBytes(memory.entries(quendal::kTalkaroundArea)[k]);
        tx.DecodeFrequency();
        // Decoded frequencies are compared because the raw words differ: a receive word holds the
        // local oscillator, so with a 44.85 MHz IF 151.0125 MHz is stored as 195.8625 MHz.
        EXPECT_EQ(tx.frequency, rx.frequency) << k;
    }

    // Removing the talkaround entries moves the ATOD block back, its bytes intact.
    const std::size_t atodBefore = quendal::CodeplugAreaTable.start[quendal::kAtodArea] - 0x2D80;
    const std::vector<std::uint8_t> atod(radio.begin() + atodBefore,
                                         radio.begin() + atodBefore + 21);
    // Deleting one talkaround entry removes the whole area, hence the remaining count of 0.
    EXPECT_EQ(DELSYSTEM(1, 7), 0);
    ASSEMBLEINFO(0);
    ANALYSISCP(0);
    EXPECT_EQ(CHECKCHECKSUMS(), 0);
    ASSERT_EQ(WRITERADIO(0, 4), 0);
    const std::vector<std::uint8_t> after = sim.Memory(0x2D80, 640);
    // The pointer is stored high byte first: bytes 0x2F and 0x10 would give 0x2F10, which is index
    // 400 after the base is taken off.
    const std::size_t atodAfter = (after[58 + 43] << 8 | after[58 + 44]) - 0x2D80;
    // Five 3-byte entries and one further byte make up the 16 bytes removed.
    EXPECT_EQ(atodAfter, atodBefore - 16);
    EXPECT_EQ(std::vector<std::uint8_t>(after.begin() + atodAfter, after.begin() + atodAfter + 21),
              atod);
    EXPECT_EQ(after[58 + 47], 0);  // no talkaround pointer
    EXPECT_EQ(after[58 + 48], 0);
    ::unsetenv("VESKAR_COM4");
    platform::SetMessageBoxHandler(previous);
    sim.Stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
