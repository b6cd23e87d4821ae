/*
 * Turns a mode text such as "57600,n,8,1" into line settings, applies those settings to a port,
 * and maps indices 0..255 to ttyUSB names and paths and back. parseNumber is the one number
 * reader: the mode parser uses it for baud, data bits and stop bits, and indexOf uses it for the
 * digits of a name. ApplyPortSettings sets the time-outs before it looks at the parse result, so a
 * port can receive time-outs even when the mode text is refused.
 */
#include "platform/serial_port.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace kp {

namespace {

constexpr std::array kBaudRates{110,   300,   600,   1200,   2400,   4800,   9600,
                                19200, 38400, 57600, 115200, 230400, 460800, 921600};

std::optional<int> parseNumber(std::string_view text) {
    // Seven characters at most keeps any accepted text within int range.
    if (text.empty() || text.size() > 7) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the digits is refused, so "8 " or "8x" gives nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LineSettings> LineSettings::parse(std::string_view mode) {
    std::array<std::string_view, 4> fields;
    size_t count = 0;
    while (true) {
        const size_t comma = mode.find(',');
        // A fifth field is refused before it is stored: with "57600,n,8,1,x" the loop still finds
        // a comma once four fields are filled.
        if (count == fields.size()) return std::nullopt;
        fields[count++] = mode.substr(0, comma);
        // With no comma left, substr(0, npos) has already taken the whole rest as the last field.
        if (comma == std::string_view::npos) break;
        mode.remove_prefix(comma + 1);
    }
    // Fewer than four fields is refused; an empty text yields just one empty field.
    if (count != fields.size()) return std::nullopt;

    LineSettings s;
    const auto baud = parseNumber(fields[0]);
    if (!baud || std::find(kBaudRates.begin(), kBaudRates.end(), *baud) == kBaudRates.end())
        return std::nullopt;
    s.baud = *baud;

    if (fields[1].size() != 1) return std::nullopt;
    // The letter is matched in either case and stored in lower case, so "N" becomes 'n'.
    const char parity = static_cast<char>(std::tolower(static_cast<unsigned char>(fields[1][0])));
    if (std::string_view("neoms").find(parity) == std::string_view::npos) return std::nullopt;
    s.parity = parity;

    const auto data = parseNumber(fields[2]);
    if (!data || *data < 5 || *data > 8) return std::nullopt;
    s.dataBits = *data;

    const auto stop = parseNumber(fields[3]);
    if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
    s.stopBits = *stop;
    return s;
}

bool ApplyPortSettings(SerialPort& port, std::string_view mode) {
    const auto line = LineSettings::parse(mode);
    // Short-circuit order: setLineSettings runs only after the time-outs are set and the text has
    // parsed.
    return port.setTimeouts(PortTimeouts{}) && line && port.setLineSettings(*line);
}

std::string PortCatalog::name(int index) {
    if (index < 0 || index >= kCount) return {};
    // For example, index 12 gives "ttyUSB12".
    return "ttyUSB" + std::to_string(index);
}

std::string PortCatalog::path(int index) const {
    const std::string n = name(index);
    return n.empty() ? std::string() : dir_ + "/" + n;
}

int PortCatalog::indexOf(std::string_view name) {
    constexpr std::string_view prefix = "ttyUSB";
    if (name.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = name.substr(prefix.size());
    // A leading zero is refused, so "ttyUSB007" does not stand for index 7, while "ttyUSB0" still
    // does.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return -1;
    const auto n = parseNumber(digits);
    // For example, "ttyUSB256" and "ttyUSB-1" both give -1.
    return (n && *n >= 0 && *n < kCount) ? *n : -1;
}

}  // namespace kp
