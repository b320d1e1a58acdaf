// Model identification, the codeplug-version test and the same-radio comparison.
#include <cstring>

#include "codeplug/codeplug_memory.h"
#include "link/links.h"
#include "radios/model_table.h"

namespace quendal {
namespace {

constexpr int kUnsupportedVersion = 55;
constexpr int kIdentityLinkFailure = 99;

}  // namespace

// Builds the model code from the image, keeps it in ModelCode and shows the matching table row.
// With a nonzero `alternative`, bytes 12, 17 and 10 form the code: 0x32, 0x01 and 0x0E give
// 0x3201000E, which is row 6. A code in no row is still stored and returned, with the texts of row
// 0.
std::uint32_t CodeplugMemory::IdentifyModel(platform::Hwnd model, platform::Hwnd name,
                                            platform::Hwnd band, platform::Hwnd channels,
                                            platform::Hwnd power, int alternative) {
    const std::uint8_t* id = wholeImage_.bytes();
    const std::uint32_t code =
        alternative != 0 ? (std::uint32_t{id[12]} << 24 | std::uint32_t{id[17]} << 16 | id[10])
                         : ModelCodeFromImage();
    ModelCode = code;
    const ModelRow& row = ModelTable[FindModelRow(code)];
    const platform::Hwnd windows[] = {model, name, band, channels, power};
    const char* texts[] = {row.modelNumber, row.name, row.band, row.channels, row.power};
    for (int i = 0; i < 5; ++i) {
        // A zero handle means the caller does not want that text; SelectRadioModel passes just the
        // model window.
        if (windows[i] != 0) {
            platform::SetWindowText(windows[i], texts[i]);
        }
    }
    return code;
}

int CodeplugMemory::CheckCodeplugVersion() const {
    const std::uint8_t version = wholeImage_[13];
    if (LayoutKind == 3) {
        return version == 14 ? 0 : kUnsupportedVersion;
    }
    return version == 14 || version == 15 ? 0 : kUnsupportedVersion;
}

// Gives 0 for the same radio, 1 to 4 for the first differing byte in kOrder, 5 for a difference in
// bytes 0 to 9, and 99 when a read fails.
int CodeplugMemory::CompareRadioIdentity(int port) {
    SerialLink& link = BlockLink;
    const LinkStepSettings saved = link.StepSettings();
    link.SetStepSettings({1200, 1, 1, 1, 1});

    std::uint8_t radio[19];
    std::memset(radio, 0xFF, sizeof radio);
    struct Piece {
        std::uint16_t offset;
        std::uint16_t count;
    };
    // Bytes 10 and 14 are neither read nor compared, so images that differ there still count as
    // the same radio.
    static constexpr Piece kPieces[] = {{0, 10}, {11, 1}, {12, 1}, {13, 1}, {15, 1}};
    int result = 0;
    for (const Piece& p : kPieces) {
        result = link.ReadMemory(port, link.ownerWindow, radio + p.offset,
                                 static_cast<std::uint16_t>(kImageBase + p.offset), p.count);
        if (result != 0) {
            break;
        }
    }
    // BlockLink is a shared object, so its settings are put back before the failure return as
    // well.
    link.SetStepSettings(saved);
    if (result != 0) {
        return kIdentityLinkFailure;
    }

    const std::uint8_t* image = wholeImage_.bytes();
    // The position in this list is the result: if bytes 12 and 13 both differ, 12 comes first and
    // the result is 1.
    static constexpr std::uint16_t kOrder[] = {12, 11, 13, 15};
    for (int i = 0; i < 4; ++i) {
        if (radio[kOrder[i]] != image[kOrder[i]]) {
            return i + 1;
        }
    }
    return std::memcmp(radio, image, 10) == 0 ? 0 : 5;
}

}  // namespace quendal
