// Exports: the alignment family. Each forwards to TheAlignmentEngine with the COM port; the SET
// exports then write fresh block checksums. Results: the first link failure among the steps
// made (0x100, 0x200, 0x300), else 0; kAlignRefused (0x400) for a null buffer or an argument
// outside its field, with nothing sent (also for an operation cut short inside the library).
// BLANKBOARDVERIFICATION gives its verdict 1 to 3 when its reads succeeded; CLONETUNING gives 0
// cloned, 1 serial number mismatch or 2 damaged archive unless a step failed.
#include <cstring>

#include "quendal.h"
#include "radios/export_guard.h"
#include "radios/library.h"

using namespace quendal;

namespace {

// Runs an engine operation; an exception inside counts as an operation not carried out.
template <class Body>
int16_t Align(Body&& body) noexcept {
    // The engine's int result is narrowed here, inside the guard, so that both the normal and the
    // failure path give the 16-bit code the callers expect.
    return Guarded<int16_t>(kAlignRefused,
                            [&] { return static_cast<int16_t>(body(TheAlignmentEngine)); });
}

// The body's result, then the block checksums; a refused body sent nothing and gets none.
int WithChecksums(int port, int body, bool radioWide = false) {
    // The body has already run when this function starts, because its call is an argument; the
    // values are therefore sent before their checksums. Only a refusal stops here: after a link
    // failure such as 0x200 the checksum is still attempted, and 0x200 remains the result.
    if (body == kAlignRefused) {
        return body;
    }
    // Mended: the result is the first failure of the body and the checksums, so that a failed
    // write is not hidden by a checksum that succeeded.
    int result = FirstFailure(body, TheAlignmentEngine.WriteBlock2Checksum(port));
    // Only SETRECEIVEVALUES asks for this second checksum. It is attempted even when the first one
    // failed, and the earlier failure is the one reported.
    if (radioWide) {
        result = FirstFailure(result, TheAlignmentEngine.WriteBlock3Checksum(port));
    }
    return result;
}

// Mended: null buffers are refused.
template <class... Pointers>
bool Given(const Pointers*... pointers) {
    // True when every pointer is set. The exports call this before entering their lambdas, since
    // those dereference the pointers or build spans on them without another test.
    return ((pointers != nullptr) && ...);
}

// Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255. Bin numbers are not cut like
// this; they reach the engine as given.
std::uint8_t Low(int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

extern "C" {

int16_t RESETRADIO(int16_t port) {
    return Align([&](AlignmentEngine& e) { return e.ResetRadio(port); });
}

int16_t TOGGLEPTT(int16_t port, int16_t key) {
    // Any non-zero key counts as true, not just 1.
    return Align([&](AlignmentEngine& e) { return e.TogglePtt(port, key != 0); });
}

int16_t SETREMOTEDOWN(int16_t port) {
    // Unlike the exports that set tuning values, this one goes through Align alone, and no
    // checksum write follows.
    return Align([&](AlignmentEngine& e) { return e.SetRemoteDown(port); });
}

int16_t LOADPERSONALITY(int16_t port) {
    return Align([&](AlignmentEngine& e) { return e.LoadPersonality(port); });
}

int16_t LOADFREQ(int16_t port, int16_t channel) {
    return Align([&](AlignmentEngine& e) { return e.LoadFreq(port, channel); });
}

int16_t GETFREQSTR(int16_t port, int16_t channel, char* text) {
    if (!Given(text)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // Starts empty, so a call that supplies no text leaves the caller with an empty string
        // rather than old contents.
        std::string_view frequency;
        const int result = e.TestChannelText(port, channel, frequency);
        // The copy is made whatever the result says. The buffer must hold the whole text plus the
        // terminator; its size is not passed in, so the caller has to provide enough room.
        std::memcpy(text, frequency.data(), frequency.size());
        text[frequency.size()] = '\0';
        return result;
    });
}

int16_t READBINVALUES(int16_t port, uint8_t* bins16) {
    if (!Given(bins16)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // The span's fixed length is a promise made for the caller: the buffer must have room for
        // kPowerBinCount bytes, which a bare pointer cannot show.
        return e.ReadBinValues(
            port, std::span<std::uint8_t, align::kPowerBinCount>(bins16, align::kPowerBinCount));
    });
}

int16_t SETBINVALUE(int16_t port, int16_t bin, int16_t value) {
    return Align([&](AlignmentEngine& e) {
        return WithChecksums(port, e.SetBinValue(port, bin, Low(value)));
    });
}

int16_t SETALLPWRBINS(int16_t port, const uint8_t* first8, const uint8_t* second8) {
    if (!Given(first8, second8)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // The two halves stay separate, and each pointer must reach eight readable bytes.
        return WithChecksums(port,
                             e.SetAllPowerBins(port, std::span<const std::uint8_t, 8>(first8, 8),
                                               std::span<const std::uint8_t, 8>(second8, 8)));
    });
}

int16_t READCOARSEPOWER(int16_t port, uint8_t* first, uint8_t* second) {
    if (!Given(first, second)) {
        return kAlignRefused;
    }
    // The engine writes straight into the caller's two bytes through references; no copy in
    // between holds the values back when a step fails.
    return Align([&](AlignmentEngine& e) { return e.ReadCoarsePower(port, *first, *second); });
}

int16_t SETCOARSEPOWER(int16_t port, const uint8_t* first, const uint8_t* second) {
    if (!Given(first, second)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        return WithChecksums(port, e.SetCoarsePower(port, *first, *second));
    });
}

