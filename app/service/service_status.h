// The status line and pointer around the service module's calls on the radio.
#pragma once

namespace veskar {

// The main window's pointer: the hourglass while the radio is being talked to.
void SetServiceHourglass(bool on);
// "SERVICE" and "Accessing Serial Bus. Please Wait." (status 1).
void ShowServiceAccessing();
// "SERVICE" and "Radio Successful" (status 114).
void ShowServiceSuccess();
// "ERROR" and "Radio Communications Failed." (status 35), with the beep.
void ShowServiceFailure();

}  // namespace veskar
