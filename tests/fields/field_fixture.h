// The memory control host installed for a test, the messages it logged, and a record whose
// bytes around the field's must survive every operation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/byte_record.h"
#include "codeplug/fields/field_result.h"
#include "field_result_name.h"
#include "platform/memhost.h"

namespace quendal::testing {

// One logged message, comparable as a whole.
struct Sent {
    platform::Hwnd window = 0;
    std::uint16_t message = 0;
    std::uintptr_t wparam = 0;
    std::string text;

    bool operator==(const Sent&) const = default;
};

inline void PrintTo(const Sent& sent, std::ostream* os) {
    *os << "{window " << sent.window << ", message 0x" << std::hex << sent.message << std::dec
        << ", wparam " << static_cast<std::intptr_t>(sent.wparam) << ", \"" << sent.text << "\"}";
}

namespace msg {

inline Sent SetText(platform::Hwnd w, std::string text) {
    return {w, platform::kMsgSetText, 0, std::move(text)};
}
inline Sent GetText(platform::Hwnd w, std::uintptr_t size) {
    return {w, platform::kMsgGetText, size, ""};
}
inline Sent Reset(platform::Hwnd w) {
    return {w, platform::kMsgComboResetContent, 0, ""};
}
inline Sent Add(platform::Hwnd w, std::string text) {
    return {w, platform::kMsgComboAddString, 0, std::move(text)};
}
inline Sent Select(platform::Hwnd w, std::intptr_t index) {
    return {w, platform::kMsgComboSetCurSel, static_cast<std::uintptr_t>(index), ""};
}
inline Sent SetCheck(platform::Hwnd w, std::uintptr_t state) {
    return {w, platform::kMsgButtonSetCheck, state, ""};
}
inline Sent GetCheck(platform::Hwnd w) {
    return {w, platform::kMsgButtonGetCheck, 0, ""};
}
inline Sent Show(platform::Hwnd w, bool show) {
    return {w, platform::kMsgShowWindow, show ? platform::kShowNormal : platform::kShowHide, ""};
}
inline Sent Enable(platform::Hwnd w, bool enable) {
    return {w, platform::kMsgEnable, enable ? 1u : 0u, ""};
}

}  // namespace msg

class FieldFixture : public ::testing::Test {
protected:
    void SetUp() override { previous_ = platform::SetControlHost(&host_); }
    void TearDown() override { platform::SetControlHost(previous_); }

    // Gives the record these bytes as its length (its allocation is one byte longer, so a
    // reach past the length stays inside memory and shows only as a changed spare byte).
    void SetRecord(const std::vector<std::uint8_t>& bytes) {
        record_ = ByteRecord(static_cast<std::uint16_t>(bytes.size() + 1));
        record_.SetLength(static_cast<std::uint16_t>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            record_[i] = bytes[i];
        }
        record_[bytes.size()] = kSpare;
    }
    std::vector<std::uint8_t> Bytes() const {
        return {record_.bytes(), record_.bytes() + record_.length()};
    }
    std::uint8_t Spare() const { return record_[record_.length()]; }

    std::vector<Sent> Log() const {
        std::vector<Sent> log;
        for (const platform::LoggedMessage& m : host_.Log()) {
            log.push_back({m.window, m.message, m.wparam, m.text});
        }
        return log;
    }

    static constexpr std::uint8_t kSpare = 0x5A;

    platform::MemoryControlHost host_;
    ByteRecord record_{1};

private:
    platform::ControlHost* previous_ = nullptr;
};

}  // namespace quendal::testing
