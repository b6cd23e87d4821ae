/*
 * Turns text into the device's single-byte codes, names the first character that has none, and
 * pads codes into a centred fixed-width field.
 */
#include "link/device_text.h"

#include "base/chinese_captions.h"
#include "link/code_page.h"

namespace kp {

std::optional<QByteArray> DeviceTextCodes(const QString& text, QChar* badChar) {
    auto codes = ToSingleByte(text);
    // The per-character scan runs only when the whole text failed and a badChar was given.
    if (!codes && badChar) {
        for (const QChar ch : text) {
            if (!ToSingleByte(QString(ch))) {
                *badChar = ch;
                break;
            }
        }
    }
    return codes;
}

QByteArray CentredField(const QByteArray& codes, int width) {
    if (codes.isEmpty()) return QByteArray(width, '-');
    const QByteArray text = codes.left(width);
    const int spaces = width - static_cast<int>(text.size());
    // Width 24 and 5 codes: 19 spaces, 10 on the left, 9 on the right.
    const int left = (spaces + 1) / 2;
    return QByteArray(left, ' ') + text + QByteArray(spaces - left, ' ');
}

QString UnsendableCharacterMessage(const UiLanguage& language, QChar badChar) {
    return Localized(language, QStringLiteral("The character \"%1\" cannot be sent to the device!"))
        .arg(badChar);
}

}  // namespace kp
