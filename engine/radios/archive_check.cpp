#include "radios/archive_check.h"

#include <algorithm>
#include <array>
#include <memory>

#include "codeplug/archive_scrambler.h"
#include "codeplug/codeplug_memory.h"
#include "codeplug/library_settings.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

// The library-wide values that laying out and parsing an image set (a codeplug memory's
// frequency field resets two of them when it is built); put back when this goes.
class SavedLayoutState {
public:
    SavedLayoutState() = default;
    ~SavedLayoutState() {
        CodeplugAreaTable = table_;
        LayoutKind = layoutKind_;
        ReceiverIf = receiverIf_;
        AllowedStepCount = stepCount_;
        ByteRecord::DefaultLength = defaultLength_;
    }
    SavedLayoutState(const SavedLayoutState&) = delete;
    SavedLayoutState& operator=(const SavedLayoutState&) = delete;

private:
    const AreaTable table_ = CodeplugAreaTable;
    const std::uint16_t layoutKind_ = LayoutKind;
    const std::int32_t receiverIf_ = ReceiverIf;
    const std::int16_t stepCount_ = AllowedStepCount;
    const std::uint16_t defaultLength_ = ByteRecord::DefaultLength;
};

}  // namespace

int CheckArchiveImage(std::span<const std::uint8_t, kImageSize> image) {
    std::array<std::uint8_t, kImageSize> plain{};
    std::copy(image.begin(), image.end(), plain.begin());
    DescrambleArchiveImage(plain);

    const SavedLayoutState saved;
    // The layout the model selection would give the image, in a codeplug memory of its own.
    const std::uint16_t kind = RadioKindOfModelCode(CodeplugMemory::ModelCodeOf(plain.data()));
    const auto memory = std::make_unique<CodeplugMemory>();
    LayOutForKind(*memory, kind);
    memory->wholeImage().CopyIn(plain.data(), 0, kImageSize);
    memory->LoadSystemEntryLength(memory->wholeImage().bytes());
    memory->ParseImageLayout(memory->wholeImage().bytes());

    if (const int version = memory->CheckCodeplugVersion(); version != 0) {
        return version;
    }
    return memory->VerifyImageChecksums();
}

}  // namespace quendal
