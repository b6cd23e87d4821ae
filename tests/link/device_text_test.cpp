/*
 * Tests that preset name fields and logo lines centre their text with any odd space on the left.
 * Empty text fills the field with dashes, and text longer than the field is refused. Text is
 * turned into single-byte device codes, and the first character that has no code is reported.
 */
#include <gtest/gtest.h>

#include "link/device_logo.h"
#include "link/device_text.h"
#include "link/preset_names.h"

namespace kp {
namespace {

// Returns n space bytes, used to build the expected padded fields.
QByteArray spaces(int n) { return QByteArray(n, ' '); }

// Worked case: "A" in a 16-byte field leaves 15 spaces, split 8 on the left and 7 on the right. A
// 15-character name gets its one space on the left.
TEST(DeviceTextTest, NameFieldsAreCentredLeftSideLarger) {
    const struct {
        QString name;
        QByteArray field;
    } cases[] = {
        {"", QByteArray(16, '-')},
        {"A", spaces(8) + "A" + spaces(7)},
        {"AB", spaces(7) + "AB" + spaces(7)},
        {"ABCDEFGHIJKLMNO", " ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {QString::fromUtf8("Caf\u00e9"), spaces(6) + "Caf\xe9" + spaces(6)},
    };
    for (const auto& c : cases) {
        const auto field = PresetNames::PresetNameField(c.name);
        ASSERT_TRUE(field) << c.name.toStdString();
        EXPECT_EQ(*field, c.field) << c.name.toStdString();
    }
    // A 17-character name is one more than the 16-byte field holds, so no field is made.
    EXPECT_FALSE(PresetNames::PresetNameField("ABCDEFGHIJKLMNOPQ")) << "17 characters";
}

// A logo line is 24 bytes. "KARAOKE" leaves 17 spaces, split 9 on the left and 8 on the right.
TEST(DeviceTextTest, LogoLinesAreCentredLeftSideLarger) {
    const struct {
        QString text;
        QByteArray line;
    } cases[] = {
        {"", "------------------------"},
        {"X", spaces(12) + "X" + spaces(11)},
        {"KARAOKE", spaces(9) + "KARAOKE" + spaces(8)},
        {QString(23, 'w'), " " + QByteArray(23, 'w')},
        {QString(24, 'w'), QByteArray(24, 'w')},
    };
    for (const auto& c : cases) {
        const auto line = DeviceLogo::LogoLine(c.text);
        ASSERT_TRUE(line) << c.text.toStdString();
        EXPECT_EQ(*line, c.line) << c.text.toStdString();
    }
    EXPECT_FALSE(DeviceLogo::LogoLine(QString(25, 'w')));
}

TEST(DeviceTextTest, UnsendableCharactersAreNamed) {
    QChar bad;
    // The character after each one is also unsendable, so the check must name the first bad
    // character it meets.
    for (const char16_t ch : {u'\u4e2d', u'\u0081', u'\u0100', u'\u2015'}) {
        EXPECT_FALSE(DeviceTextCodes(QStringLiteral("ab") + QChar(ch) + QChar(u'\u4e8c'), &bad))
            << int(ch);
        EXPECT_EQ(bad, QChar(ch));
    }
    // Sendable characters become one byte each: the euro sign becomes 0x80 and é becomes 0xE9.
    EXPECT_EQ(DeviceTextCodes(QString::fromUtf8("\u20ac \u00e9")), QByteArray("\x80 \xe9"));
    // One unsendable character refuses the whole name, even after a sendable non-ASCII one.
    EXPECT_FALSE(PresetNames::PresetNameField(QString::fromUtf8("K\u00e4\u4e2d")));
}

}  // namespace
}  // namespace kp
