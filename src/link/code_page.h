#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kp {

// Text the device stores (names, logo, password) is in the single-byte Windows code page 1252.
// nullopt when a character has no code there.
std::optional<QByteArray> ToSingleByte(const QString& text);
// The characters of single-byte codes.
QString FromSingleByte(const QByteArray& bytes);

}  // namespace kp
