// One block, list header or list entry of the codeplug image.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/window.h"

namespace quendal {

class ByteRecord {
public:
    // A record of `size` allocated bytes, all 0xFF; its length starts equal to its size.
    explicit ByteRecord(std::uint16_t size = DefaultLength);

    // The length that records built without a size take; set before building an entry array.
    static std::uint16_t DefaultLength;

    std::uint8_t* bytes() { return data_.data(); }
    const std::uint8_t* bytes() const { return data_.data(); }
    std::uint8_t& operator[](std::size_t i) { return data_[i]; }
    std::uint8_t operator[](std::size_t i) const { return data_[i]; }

    std::uint16_t length() const { return length_; }
    std::uint16_t size() const { return static_cast<std::uint16_t>(data_.size()); }
    // Sets the number of bytes the operations copy and sum, at most the allocated size.
    void SetLength(std::uint16_t length);

    void Fill(std::uint8_t value);              // all allocated bytes
    void CopyFrom(const std::uint8_t* source);  // `length` bytes
    void CopyIn(const std::uint8_t* source, std::uint16_t offset, std::uint16_t count);
    std::uint8_t ByteSum() const;

    // Writes the bytes as upper-case hex followed by "-> %x" of the byte sum into a control.
    void ShowHex(platform::Hwnd window) const;

    ByteRecord* checksumContainer = nullptr;
    std::uint16_t checksumIndex = 0;

private:
    std::vector<std::uint8_t> data_;
    std::uint16_t length_;
};

// Records the container and index in `record`, then lowers container[index] by the record's
// byte sum. Applied to the container after that byte was zeroed and then to every entry, it
// makes the container and its entries sum to 0.
void FixBlockChecksum(ByteRecord& container, std::uint16_t index, ByteRecord& record);

}  // namespace quendal
