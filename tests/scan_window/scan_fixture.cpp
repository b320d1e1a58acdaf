/*
 * Builds codeplug images that carry chosen scan settings, opens the scan window on them and lets
 * tests click, leave and read it. A test passes the result of ScanImage to OpenScan and then acts
 * through the helpers, which run Settle after a click or a change of window so that the effects
 * can be checked at once. TearDown puts the shared channel numbers back to 0 for the next test.
 */
#include "scan_fixture.h"

#include <QTest>

#include "shell/forms.h"
#include "shell/shared_state.h"

namespace scan_test {

ModeImage ScanImage(Model model, int modes, const ScanBytes& scan,
                    std::vector<fixtures::RadioWideByte> more) {
    fixtures::SampleLayout layout = mode_test::LayoutFor(model, modes);
    // The 24-bit list is split high byte first: 0x020100 gives 0x02, 0x01 and 0x00 at offsets 17,
    // 18 and 19.
    const std::vector<fixtures::RadioWideByte> bytes = {
        {scan_byte::kPriorityRate, scan.rate},
        {scan_byte::kHangTime, scan.hang},
        {scan_byte::kFlags, scan.flags},
        {scan_byte::kList17To24, static_cast<std::uint8_t>(scan.list >> 16)},
        {scan_byte::kList9To16, static_cast<std::uint8_t>(scan.list >> 8)},
        {scan_byte::kList1To8, static_cast<std::uint8_t>(scan.list)},
        {scan_byte::kHomeChannel, scan.home},
        {scan_byte::kPriorityChannel, scan.priority},
    };
    layout.radioWide.insert(layout.radioWide.end(), bytes.begin(), bytes.end());
    // The caller's bytes go in last, after the builder's and the scan bytes.
    layout.radioWide.insert(layout.radioWide.end(), more.begin(), more.end());
    return mode_test::FromLayout(model, layout);
}

void ScanWindowTest::TearDown() {
    // A window left short would refuse the next load's unload.
    if (ScanLoaded()) {
        scan().ReleaseScanList();
    }
    veskar::ScanPriorityChannel = 0;
    veskar::ScanHomeChannel = 0;
    ModeWindowTest::TearDown();
}

veskar::ScanWindow& ScanWindowTest::OpenScan(const ModeImage& image) {
    LoadImage(image);
    // Set after the load, so a test that later reads false knows the change came after it.
    veskar::bCodeplugSaved = true;
    Command(20);
    Settle();
    return scan();
}

veskar::ScanWindow& ScanWindowTest::scan() const {
    return veskar::Forms().Get<veskar::ScanWindow>(veskar::kScanFormName);
}

bool ScanWindowTest::ScanLoaded() {
    return veskar::Forms().IsLoaded(veskar::kScanFormName);
}

bool ScanWindowTest::ListBit(int mode) {
    // Offsets fall as modes rise: mode 9 gives 19 - 1 = 18, bit 0. Only modes 1 to 24 stay within
    // the three list bytes.
    const int offset = scan_byte::kList1To8 - (mode - 1) / 8;
    return (RadioWideByte(offset) >> ((mode - 1) % 8) & 1) != 0;
}

void ScanWindowTest::ClickScanTab(int tab) {
    toolkit::TabDialog& tabs = scan().sstbScan;
    QWidget& area = tabs.TabArea();
    // TabRect is relative to the dialog, but the click needs a point relative to the tab area.
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                      area.mapFrom(&tabs, tabs.TabRect(tab).center()));
    Settle();
}

void ScanWindowTest::LeaveScan() {
    veskar::Forms().Get("frmGetSave").Show();
    Settle();
}

std::vector<std::string> ScanWindowTest::Entries(const toolkit::ComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.Count(); ++i) {
        entries.push_back(combo.Item(i));
    }
    return entries;
}

}  // namespace scan_test
