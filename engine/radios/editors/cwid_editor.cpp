/*
 * Turns a control id into a field row and hands that row, the record and the window to a shared
 * FieldBinder, so showing and storing need no code per field here. The options are masked bits of
 * byte 0, while the text has its own bytes from byte 2. Storing reads the window given last at
 * init, so a control must be initialised before it is stored. The defaults go through the same
 * rows, over a record first filled with spaces.
 */
#include "radios/editors/cwid_editor.h"

#include <algorithm>

#include "codeplug/area_table.h"
#include "radios/editors/radio_wide_fields.h"

namespace quendal {
namespace {

constexpr std::uint16_t kOptionByte = 0;
constexpr std::uint16_t kTextByte = 2;
constexpr std::uint16_t kTextLength = 12;
constexpr std::uint8_t kTextFill = 0xFF;
constexpr std::uint8_t kSpace = 0x20;

constexpr const char* kIntervals[] = {"10 Minutes", "15 Minutes"};
constexpr const char* kInterruptCaption[] = {"Interruptible by PTT"};
constexpr const char* kTones[] = {"750 Hz", "1000 Hz", "1250 Hz", "1500 Hz"};
constexpr std::uint8_t kToneCodes[] = {0x00, 0x10, 0x20, 0x30};
constexpr const char* kSpeaker[] = {"Unmuted", "Muted"};
constexpr const char* kStripCaption[] = {"QY Strip"};
constexpr const char* kOperations[] = {"Always", "Only w/Rep Activity"};
constexpr std::uint8_t kOperationCodes[] = {0x01, 0x02};

constexpr FieldRow TextRow() {
    FieldRow row;
    row.id = kCwidText;
    row.fieldClass = FieldClass::Text;
    row.offset = kTextByte;
    row.length = kTextLength;
    row.fillByte = kTextFill;
    return row;
}

// The six option masks 0x80, 0x40, 0x30, 0x08, 0x04 and 0x03 do not overlap and together cover
// byte 0, so each option has bits of its own.
constexpr FieldRow kRows[] = {
    FrameRow(kCwidInterval, kOptionByte, 0x80, kIntervals, kCheckCodes<0x80>, 1),
    CheckRow(kCwidInterruptible, kOptionByte, kCheckCodes<0x40>, kInterruptCaption, 1),
    RadioWideChoice(kCwidTone, kOptionByte, 0x30, kTones, kToneCodes, 3),
    FrameRow(kCwidSpeaker, kOptionByte, 0x08, kSpeaker, kCheckCodes<0x08>),
    CheckRow(kCwidStrip, kOptionByte, kCheckCodes<0x04>, kStripCaption),
    RadioWideChoice(kCwidOperation, kOptionByte, 0x03, kOperations, kOperationCodes, 1),
    TextRow(),
};

// The order in which the defaults are given.
constexpr std::int16_t kDefaultOrder[] = {kCwidInterval, kCwidInterruptible, kCwidSpeaker,
                                          kCwidStrip,    kCwidTone,          kCwidOperation};

}  // namespace

CwidEditor::CwidEditor() : table_(kRows) {}

int CwidEditor::InitCwidField(std::int16_t id, platform::Hwnd window,
                              std::span<std::uint8_t> record) {
    if (const FieldRow* const row = table_.Find(id)) {
        fields_.Bind(*row, record, window);
    }
    return 1;
}

int CwidEditor::StoreCwidField(std::int16_t id, std::span<std::uint8_t> record) {
    if (const FieldRow* const row = table_.Find(id)) {
        fields_.Store(*row, record);
    }
    return 1;
}

void CwidEditor::SetDefaultCwid(std::span<std::uint8_t> record) {
    const std::size_t length =
        std::min<std::size_t>(CodeplugAreaTable.entryLength[kCwidArea], record.size());
    // The text row has no default, so these spaces serve as one. They also put 0x20 into byte 0,
    // inside the tone mask, until the option defaults replace every bit: 0x80 + 0x40 + 0x30 + 0x02
    // = 0xF2.
    std::fill_n(record.begin(), length, kSpace);
    for (const std::int16_t id : kDefaultOrder) {
        // The result of Find is used unchecked, so each id in kDefaultOrder needs a row in kRows.
        fields_.StoreDefault(*table_.Find(id), record);
    }
}

}  // namespace quendal
