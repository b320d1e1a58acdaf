/* C interface of the platform library (libplatform.so): the process-wide in-memory control
   host, so that any C caller can drive the engine's exports without a window system.

   Sharing the host with the engine: libquendal.so needs libplatform.so and finds it in its own
   folder, so a caller that links or loads that libplatform.so gets the very copy the engine
   uses: one installed host, one message-box handler. In order:
   1. link libplatform.so (or dlopen it) and call PF_USEMEMORYHOST;
   2. PF_CREATECONTROL every handle the exports will be given, of the kind each expects;
   3. dlopen libquendal.so, call its exports with those handles and read the results back with
      the getters below. The engine ignores a handle the host does not hold.
   PF_CLEARCONTROLS empties the host between sessions.

   Message boxes: the engine shows its boxes (link failures, warnings, questions) through the
   platform's handler, which this interface cannot replace. A C caller sees each box as one
   line "caption: text" on standard error (line breaks as new lines), answered OK (1) at once.
   A C++ caller may install its own handler (platform::SetMessageBoxHandler, msgbox.h). */
#ifndef PLATFORM_PLATFORM_C_H
#define PLATFORM_PLATFORM_C_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds: 0 window, 1 label, 2 text box, 3 combo box, 4 check box, 5 option button, 6 frame,
   7 command button. */

/* Installs the shared memory host as the control host, the one the engine then talks to. */
void PF_USEMEMORYHOST(void);
/* Creates a control (parent 0: none); returns 1, or 0 when the handle is 0 or taken or the
   kind is unknown. */
int PF_CREATECONTROL(uint16_t handle, int kind, uint16_t parent);
/* Removes every control of the shared host. */
void PF_CLEARCONTROLS(void);

/* Sets the text (null: empty), as the engine sets one. */
void PF_SETTEXT(uint16_t handle, const char* text);
/* Copies at most size-1 characters and a terminator; returns the text's full length, -1 when
   the handle is unknown. */
int PF_GETTEXT(uint16_t handle, char* buffer, int size);
/* The setters go through the message layer, so checking an option button unchecks the others
   of its group. For an unknown handle the getters below return -1 (PF_ISVISIBLE and
   PF_ISENABLED: 0); PF_GETLISTITEM also returns -1 for an index out of range and otherwise
   copies like PF_GETTEXT. */
void PF_SETCHECK(uint16_t handle, int state);
int PF_GETCHECK(uint16_t handle);
int PF_LISTCOUNT(uint16_t handle);
int PF_GETLISTITEM(uint16_t handle, int index, char* buffer, int size);
void PF_SETSELECTION(uint16_t handle, int index);
int PF_GETSELECTION(uint16_t handle);
int PF_ISVISIBLE(uint16_t handle);
int PF_ISENABLED(uint16_t handle);

#ifdef __cplusplus
}
#endif

#endif
