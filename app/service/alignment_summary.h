// The printed alignment summary: every tuning value of the connected radio on one report. The
// power and deviation bins go into the two calibration windows' bars (loading a window that is
// not loaded, without showing it) and are printed from there.
#pragma once

namespace veskar {

// The Service menu's Print Alignment Summary.
void PrintAlignmentSummary();

}  // namespace veskar
