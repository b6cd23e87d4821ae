#pragma once

#include <QString>

namespace kp {

// "SerialPortID.txt": 128-byte records of which only record 1 is used. It holds a 16-bit
// little-endian length and then that many characters: the decimal number of the port last found.
// The number is only noted; nothing ever reaches a port through it.
inline const QString kSerialPortIdFileName = QStringLiteral("SerialPortID.txt");

// Writes record 1 with the number of the port; false when the file cannot be written.
bool WriteSerialPortId(const QString& path, int handle);
// The text of record 1; empty when the file is missing or its record holds no number.
QString ReadSerialPortId(const QString& path);

}  // namespace kp
