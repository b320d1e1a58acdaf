// The sizes in twips the editor and service windows give their controls, one line of each kind.
#pragma once

namespace veskar::control_size {

inline constexpr int kBoxHeight = 285;     // text boxes
inline constexpr int kComboHeight = 315;   // combo boxes
inline constexpr int kButtonHeight = 240;  // check boxes and option buttons, one under another
inline constexpr int kLabelHeight = 255;
inline constexpr int kCommandHeight = 375;  // command buttons
inline constexpr int kSpinWidth = 240;

}  // namespace veskar::control_size
