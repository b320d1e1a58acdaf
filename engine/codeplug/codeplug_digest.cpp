// The digest of a codeplug memory's content (64-bit FNV-1a).
#include <algorithm>

#include "codeplug/codeplug_memory.h"

namespace quendal {
namespace {

// Folds bytes one by one into a 64-bit value that wraps on overflow. Each step depends on the one
// before, so changing the order of the Add calls changes the digest.
class Digest {
public:
    void Add(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            value_ = (value_ ^ bytes[i]) * kPrime;
        }
    }
    void Add(const ByteRecord& record) { Add(record.bytes(), record.length()); }
    void Add(std::uint16_t word) {
        // Splitting the word by hand, high byte first, keeps the digest the same whatever the
        // host's byte order.
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(word >> 8),
                                       static_cast<std::uint8_t>(word & 0xFF)};
        Add(bytes, sizeof bytes);
    }
    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

}  // namespace

std::uint64_t CodeplugMemory::ContentDigest() const {
    const AreaTable& t = CodeplugAreaTable;
    Digest digest;
    // The layout goes in first, so a moved area or a new count shows even when the record bytes
    // are equal.
    for (int area = 0; area < kAreaCount; ++area) {
        digest.Add(t.start[area]);
        digest.Add(t.count[area]);
        digest.Add(t.entryLength[area]);
    }
    for (const ByteRecord* r : {&wholeImage_, &identity_, &alignment_, &radioWide_, &cwid_, &atod_,
                                &talkaroundChecksum_}) {
        digest.Add(*r);
    }
    for (const ByteRecord& h : headers_) {
        digest.Add(h);
    }
    for (int area = kModeArea; area <= kTalkaroundArea; ++area) {
        const std::vector<ByteRecord>& array = entries(area);
        // Entry 0 is unused, so 25 records offer at most 24 live ones. The empty test keeps size()
        // - 1 from wrapping.
        const std::size_t live =
            std::min<std::size_t>(t.count[area], array.empty() ? 0 : array.size() - 1);
        for (std::size_t k = 1; k <= live; ++k) {
            digest.Add(array[k]);
        }
    }
    // Names are edited outside the alias records, so they are hashed separately.
    for (const auto& slot : AliasNameTable.slots) {
        digest.Add(reinterpret_cast<const std::uint8_t*>(slot.data()), slot.size());
    }
    return digest.value();
}

}  // namespace quendal
