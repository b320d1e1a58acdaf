// The memory control host with the Signalling Systems window's kinds of control, and records
// of a signalling system whose storage goes on past the entry length in force, so that the
// bytes behind the entry show any write beyond it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/codeplug_memory.h"
#include "platform/memhost.h"

namespace quendal::testing {

enum Control : platform::Hwnd {
    kCombo = 1,
    kText = 2,
    kCheck = 3,
    kOtherCheck = 4,
};

using Bytes = std::vector<std::uint8_t>;
// (offset, byte) pairs; every byte not listed has the record's fill value.
using Patches = std::vector<std::pair<std::uint16_t, std::uint8_t>>;

inline Bytes Filled(std::size_t length, std::uint8_t fill, const Patches& patches = {}) {
    Bytes bytes(length, fill);
    for (const auto& [offset, value] : patches) {
        bytes.at(offset) = value;
    }
    return bytes;
}

// 63 bytes of storage, like a ByteRecord of area 4, of which `length` belong to the entry.
struct SystemRecord {
    static constexpr std::uint8_t kBehind = 0x77;

    explicit SystemRecord(std::size_t length = kMaxSystemEntryLength, std::uint8_t fill = 0x00)
        : length(length) {
        storage.fill(kBehind);
        std::fill_n(storage.begin(), length, fill);
    }
    std::span<std::uint8_t> entry() { return {storage.data(), length}; }
    Bytes bytes() const { return {storage.begin(), storage.begin() + length}; }
    // The storage behind the entry is never written.
    bool behindUntouched() const {
        return std::all_of(storage.begin() + length, storage.end(),
                           [](std::uint8_t b) { return b == kBehind; });
    }

    std::array<std::uint8_t, kMaxSystemEntryLength> storage{};
    std::size_t length;
};

class SignallingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousHost_ = platform::SetControlHost(&host_);
        host_.Create(kCombo, platform::ControlKind::ComboBox);
        host_.Create(kText, platform::ControlKind::TextBox);
        host_.Create(kCheck, platform::ControlKind::CheckBox);
        host_.Create(kOtherCheck, platform::ControlKind::CheckBox);
    }
    void TearDown() override { platform::SetControlHost(previousHost_); }

    platform::MemoryControl& Of(platform::Hwnd h) { return *host_.Find(h); }
    void Type(platform::Hwnd h, const std::string& text) { Of(h).text = text; }

    platform::MemoryControlHost host_;

private:
    platform::ControlHost* previousHost_ = nullptr;
};

}  // namespace quendal::testing
