// The archive file operations of the COM-port group.
#include <algorithm>
#include <chrono>
#include <vector>

#include "codeplug/archive_scrambler.h"
#include "link/com_port_group.h"

namespace quendal {
namespace {

// Only the low 32 bits are kept, so the seed starts again from 0 about every 71.6 minutes
// (4,294,967,296 microseconds).
std::uint32_t TimeOfDaySeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

std::int16_t ComPortGroup::WriteArchiveFile(std::span<std::uint8_t> image, const char* path,
                                            const std::uint8_t* info, std::int16_t scramble) const {
    if (path == nullptr || info == nullptr || image.size() <= kIdentityChecksumByte) {
        return kArchiveNotWritten;
    }
    std::vector<std::uint8_t> file(image.begin(), image.end());
    file.insert(file.end(), info, info + kArchiveInfoSize);
    // Taken only after the insert, which may move the vector's storage. It spans just the image,
    // so the information record behind it enters neither the checksum nor the scrambling.
    const std::span<std::uint8_t> written = std::span(file).first(image.size());

    // The key goes in before the checksum, which covers byte 16, and the checksum is summed over
    // the plain bytes, before the scrambling.
    const std::uint8_t key = scramble != 0 ? ArchiveKeyByte(TimeOfDaySeed()) : 0;
    written[kScrambleKeyByte] = key;
    const std::uint8_t checksum = NegativeByteSum(written, 0, kIdentityChecksumByte);
    written[kIdentityChecksumByte] = checksum;
    ScrambleArchiveImage(written);  // nothing changes with the key byte 0

    switch (ReplaceFile(path, file, archiveFileCalls)) {
        case ReplaceResult::kReplaced:
            break;
        case ReplaceResult::kDiskFull:
            return kArchiveDiskFull;
        case ReplaceResult::kFailed:
            return kArchiveNotWritten;
    }
    // Only now does the caller's image change: it gets the key and checksum of the file but keeps
    // its plain bytes.
    image[kScrambleKeyByte] = key;
    image[kIdentityChecksumByte] = checksum;
    return kArchiveWritten;
}

std::int16_t ComPortGroup::DescrambleArchive(const std::uint8_t* source, std::uint16_t count,
                                             std::uint8_t* destination) const {
    if (source == nullptr || destination == nullptr) {
        return kArchiveNotRead;
    }
    std::copy_n(source, count, destination);
    DescrambleArchiveImage(std::span(destination, count));
    return kArchiveRead;
}

}  // namespace quendal
