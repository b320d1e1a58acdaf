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
// other functions never touch the flag.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

#include "quendal.h"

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

// X(MixedCaseName, EXPORT, failure result, Writes)
#define VESKAR_QUENDAL_EXPORTS(X)                                           \
    /* transfer and checks */                                               \
    X(ReadRadio, READRADIO, kLinkFailure, No)                               \
    X(WriteRadio, WRITERADIO, kLinkFailure, No)                             \
    X(ReadCodeplugBlock, READCODEPLUGBLOCK, kLinkFailure, No)               \
    X(SameRadio, SAMERADIO, kSameRadioFailure, No)                          \
    X(CodeplugVersionOK, CODEPLUGVERSIONOK, kVersionUnsupported, No)        \
    X(CheckCheckSums, CHECKCHECKSUMS, kChecksumFailure, No)                 \
    /* image and lists */                                                   \
    X(AnalysisCP, ANALYSISCP, 0, No)                                        \
    X(ProcessCPInfo, PROCESSCPINFO, 0, No)                                  \
    X(AssembleInfo, ASSEMBLEINFO, 0, No)                                    \
    X(AddSystem, ADDSYSTEM, kImageFull, Yes)                                \
    X(DelSystem, DELSYSTEM, kMinimumReached, Yes)                           \
    X(CopySys, COPYSYS, 0, Yes)                                             \
    X(Cache, CACHE, 0, No)                                                  \
    X(UnCache, UNCACHE, 0, Yes)                                             \
    X(DisPlayCP, DISPLAYCP, 0, No)                                          \
    X(FindScanChan, FINDSCANCHAN, 0, No)                                    \
    X(SaveOrignalTotBytes, SAVEORIGNALTOTBYTES, 0, No)                      \
    X(Check_Space, CHECK_SPACE, 1, No)                                      \
    X(ChangeBlkLngth, CHANGEBLKLNGTH, 0, Yes)                               \
    X(GetByteCP, GETBYTECP, 0, No)                                          \
    X(SetByteCP, SETBYTECP, 0, Yes)                                         \
    X(GetHDByteCP, GETHDBYTECP, 0, No)                                      \
    X(SetHDByteCP, SETHDBYTECP, 0, Yes)                                     \
    X(DecipherBitCP, DECIPHERBITCP, 0, No)                                  \
    X(CodeplugChangeCount, CODEPLUGCHANGECOUNT, 0, No)                      \
    /* field binding */                                                     \
    X(InitPersFld, INITPERSFLD, 0, No)                                      \
    X(EncipherPersInfo, ENCIPHERPERSINFO, 0, Yes)                           \
    X(DisableRSSI, DISABLERSSI, 0, Yes)                                     \
    X(DecipherBit, DECIPHERBIT, 0, No)                                      \
    X(EncipherBit, ENCIPHERBIT, 0, Yes)                                     \
    X(SelSynthesizer, SELSYNTHESIZER, 0, Yes)                               \
    X(ShowSelSynthesizer, SHOWSELSYNTHESIZER, -1, No)                       \
    X(InitRWFld, INITRWFLD, 0, No)                                          \
    X(EncipherRWInfo, ENCIPHERRWINFO, 0, Yes)                               \
    X(ChangeChoices, CHANGECHOICES, 0, Yes)                                 \
    X(InitSigFld, INITSIGFLD, 0, No)                                        \
    X(EncipherSigInfo, ENCIPHERSIGINFO, 0, Yes)                             \
    X(SetDefaultSigFields, SETDEFAULTSIGFIELDS, 0, Yes)                     \
    X(InitPhLstFld, INITPHLSTFLD, 0, No)                                    \
    X(EncipherPhLstInfo, ENCIPHERPHLSTINFO, 1, Yes)                         \
    X(InitCWIDFld, INITCWIDFLD, 0, No)                                      \
    X(EncipherCWIDInfo, ENCIPHERCWIDINFO, 0, Yes)                           \
    X(SetDefaultCWIDFields, SETDEFAULTCWIDFIELDS, 0, Yes)                   \
    /* aliases and phone list */                                            \
    X(DirectAliasInput, DIRECTALIASINPUT, -1, Yes)                          \
    X(DirectAliasInputP, DIRECTALIASINPUTP, -1, Yes)                        \
    X(DelAliasInput, DELALIASINPUT, -1, Yes)                                \
    X(CloseMsg, CLOSEMSG, 0, No)                                            \
    /* model, band and limits */                                            \
    X(DefineRadio, DEFINERADIO, kUnknownModel, No)                          \
    X(RadioInfo, RADIOINFO, 0, No)                                          \
    X(GetRadioType, GETRADIOTYPE, 0, No)                                    \
    X(SetChanMax, SETCHANMAX, 0, Yes)                                       \
    X(ChangeChanSpace, CHANGECHANSPACE, -1, No)                             \
    X(ChangeIF, CHANGEIF, -1, No)                                           \
    /* configuration, archives, messages and resources */                   \
    X(SetupConfig, SETUPCONFIG, 1, No)                                      \
    X(ReadInstallData, READINSTALLDATA, 1, No)                              \
    X(SaveInstallData, SAVEINSTALLDATA, 1, No)                              \
    X(ConfigurePort, CONFIGUREPORT, 0, No)                                  \
    X(WriteCPToFile, WRITECPTOFILE, 1, No)                                  \
    X(DecryptArchiveFile, DECRYPTARCHIVEFILE, 1, No)                        \
    X(CheckArchiveImage, CHECKARCHIVEIMAGE, kChecksumFailure, No)           \
    X(DisplayMessage, DISPLAYMESSAGE, 0, No)                                \
    X(GetStatusMessage, GETSTATUSMESSAGE, 0, No)                            \
    X(AvailableResources, AVAILABLERESOURCES, 0, No)                        \
    /* alignment: the link status; the two verdicts refuse */               \
    X(resetRadio, RESETRADIO, kLinkFailure, No)                             \
    X(TogglePTT, TOGGLEPTT, kLinkFailure, No)                               \
    X(SetRemoteDown, SETREMOTEDOWN, kLinkFailure, No)                       \
    X(LoadPersonality, LOADPERSONALITY, kLinkFailure, No)                   \
    X(LoadFreq, LOADFREQ, kLinkFailure, No)                                 \
    X(GetFreqStr, GETFREQSTR, kLinkFailure, No)                             \
    X(ReadBinValues, READBINVALUES, kLinkFailure, No)                       \
    X(SetBinValue, SETBINVALUE, kLinkFailure, No)                           \
    X(SetAllPwrBins, SETALLPWRBINS, kLinkFailure, No)                       \
    X(ReadCoarsePower, READCOARSEPOWER, kLinkFailure, No)                   \
    X(SetCoarsePower, SETCOARSEPOWER, kLinkFailure, No)                     \
    X(ReadDevValues, READDEVVALUES, kLinkFailure, No)                       \
    X(SetDevValue, SETDEVVALUE, kLinkFailure, No)                           \
    X(SetAllDevBins, SETALLDEVBINS, kLinkFailure, No)                       \
    X(ReadDevAdjValues, READDEVADJVALUES, kLinkFailure, No)                 \
    X(SetDevAdjValue, SETDEVADJVALUE, kLinkFailure, No)                     \
    X(ReadWarpValue, READWARPVALUE, kLinkFailure, No)                       \
    X(SetWarpValue, SETWARPVALUE, kLinkFailure, No)                         \
    X(ReadSquelchValues, READSQUELCHVALUES, kLinkFailure, No)               \
    X(SetSquelchValues, SETSQUELCHVALUES, kLinkFailure, No)                 \
    X(ReadBiasValue, READBIASVALUE, kLinkFailure, No)                       \
    X(SetBiasValue, SETBIASVALUE, kLinkFailure, No)                         \
    X(ReadReceiveValues, READRECEIVEVALUES, kLinkFailure, No)               \
    X(SetReceiveValues, SETRECEIVEVALUES, kLinkFailure, Yes)                \
    X(BlankBoardVerification, BLANKBOARDVERIFICATION, 2, No)                \
    X(BlankBoardInitialization, BLANKBOARDINITIALIZATION, kLinkFailure, No) \
    X(CloneTuning, CLONETUNING, 1, No)

