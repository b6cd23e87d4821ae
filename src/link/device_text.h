#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kp {

// Texts the device shows (preset names, the logo) travel as single-byte codes of the Windows
// Latin code page (1252), one byte per character.

// The codes of text, or nothing when a character has no single-byte code. badChar receives the
// first such character.
std::optional<QByteArray> EncodeDeviceText(const QString& text, QChar* badChar = nullptr);
// The characters of codes; every byte gives one character.
QString DecodeDeviceText(const QByteArray& codes);

// A field of width bytes with codes centred between spaces, the left side taking the larger half;
// empty codes give a row of "-". Codes longer than width are cut at width.
QByteArray CentredField(const QByteArray& codes, int width);

// The message shown when a text cannot be sent because of badChar.
QString UnsendableCharacterMessage(QChar badChar);

}  // namespace kp
