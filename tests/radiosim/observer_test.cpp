// The observer of frames: one call per frame recorded, with the radio's state around it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "sim_fixture.h"

namespace radiosim_test {
namespace {

// Collects the observer's calls from the service thread.
class EventLog {
public:
    // Runs on the simulator's thread while the test reads from its own, so both sides take the
    // mutex.
    void Add(const radiosim::FrameEvent& event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    // Returns a copy, which the test can walk through without the lock while more events arrive.
    std::vector<radiosim::FrameEvent> Events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<radiosim::FrameEvent> events_;
};

radiosim::Options Observed(const std::shared_ptr<EventLog>& log) {
    radiosim::Options options;
    // The lambda shares ownership of the log. The fixture's log_ is destroyed before its base
    // class, and this copy keeps the log alive for the observer until then.
    options.observer = [log](const radiosim::FrameEvent& event) { log->Add(event); };
    return options;
}

class ObserverTest : public SimFixture {
protected:
    // The base class is constructed before log_, but its options already need the log. So the log
    // is made here and passed on: the second constructor builds the options from it first and then
    // moves it into the member.
    ObserverTest() : ObserverTest(std::make_shared<EventLog>()) {}
    explicit ObserverTest(std::shared_ptr<EventLog> log)
        : SimFixture(Observed(log)), log_(std::move(log)) {}

    std::shared_ptr<EventLog> log_;
};

// With opcode 0x4C the data byte 0x01 keys the radio and 0x81 de-keys it.
const std::string kKeyOn = DataFrame(0x4C, 0x0000, {0x01});
const std::string kKeyOff = DataFrame(0x4C, 0x0000, {0x81});

TEST_F(ObserverTest, ActedOnFramesCarryTheKeyedAndStoppedChanges) {
    struct Step {
        const char* name;
        std::string frame;
        std::uint8_t opcode;
        std::vector<std::uint8_t> data;
        bool keyedAfter;
        bool stoppedAfter;
    };
    // The order matters, since each row starts from the state the row before it left. Keying twice
    // changes nothing further, de-keying leaves the radio stopped, and the reset clears both
    // states at once, which is why the radio is keyed again just before it.
    const Step steps[] = {
        {"stop", kStop, 0x21, {}, false, true},
        {"key", kKeyOn, 0x4C, {0x01}, true, true},
        {"key again", kKeyOn, 0x4C, {0x01}, true, true},
        {"de-key", kKeyOff, 0x4C, {0x81}, false, true},
        {"key before reset", kKeyOn, 0x4C, {0x01}, true, true},
        {"reset", kReset, 0x23, {}, false, false},
    };
    for (const Step& step : steps) {
        // Waits for each acknowledgement before the next frame is sent.
        ASSERT_EQ(port_.Transact(step.frame, kAck.size()), step.frame + kAck) << step.name;
    }

    const std::vector<radiosim::FrameEvent> events = log_->Events();
    ASSERT_EQ(events.size(), std::size(steps));
    // Carries the expected state along, so before is checked against the previous row's after.
    bool keyed = false;
    bool stopped = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Step& step = steps[i];
        const radiosim::FrameEvent& event = events[i];
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(event.acted);
        EXPECT_EQ(event.frame.Opcode(), step.opcode);
        EXPECT_EQ(event.frame.Address(), 0x0000);
        EXPECT_EQ(event.frame.Data(), step.data);
        EXPECT_EQ(event.before.keyed, keyed);
        EXPECT_EQ(event.before.stopped, stopped);
        EXPECT_EQ(event.after.keyed, step.keyedAfter);
        EXPECT_EQ(event.after.stopped, step.stoppedAfter);
        keyed = step.keyedAfter;
        stopped = step.stoppedAfter;
    }
    EXPECT_FALSE(sim_.State().keyed);
}

TEST_F(ObserverTest, FramesNotActedOnLeaveTheRadioAsItWas) {
    std::string badChecksum = kKeyOn;
    // Flipping the lowest bit keeps the character within the pair alphabet but changes the
    // checksum by one. Here ";1" (0xB1) becomes ";0" (0xB0), and the bytes no longer sum to a
    // multiple of 256.
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 1);
    struct Case {
        const char* name;
        int lineBaud;
        radiosim::Faults faults;
        std::string frame;
        bool heard;
        bool checksumOk;
    };
    // A frame at another speed is not heard although its checksum is right; the other two are
    // heard but not acted on.
    const Case cases[] = {
        {"another speed", 9600, {}, kKeyOn, false, true},
        {"bad checksum", 1200, {}, badChecksum, true, false},
        {"radio silent", 1200, {.radioSilent = true}, kKeyOn, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the faults of the case before, as an empty set replaces them.
        sim_.SetFaults(c.faults);
        ASSERT_TRUE(port_.SetLine(c.lineBaud));
        // Asks for one character more than the echo, so an answer to the frame would make the
        // texts differ.
        ASSERT_EQ(port_.Transact(c.frame, 1), c.frame);
        const std::vector<radiosim::FrameEvent> events = log_->Events();
        ASSERT_FALSE(events.empty());
        // Each case adds one event, so the newest belongs to this case; the count after the loop
        // confirms it.
        const radiosim::FrameEvent& event = events.back();
        EXPECT_FALSE(event.acted);
        EXPECT_EQ(event.frame.heard, c.heard);
        EXPECT_EQ(event.frame.checksumOk, c.checksumOk);
        EXPECT_FALSE(event.after.keyed);
        EXPECT_FALSE(sim_.State().keyed);
    }
    EXPECT_EQ(log_->Events().size(), std::size(cases));
}

}  // namespace
}  // namespace radiosim_test
