// The alignment windows by name.
#include <memory>

#include "service/alignment_summary.h"
#include "service/blank_board_window.h"
#include "service/coarse_power_window.h"
#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service/receiver_windows.h"
#include "service/relative_value_window.h"
#include "service/service_forms.h"
#include "shell/forms.h"
#include "shell/service_form.h"

namespace veskar {

// Each window entry pairs a form name with a factory. The factory makes a new window whenever it
// is called and hands its ownership to the caller through the unique_ptr.
void DefineServiceForms() {
    // The printing routine itself is passed and not called here; it is the one entry that is not a
    // window.
    SetAlignmentSummaryRoutine(PrintAlignmentSummary);
    DefineChildForm("frmTransmitPowerCalibration",
                    [] { return std::make_unique<PowerCalibrationWindow>(); });
    DefineChildForm("frmCoarseTransmitPowerAdjustment",
                    [] { return std::make_unique<CoarsePowerWindow>(); });
    // This name has a small t after "frm", unlike its neighbours, so a lookup that compares case
    // has to spell it the same way.
    DefineChildForm("frmtransmitDeviationCalibration",
                    [] { return std::make_unique<DeviationCalibrationWindow>(); });
    DefineChildForm("frmTransmitDeviationAdjustment",
                    [] { return std::make_unique<DeviationAdjustmentWindow>(); });
    DefineChildForm("frmTransmitFrequencyWarp",
                    [] { return std::make_unique<FrequencyWarpWindow>(); });
    DefineChildForm("frmPowerBiasAdjustment", [] { return std::make_unique<PowerBiasWindow>(); });
    DefineChildForm("frmSquelchAdjustment", [] { return std::make_unique<SquelchWindow>(); });
    DefineChildForm("frmReceiveLevelSetAdjustments",
                    [] { return std::make_unique<ReceiveLevelsWindow>(); });
    DefineChildForm("frmBlankBoardInitialization",
                    [] { return std::make_unique<BlankBoardWindow>(); });
}

}  // namespace veskar
