// What every test of the engine's exports sets up as the program does: the in-memory control
// host with the library's message boxes answered OK and recorded, and a codeplug read from a
// simulated radio and processed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "engine_library.h"
#include "platform/msgbox.h"
#include "platform/platform_c.h"
#include "platform/window.h"
#include "quendal.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace testsupport {

// Installs the memory host (no controls) and a box handler that hands each box to record and
// answers OK; puts back what was installed before and clears the controls on destruction.
class MemoryHostScope {
public:
    using BoxRecorder = std::function<void(const platform::MessageBoxRequest&)>;

    explicit MemoryHostScope(BoxRecorder record) : previousHost_(platform::GetControlHost()) {
        PF_USEMEMORYHOST();
        PF_CLEARCONTROLS();
        previousBoxes_ = platform::SetMessageBoxHandler(
            [record = std::move(record)](const platform::MessageBoxRequest& r) {
                record(r);
                return platform::kIdOk;
            });
    }
    ~MemoryHostScope() {
        PF_CLEARCONTROLS();
        platform::SetControlHost(previousHost_);
        platform::SetMessageBoxHandler(previousBoxes_);
    }
    MemoryHostScope(const MemoryHostScope&) = delete;
    MemoryHostScope& operator=(const MemoryHostScope&) = delete;

private:
    platform::ControlHost* previousHost_;
    platform::MessageBoxHandler previousBoxes_;
};

enum class Identify : bool { No, Yes };

// Starts the simulated radio with the image, reads it into the library and processes it as
// the program does (READRADIO, ANALYSISCP, PROCESSCPINFO, and DEFINERADIO when asked).
inline void ReadAsTheProgramDoes(SimulatedRadio& radio, const fixtures::Image& image,
                                 std::uint16_t hiddenWindow, Identify identify) {
    BIND(READRADIO);
    BIND(ANALYSISCP);
    BIND(PROCESSCPINFO);
    BIND(DEFINERADIO);
    ASSERT_TRUE(radio.Start(image));
    ASSERT_EQ(READRADIO(hiddenWindow, static_cast<std::int16_t>(radio.port())), 0);
    ASSERT_EQ(ANALYSISCP(0), 1);
    ASSERT_EQ(PROCESSCPINFO(0), 1);
    if (identify == Identify::Yes) {
        ASSERT_EQ(DEFINERADIO(0, 0, 0, 0, 0, 0), 0);
    }
}

}  // namespace testsupport
