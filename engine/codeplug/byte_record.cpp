/*
 * Each record has two sizes: the allocated bytes, which filling and offset copies may cover, and a
 * working length of at most that, which whole copies, sums and the hex display use. The checksum
 * step builds on the byte sum, so a record's length must be right before its checksum is fixed.
 */
#include "codeplug/byte_record.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace quendal {

std::uint16_t ByteRecord::DefaultLength = 1;

ByteRecord::ByteRecord(std::uint16_t size) : data_(size, 0xFF), length_(size) {}

void ByteRecord::SetLength(std::uint16_t length) {
    length_ = std::min<std::uint16_t>(length, size());
}

void ByteRecord::Fill(std::uint8_t value) {
    std::fill(data_.begin(), data_.end(), value);
}

void ByteRecord::CopyFrom(const std::uint8_t* source) {
    std::copy_n(source, length_, data_.begin());
}

void ByteRecord::CopyIn(const std::uint8_t* source, std::uint16_t offset, std::uint16_t count) {
    if (offset >= size()) {
        return;
    }
    // The limit is the allocated size, not the working length, so bytes past the length can be
    // written here without entering the sum.
    const std::size_t n = std::min<std::size_t>(count, size() - offset);
    std::copy_n(source, n, data_.begin() + offset);
}

std::uint8_t ByteRecord::ByteSum() const {
    std::uint8_t sum = 0;
    for (std::uint16_t i = 0; i < length_; ++i) {
        sum = static_cast<std::uint8_t>(sum + data_[i]);
    }
    return sum;
}

void ByteRecord::ShowHex(platform::Hwnd window) const {
    std::string text;
    text.reserve(2 * length_ + 8);
    char pair[3];
    for (std::uint16_t i = 0; i < length_; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", data_[i]);
        text += pair;
    }
    char sum[8];
    std::snprintf(sum, sizeof sum, "-> %x", ByteSum());
    text += sum;
    platform::SetWindowText(window, text.c_str());
}

void FixBlockChecksum(ByteRecord& container, std::uint16_t index, ByteRecord& record) {
    record.checksumContainer = &container;
    record.checksumIndex = index;
    if (index < container.size()) {
        // With the byte zeroed and the other container bytes summing to 0x30, the first call
        // stores 0xD0; an entry summing to 0x05 then lowers it to 0xCB.
        container[index] = static_cast<std::uint8_t>(container[index] - record.ByteSum());
    }
}

}  // namespace quendal
