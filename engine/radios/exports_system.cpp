// Exports: PC configuration, link options, status messages and resources.
#include "quendal.h"

#include <memory>
#include <new>

#include "link/links.h"
#include "platform/system.h"
#include "radios/export_guard.h"
#include "radios/library.h"

using namespace quendal;

extern "C" {

int16_t SETUPCONFIG(int16_t* port, char* archivePath, const char* programFolder) {
    return Guarded<int16_t>(
        0, [&] { return ComPorts.GetInstallConfig(port, archivePath, programFolder); });
}

int16_t READINSTALLDATA(QuendalWindow portFrame, QuendalWindow archiveBox, QuendalWindow backupBox,
                        const char* programFolder) {
    // A failure inside is no configuration shown.
    return Guarded<int16_t>(kConfigFailed, [&] {
        return ComPorts.ShowInstallConfig(portFrame, archiveBox, backupBox, programFolder);
    });
}

int16_t SAVEINSTALLDATA(int16_t port, const char* archivePath, const char* backupPath,
                        const char* programFolder) {
    return Guarded<int16_t>(kConfigFailed, [&] {
        return ComPorts.SaveInstallConfig(port, archivePath, backupPath, programFolder);
    });
}

int16_t CONFIGUREPORT(int16_t option, int32_t value) {
    return static_cast<int16_t>(CodeplugLink.SetLinkParameter(option, value));
}

void DISPLAYMESSAGE(QuendalWindow window, int16_t number) {
    Guarded<int>(0, [&] {
        StatusMessages.Show(window, number);
        return 0;
    });
}

const char* GETSTATUSMESSAGE(int16_t, int16_t, int16_t number) {
    return StatusMessages.Get(number);
}

// This platform has no limited system, graphics or window pools: each kind is 100 % free
// while the process can still allocate memory, and 0 % once it cannot. Readings injected into
// the platform (tests) take their place.
int32_t AVAILABLERESOURCES(int16_t kind) {
    if (kind < 1 || kind > 3) {
        return 0;
    }
    return Guarded<int32_t>(0, [&]() -> int32_t {
        if (const auto injected = platform::InjectedFreeResourcePercent(kind)) {
            return *injected;
        }
        constexpr std::size_t kProbeBytes = 64 * 1024;
        const std::unique_ptr<char[]> probe(new (std::nothrow) char[kProbeBytes]);
        return probe != nullptr ? 100 : 0;
    });
}

}  // extern "C"
