// The C interface works on the shared memory host directly: setters send messages to it (so the
// option-button rule applies), getters read its controls without adding to its log.

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "platform/memhost.h"
#include "platform/window.h"

#pragma GCC visibility push(default)
#include "platform/platform_c.h"
#pragma GCC visibility pop

namespace {

using platform::ControlKind;
using platform::MemoryControl;
using platform::SharedMemoryHost;

// The highest kind PF_CREATECONTROL accepts; scroll bars, shapes and picture boxes lie above it
// and are refused.
constexpr int kLastKind = static_cast<int>(ControlKind::CommandButton);

// Null for an unknown handle, which the getters turn into -1 or 0.
const MemoryControl* Lookup(std::uint16_t handle) {
    return SharedMemoryHost().Find(handle);
}

std::intptr_t Send(std::uint16_t handle, std::uint16_t message, std::uintptr_t wparam,
                   std::intptr_t lparam = 0) {
    return platform::SendMessageTo(SharedMemoryHost(), handle, message, wparam, lparam);
}

// Copies at most size-1 characters and a terminator; returns the full length.
int CopyOut(const std::string& text, char* buffer, int size) {
    // A null buffer or a size of 0 only asks for the length. The size test also keeps size - 1
    // from going negative and becoming a huge count. "Hello" with size 4 stores "Hel" and returns
    // 5, so a result of size or more means the text was cut.
    if (buffer != nullptr && size > 0) {
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

}  // namespace

extern "C" {

// Needed only for code that sends through the installed host; the other functions here reach the
// shared host either way.
void PF_USEMEMORYHOST(void) {
    platform::SetControlHost(&SharedMemoryHost());
}

// The range is checked before the cast so that no value outside the accepted kinds is stored.
// Returns 0 also for handle 0 or one already in use.
int PF_CREATECONTROL(uint16_t handle, int kind, uint16_t parent) {
    if (kind < 0 || kind > kLastKind) {
        return 0;
    }
    return SharedMemoryHost().Create(handle, static_cast<ControlKind>(kind), parent) ? 1 : 0;
}

// Empties the message log as well, and the handles can be created again afterwards.
void PF_CLEARCONTROLS(void) {
    SharedMemoryHost().Clear();
}

void PF_SETTEXT(uint16_t handle, const char* text) {
    Send(handle, platform::kMsgSetText, 0,
         reinterpret_cast<std::intptr_t>(text != nullptr ? text : ""));
}

// -1 means an unknown handle; an existing control with empty text gives 0.
int PF_GETTEXT(uint16_t handle, char* buffer, int size) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr ? CopyOut(control->text, buffer, size) : -1;
}

void PF_SETCHECK(uint16_t handle, int state) {
    Send(handle, platform::kMsgButtonSetCheck, static_cast<std::uintptr_t>(state));
}

int PF_GETCHECK(uint16_t handle) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr ? control->check : -1;
}

int PF_LISTCOUNT(uint16_t handle) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr ? static_cast<int>(control->list.size()) : -1;
}

// Negative indexes are ruled out before the cast to size_t, which would turn them into large
// positive ones. -1 stands for both an unknown handle and an index outside the list.
int PF_GETLISTITEM(uint16_t handle, int index, char* buffer, int size) {
    const MemoryControl* const control = Lookup(handle);
    if (control == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= control->list.size()) {
        return -1;
    }
    return CopyOut(control->list[static_cast<std::size_t>(index)], buffer, size);
}

// Widening through the signed type first keeps -1 intact for the host, which reads the value back
// as signed and clears the selection.
void PF_SETSELECTION(uint16_t handle, int index) {
    Send(handle, platform::kMsgComboSetCurSel,
         static_cast<std::uintptr_t>(static_cast<std::intptr_t>(index)));
}

// -1 covers both no selection and an unknown handle; PF_LISTCOUNT can tell them apart.
int PF_GETSELECTION(uint16_t handle) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr ? control->selection : -1;
}

// An unknown handle counts as not visible, so 0 does not prove that the control exists.
int PF_ISVISIBLE(uint16_t handle) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr && control->visible ? 1 : 0;
}

int PF_ISENABLED(uint16_t handle) {
    const MemoryControl* const control = Lookup(handle);
    return control != nullptr && control->enabled ? 1 : 0;
}

}  // extern "C"
