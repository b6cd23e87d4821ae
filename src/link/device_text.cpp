#include "link/device_text.h"

#include <array>

namespace kp {

namespace {

// Characters of the codes 0x80..0x9F; 0 where the code page defines none.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> codeOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> EncodeDeviceText(const QString& text, QChar* badChar) {
    QByteArray codes;
    codes.reserve(text.size());
    for (const QChar ch : text) {
        const auto code = codeOf(ch.unicode());
        if (!code) {
            if (badChar) *badChar = ch;
            return std::nullopt;
        }
        codes.append(*code);
    }
    return codes;
}

QString DecodeDeviceText(const QByteArray& codes) {
    QString text;
    text.reserve(codes.size());
    for (const char b : codes) {
        const auto code = static_cast<unsigned char>(b);
        const char16_t high = (code >= 0x80 && code < 0xA0) ? kHighControls[code - 0x80] : 0;
        // A code the page leaves undefined shows as the control character of the same number.
        text.append(QChar(high != 0 ? high : char16_t(code)));
    }
    return text;
}

QByteArray CentredField(const QByteArray& codes, int width) {
    if (codes.isEmpty()) return QByteArray(width, '-');
    const QByteArray text = codes.left(width);
    const int spaces = width - static_cast<int>(text.size());
    const int left = (spaces + 1) / 2;
    return QByteArray(left, ' ') + text + QByteArray(spaces - left, ' ');
}

QString UnsendableCharacterMessage(QChar badChar) {
    return QStringLiteral("The character \"%1\" cannot be sent to the device!").arg(badChar);
}

}  // namespace kp
