// Exports: codeplug transfer and identity checks.
#include "quendal.h"

#include "codeplug/area_table.h"
#include "link/links.h"
#include "radios/export_guard.h"
#include "radios/library.h"

using namespace quendal;

namespace {

// What the transfer exports give when there is no codeplug to work on.
constexpr std::int16_t kNothingToTransfer = kLinkPortFailure;
// Same number that CompareRadioIdentity gives for a link failure, so a caller handles both cases
// alike.
constexpr std::int16_t kIdentityFailure = 99;
// Same number that CheckCodeplugVersion gives for an unsupported version.
constexpr std::int16_t kVersionFailure = 55;
constexpr std::int16_t kChecksumFailure = 57;
constexpr std::size_t kIdentityProductLine = 12;  // image byte 12: the product line

}  // namespace

extern "C" {

// Needs no current radio, because a good read is what selects one. The image lands in the mobile's
// memory whatever radio is connected, and SelectRadioModel then copies it to the portable or
// repeater object if the model code says so.
int16_t READRADIO(QuendalWindow window, int16_t port) {
    return Guarded<int16_t>(kNothingToTransfer, [&] {
        CodeplugMemory& mobile = MobileObject.memory();
        LayOutForKind(mobile, kMobileKind);
        const int result = CodeplugLink.ReadMemory(port, window, mobile.wholeImage().bytes(),
                                                   kImageBase, kImageSize);
        // A failed read skips the selection, so CurrentRadio and RadioKind stay as they were.
        if (result == kLinkOk) {
            TheAlignmentEngine.SetProductLine(mobile.wholeImage()[kIdentityProductLine]);
            SelectRadioModel(window);
        }
        return static_cast<int16_t>(result);
    });
}

int16_t WRITERADIO(QuendalWindow window, int16_t port) {
    return OnCurrentRadio<int16_t>(kNothingToTransfer, [&](RadioModel& radio) {
        // Writing begins at the radio-wide area; the image bytes before it are not sent. If that
        // area began 32 bytes after kImageBase, offset would be 32 and kImageSize - 32 bytes would
        // go out, starting with image byte 32.
        const std::uint16_t start = CodeplugAreaTable.start[kRadioWideArea];
        const std::uint16_t offset = start - kImageBase;
        // The boxes and frame notices of this write belong to the window that asked for it.
        CodeplugLink.ownerWindow = window;
        return static_cast<int16_t>(
            CodeplugLink.WriteMemory(port, radio.memory().wholeImage().bytes() + offset, start,
                                     static_cast<std::uint16_t>(kImageSize - offset)));
    });
}

int16_t READCODEPLUGBLOCK(int16_t port, int16_t block) {
    return OnCurrentRadio<int16_t>(kNothingToTransfer, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.memory().ReadCodeplugBlockFromRadio(port, block));
    });
}

int16_t SAMERADIO(int16_t port) {
    return OnCurrentRadio<int16_t>(kIdentityFailure, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.memory().CompareRadioIdentity(port));
    });
}

int16_t CODEPLUGVERSIONOK(void) {
    return OnCurrentRadio<int16_t>(kVersionFailure, [](RadioModel& radio) {
        return static_cast<int16_t>(radio.memory().CheckCodeplugVersion());
    });
}

int16_t CHECKCHECKSUMS(void) {
    return OnCurrentRadio<int16_t>(kChecksumFailure, [](RadioModel& radio) {
        return static_cast<int16_t>(radio.CheckChecksums());
    });
}

}  // extern "C"
