// The engine library's functions, bound by name on their first call.
//
// Each function here has the arguments and result of the export of the same letters in capitals
// (engine/quendal.h). The first call of any of them loads libquendal.so from the program's
// folder; each export is looked up on its own first call. A library that cannot be loaded is
// reported once with a message box and ends the program (EndProgram); an export the library
// lacks is reported once per name, and every call of it returns the failure result of its
// family (a link failure, 99 for SameRadio, 55 for CodeplugVersionOK, ...), so that no caller
// takes it for success.
//
// The functions that write the codeplug in memory mark the data unsaved (bCodeplugSaved) when
// the engine's change counter moved across the call, or when the counter cannot be read; the
// other functions never touch the flag. The functions that can wait on the serial link run as a
// toolkit::BlockingCall: the windows stay drawn and the input made meanwhile is dropped.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

#include "quendal.h"
#include "toolkit/blocking_call.h"

namespace veskar {

// Failure results of the families.
inline constexpr std::int16_t kLinkFailure = 0x100;  // transfers and alignment
inline constexpr std::int16_t kSameRadioFailure = 99;
inline constexpr std::int16_t kVersionUnsupported = 55;
inline constexpr std::int16_t kChecksumFailure = 57;
inline constexpr std::int16_t kUnknownModel = 225;
inline constexpr std::int16_t kImageFull = 256;
inline constexpr std::int16_t kMinimumReached = 768;

// Whether a wrapper watches the change counter.
enum class Writes : bool { No, Yes };
// Whether the export can wait on the serial link; such calls run as a toolkit::BlockingCall.
enum class Link : bool { No, Yes };

// X(MixedCaseName, EXPORT, failure result, Writes, Link)
#define VESKAR_QUENDAL_EXPORTS(X)                                                    \
    /* transfer and checks */                                                        \
    X(ReadRadio, READRADIO, kLinkFailure, No, Yes)                                   \
    X(WriteRadio, WRITERADIO, kLinkFailure, No, Yes)                                 \
    X(ReadCodeplugBlock, READCODEPLUGBLOCK, kLinkFailure, No, Yes)                   \
    X(SameRadio, SAMERADIO, kSameRadioFailure, No, Yes)                              \
    X(CodeplugVersionOK, CODEPLUGVERSIONOK, kVersionUnsupported, No, No)             \
    X(CheckCheckSums, CHECKCHECKSUMS, kChecksumFailure, No, No)                      \
    /* image and lists */                                                            \
    X(AnalysisCP, ANALYSISCP, 0, No, No)                                             \
    X(ProcessCPInfo, PROCESSCPINFO, 0, No, No)                                       \
    X(AssembleInfo, ASSEMBLEINFO, 0, No, No)                                         \
    X(AddSystem, ADDSYSTEM, kImageFull, Yes, No)                                     \
    X(DelSystem, DELSYSTEM, kMinimumReached, Yes, No)                                \
    X(CopySys, COPYSYS, 0, Yes, No)                                                  \
    X(Cache, CACHE, 0, No, No)                                                       \
    X(UnCache, UNCACHE, 0, Yes, No)                                                  \
    X(DisPlayCP, DISPLAYCP, 0, No, No)                                               \
    X(FindScanChan, FINDSCANCHAN, 0, Yes, No)                                        \
    X(SaveOrignalTotBytes, SAVEORIGNALTOTBYTES, 0, No, No)                           \
    X(Check_Space, CHECK_SPACE, 1, No, No)                                           \
    X(ChangeBlkLngth, CHANGEBLKLNGTH, 0, Yes, No)                                    \
    X(GetByteCP, GETBYTECP, 0, No, No)                                               \
    X(SetByteCP, SETBYTECP, 0, Yes, No)                                              \
    X(GetHDByteCP, GETHDBYTECP, 0, No, No)                                           \
    X(SetHDByteCP, SETHDBYTECP, 0, Yes, No)                                          \
    X(DecipherBitCP, DECIPHERBITCP, 0, No, No)                                       \
    X(CodeplugChangeCount, CODEPLUGCHANGECOUNT, 0, No, No)                           \
    /* field binding */                                                              \
    X(InitPersFld, INITPERSFLD, 0, No, No)                                           \
    X(EncipherPersInfo, ENCIPHERPERSINFO, 0, Yes, No)                                \
    X(DisableRSSI, DISABLERSSI, 0, Yes, No)                                          \
    X(DecipherBit, DECIPHERBIT, 0, No, No)                                           \
    X(EncipherBit, ENCIPHERBIT, 0, Yes, No)                                          \
    X(SelSynthesizer, SELSYNTHESIZER, 0, Yes, No)                                    \
    X(ShowSelSynthesizer, SHOWSELSYNTHESIZER, -1, No, No)                            \
    X(InitRWFld, INITRWFLD, 0, No, No)                                               \
    X(EncipherRWInfo, ENCIPHERRWINFO, 0, Yes, No)                                    \
    X(ChangeChoices, CHANGECHOICES, 0, Yes, No)                                      \
    X(InitSigFld, INITSIGFLD, 0, No, No)                                             \
    X(EncipherSigInfo, ENCIPHERSIGINFO, 0, Yes, No)                                  \
    X(SetDefaultSigFields, SETDEFAULTSIGFIELDS, 0, Yes, No)                          \
    X(InitPhLstFld, INITPHLSTFLD, 0, No, No)                                         \
    X(EncipherPhLstInfo, ENCIPHERPHLSTINFO, 1, Yes, No)                              \
    X(InitCWIDFld, INITCWIDFLD, 0, No, No)                                           \
    X(EncipherCWIDInfo, ENCIPHERCWIDINFO, 0, Yes, No)                                \
    X(SetDefaultCWIDFields, SETDEFAULTCWIDFIELDS, 0, Yes, No)                        \
    /* aliases and phone list */                                                     \
    X(DirectAliasInput, DIRECTALIASINPUT, -1, Yes, No)                               \
    X(DirectAliasInputP, DIRECTALIASINPUTP, -1, Yes, No)                             \
    X(DelAliasInput, DELALIASINPUT, -1, Yes, No)                                     \
    X(CloseMsg, CLOSEMSG, 0, No, No)                                                 \
    /* model, band and limits */                                                     \
    X(DefineRadio, DEFINERADIO, kUnknownModel, No, No)                               \
    X(RadioInfo, RADIOINFO, 0, No, No)                                               \
    X(GetRadioType, GETRADIOTYPE, 0, No, No)                                         \
    X(SetChanMax, SETCHANMAX, 0, Yes, No)                                            \
    X(ChangeChanSpace, CHANGECHANSPACE, -1, No, No)                                  \
    X(ChangeIF, CHANGEIF, -1, No, No)                                                \
    /* configuration, archives, messages and resources */                            \
    X(SetupConfig, SETUPCONFIG, 1, No, No)                                           \
    X(ReadInstallData, READINSTALLDATA, 1, No, No)                                   \
    X(SaveInstallData, SAVEINSTALLDATA, 1, No, No)                                   \
    X(ConfigurePort, CONFIGUREPORT, 0, No, No)                                       \
    X(WriteCPToFile, WRITECPTOFILE, 1, No, No)                                       \
    X(DecryptArchiveFile, DECRYPTARCHIVEFILE, 1, No, No)                             \
    X(CheckArchiveImage, CHECKARCHIVEIMAGE, kChecksumFailure, No, No)                \
    X(DisplayMessage, DISPLAYMESSAGE, 0, No, No)                                     \
    X(GetStatusMessage, GETSTATUSMESSAGE, 0, No, No)                                 \
    X(AvailableResources, AVAILABLERESOURCES, 0, No, No)                             \
    /* alignment: the link status, also for the blank-board verdict and the clone */ \
    X(resetRadio, RESETRADIO, kLinkFailure, No, Yes)                                 \
    X(TogglePTT, TOGGLEPTT, kLinkFailure, No, Yes)                                   \
    X(SetRemoteDown, SETREMOTEDOWN, kLinkFailure, No, Yes)                           \
    X(LoadPersonality, LOADPERSONALITY, kLinkFailure, No, Yes)                       \
    X(LoadFreq, LOADFREQ, kLinkFailure, No, Yes)                                     \
    X(GetFreqStr, GETFREQSTR, kLinkFailure, No, Yes)                                 \
    X(ReadBinValues, READBINVALUES, kLinkFailure, No, Yes)                           \
    X(SetBinValue, SETBINVALUE, kLinkFailure, No, Yes)                               \
    X(SetAllPwrBins, SETALLPWRBINS, kLinkFailure, No, Yes)                           \
    X(ReadCoarsePower, READCOARSEPOWER, kLinkFailure, No, Yes)                       \
    X(SetCoarsePower, SETCOARSEPOWER, kLinkFailure, No, Yes)                         \
    X(ReadDevValues, READDEVVALUES, kLinkFailure, No, Yes)                           \
    X(SetDevValue, SETDEVVALUE, kLinkFailure, No, Yes)                               \
    X(SetAllDevBins, SETALLDEVBINS, kLinkFailure, No, Yes)                           \
    X(ReadDevAdjValues, READDEVADJVALUES, kLinkFailure, No, Yes)                     \
    X(SetDevAdjValue, SETDEVADJVALUE, kLinkFailure, No, Yes)                         \
    X(ReadWarpValue, READWARPVALUE, kLinkFailure, No, Yes)                           \
    X(SetWarpValue, SETWARPVALUE, kLinkFailure, No, Yes)                             \
    X(ReadSquelchValues, READSQUELCHVALUES, kLinkFailure, No, Yes)                   \
    X(SetSquelchValues, SETSQUELCHVALUES, kLinkFailure, No, Yes)                     \
    X(ReadBiasValue, READBIASVALUE, kLinkFailure, No, Yes)                           \
    X(SetBiasValue, SETBIASVALUE, kLinkFailure, No, Yes)                             \
    X(ReadReceiveValues, READRECEIVEVALUES, kLinkFailure, No, Yes)                   \
    X(SetReceiveValues, SETRECEIVEVALUES, kLinkFailure, Yes, Yes)                    \
    X(BlankBoardVerification, BLANKBOARDVERIFICATION, kLinkFailure, No, Yes)         \
    X(BlankBoardInitialization, BLANKBOARDINITIALIZATION, kLinkFailure, No, Yes)     \
    X(CloneTuning, CLONETUNING, kLinkFailure, No, Yes)

// clang-format off
enum class ExportId : int {
#define VESKAR_EXPORT_ID(name, upper, failure, writes, link) name,
    VESKAR_QUENDAL_EXPORTS(VESKAR_EXPORT_ID)
#undef VESKAR_EXPORT_ID
    Count
};
// clang-format on

struct ExportEntry {
    const char* name;  // the exported name
    std::int32_t failure;
    Writes writes;
    Link link;
};

// The table of every bound export, in ExportId order.
inline constexpr ExportEntry kExports[] = {
#define VESKAR_EXPORT_ENTRY(name, upper, failure, writes, link) \
    {#upper, failure, Writes::writes, Link::link},
    VESKAR_QUENDAL_EXPORTS(VESKAR_EXPORT_ENTRY)
#undef VESKAR_EXPORT_ENTRY
};
inline constexpr int kExportCount = static_cast<int>(ExportId::Count);
static_assert(std::size(kExports) == static_cast<std::size_t>(kExportCount));

constexpr const ExportEntry& ExportOf(ExportId id) {
    return kExports[static_cast<int>(id)];
}

namespace binding {

// The export's address, bound on first use; nullptr when the library or the export is missing
// (reported by then).
void* Resolve(ExportId id);
// The change counter before a writing call (nothing when it cannot be read).
struct ChangeMark {
    bool known;
    std::uint32_t count;
};
ChangeMark MarkChanges();
// Marks the data unsaved unless the counter is known to be where it was.
void NoteChanges(const ChangeMark& before);

// Which exports write the codeplug and which wait on the link, known at compile time.
constexpr bool WritesCodeplug(ExportId id) {
    return ExportOf(id).writes == Writes::Yes;
}
constexpr bool WaitsOnLink(ExportId id) {
    return ExportOf(id).link == Link::Yes;
}

template <class Function, ExportId Id>
struct Export;

template <class Result, class... Args, ExportId Id>
struct Export<Result(Args...), Id> {
    Result operator()(Args... args) const {
        auto* const function = reinterpret_cast<Result (*)(Args...)>(Resolve(Id));
        if (function == nullptr) {
            return Failure();
        }
        if constexpr (WaitsOnLink(Id)) {
            const toolkit::BlockingCall blocking;
            return Call(function, args...);
        } else {
            return Call(function, args...);
        }
    }

private:
    static Result Call(Result (*function)(Args...), Args... args) {
        if constexpr (WritesCodeplug(Id)) {
            const ChangeMark before = MarkChanges();
            if constexpr (std::is_void_v<Result>) {
                function(args...);
                NoteChanges(before);
            } else {
                const Result result = function(args...);
                NoteChanges(before);
                return result;
            }
        } else {
            return function(args...);
        }
    }

    static Result Failure() {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else if constexpr (std::is_pointer_v<Result>) {
            return "";  // the only text result: an empty text
        } else {
            return static_cast<Result>(ExportOf(Id).failure);
        }
    }
};

}  // namespace binding

// The bound functions: ReadRadio(window, port), DisplayMessage(window, number), ...
#define VESKAR_EXPORT_OBJECT(name, upper, failure, writes, link) \
    inline constexpr binding::Export<decltype(::upper), ExportId::name> name{};
VESKAR_QUENDAL_EXPORTS(VESKAR_EXPORT_OBJECT)
#undef VESKAR_EXPORT_OBJECT

// Where the library is loaded from: libquendal.so in the folder of the running program.
std::string DefaultLibraryPath();

// Forgets the library and every binding and the names already reported, so that the next
// call loads the library at libraryPath (empty: the default) afresh. For tests.
void ResetEngineBinding(const std::string& libraryPath = {});

}  // namespace veskar
