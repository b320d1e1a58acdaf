// The radio object: one per radio kind, each owning its codeplug memory (and, as they are
// built, its editors). The exports reach the current one through its virtual operations.
#pragma once

#include <cstdint>
#include <memory>

#include "codeplug/codeplug_memory.h"
#include "platform/window.h"
#include "radios/editors/cwid_editor.h"
#include "radios/editors/mode_editor.h"
#include "radios/editors/phone_list_editor.h"
#include "radios/editors/radio_wide_editor.h"
#include "radios/editors/signalling_editor.h"

namespace quendal {

enum RadioKindValue : std::uint16_t {
    kNoRadio = 0,
    kMobileKind = 1,
    kPortableKind = 2,
    kRepeaterKind = 3,
};

class RadioModel {
public:
    virtual ~RadioModel() = default;
    RadioModel(const RadioModel&) = delete;
    RadioModel& operator=(const RadioModel&) = delete;

    // Virtual operations, in slot order (slot numbers as the exports name them).
    // 0: applies the accessory preset of the stored configuration (repeater only).
    virtual void SetExtAccDef() = 0;
    // 1, 2: the repeater's binding and store of a radio-wide field; 0 on the other kinds.
    virtual int InitRadioWideField(int fieldId, platform::Hwnd window) = 0;
    virtual int StoreRadioWideField(int fieldId, const char* text, int value) = 0;
    // 3, 4, 5: the CWID fields and defaults (repeater only; 0 or nothing on the other kinds).
    virtual int InitCwidField(int fieldId, platform::Hwnd window) = 0;
    virtual int StoreCwidField(int fieldId, int a, int b, int c) = 0;
    virtual void SetDefaultCwidFields() = 0;
    // 6: a task-modal box of a formatted value; only the repeater shows one.
    virtual void ShowFormattedMessage(const char* format, std::int32_t value,
                                      const char* caption) = 0;
    // 7, 8: parse the area layout of the own image or of a buffer.
    virtual int AnalyseCodeplug(int ignored) = 0;
    virtual int AnalyseCodeplugBuffer(const std::uint8_t* image) = 0;
    // 9: 0, or 57 plus the area of the first bad unit.
    virtual int CheckChecksums() = 0;
    // 10: hex dump of one record into a control.
    virtual int DisplayCodeplug(platform::Hwnd window, int type, int index) = 0;
    // 11: switches the function list of pin 08, 12 or 14 (direction id 36, 37, 38).
    virtual int ChangeChoices(const char* text, int direction) = 0;
    // 12: flag 0 keeps a copy of an entry, other flags restore it; always 1.
    virtual int CacheOrUncache(int flag, int type, int index) = 0;
    // 13: copies one entry over another of the same type.
    virtual int CopyEntry(int type, int source, int destination) = 0;
    // 14: flag non-zero adds an entry to the area, 0 deletes entry [index].
    virtual int AddOrDeleteEntry(int flag, int index, int area) = 0;
    // 15: rebuild the image from the records with fresh checksums.
    virtual int AssembleInfo(int ignored) = 0;
    // 16: enables the control when the option board is "Simple SelCall", else disables it
    // and clears the "Selcall Opt Board" bit of every mode.
    virtual int CheckSelcallOptionBoard(int fieldId, platform::Hwnd window, int mode) = 0;
    // 17: binds a mode field of mode [index] to the control; 1, or 0 for no such mode.
    virtual int InitModeField(int fieldId, platform::Hwnd window, int mode) = 0;
    // 18: the first mode with the scan marker becomes the scan mode; later ones lose it.
    virtual int FindScanChannel() = 0;
    // 19: processing after a read or archive load.
    virtual int ProcessCodeplugInfo(int ignored) = 0;
    // 20: the synthesizer reference of the receive (kind 4) or transmit frequency field.
    virtual int SelectSynthesizer(int frequencyKind, int reference) = 0;
    // 21, 22: every mode's signalling-system references follow the deletion of system n, or
    // drop a reference to system n after its type changed.
    virtual int FixSystemRefsAfterDelete(int system) = 0;
    virtual int ClearSystemRefsOnTypeChange(int system) = 0;

    virtual std::uint16_t Kind() const = 0;

    CodeplugMemory& memory() { return memory_; }
    const CodeplugMemory& memory() const { return memory_; }
    // The phone-list editor of a mobile or portable; null for the repeater.
    PhoneListEditor* phoneListEditor() { return phoneListEditor_.get(); }
    SignallingEditor& signallingEditor() { return *signallingEditor_; }
    ModeEditor& modeEditor() { return *modeEditor_; }
    RadioWideEditor& radioWideEditor() { return *radioWideEditor_; }
    // The CWID editor of the repeater; null for mobiles and portables.
    CwidEditor* cwidEditor() { return cwidEditor_.get(); }

protected:
    RadioModel() = default;

