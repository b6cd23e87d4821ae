/*
 * Tests preset name and logo transfers against a fake device behind the link fixture. A name goes
 * out as eight chunk frames and then a store frame, and a logo goes out as eight data chunks. Each
 * read sends one read-block request and decodes the reply. Refused input shows a dialog in the
 * UI's language and writes nothing. A failed transfer brings the link down with one message and
 * leaves the settings cache as it was.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "link/device_logo.h"
#include "link/preset_names.h"
#include "base/settings_file.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

// Builds the frame the link writes: 0xF0, 0xE6, the command byte, the payload, then 0xF7.
Bytes frame(std::uint8_t command, FramePayload p) {
    Bytes f{0xF0, 0xE6, command};
    f.insert(f.end(), p.begin(), p.end());
    f.push_back(0xF7);
    return f;
}

// Echoes every frame and answers a read-block request with the given bytes.
FakeDevice answeringBlocks(Bytes answer) {
    return {[answer](const Bytes& w) {
        // Byte 2 is the command byte, so only read-block requests get the canned answer instead of
        // an echo.
        if (w[2] == CmdReadBlock) return std::vector<Bytes>{answer};
        return std::vector<Bytes>{w};
    }};
}

// Echoes the first n frames, then nothing.
FakeDevice echoesFirst(int n) {
    // The count is shared, so every copy of the callback made when the device is installed
    // advances the same tally.
    auto count = std::make_shared<int>(0);
    return {[count, n](const Bytes& w) {
        // Frames after the nth get no reply at all.
        return ++*count <= n ? std::vector<Bytes>{w} : std::vector<Bytes>{};
    }};
}

class NamesLogoTest : public test::LinkFixture {
protected:
    // Collects the progress messages the transfer shows.
    NamesLogoTest() {
        hooks.dialogInfo = [this](const QString& t) { infoTexts << t; };
    }

    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir must exist before folder, and settings
    // before logo.
    PresetsFolder folder{dir.path() + "/Presets"};
    SettingsFile settings{folder};
    TransferHooks hooks;
    PresetNames names{link, hooks};
    DeviceLogo logo{link, settings};
    QStringList infoTexts;
};

TEST_F(NamesLogoTest, PresetNameGoesOutInEightChunksThenTheStore) {
    const double start = clock.nowMs();
    EXPECT_TRUE(names.WritePresetName("AB", 3));
    const QByteArray field = QByteArray(7, ' ') + "AB" + QByteArray(7, ' ');
    ASSERT_EQ(log->writes.size(), 9u) << test::FrameLines(log->writes);
    // Each chunk carries its index in payload byte 0. Chunks 0–3 carry four field bytes each in
    // bytes 3–6; for example, chunk 1 carries field bytes 4–7. Chunks 4–7 carry zeros.
    for (int c = 0; c < 8; ++c) {
        FramePayload p{static_cast<std::uint8_t>(c)};
        if (c < 4)
            for (int i = 0; i < 4; ++i) p[3 + i] = field[4 * c + i];
        EXPECT_EQ(log->writes[c], frame(CmdPresetStore, p)) << "chunk " << c;
    }
    // The store frame marks 0xFF, and preset 3 appears as 2 in its last byte.
    EXPECT_EQ(log->writes[8], frame(CmdPresetStore, {0xFF, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(infoTexts, QStringList(8, "Write Preset Name......"));
    // There are eight chunks with a 100 ms pause after each.
    EXPECT_GE(clock.nowMs() - start, 800) << "100 ms after each chunk";
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(link.portBusy());
}

TEST_F(NamesLogoTest, PresetNameRefusals) {
    EXPECT_FALSE(names.WritePresetName(QString::fromUtf8("Mic \u4e2d"), 1));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QString::fromUtf8("The character \"\u4e2d\" cannot be sent to the device!")});
    // Preset numbers outside 1–20 are refused.
    EXPECT_FALSE(names.WritePresetName("A", 0));
    EXPECT_FALSE(names.WritePresetName("A", 21));
    language.ChineseUi = true;
    dialogs.shown.clear();
    EXPECT_FALSE(names.WritePresetName(QString::fromUtf8("Mic \u4e2d"), 1));
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8("字符“\u4e2d”无法发送到设备！")});
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

TEST_F(NamesLogoTest, FailedChunkEndsTheNameWrite) {
    // An empty name still sends its dashed field. Two chunks are echoed, the third is not, and the
    // link then writes its release frame.
    useDevice(echoesFirst(2));
    EXPECT_FALSE(names.WritePresetName("", 20));
    ASSERT_EQ(log->writes.size(), 4u)
        << "two chunks, the unanswered third, the release frame" << test::FrameLines(log->writes);
    EXPECT_EQ(log->writes[2][2], CmdPresetStore);
    EXPECT_EQ(log->writes[3][2], CmdRelease);
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
}

TEST_F(NamesLogoTest, NamesAreReadAsTheDeviceHoldsThem) {
    // Twenty 16-byte names fill bytes 0–319, and the rest of the 480-byte answer stays 0xFF.
    Bytes answer(480, 0xFF);
    for (int r = 0; r < 20; ++r) {
        const QByteArray field = *PresetNames::PresetNameField(QString("User %1").arg(r + 1));
        std::copy(field.begin(), field.end(), answer.begin() + 16 * r);
    }
    // This is byte 6 of name 5, its 's'. It is read as QChar 0.
    answer[16 * 4 + 6] = 0xFF;
    // Byte 5 of name 8 lands at index 4 once the read drops each field's first byte.
    answer[16 * 7 + 5] = 0xE9;
    useDevice(answeringBlocks(answer));

    const auto read = names.ReadPresetNames();
    EXPECT_EQ(log->writes, std::vector<Bytes>{frame(CmdReadBlock, {0x11, 0, 0, 0, 0, 0, 0xFF})});
    // Each read name is its 16-byte field without the first byte, so 15 characters.
    EXPECT_EQ(read[0], QString("     User 1     ").mid(1));
    EXPECT_EQ(read[19], QString("     User 20    ").mid(1));
    EXPECT_EQ(read[4], QString("    U") + QChar(0) + QString("er 5     ")) << "0xFF shows as 0";
    EXPECT_EQ(read[7][4], QChar(0xE9));
    for (const auto& n : read) EXPECT_EQ(n.size(), 15);
}

TEST_F(NamesLogoTest, NamesThatDoNotComeAreZero) {
    const QByteArray field = *PresetNames::PresetNameField("Solo");
    // The answer holds only the first name, so the other names read as zeros.
    useDevice(answeringBlocks(Bytes(field.begin(), field.end())));
    const auto read = names.ReadPresetNames();
    EXPECT_EQ(read[0], QString("      Solo      ").mid(1));
    EXPECT_EQ(read[1], QString(15, QChar(0)));

    // With the link down, every name reads as zeros and nothing is written.
    link.LinkDown = true;
    const std::size_t writes = log->writes.size();
    for (const auto& n : names.ReadPresetNames()) EXPECT_EQ(n, QString(15, QChar(0)));
    EXPECT_EQ(log->writes.size(), writes)
        << "nothing written while the link is down" << test::FrameLines(log->writes, writes);
}

TEST_F(NamesLogoTest, LogoGoesOutInEightDataChunks) {
    EXPECT_TRUE(logo.WriteLogoToDevice("", "DSP"));
    const QByteArray codes = QByteArray(24, '-') + QByteArray(11, ' ') + "DSP" + QByteArray(10, ' ');
    ASSERT_EQ(log->writes.size(), 8u) << test::FrameLines(log->writes);
    for (int c = 0; c < 8; ++c) {
        FramePayload p{static_cast<std::uint8_t>(c)};
        for (int i = 0; i < 6; ++i) p[1 + i] = codes[6 * c + i];
        EXPECT_EQ(log->writes[c], frame(CmdLogoChunk, p)) << "chunk " << c;
    }
    // Settings rows 10–57 are the 48-byte logo cache, and a write leaves them untouched.
    for (int r = 10; r <= 57; ++r) EXPECT_EQ(settings.read(r), 0) << "the cache is not written";
}

TEST_F(NamesLogoTest, LogoRefusals) {
    EXPECT_FALSE(logo.WriteLogoToDevice(QString(25, 'x'), "ok"));
    // é is sendable but U+0100 is not, so the dialog names U+0100.
    EXPECT_FALSE(logo.WriteLogoToDevice("ok", QString::fromUtf8("\u00e9\u0100")));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Please reduce the character length to 24!",
                           QString::fromUtf8("The character \"\u0100\" cannot be sent to the device!")}));
    language.ChineseUi = true;
    dialogs.shown.clear();
    EXPECT_FALSE(logo.WriteLogoToDevice(QString(25, 'x'), "ok"));
    EXPECT_FALSE(logo.WriteLogoToDevice("ok", QString::fromUtf8("\u00e9\u0100")));
    EXPECT_EQ(dialogs.texts(), (QStringList{QString::fromUtf8("请把字符缩减到24个!"),
                                            QString::fromUtf8("字符“\u0100”无法发送到设备！")}));
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

TEST_F(NamesLogoTest, LogoReadFillsTheCache) {
    Bytes answer(48, ' ');
    const std::string line1 = "KARAOKE DSP", line2 = "VERSION 1.0";
    std::copy(line1.begin(), line1.end(), answer.begin() + 6);
    std::copy(line2.begin(), line2.end(), answer.begin() + 30);
    // A leading 0xFF shows as QChar 0 and is cached as 0.
    answer[0] = 0xFF;
    useDevice(answeringBlocks(answer));

    const double start = clock.nowMs();
    const LogoLines lines = logo.ReadLogoFromDevice();
    EXPECT_EQ(log->writes, std::vector<Bytes>{frame(CmdReadBlock, {0, 0, 0, 0, 0, 0, 0})});
    EXPECT_GE(clock.nowMs() - start, 800);
    EXPECT_EQ(lines.line1, QChar(0) + QString(5, ' ') + "KARAOKE DSP" + QString(7, ' '));
    EXPECT_EQ(lines.line2, QString(6, ' ') + "VERSION 1.0" + QString(7, ' '));
    // Cache row 10 + i holds answer byte i: row 16 is 'K' and row 40 is 'V'. Row 58 is past the
    // cache.
    EXPECT_EQ(settings.read(10), 0);
    EXPECT_EQ(settings.read(16), 'K');
    EXPECT_EQ(settings.read(40), 'V');
    EXPECT_EQ(settings.read(58), 0);
}

// A handler run during the 800 ms wait failed the link: one message, the cache as it was.
TEST_F(NamesLogoTest, LogoReadAfterAFailureInItsWaitTellsOnce) {
    // The cache is pre-filled so the test can show it survives the failure.
    for (int r = 10; r <= 57; ++r) settings.write(r, 'o');
    useDevice(answeringBlocks(Bytes(48, 'n')));
    // This runs while the read waits. The guard keeps it to a single failure.
    onPump = [this] {
        if (!link.LinkDown) link.LinkFailure(0);
    };
    EXPECT_EQ(logo.ReadLogoFromDevice().line1, QString(24, 'o'));
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(settings.read(10), 'o');
}

TEST_F(NamesLogoTest, ShortLogoChangesNothingAndFailsTheLink) {
    for (int r = 10; r <= 57; ++r) settings.write(r, 'o');
    // 47 bytes is one short of the 48 a logo needs.
    useDevice(answeringBlocks(Bytes(47, 'n')));
    const LogoLines lines = logo.ReadLogoFromDevice();
    EXPECT_EQ(lines.line1, QString(24, 'o'));
    EXPECT_EQ(lines.line2, QString(24, 'o'));
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});

    // Down: the cache is shown without touching a port.
    const std::size_t writes = log->writes.size();
    // The link is down, so the lines come from the cache without touching the port.
    EXPECT_EQ(logo.ReadLogoFromDevice().line2, QString(24, 'o'));
    EXPECT_EQ(log->writes.size(), writes) << test::FrameLines(log->writes, writes);
}

}  // namespace
}  // namespace kp
