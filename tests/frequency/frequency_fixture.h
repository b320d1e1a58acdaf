// Two frequency fields (one to store, one to read back) bound to a mode record and a text
// box, with the library-wide settings restored afterwards and the message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_field.h"
#include "codeplug/library_settings.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"

namespace quendal::testing {

class FrequencyFixture : public ::testing::Test {
protected:
    static constexpr platform::Hwnd kBox = 40;
    static constexpr std::uint16_t kRxOffset = 1;
    static constexpr std::uint16_t kTxOffset = 4;
    static constexpr std::size_t kTuningByte = 11;  // bits 2-0
    static constexpr std::size_t kSpurByte = 12;    // bit 6
    // The mode record before a store: every byte set to something the field must keep.
    static constexpr std::array<std::uint8_t, 15> kBaseline = {
        0x01, 0x5A, 0x5A, 0x5A, 0xA5, 0xA5, 0xA5, 0x11, 0x22, 0x33, 0x44, 0xA8, 0xBF, 0x66, 0x77};

    void SetUp() override {
        previousHost_ = platform::SetControlHost(&host_);
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r);
                return platform::kIdOk;
            });
        host_.Create(kBox, platform::ControlKind::TextBox);
        BandIndex = kDefaultBandIndex;
        ReceiverIf = kDefaultReceiverIf;
        AllowedStepCount = kDefaultStepCount;
        ScanModeNumber = 0;
        mode_ = kBaseline;
    }
    void TearDown() override {
        platform::SetMessageBoxHandler(previousBoxes_);
        platform::SetControlHost(previousHost_);
        BandIndex = saved_.band;
        ReceiverIf = saved_.receiverIf;
        AllowedStepCount = saved_.steps;
        ScanModeNumber = saved_.scanMode;
    }

    // Binds a field to the mode record's receive (bytes 1-3) or transmit word (bytes 4-6).
    void Bind(FrequencyField& field, std::uint16_t kind) {
        field.kind = kind;
        field.offset = kind == kReceiveFrequency ? kRxOffset : kTxOffset;
        field.record = mode_;
        field.window = kBox;
    }

    static std::uint32_t WordAt(const std::array<std::uint8_t, 15>& record, std::size_t at) {
        return static_cast<std::uint32_t>(record[at]) << 16 |
               static_cast<std::uint32_t>(record[at + 1]) << 8 | record[at + 2];
    }
    static void PutWord(std::array<std::uint8_t, 15>& record, std::size_t at, std::uint32_t word) {
        record[at] = static_cast<std::uint8_t>(word >> 16);
        record[at + 1] = static_cast<std::uint8_t>(word >> 8);
        record[at + 2] = static_cast<std::uint8_t>(word);
    }

    std::string Text() const { return host_.Find(kBox)->text; }
    void SetText(const std::string& text) { host_.Find(kBox)->text = text; }

private:
    struct Saved {
        std::int16_t band = BandIndex;
        std::int32_t receiverIf = ReceiverIf;
        std::int16_t steps = AllowedStepCount;
        std::int16_t scanMode = ScanModeNumber;
    };
    Saved saved_;  // taken before the fields' constructors reset two of them

protected:
    // Built before SetUp, which sets the library-wide values after their constructors ran.
    FrequencyField field_;
    FrequencyField reader_;
    std::array<std::uint8_t, 15> mode_{};
    platform::MemoryControlHost host_;
    std::vector<platform::MessageBoxRequest> boxes_;

private:
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
};

}  // namespace quendal::testing