    std::unique_ptr<PhoneListEditor> phoneListEditor_;
    std::unique_ptr<SignallingEditor> signallingEditor_;
    std::unique_ptr<ModeEditor> modeEditor_;
    std::unique_ptr<RadioWideEditor> radioWideEditor_;
    std::unique_ptr<CwidEditor> cwidEditor_;

private:
    CodeplugMemory memory_;
};

// The slot bodies that all three kinds share.
class CommonRadio : public RadioModel {
public:
    void SetExtAccDef() override {}
    int InitRadioWideField(int, platform::Hwnd) override { return 0; }
    int StoreRadioWideField(int, const char*, int) override { return 0; }
    int InitCwidField(int, platform::Hwnd) override { return 0; }
    int StoreCwidField(int, int, int, int) override { return 0; }
    void SetDefaultCwidFields() override {}
    int ChangeChoices(const char* text, int direction) override;
    void ShowFormattedMessage(const char*, std::int32_t, const char*) override {}
    int AnalyseCodeplug(int ignored) override;
    int AnalyseCodeplugBuffer(const std::uint8_t* image) override;
    int CheckChecksums() override;
    int DisplayCodeplug(platform::Hwnd window, int type, int index) override;
    int CacheOrUncache(int flag, int type, int index) override;
    int CopyEntry(int type, int source, int destination) override;
    int AddOrDeleteEntry(int flag, int index, int area) override;
    int AssembleInfo(int ignored) override;
    int CheckSelcallOptionBoard(int fieldId, platform::Hwnd window, int mode) override;
    int InitModeField(int fieldId, platform::Hwnd window, int mode) override;
    int FindScanChannel() override;
    int ProcessCodeplugInfo(int ignored) override;
    int SelectSynthesizer(int frequencyKind, int reference) override;
    int FixSystemRefsAfterDelete(int system) override;
    int ClearSystemRefsOnTypeChange(int system) override;

protected:
    // Steps 1 to 5 of the processing after a read or archive load.
    void ProcessImage();
};

class MobileRadio final : public CommonRadio {
public:
    MobileRadio();
    std::uint16_t Kind() const override { return kMobileKind; }
};

class PortableRadio final : public CommonRadio {
public:
    PortableRadio();
    std::uint16_t Kind() const override { return kPortableKind; }
};

class RepeaterRadio final : public CommonRadio {
public:
    RepeaterRadio();
    void SetExtAccDef() override;
    // Always 1.
    int InitRadioWideField(int fieldId, platform::Hwnd window) override;
    int StoreRadioWideField(int fieldId, const char* text, int value) override;
    int InitCwidField(int fieldId, platform::Hwnd window) override;
    int StoreCwidField(int fieldId, int a, int b, int c) override;
    void SetDefaultCwidFields() override;
    void ShowFormattedMessage(const char* format, std::int32_t value, const char* caption) override;
    // Also shows the CWID record, type 9.
    int DisplayCodeplug(platform::Hwnd window, int type, int index) override;
    // Without the scan mode and alias tables.
    int ProcessCodeplugInfo(int ignored) override;
    std::uint16_t Kind() const override { return kRepeaterKind; }
};

// The selected radio object: null until the first successful read or archive load.
extern RadioModel* CurrentRadio;
// 0 until then, afterwards 1 mobile, 2 portable, 3 repeater.
extern std::uint16_t RadioKind;

// Which alias each mode and phone entry shows, read from the records (mobiles and portables;
// a repeater has no aliases).
void RebuildAliasTables(RadioModel& radio);

// DELSYSTEM: deletes entry [index] of the area, then makes the modes' signalling references
// follow a deleted system, renumbers the modes and phone entries that show no alias and
// rebuilds the alias tables; the deletion's result.
int DeleteListEntryAndRenumber(RadioModel& radio, int index, int area);

// The radio kind a model code selects: the mobile for high word 0x3101..0x3105 with low word
// 0x000C, the repeater for 0x3301..0x3305 with 0x000F, the portable for every other code.
std::uint16_t RadioKindOfModelCode(std::uint32_t code);

// Makes kind the layout kind in force and lays the memory out for it, with the alias entries
// of that kind's radio object: 8 bytes under header tag '^' for the mobile, 6 under ']' for the
// portable and the repeater.
void LayOutForKind(CodeplugMemory& memory, std::uint16_t kind);

// Identifies the model of the mobile object's image (just read or loaded) and makes the
// matching object current, writing the model number into the window.
void SelectRadioModel(platform::Hwnd window);

}  // namespace quendal