int16_t READDEVVALUES(int16_t port, uint8_t* bins8, uint8_t* limit) {
    if (!Given(bins8, limit)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // The limit is a single byte of its own and not a further bin, so bins8 needs room for
        // kDeviationBinCount bytes only.
        return e.ReadDevValues(
            port,
            std::span<std::uint8_t, align::kDeviationBinCount>(bins8, align::kDeviationBinCount),
            *limit);
    });
}

int16_t SETDEVVALUE(int16_t port, int16_t bin, int16_t value) {
    return Align([&](AlignmentEngine& e) {
        return WithChecksums(port, e.SetDevValue(port, bin, Low(value)));
    });
}

int16_t SETALLDEVBINS(int16_t port, const uint8_t* bins8) {
    if (!Given(bins8)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // Replaces the whole set with one checksum write at the end, where setting the bins singly
        // through SETDEVVALUE writes the checksum after each of them.
        return WithChecksums(
            port, e.SetAllDevBins(port, std::span<const std::uint8_t, align::kDeviationBinCount>(
                                            bins8, align::kDeviationBinCount)));
    });
}

int16_t READDEVADJVALUES(int16_t port, uint8_t* value, uint8_t* limit) {
    if (!Given(value, limit)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) { return e.ReadDevAdjValues(port, *value, *limit); });
}

int16_t SETDEVADJVALUE(int16_t port, const uint8_t* value) {
    if (!Given(value)) {
        return kAlignRefused;
    }
    // The value comes by pointer here, not as a number as in SETDEVVALUE, so it is already a byte
    // and needs no cutting.
    return Align(
        [&](AlignmentEngine& e) { return WithChecksums(port, e.SetDevAdjValue(port, *value)); });
}

int16_t READWARPVALUE(int16_t port, uint8_t* value) {
    if (!Given(value)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) { return e.ReadWarpValue(port, *value); });
}

int16_t SETWARPVALUE(int16_t port, const uint8_t* value) {
    if (!Given(value)) {
        return kAlignRefused;
    }
    return Align(
        [&](AlignmentEngine& e) { return WithChecksums(port, e.SetWarpValue(port, *value)); });
}

int16_t READSQUELCHVALUES(int16_t port, uint8_t* first, uint8_t* second) {
    if (!Given(first, second)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) { return e.ReadSquelchValues(port, *first, *second); });
}

int16_t SETSQUELCHVALUES(int16_t port, const uint8_t* first, const uint8_t* second) {
    if (!Given(first, second)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        return WithChecksums(port, e.SetSquelchValues(port, *first, *second));
    });
}

int16_t READBIASVALUE(int16_t port, uint8_t* value) {
    if (!Given(value)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) { return e.ReadBiasValue(port, *value); });
}

int16_t SETBIASVALUE(int16_t port, const uint8_t* value) {
    if (!Given(value)) {
        return kAlignRefused;
    }
    return Align(
        [&](AlignmentEngine& e) { return WithChecksums(port, e.SetBiasValue(port, *value)); });
}

int16_t READRECEIVEVALUES(int16_t port, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d) {
    if (!Given(a, b, c, d)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // Filled from the caller's bytes first, so a level the engine does not set goes back
        // unchanged. The copies below are made even when the read failed.
        ReceiveLevels levels{*a, *b, *c, *d};
        const int result = e.ReadReceiveValues(port, levels);
        *a = levels.microphoneGain;
        *b = levels.volume;
        *c = levels.deviation;
        *d = levels.repeaterGain;
        return result;
    });
}

int16_t SETRECEIVEVALUES(int16_t port, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                         const uint8_t* d) {
    if (!Given(a, b, c, d)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // Alignment also works before any codeplug was read; the engine then gets a null pointer
        // instead of the current radio's radio-wide block.
        ByteRecord* const radioWide =
            CurrentRadio != nullptr ? &CurrentRadio->memory().radioWideBlock() : nullptr;
        // The braces fill the levels in the order READRECEIVEVALUES returns them: microphone gain,
        // volume, deviation, repeater gain. The final true adds the block 3 checksum.
        return WithChecksums(port, e.SetReceiveValues(port, {*a, *b, *c, *d}, radioWide), true);
    });
}

int16_t BLANKBOARDVERIFICATION(int16_t port, uint8_t* first, uint8_t* second) {
    if (!Given(first, second)) {
        return kAlignRefused;
    }
    return Align(
        [&](AlignmentEngine& e) { return e.BlankBoardVerification(port, *first, *second); });
}

int16_t BLANKBOARDINITIALIZATION(int16_t port, const char* serialNumber) {
    if (!Given(serialNumber)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // The scan stops at kSerialNumberLength, so a serial number of full length needs no
        // terminator, and a longer one is cut. A shorter one gives a shorter view.
        const std::string_view serial(serialNumber,
                                      ::strnlen(serialNumber, align::kSerialNumberLength));
        return e.BlankBoardInitialization(port, serial);
    });
}

int16_t CLONETUNING(int16_t port, uint8_t* archiveImage) {
    if (!Given(archiveImage)) {
        return kAlignRefused;
    }
    return Align([&](AlignmentEngine& e) {
        // The image must span kImageSize bytes and be writable, since the engine receives it as a
        // mutable span. No checksum step is added here.
        return e.CloneTuning(port, std::span<std::uint8_t, kImageSize>(archiveImage, kImageSize));
    });
}

}  // extern "C"
