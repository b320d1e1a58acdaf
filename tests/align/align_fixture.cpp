/*
 * Gives each test its own engine, radio and platform handlers, and the vocabulary to state which
 * frames the radio should hear. SetUp makes a folder, installs the control host and message box
 * handler and loads a private copy of the library; StartRadio then puts a simulator behind the
 * port's environment variable. Calls through api() reach that simulator, and Steps turns its frame
 * log into values that compare equal to those built by Stop, Read, Y and the other step functions.
 * StartRadio or ReadRadio has to run before anything that touches the simulator, and TearDown
 * undoes the process-wide changes.
 */
#include "align_fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <iomanip>

namespace align_test {
namespace {

// The opcodes are ASCII characters, which is why PrintTo can show them as such: '!', '#', 'y',
// 'Y', 'X' and 'L'.
constexpr std::uint8_t kOpStop = 0x21;
constexpr std::uint8_t kOpReset = 0x23;
constexpr std::uint8_t kOpRead = 0x79;
constexpr std::uint8_t kOpMemory = 0x59;
constexpr std::uint8_t kOpWorking = 0x58;
constexpr std::uint8_t kOpKey = 0x4C;

// Ten characters, the number RadioImage copies.
const char* const kSerial = "SN00012345";

// Port 4 gives VESKAR_COM4. StartRadio, UnplugPort and TearDown must agree on this name.
std::string PortVariable() {
    return "VESKAR_COM" + std::to_string(kPort);
}

}  // namespace

PrivateEngine::PrivateEngine(const std::filesystem::path& folder) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // dlopen hands back the library already loaded when it is given the same file again, static
    // state included. A copy in the test's own folder is a different file, so its state starts
    // fresh.
    const std::filesystem::path copy = folder / "libquendal.so";
    std::filesystem::copy_file(self.parent_path() / "libquendal.so", copy,
                               std::filesystem::copy_options::overwrite_existing);
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test;
    // RTLD_LOCAL keeps the copy's symbols from serving libraries loaded later.
    handle_ = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        // A constructor cannot use the ASSERT macros, as they return a value-less result from the
        // function. The failure is recorded and SetUp stops on loaded().
        ADD_FAILURE() << dlerror();
        return;
    }
