#include "codeplug/frequency_field.h"

#include <algorithm>
#include <limits>
#include <string>

#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_tables.h"
#include "codeplug/frequency_text.h"
#include "codeplug/library_settings.h"
#include "codeplug/synthesizer_word.h"

namespace quendal {
namespace {

constexpr std::size_t kWordBytes = 3;
constexpr std::uint8_t kScanByte = 0xEE;
constexpr std::uint32_t kHighestChannel = 1'000'000'000;

// A decoded frequency as a hertz value: a nonsense word that reads below 0 Hz reads as 0.
std::uint32_t HertzOf(std::int64_t hz) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(hz, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

FrequencyField::FrequencyField() {
    ReceiverIf = kDefaultReceiverIf;
    AllowedStepCount = kDefaultStepCount;
}

int FrequencyField::StoreFromControl() {
    return StoreText(platform::GetWindowText(window, kReadChars));
}

double FrequencyField::ParseFrequencyText(std::string_view text) {
    extendedEntry = 0;
    scanFlag = 0;
    if (text == "Scan") {
        scanFlag = 1;
        return 1.0;
    }
    std::string digits(text);
    extendedEntry = detail::TranslateShiftedDigits(digits) ? 1 : 0;
    return detail::LeadingMegahertz(digits);
}

int FrequencyField::StoreText(std::string_view text) {
    if (!detail::Reaches(record, offset, kWordBytes)) {
        return kFrequencyOutsideRecord;
    }
    frequency = detail::MegahertzToHertz(ParseFrequencyText(text));
    int result = kFrequencyMarkerStored;
    if (scanFlag == 1 && IsReceive()) {
        WriteWord(kScanWord);
    } else if (frequency == 0 && !IsReceive()) {
        WriteWord(kBlankWord);
    } else {
        result = EncodeFrequency(frequency);
    }
    WriteDerivedSetting();
    return result;
}

int FrequencyField::SetFrequencyMHz(double mhz) {
    frequency = detail::MegahertzToHertz(mhz);
    return EncodeFrequency(frequency);
}

int FrequencyField::EncodeFrequency(std::uint32_t hz) {
    if (!detail::Reaches(record, offset, kWordBytes)) {
        return kFrequencyOutsideRecord;
    }
    if (!IsOnChannelRaster(hz)) {
        return kFrequencyNotStored;
    }
    LoadBandRow();
    const std::int64_t f = ClampToBand(hz);
    return IsReceive() && rxLayout == 1 ? EncodeLayout2(f) : EncodeLayout1(f);
}

int FrequencyField::EncodeLayout1(std::int64_t f) {
    const std::int64_t lo = IsReceive() ? ReceiveLo(f) : f;
    const std::optional<Prescaler> prescaler = PrescalerFor(lo);
    // No word stands for an LO at or below 0 Hz, nor for one without a prescaler modulus.
    if (lo <= 0 || !prescaler) {
        return kFrequencyNotStored;
    }
    loFrequency = static_cast<std::uint32_t>(lo);

    const bool automatic = forcedReference < 0 || forcedReference > 2;
    const ReferenceRow* reference =
        automatic ? &kReferenceRows[WindowReference(lo)]
                  : &ReferenceOfCode(static_cast<std::uint8_t>(forcedReference));
    UseReference(*reference);

    // Mended: an LO that no allowed step divides is not stored (rather than written with the
    // 6250 Hz step, a word that reads back as another frequency). No box: the caller reports
    // the result.
    const std::optional<std::uint8_t> code = StepCodeDividing(lo);
    if (!code) {
        return kFrequencyNotStored;
    }
    stepCode = *code;
    step = kChannelSteps[stepCode];

    if (automatic) {
        if (const std::optional<std::size_t> row = ResolutionReference(WindowReference(lo), step)) {
            reference = &kReferenceRows[*row];
            UseReference(*reference);
        } else {
            detail::ShowBadResolutionBox(window);
        }
    }

    const std::int64_t n = lo / reference->hz;
    counterN = static_cast<std::uint16_t>(n);
    counterM = static_cast<std::uint16_t>((lo - n * reference->hz) / step);
    prescalerModulus = prescaler->modulus;
    rangeBit = prescaler->rangeBit;
    const PrescalerCounters counters = CountersFor(static_cast<int>(n), prescalerModulus);
    counterA = static_cast<std::uint8_t>(counters.a);
    counterB = static_cast<std::uint8_t>(counters.b);

    const std::uint32_t word =
        PackLayout1({referenceCode, stepCode, rangeBit, counterM, counterB, counterA});
    // Mended: a word that reads back as another LO is not stored: a forced reference that is
    // no multiple of the step, a modulus the band's prescaler nibbles do not give (band 8
    // receive above 276.75 MHz), counters beyond their bits.
    if (ReadLayout1(word, prescalerNibbles).lo != lo) {
        return kFrequencyNotStored;
    }
    WriteWord(word);
    return kFrequencyStored;
}

int FrequencyField::EncodeLayout2(std::int64_t f) {
    const std::uint8_t sideBit = injectionSide == 1 ? 1 : 0;
    const std::int64_t lo = ReceiveLo(f);
    prescalerModulus = sideBit;
    // Mended: an LO that no allowed step divides is not stored, and no box is shown here: the
    // caller reports the result, so the user hears of it once.
    const std::optional<std::uint8_t> code = StepCodeDividing(lo);
    if (!code) {
        return kFrequencyNotStored;
    }
    stepCode = *code;
    referenceCode = stepCode;
    step = kChannelSteps[stepCode];
    const std::int64_t n = lo / step;
    const std::uint16_t modulus = Layout2Modulus(sideBit);
    // Mended: N div P beyond its 11 bits has no word.
    if (n / modulus > kLayout2QuotientLimit) {
        return kFrequencyNotStored;
    }
    quotient2 = static_cast<std::uint16_t>(n / modulus);
    remainder2 = static_cast<std::uint16_t>(n % modulus);
    const std::uint32_t old = ReadWord().value_or(0);
    WriteWord(
        PackLayout2(old, {stepCode, sideBit, quotient2, static_cast<std::uint8_t>(remainder2)}));
    return kFrequencyStored;
}

FieldResult FrequencyField::DecodeFrequency() {
    const std::optional<std::uint32_t> word = ReadWord();
    if (!word) {
        return FieldResult::kOutsideRecord;
    }
    scanFlag = 0;
    if (*word == kScanWord) {
        scanFlag = 1;
        return FieldResult::kOk;
    }
    if (*word == kBlankWord) {
        frequency = 0;
        return FieldResult::kOk;
    }
    LoadBandRow();
    if (IsReceive() && rxLayout == 1) {
        DecodeLayout2(*word);
    } else {
        DecodeLayout1(*word);
    }
    return FieldResult::kOk;
}

void FrequencyField::DecodeLayout1(std::uint32_t word) {
    const Layout1Reading reading = ReadLayout1(word, prescalerNibbles);
    referenceCode = reading.fields.referenceCode;
    stepCode = reading.fields.stepCode;
    rangeBit = reading.fields.rangeBit;
    counterM = reading.fields.counterM;
    counterB = reading.fields.counterB;
    counterA = reading.fields.counterA;
    prescalerModulus = reading.modulus;
    step = reading.step;
    counterN = static_cast<std::uint16_t>(reading.countN);
    referenceMHz = reading.reference->mhz;
    referenceDivider = reading.reference->divider;
    referenceHz = oscillatorHz / referenceDivider;
    stepRatio = referenceHz / step;
    frequency = HertzOf(IsReceive() ? ReceiveFrequencyOf(reading.lo) : reading.lo);

    // Mended: the automatic choice includes the resolution check, as an automatic store makes
    // it, so a reference that the check chose reads back as automatic.
    std::size_t row = WindowReference(reading.lo);
    if (const std::optional<std::uint8_t> code = StepCodeDividing(reading.lo)) {
        row = ResolutionReference(row, kChannelSteps[*code]).value_or(row);
    }
    if (kReferenceRows[row].code == referenceCode) {
        forcedReference = -1;
    } else {
        forcedReference = referenceCode == 3 ? 1 : referenceCode;
    }
}

void FrequencyField::DecodeLayout2(std::uint32_t word) {
    const Layout2Word fields = UnpackLayout2(word);
    stepCode = fields.stepCode;
    referenceCode = stepCode;
    // Mended: a step code beyond the allowed rows reads with 6250 Hz, as in layout 1, instead
    // of with whatever step the field used last.
    step = AllowedStepOfCode(stepCode);
    prescalerModulus = fields.sideBit;
    quotient2 = fields.quotient;
    remainder2 = fields.remainder;
    const std::int64_t n =
        static_cast<std::int64_t>(quotient2) * Layout2Modulus(fields.sideBit) + remainder2;
    frequency = HertzOf(ReceiveFrequencyOf(n * step));
}

FieldResult FrequencyField::ShowFrequency() {
    if (const FieldResult decoded = DecodeFrequency(); decoded != FieldResult::kOk) {
        return decoded;
    }
    const std::string text = scanFlag == 1    ? std::string("Scan")
                             : frequency == 0 ? std::string("Blank")
                                              : detail::FormatMegahertz(frequency);
    platform::SetWindowText(window, text.c_str());
    return FieldResult::kOk;
}

int FrequencyField::StepFrequency(int direction) {
    // Mended: the limits are those of the current band, not of the band of the field's last
    // encode or decode, so the text shown is the frequency stored.
    LoadBandRow();
    const std::uint32_t typed =
        detail::MegahertzToHertz(ParseFrequencyText(platform::GetWindowText(window, kReadChars)));
    const std::uint32_t next = std::clamp(
        direction == 1 ? NextChannelUp(typed) : NextChannelDown(typed), bandLow, bandHigh);
    const int result = EncodeFrequency(next);
    // Mended: a step that is not stored leaves the text, frequency and derived setting as they
    // were and says so in its result.
    if (result != kFrequencyStored) {
        return result;
    }
    frequency = next;
    WriteDerivedSetting();
    platform::SetWindowText(window, detail::FormatMegahertz(next).c_str());
    return result;
}

int FrequencyField::CopyTuningRange(std::span<std::uint8_t> target,
                                    std::span<std::uint8_t> source) {
    record = source;
    if (DecodeFrequency() != FieldResult::kOk) {
        return kFrequencyOutsideRecord;
    }
    kind = kTransmitFrequency;
    extendedEntry = 1;
    forcedReference = -1;
    const int result = EncodeFrequency(frequency);
    record = target;
    WriteTuningRange(target);
    return result;
}

int FrequencyField::ClaimScanMode(std::int16_t modeNumber) {
    if (!detail::Reaches(record, offset, kWordBytes)) {
        return kFrequencyOutsideRecord;
    }
    if (record[offset] != kScanByte || record[offset + 1u] != kScanByte) {
        return kFrequencyStored;
    }
    // Mended: the mode that holds the claim keeps its marker when asked again.
    if (ScanModeNumber == 0 || ScanModeNumber == modeNumber) {
        ScanModeNumber = modeNumber;
        return kFrequencyStored;
    }
    // Mended: the low limit of the current band, not of the field's last encode or decode.
    LoadBandRow();
    return EncodeFrequency(bandLow);
}

bool FrequencyField::IsOnChannelRaster(std::uint32_t hz) {
    const std::span<const std::uint16_t> steps = AllowedSteps();
    return std::any_of(steps.begin(), steps.end(), [hz](std::uint16_t s) { return hz % s == 0; });
}

std::uint32_t FrequencyField::NextChannelUp(std::uint32_t hz) {
    std::uint64_t next = kHighestChannel;
    for (const std::uint16_t s : AllowedSteps()) {
        next = std::min<std::uint64_t>(next, (std::uint64_t{hz} / s + 1) * s);
    }
    return static_cast<std::uint32_t>(next);
}

std::uint32_t FrequencyField::NextChannelDown(std::uint32_t hz) {
    std::uint32_t next = 0;
    if (hz == 0) {
        return next;
    }
    for (const std::uint16_t s : AllowedSteps()) {
        next = std::max<std::uint32_t>(next, (hz - 1u) / s * s);
    }
    return next;
}

std::uint8_t FrequencyField::TuningRangeCode(std::uint32_t hz) {
    return TuningRangeCodeOf(BandIndex, hz);
}

void FrequencyField::LoadBandRow() {
    const BandRow row = BandRowOf(BandIndex);
    bandLow = row.low;
    bandHigh = row.high;
    injectionSide = row.side;
    prescalerNibbles = row.prescalerNibbles;
}

std::int64_t FrequencyField::ReceiveLo(std::int64_t hz) const {
    return injectionSide == 1 ? hz + ReceiverIf : hz - ReceiverIf;
}

std::int64_t FrequencyField::ReceiveFrequencyOf(std::int64_t lo) const {
    return injectionSide == 1 ? lo - ReceiverIf : lo + ReceiverIf;
}

std::int64_t FrequencyField::ClampToBand(std::uint32_t hz) const {
    const std::int64_t margin = extendedEntry == 1 ? kExtendedMargin : 0;
    std::int64_t f = hz;
    if (f > std::int64_t{bandHigh} + margin) {
        f = bandHigh;
    }
    if (f < std::int64_t{bandLow} - margin) {
        f = bandLow;
    }
    return f;
}

void FrequencyField::UseReference(const ReferenceRow& reference) {
    referenceCode = reference.code;
    referenceMHz = reference.mhz;
    referenceDivider = reference.divider;
    referenceHz = reference.hz;
}

std::optional<std::uint32_t> FrequencyField::ReadWord() const {
    if (!detail::Reaches(record, offset, kWordBytes)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(record[offset]) << 16 |
           static_cast<std::uint32_t>(record[offset + 1u]) << 8 | record[offset + 2u];
}

void FrequencyField::WriteWord(std::uint32_t word) {
    if (!detail::Reaches(record, offset, kWordBytes)) {
        return;
    }
    record[offset] = static_cast<std::uint8_t>(word >> 16);
    record[offset + 1u] = static_cast<std::uint8_t>(word >> 8);
    record[offset + 2u] = static_cast<std::uint8_t>(word);
}

void FrequencyField::WriteTuningRange(std::span<std::uint8_t> target) {
    if (std::uint8_t* const byte = detail::ByteAt(target, tuningRangeOffset)) {
        const std::uint8_t code = TuningRangeCode(frequency);
        *byte =
            detail::MergeBits(*byte, detail::ShiftToMask(code, tuningRangeMask), tuningRangeMask);
    }
}

void FrequencyField::WriteSpurFlag() {
    if (std::uint8_t* const byte = detail::ByteAt(record, spurFlagOffset)) {
        const std::uint8_t flag = HasClockSpur(frequency) ? 1 : 0;
        *byte = detail::MergeBits(*byte, detail::ShiftToMask(flag, spurFlagMask), spurFlagMask);
    }
}

void FrequencyField::WriteDerivedSetting() {
    if (IsReceive()) {
        WriteSpurFlag();
    } else {
        WriteTuningRange(record);
    }
}

}  // namespace quendal
