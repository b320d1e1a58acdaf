/*
 * Builds sample codeplugs and loads them into the engine in archive order: decrypt, analyse,
 * process, define the radio.
 */
#include "codeplug_images.h"

#include "shell/quendal_api.h"

namespace shell_test {

fixtures::Image SampleImage(fixtures::RadioKind kind, int kindByte) {
    fixtures::SampleLayout layout;
    layout.kind = kind;
    fixtures::Image image = fixtures::BuildSample(layout).image;
    if (kindByte >= 0) {
        image[10] = static_cast<std::uint8_t>(kindByte);
        // Must follow the change to byte 10, or the stored checksum would no longer match the
        // bytes.
        fixtures::FixChecksum(image, 0, 19, 18);
    }
    return image;
}

bool LoadCodeplug(const fixtures::Image& image) {
    // DecryptArchiveFile takes a writable buffer, so the caller's image is kept out of its reach.
    fixtures::Image copy = image;
    if (veskar::DecryptArchiveFile(0, copy.data()) != 0) {
        return false;
    }
    veskar::AnalysisCP(0);
    veskar::ProcessCPInfo(0);
    veskar::DefineRadio(0, 0, 0, 0, 0, 0);
    return true;
}

}  // namespace shell_test
