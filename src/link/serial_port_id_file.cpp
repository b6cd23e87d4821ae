/*
 * Notes the number of the last port found in a 128-byte record: a 16-bit little-endian length and
 * then that many decimal digits, with the rest of the record zero-filled. Reading takes back the
 * digits as text, and any malformed record gives an empty string.
 */
#include "link/serial_port_id_file.h"

#include <QFile>

#include "platform/file_kind.h"
#include "platform/file_write.h"

namespace kp {

namespace {
constexpr int kRecordSize = 128;
constexpr int kLengthSize = 2;
}  // namespace

bool WriteSerialPortId(const QString& path, int handle) {
    if (handle < 0) return false;
    const QByteArray text = QByteArray::number(handle);
    QByteArray record(kRecordSize, '\0');
    // Example: handle 1234 gives text "1234", so the record starts 4, 0, '1', '2', '3', '4'.
    record[0] = static_cast<char>(text.size() & 0xFF);
    record[1] = static_cast<char>((text.size() >> 8) & 0xFF);
    // The text replaces the same number of zero bytes, so the record stays 128 bytes long.
    record.replace(kLengthSize, text.size(), text);
    return WriteWholeFile(path, record, nullptr);
}

QString ReadSerialPortId(const QString& path) {
    if (IsSpecialFile(path)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray record = file.read(kRecordSize);
    if (record.size() < kLengthSize) return {};
    const int length = static_cast<unsigned char>(record[0]) |
                       (static_cast<unsigned char>(record[1]) << 8);
    // Example: a 10-byte file whose length field says 9 has only 8 text bytes after the length, so
    // it gives empty.
    if (length == 0 || length > record.size() - kLengthSize) return {};
    const QByteArray text = record.mid(kLengthSize, length);
    // Any non-digit, including a sign, gives empty.
    for (const char c : text)
        if (c < '0' || c > '9') return {};
    return QString::fromLatin1(text);
}

}  // namespace kp
