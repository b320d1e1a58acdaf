/*
 * Puts the shared variables back to their zero values in one call.
 */
#include "shell/shared_state.h"

namespace veskar {

void ResetSharedState() {
    // These are not the values StartUp leaves behind: it sets bCodeplugSaved to true and
    // sModelNumber to "Unknown     ", while both are false and empty here.
    bCodeplugSaved = false;
    RadioTypeByte = 0;
    bMobile = bPortable0D = bPortable0E = bPortable = bRepeater = false;
    bServiceClone = bModeActive = bRadioWideActive = false;
    // A string added to the shared state must be listed here too, or it keeps its old text.
    for (std::string* text :
         {&sSerialNumber, &sModelNumber, &sModelName, &sFrequencyRange, &sModes, &sWatts,
          &sArchivePath, &sBackupPath, &sAppPath, &sConfigPath, &sArchiveFileName,
          &sArchiveCustomerId, &sArchiveImage, &sArchiveTag}) {
        text->clear();
    }
    CommPort = 0;
    bArchiveChosen = bArchiveLoaded = bSaveArchivePending = false;
    GenericByteCount = 0;
    ScanModeCount = 0;
    ScanPriorityChannel = ScanHomeChannel = 0;
}

}  // namespace veskar
