// Exports: archive files.
#include "quendal.h"

#include "codeplug/area_table.h"
#include "radios/archive_check.h"
#include "radios/export_guard.h"
#include "radios/library.h"

using namespace quendal;

namespace {

constexpr int16_t kArchiveImageMissing = 57;  // the code of an unreadable identity block

}  // namespace

extern "C" {

int16_t WRITECPTOFILE(int16_t, const char* fileName, const uint8_t* info, int16_t scramble) {
    return OnCurrentRadio<int16_t>(kArchiveNotWritten, [&](RadioModel& radio) {
        // The file is written from the current radio's whole image; the first parameter of the
        // export has no influence.
        ByteRecord& image = radio.memory().wholeImage();
        return ComPorts.WriteArchiveFile(std::span(image.bytes(), image.size()), fileName, info,
                                         scramble);
    });
}

int16_t DECRYPTARCHIVEFILE(QuendalWindow window, const uint8_t* image) {
    // Does not ask for a current radio, because loading an archive is one of the ways to get the
    // first one.
    return Guarded<int16_t>(kArchiveNotRead, [&] {
        if (image == nullptr) {
            return kArchiveNotRead;
        }
        CodeplugMemory& mobile = MobileObject.memory();
        // The layout is set before descrambling because the bytes are written directly into the
        // mobile object's image, whichever kind of radio the archive holds.
        LayOutForKind(mobile, kMobileKind);
        const std::int16_t result =
            ComPorts.DescrambleArchive(image, kImageSize, mobile.wholeImage().bytes());
        // The model is chosen only after a successful read, when the image has its new contents;
        // otherwise this step is skipped.
        if (result == kArchiveRead) {
            SelectRadioModel(window);
        }
        return result;
    });
}

int16_t CHECKARCHIVEIMAGE(const uint8_t* image) {
    return Guarded<int16_t>(kArchiveImageMissing, [&] {
        if (image == nullptr) {
            return kArchiveImageMissing;
        }
        // Checks the caller's kImageSize bytes alone, so it can run before anything is loaded.
        return static_cast<int16_t>(
            CheckArchiveImage(std::span<const std::uint8_t, kImageSize>(image, kImageSize)));
    });
}

}  // extern "C"