// clang-format off
enum class ExportId : int {
#define VESKAR_EXPORT_ID(name, upper, failure, writes) name,
    VESKAR_QUENDAL_EXPORTS(VESKAR_EXPORT_ID)
#undef VESKAR_EXPORT_ID
    Count
};
// clang-format on

struct ExportEntry {
    const char* name;  // the exported name
    std::int32_t failure;
    Writes writes;
};

// The table of every bound export, in ExportId order.
inline constexpr ExportEntry kExports[] = {
#define VESKAR_EXPORT_ENTRY(name, upper, failure, writes) {#upper, failure, Writes::writes},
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

// Which exports write the codeplug, known at compile time.
constexpr bool WritesCodeplug(ExportId id) {
    return ExportOf(id).writes == Writes::Yes;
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

private:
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
#define VESKAR_EXPORT_OBJECT(name, upper, failure, writes) \
    inline constexpr binding::Export<decltype(::upper), ExportId::name> name{};
VESKAR_QUENDAL_EXPORTS(VESKAR_EXPORT_OBJECT)
#undef VESKAR_EXPORT_OBJECT

// Where the library is loaded from: libquendal.so in the folder of the running program.
std::string DefaultLibraryPath();

// Forgets the library and every binding and the names already reported, so that the next
// call loads the library at libraryPath (empty: the default) afresh. For tests.
void ResetEngineBinding(const std::string& libraryPath = {});

}  // namespace veskar
