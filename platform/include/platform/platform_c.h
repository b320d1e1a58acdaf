/* C interface of the platform library: the process-wide in-memory control host, so that any C
   caller can drive the engine's exports without a window system. */
#ifndef PLATFORM_PLATFORM_C_H
#define PLATFORM_PLATFORM_C_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds: 0 window, 1 label, 2 text box, 3 combo box, 4 check box, 5 option button, 6 frame,
   7 command button. */

/* Installs the shared memory host as the control host. */
void PF_USEMEMORYHOST(void);
/* Creates a control; returns 1, or 0 when the handle is 0 or taken. */
int PF_CREATECONTROL(uint16_t handle, int kind, uint16_t parent);
void PF_CLEARCONTROLS(void);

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
