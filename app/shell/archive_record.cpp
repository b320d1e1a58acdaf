/*
 * Converts between an archive's descriptive fields and the fixed-width record behind its image,
 * and derives a default file name. Building and reading share the same offset and length pairs, so
 * a changed field place affects both and breaks files already saved.
 */
#include "shell/archive_record.h"

#include <algorithm>

namespace veskar {
namespace {

std::string_view FieldOf(std::string_view record, ArchiveField field) {
    return record.substr(field.offset, field.length);
}

void Place(std::string& record, ArchiveField field, std::string_view text) {
    std::string value(text.substr(0, field.length));
    // Padding to the exact field length lets the replace below swap equal lengths, so the record
    // stays 60 bytes and later fields keep their offsets.
    value.resize(field.length, ' ');
    record.replace(field.offset, field.length, value);
}

char FileNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 || byte >= 0x7F || c == '/') ? '_' : c;
}

}  // namespace

std::string BuildArchiveInfoRecord(const ArchiveInfoRecord& record) {
    std::string bytes(kArchiveRecordBytes, ' ');
    Place(bytes, kRecordTag, kArchiveTag);
    Place(bytes, kRecordModelNumber, record.modelNumber);
    Place(bytes, kRecordDate, record.date);
    Place(bytes, kRecordCustomerId, record.customerId);
    return bytes;
}

std::optional<ArchiveInfoRecord> ReadArchiveInfoRecord(std::string_view file) {
    // Must come before the cut at 640: substr throws when the start lies past the end.
    if (file.size() != kArchiveFileBytes) {
        return std::nullopt;
    }
    const std::string_view record = file.substr(kArchiveImageBytes);
    if (FieldOf(record, kRecordTag) != kArchiveTag) {
        return std::nullopt;
    }
    return ArchiveInfoRecord{std::string(FieldOf(record, kRecordModelNumber)),
                             std::string(FieldOf(record, kRecordDate)),
                             std::string(FieldOf(record, kRecordCustomerId))};
}

std::string_view ArchiveImagePart(std::string_view file) {
    return file.substr(0, std::min(file.size(), kArchiveImageBytes));
}

std::string DefaultArchiveFileName(char kindLetter, std::string_view serialNumber) {
    const std::string_view first = serialNumber.substr(0, 7);
    // The min keeps the unsigned subtraction from wrapping on short serials. Kind M with
    // "1234567890" gives "M1234567.890"; with "12" both parts are the whole serial, "M12.12".
    const std::string_view last =
        serialNumber.substr(serialNumber.size() - std::min<std::size_t>(3, serialNumber.size()));
    std::string name;
    name += kindLetter;
    name.append(first).append(".").append(last);
    for (char& c : name) {
        c = FileNameCharacter(c);
    }
    return name;
}

}  // namespace veskar
