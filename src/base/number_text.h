#pragma once

#include <QStringView>

#include <optional>

namespace kp {

// How a box text is read as a number.
enum class NumberReading {
    Lenient,  // an empty text, "-", "." or "-." reads as 0; "12." reads as 12
    Strict,   // at least one digit is needed
};

// The longest box text read as a number; longer texts are refused whole.
inline constexpr int kMaxNumberTextLength = 24;

// The value of a box text: only -?digits[.digits] in the C locale (the characters the boxes
// take from the keyboard), finite, at most kMaxNumberTextLength characters. Anything else
// (letters, "nan", "inf", exponents, hex, a plus sign, blanks, a second point) is refused, so
// it can never reach a code.
std::optional<double> ReadNumberText(QStringView text, NumberReading reading);

}  // namespace kp
