/*
 * Scans the text once, refusing any character outside digits, one point and a leading minus. The
 * scan rebuilds the number into an ASCII buffer that std::from_chars then parses in fixed format.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kp {

std::optional<double> ReadNumberText(QStringView text, NumberReading reading) {
    // The length cap is checked first, so an over-long text is refused before any scanning.
    if (text.size() > kMaxNumberTextLength) return std::nullopt;
    std::string digits;  // the number rebuilt as "[-]int.frac" for from_chars
    bool negative = false, point = false;
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A minus sign anywhere but the first character falls through to the refusal below.
        if (c == u'-' && i == 0) {
            negative = true;
        } else if (c == u'.' && !point) {
            point = true;
            digits += '.';
        } else if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c.unicode());
            ++count;
        } else {
            return std::nullopt;
        }
    }
    // This is reached for "", "-", "." and "-."; only Lenient turns them into 0.
    if (count == 0) {
        if (reading == NumberReading::Strict) return std::nullopt;
        return 0.0;
    }
    // The padding keeps digits on both sides of a point: ".5" becomes "0.5" and "12." becomes
    // "12".
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    if (digits.back() == '.') digits.pop_back();
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    // The sign is applied after parsing, because the buffer never carries it.
    return negative ? -value : value;
}

}  // namespace kp
