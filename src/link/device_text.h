#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kp {

struct UiLanguage;

// Fixed-width texts sent to the device (preset names, logo lines), in single-byte codes.

// The codes of text, or nothing when a character has no single-byte code; badChar then
// receives the first such character.
std::optional<QByteArray> DeviceTextCodes(const QString& text, QChar* badChar = nullptr);

// A field of width bytes with codes centred between spaces, the left side taking the larger half;
// empty codes give a row of "-". Codes longer than width are cut at width.
QByteArray CentredField(const QByteArray& codes, int width);

// The message shown when a text cannot be sent because of badChar.
QString UnsendableCharacterMessage(const UiLanguage& language, QChar badChar);

}  // namespace kp
