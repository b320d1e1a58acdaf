// The Scan Features window in the running program: samples with given scan bytes loaded
// through the archive path, the window opened by the main window's command 20 and driven as a
// technician drives it (the driving helpers of the Mode window's fixture).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editors/scan_window.h"
#include "mode_window_fixture.h"
#include "sample_codeplug.h"

namespace scan_test {

using mode_test::ModeImage;
using mode_test::Model;

// Radio-wide bytes of the scan fields.
namespace scan_byte {
inline constexpr int kPriorityRate = 13;
inline constexpr int kHangTime = 14;
inline constexpr int kFlags = 15;  // type 7-6, talkback 5, tone 3, activate 2, channel 1, home 0
inline constexpr int kList17To24 = 17;
inline constexpr int kList9To16 = 18;
inline constexpr int kList1To8 = 19;
inline constexpr int kHomeChannel = 20;
inline constexpr int kPriorityChannel = 21;
}  // namespace scan_byte

inline constexpr std::uint8_t kSinglePriority = 0x40;
inline constexpr std::uint8_t kDualPriority = 0x80;

// The scan settings of a sample.
struct ScanBytes {
    std::uint8_t rate = 0x37;  // 0.9075 s: "0.9"
    std::uint8_t hang = 0x97;  // 2.4915 s: "2.5"
    std::uint8_t flags = kSinglePriority;
    std::uint32_t list = 0x01;  // bit n for mode n + 1
    std::uint8_t home = 0xFF;
    std::uint8_t priority = 0x02;
};

// The Mode window fixture's sample of the model with the scan bytes and more radio-wide bytes
// over the builder's ones.
ModeImage ScanImage(Model model, int modes, const ScanBytes& scan = {},
                    std::vector<fixtures::RadioWideByte> more = {});

class ScanWindowTest : public mode_test::ModeWindowTest {
protected:
    void TearDown() override;

    // Loads the image and opens the window through command 20; the window is shown and active,
    // the data count as saved.
    veskar::ScanWindow& OpenScan(const ModeImage& image);
    veskar::ScanWindow& scan() const;
    static bool ScanLoaded();
    // The scan-list bit of mode n (from 1) in the codeplug.
    static bool ListBit(int mode);
    // Clicks a tab of the window.
    void ClickScanTab(int tab);
    // Another window takes the activation (the Get/Save window), and posted work runs.
    void LeaveScan();
    static std::vector<std::string> Entries(const toolkit::ComboBox& combo);
};

}  // namespace scan_test
