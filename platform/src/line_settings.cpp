/*
 * Turns a settings text into termios flags and turns termios flags back into a baud rate and a
 * character length. ParseLineFormat checks every field before it returns a LineFormat, so
 * ApplyLineFormat can write one without checks of its own. The rate table is shared by parsing and
 * by BaudOf, which searches it the other way. Everything here works on values in memory; a line
 * changes only when the caller hands the termios to tcsetattr.
 */
#include "line_settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace platform::detail {
namespace {

struct Rate {
    int baud;
    speed_t speed;
};

// The rates a settings text may name. A speed missing here is refused by ParseLineFormat and
// reported as 0 by BaudOf.
constexpr std::array kRates{
    Rate{110, B110},     Rate{300, B300},     Rate{600, B600},       Rate{1200, B1200},
    Rate{2400, B2400},   Rate{4800, B4800},   Rate{9600, B9600},     Rate{19200, B19200},
    Rate{38400, B38400}, Rate{57600, B57600}, Rate{115200, B115200},
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // All-blank text must leave here, since the length below would be computed from npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field has to be used up: " 8 " gives 8, while "8x" stops early, an empty field has
    // no digits, and a number too big for int reports an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Expects lower case. Where termios lacks CMSPAR, mark and space parity are refused here, so
// ApplyLineFormat has no case for them.
bool IsParity(char c) {
#ifdef CMSPAR
    return c == 'n' || c == 'e' || c == 'o' || c == 'm' || c == 's';
#else
    return c == 'n' || c == 'e' || c == 'o';
#endif
}

// Splits "a,b,c,d" into exactly four fields.
std::optional<std::array<std::string_view, 4>> SplitFields(std::string_view text) {
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto comma = text.find(',');
        const bool last = i + 1 == fields.size();
        // The first three fields must be followed by a comma and the last must not be, so too few
        // and too many fields both fail. "9600,n,8,1" yields "9600" and leaves "n,8,1" for the
        // next round. Empty fields pass and are refused by the checks on each value.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        fields[i] = text.substr(0, comma);
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return fields;
}

tcflag_t CharacterSize(int dataBits) {
    switch (dataBits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        default:
            return CS8;
    }
}

}  // namespace

std::optional<LineFormat> ParseLineFormat(std::string_view text) {
    constexpr std::string_view kPrefix = "COM";
    if (!text.starts_with(kPrefix)) {
        return std::nullopt;
    }
    text.remove_prefix(kPrefix.size());
    const auto colon = text.find(':');
    // The port number needs at least one digit but is not returned; the caller's port id decides
    // which line is set. The cast to unsigned char is needed because isdigit is undefined for
    // negative values.
    if (colon == std::string_view::npos || colon == 0 ||
        !std::all_of(text.begin(), text.begin() + colon,
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    const auto fields = SplitFields(text.substr(colon + 1));
    if (!fields) {
        return std::nullopt;
    }

    LineFormat format;
    const auto baud = ParseInt((*fields)[0]);
    // An unreadable baud matches no entry, so the single check below refuses both "abc" and an
    // unlisted rate such as 14400.
    const auto rate = std::find_if(kRates.begin(), kRates.end(),
                                   [&](const Rate& r) { return baud && r.baud == *baud; });
    if (rate == kRates.end()) {
        return std::nullopt;
    }
    format.baud = rate->baud;
    format.speed = rate->speed;

    const std::string_view parity = Trim((*fields)[1]);
    if (parity.size() != 1 ||
        !IsParity(static_cast<char>(std::tolower(static_cast<unsigned char>(parity[0]))))) {
        return std::nullopt;
    }
    format.parity = static_cast<char>(std::tolower(static_cast<unsigned char>(parity[0])));

    const auto dataBits = ParseInt((*fields)[2]);
    if (!dataBits || *dataBits < 5 || *dataBits > 8) {
        return std::nullopt;
    }
    format.dataBits = *dataBits;

    // Stop field 3 has no termios counterpart; such a line runs two stop bits, as with 2.
    const auto stop = ParseInt((*fields)[3]);
    if (!stop || *stop < 1 || *stop > 3) {
        return std::nullopt;
    }
    format.stopBits = *stop == 1 ? 1 : 2;
    return format;
}

void ApplyLineFormat(const LineFormat& format, termios& settings) {
    tcflag_t parityBits = PARENB | PARODD;
#ifdef CMSPAR
    parityBits |= CMSPAR;
#endif
    // The old bits go first because the new ones are only ORed in: changing from odd to even
    // without this would leave PARODD set and the line still odd.
    settings.c_cflag &= ~(CSIZE | parityBits | CSTOPB);
    settings.c_cflag |= CharacterSize(format.dataBits);
    switch (format.parity) {
        case 'e':
            settings.c_cflag |= PARENB;
            break;
        case 'o':
            settings.c_cflag |= PARENB | PARODD;
            break;
#ifdef CMSPAR
        case 'm':  // a parity bit that is always 1
            settings.c_cflag |= PARENB | PARODD | CMSPAR;
            break;
        case 's':  // a parity bit that is always 0
            settings.c_cflag |= PARENB | CMSPAR;
            break;
#endif
        default:
            break;
    }
    if (format.stopBits == 2) {
        settings.c_cflag |= CSTOPB;
    }
    cfsetispeed(&settings, format.speed);
    cfsetospeed(&settings, format.speed);
}

// Speed and stop bits stay as the device had them, which is why OpenComm reads both back from the
// settings afterwards.
void MakeRaw(termios& settings) {
    settings.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    settings.c_oflag &= ~OPOST;
    settings.c_lflag &= ~(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag &= ~(CSIZE | PARENB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect works; CREAD turns
    // the receiver on.
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    // With both at zero a read does not wait for a first character, and ReadCommChar takes a
    // result of 0 as nothing waiting.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
}

int BaudOf(speed_t speed) {
    const auto rate =
        std::find_if(kRates.begin(), kRates.end(), [&](const Rate& r) { return r.speed == speed; });
    return rate != kRates.end() ? rate->baud : 0;
}

int BitsPerChar(const LineFormat& format) {
    // 8 data bits, no parity and one stop bit make 1 + 8 + 0 + 1 = 10; 7 data bits, even parity
    // and two stop bits make 1 + 7 + 1 + 2 = 11.
    return 1 + format.dataBits + (format.parity == 'n' ? 0 : 1) + format.stopBits;
}

int BitsPerChar(const termios& settings) {
    LineFormat format;
    switch (settings.c_cflag & CSIZE) {
        case CS5:
            format.dataBits = 5;
            break;
        case CS6:
            format.dataBits = 6;
            break;
        case CS7:
            format.dataBits = 7;
            break;
        default:
            format.dataBits = 8;
            break;
    }
    // Only the presence of a parity bit affects the length, so 'e' stands for any parity here.
    format.parity = (settings.c_cflag & PARENB) != 0 ? 'e' : 'n';
    format.stopBits = (settings.c_cflag & CSTOPB) != 0 ? 2 : 1;
    return BitsPerChar(format);
}

}  // namespace platform::detail
