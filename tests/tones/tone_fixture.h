// A memory control host and a recording message-box handler installed for a test, the reference
// clock restored afterwards, and a record whose spare byte past its length must survive.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codeplug/byte_record.h"
#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_result.h"
#include "codeplug/library_settings.h"
#include "field_result_name.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"

namespace quendal::testing {

// The combo box or text box that a field is bound to.
inline constexpr platform::Hwnd kControl = 40;

class ToneFixture : public ::testing::Test {
protected:
    static constexpr std::uint8_t kSpare = 0x5A;

    void SetUp() override {
        previousHost_ = platform::SetControlHost(&host_);
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r);
                return platform::kIdOk;
            });
        previousClock_ = ReferenceClock;
        host_.Create(kControl, platform::ControlKind::ComboBox);
    }
    void TearDown() override {
        ReferenceClock = previousClock_;
        platform::SetMessageBoxHandler(std::move(previousBoxes_));
        platform::SetControlHost(previousHost_);
    }

    // Gives the record these bytes as its length; one spare byte lies beyond it.
    std::span<std::uint8_t> SetRecord(const std::vector<std::uint8_t>& bytes) {
        record_ = ByteRecord(static_cast<std::uint16_t>(bytes.size() + 1));
        record_.SetLength(static_cast<std::uint16_t>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            record_[i] = bytes[i];
        }
        record_[bytes.size()] = kSpare;
        return RecordBytes(record_);
    }
    std::vector<std::uint8_t> Bytes() const {
        return {record_.bytes(), record_.bytes() + record_.length()};
    }
    std::uint8_t Spare() const { return record_[record_.length()]; }

    void Type(const std::string& text) { host_.Find(kControl)->text = text; }
    const platform::MemoryControl& Control() const { return *host_.Find(kControl); }
    // The messages sent to the control, by number.
    std::vector<std::uint16_t> Messages() const {
        std::vector<std::uint16_t> messages;
        for (const platform::LoggedMessage& m : host_.Log()) {
            messages.push_back(m.message);
        }
        return messages;
    }
    std::vector<std::string> BoxCaptions() const {
        std::vector<std::string> captions;
        for (const platform::MessageBoxRequest& box : boxes_) {
            captions.push_back(box.caption);
        }
        return captions;
    }

    platform::MemoryControlHost host_;
    std::vector<platform::MessageBoxRequest> boxes_;
    ByteRecord record_{1};

private:
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
    double previousClock_ = 0.0;
};

}  // namespace quendal::testing
