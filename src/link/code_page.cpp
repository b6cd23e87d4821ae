/*
 * Converts text to and from single-byte code page 1252. Code points below 0x80 and from 0xA0 to
 * 0xFF equal their byte, and bytes 0x80 to 0x9F go through kHighControls in both directions.
 */
#include "link/code_page.h"

#include <array>

namespace kp {

namespace {

// 0x80..0x9F of code page 1252; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> encode(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // Position i in the table is byte 0x80 + i; zero entries are skipped so they match nothing.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> ToSingleByte(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const auto b = encode(ch.unicode());
        // A single character with no byte fails the whole text; no partial bytes are returned.
        if (!b) return std::nullopt;
        out.append(*b);
    }
    return out;
}

QString FromSingleByte(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // A byte whose table entry is 0 becomes the code point of the same value, so decoding
        // never fails.
        const char16_t c = (u >= 0x80 && u < 0xA0) ? kHighControls[u - 0x80] : u;
        out.append(QChar(c != 0 ? c : u));
    }
    return out;
}

}  // namespace kp
