// The archive file: the 640-byte codeplug image followed by the 60-byte information record the
// program writes beside it (tag, model number, date of saving, customer identifier).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veskar {

inline constexpr std::size_t kArchiveImageBytes = 640;
inline constexpr std::size_t kArchiveRecordBytes = 60;
inline constexpr std::size_t kArchiveFileBytes = kArchiveImageBytes + kArchiveRecordBytes;
inline constexpr std::string_view kArchiveTag = "QPVR01";

// The record's fields at their fixed places in the record.
struct ArchiveField {
    std::size_t offset;
    std::size_t length;
};
inline constexpr ArchiveField kRecordTag{0, 6};
inline constexpr ArchiveField kRecordModelNumber{6, 12};
inline constexpr ArchiveField kRecordDate{18, 11};
inline constexpr ArchiveField kRecordCustomerId{29, 31};

struct ArchiveInfoRecord {
    std::string modelNumber;  // 12 characters
    std::string date;         // "mmm dd yyyy"
    std::string customerId;   // up to 31 characters
};

// The 60 record bytes: each field cut to its length and filled with blanks behind.
std::string BuildArchiveInfoRecord(const ArchiveInfoRecord& record);

// The fields of a whole archive file's contents: nothing unless the contents are exactly 700
// bytes with the tag. Fields are taken at their places unchanged (blank fill included).
std::optional<ArchiveInfoRecord> ReadArchiveInfoRecord(std::string_view file);

// The image part of a 700-byte archive file's contents.
std::string_view ArchiveImagePart(std::string_view file);

// The proposed name of a new archive: the kind letter, the first seven characters of the serial
// number, a point and its last three. A character that could change the folder or cut the name
// (the folder separator, NUL, control and non-printable bytes) becomes '_'.
std::string DefaultArchiveFileName(char kindLetter, std::string_view serialNumber);

}  // namespace veskar