#define ALIGN_BIND(name)                                                              \
    exports_.name = reinterpret_cast<decltype(exports_.name)>(dlsym(handle_, #name)); \
    EXPECT_NE(exports_.name, nullptr) << #name;
    ALIGN_EXPORTS(ALIGN_BIND)
#undef ALIGN_BIND
}

PrivateEngine::~PrivateEngine() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

// GoogleTest finds this by argument type when a comparison fails. Read(0x2D80, 10) prints as `'y'
// 2d80 read 10`. The width applies to one output only, so it is set again for each byte.
void PrintTo(const Step& step, std::ostream* os) {
    *os << "'" << static_cast<char>(step.opcode) << "' " << std::hex << std::setfill('0')
        << std::setw(4) << step.address;
    if (step.count != 0) {
        *os << " read " << std::dec << step.count;
    }
    for (const std::uint8_t b : step.data) {
        *os << " " << std::hex << std::setw(2) << int{b};
    }
    *os << std::dec;
}

Step Stop() {
    return {kOpStop, 0, {}, 0};
}

Step Reset() {
    return {kOpReset, 0, {}, 0};
}

Step Read(std::uint16_t address, int count) {
    return {kOpRead, address, {}, count};
}

Step Y(std::uint16_t address, std::vector<std::uint8_t> data) {
    return {kOpMemory, address, std::move(data), 0};
}

Step X(std::uint16_t address, std::vector<std::uint8_t> data) {
    return {kOpWorking, address, std::move(data), 0};
}

Step Key(std::uint8_t data) {
    return {kOpKey, 0, {data}, 0};
}

// Reads the 38 bytes before the checksum, then writes it behind them: 0x2D93 + 38 is 0x2DB9.
std::vector<Step> Block2Checksum(std::uint8_t checksum) {
    return {Stop(), Read(kAlignment, 38), Y(kAlignmentChecksum, {checksum})};
}

std::vector<Step> Block3Checksum(std::uint8_t checksum) {
    // 49 bytes in read frames of 48.
    return {Stop(), Read(kRadioWide, 48), Read(kRadioWide + 48, 1),
            Y(kRadioWideChecksum, {checksum})};
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const std::vector<Step>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

fixtures::Image RadioImage(const Line& line, std::uint8_t bandCode) {
    fixtures::SampleLayout layout;
    layout.kind = line.kind;
    // Bytes not overwritten below keep their values from the sample.
    fixtures::Image image = fixtures::BuildSample(layout).image;
    for (int i = 0; i < 10; ++i) {
        image[i] = static_cast<std::uint8_t>(kSerial[i]);
    }
    image[10] = line.kindByte;
    image[11] = 1;
    image[12] = line.productLine;
    image[13] = line.lineB ? 14 : 15;
    image[14] = bandCode;
    image[16] = 0;
    image[17] = 0;
    // The end index is exclusive. Checksums come after the bytes they cover, so a later change to
    // bytes 0 to 17 needs this call again.
    fixtures::FixChecksum(image, 0, 19, 18);
    for (std::size_t i = 19; i < 57; ++i) {
        // The product wraps to 8 bits: byte 19 is 708, stored as 196. As 37 is odd, the 38 bytes
        // all differ, so a misplaced byte shows up.
        image[i] = static_cast<std::uint8_t>(i * 37 + 5);
    }
    fixtures::FixChecksum(image, 19, 58, 57);
    return image;
}

void AlignFixture::SetUp() {
    // The name of a parameterised test contains a slash, so this path can be two folders deep,
    // which create_directories allows for.
    dir_ = std::filesystem::temp_directory_path() /
           ("align-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    previousHost_ = platform::SetControlHost(&host_);
    host_.Create(kHidden, platform::ControlKind::TextBox);
    // Answers OK without waiting for a user and keeps the caption for the test to examine.
    previousBoxes_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
        boxes_.push_back(r.caption);
        return platform::kIdOk;
    });
    engine_ = std::make_unique<PrivateEngine>(dir_);
    ASSERT_TRUE(engine_->loaded());
}

void AlignFixture::TearDown() {
    sim_.reset();
    engine_.reset();
    // Both handlers refer to this fixture, so they must be replaced before it is destroyed.
    platform::SetControlHost(previousHost_);
    platform::SetMessageBoxHandler(previousBoxes_);
    ::unsetenv(PortVariable().c_str());
    // With an error code, a failed clean-up does not throw.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void AlignFixture::StartRadio(const fixtures::Image& image) {
    radiosim::Options options;
    options.linkPath = (dir_ / "com").string();
    sim_ = std::make_unique<radiosim::RadioSim>(options);
    // The memory is filled before Start, and the variable is set after it from the path the
    // running simulator gives.
    sim_->LoadImage(image);
    radiosim::InstallServiceMemory(*sim_, service_);
    ASSERT_TRUE(sim_->Start());
    ::setenv(PortVariable().c_str(), sim_->PortPath().c_str(), 1);
}

void AlignFixture::ReadRadio(const Line& line, std::uint8_t bandCode) {
    StartRadio(RadioImage(line, bandCode));
    ASSERT_EQ(api().READRADIO(kHidden, kPort), kOk);
    ClearFrames();
}

// The simulator keeps running with its memory and frame log; only the name the port resolves to
// changes.
void AlignFixture::UnplugPort() {
    ::setenv(PortVariable().c_str(), (dir_ / "absent").c_str(), 1);
}

std::vector<Step> AlignFixture::Steps() const {
    std::vector<Step> steps;
    for (const radiosim::ReceivedFrame& frame : sim_->Frames()) {
        Step step{frame.Opcode(), frame.Address(), frame.Data(), 0};
        if (step.opcode == kOpRead) {
            // A read frame's count is one more than the bytes asked for: a count of 11 becomes 10,
            // matching Read(address, 10).
            step.count = frame.Count() - 1;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<Step> AlignFixture::Writes() const {
    std::vector<Step> writes;
    for (const Step& step : Steps()) {
        if (step.opcode == kOpMemory || step.opcode == kOpWorking) {
            writes.push_back(step);
        }
    }
    return writes;
}

void AlignFixture::SetByte(std::uint16_t address, std::uint8_t value) {
    sim_->SetMemory(address, std::vector<std::uint8_t>{value});
}

std::uint8_t AlignFixture::Sum(std::uint16_t address, std::size_t count) const {
    std::uint8_t sum = 0;
    for (const std::uint8_t b : Memory(address, count)) {
        // The cast keeps the sum modulo 256: 0xF0 + 0x20 gives 0x10.
        sum = static_cast<std::uint8_t>(sum + b);
    }
    return sum;
}

}  // namespace align_test
