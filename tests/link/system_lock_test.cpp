/*
 * Tests the six-character password padding and the single-byte code page. It then drives
 * SystemLock over a LinkFixture whose scripted device answers each written frame. ReadLockStatus
 * asks for the lock block, taking the lock state from its byte 0 and the password codes from bytes
 * 10 to 15. confirmLock and setPassword each write one frame with command 0x6C. enterDemo takes
 * the password from the settings file instead of the device.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "link/code_page.h"
#include "link/system_lock.h"
#include "base/settings_file.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"

namespace kp {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PasswordTextTest, PaddingAndCodes) {
    // Entries shorter than six characters are padded with spaces to six, and é and € become the
    // single bytes 0xE9 and 0x80.
    struct Case { QString entry; QString padded; PasswordBytes codes; } cases[] = {
        {"ab", "ab    ", {'a', 'b', ' ', ' ', ' ', ' '}},
        {"", "", {0, 0, 0, 0, 0, 0}},
        {"abcdef", "abcdef", {'a', 'b', 'c', 'd', 'e', 'f'}},
        {"12345", "12345 ", {'1', '2', '3', '4', '5', ' '}},
        {QString::fromUtf8("é€"), QString::fromUtf8("é€    "), {0xE9, 0x80, ' ', ' ', ' ', ' '}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadPassword(c.entry), c.padded) << c.entry.toStdString();
        const auto codes = PasswordToBytes(PadPassword(c.entry));
        ASSERT_TRUE(codes);
        EXPECT_EQ(*codes, c.codes) << c.entry.toStdString();
    }
    // A character with no single-byte code makes the conversion fail instead of being substituted.
    EXPECT_FALSE(PasswordToBytes(QString::fromUtf8("ab中")));
}

TEST(CodePageTest, RoundTripAndRefusal) {
    const QString text = QString::fromUtf8("Ab 9~ é€Ÿ");
    const auto bytes = ToSingleByte(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), text.size());
    EXPECT_EQ(FromSingleByte(*bytes), text);
    EXPECT_FALSE(ToSingleByte(QString::fromUtf8("Ω")));
    EXPECT_FALSE(ToSingleByte(QString::fromUtf8("中文")));
}

// Builds a 16-byte reply with the lock byte at 0 and the password at 10 to 15. It reads six
// characters, so the password text must have at least six.
Bytes lockBlock(std::uint8_t lockByte, const char* password) {
    Bytes b(16, 0);
    b[0] = lockByte;
    for (int i = 0; i < 6; ++i) b[10 + i] = static_cast<std::uint8_t>(password[i]);
    return b;
}

class SystemLockTest : public test::LinkFixture {
protected:
    // A device that answers the lock-block request with this reply and echoes everything else.
    void deviceAnswers(Bytes reply) {
        // w[2] is the command byte and w[3] the first payload byte of the written frame. Any other
        // frame is echoed back as its own reply.
        useDevice({[reply](const Bytes& w) {
            if (w[2] == CmdReadBlock && w[3] == kReadLockBlock) return std::vector<Bytes>{reply};
            return std::vector<Bytes>{w};
        }});
    }
    SystemLock lock{link};
};

TEST_F(SystemLockTest, ReadsTheLockBlock) {
    deviceAnswers(lockBlock(0xC0, "secret"));
    lock.ReadLockStatus();
    ASSERT_EQ(log->writes.size(), 1u) << test::FrameLines(log->writes);
    // The only write is the lock-block request: command 0x6A, with 0x12 as its first payload byte.
    EXPECT_EQ(log->writes[0], (Bytes{0xF0, 0xE6, 0x6A, 0x12, 0, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_FALSE(lock.SystemUnlocked);
    // Lock byte 0xC0 reads as locked with bit 6 set; 0x00 below reads as unlocked with bit 6
    // clear.
    EXPECT_EQ(lock.LockBit6, 1);
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'s', 'e', 'c', 'r', 'e', 't'}));
    EXPECT_FALSE(link.LinkDown);

    deviceAnswers(lockBlock(0x00, "abc   "));
    lock.ReadLockStatus();
    EXPECT_TRUE(lock.SystemUnlocked);
    EXPECT_EQ(lock.LockBit6, 0);
}

TEST_F(SystemLockTest, ReplyInPiecesIsCollected) {
    const Bytes block = lockBlock(0x80, "pieces");
    useDevice({[block](const Bytes&) {
        // The 16-byte reply arrives as 5 bytes and then 11, and is still read as one block.
        return std::vector<Bytes>{Bytes(block.begin(), block.begin() + 5),
                                  Bytes(block.begin() + 5, block.end())};
    }});
    lock.ReadLockStatus();
    EXPECT_FALSE(lock.SystemUnlocked);
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'p', 'i', 'e', 'c', 'e', 's'}));
}

TEST_F(SystemLockTest, ShortReplyKeepsTheStateAndFailsTheLink) {
    deviceAnswers(lockBlock(0x80, "locked"));
    lock.ReadLockStatus();
    ASSERT_FALSE(lock.SystemUnlocked);

    for (const Bytes& reply : {Bytes(10, 0), Bytes{}}) {
        deviceAnswers(reply);
        // Each reply starts from a live link and an empty dialog list, so the failure and its
        // message belong to that reply alone.
        link.LinkDown = false;
        dialogs.shown.clear();
        lock.ReadLockStatus();
        EXPECT_FALSE(lock.SystemUnlocked) << "a short reply must not unlock";
        EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'l', 'o', 'c', 'k', 'e', 'd'}));
        EXPECT_TRUE(link.LinkDown);
        EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    }
}

TEST_F(SystemLockTest, WithoutALinkNothingIsAskedAndTheEditorIsUnlocked) {
    link.LinkDown = true;
    lock.PasswordCodes = {1, 2, 3, 4, 5, 6};
    lock.ReadLockStatus();
    EXPECT_TRUE(lock.SystemUnlocked);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{1, 2, 3, 4, 5, 6}));
}

TEST_F(SystemLockTest, LockByteKeepsBitSix) {
    struct Case { int bit6; bool lock; std::uint8_t sent; } cases[] = {
        {1, true, 0xC0}, {1, false, 0x40}, {0, true, 0x80}, {0, false, 0x00}};
    for (const auto& c : cases) {
        log->writes.clear();
        // Filled with 0x33 so that any byte confirmLock rewrote besides byte 0 would show.
        lock.LockBlockBuffer.fill(0x33);
        lock.LockBit6 = c.bit6;
        lock.confirmLock(c.lock);
        ASSERT_EQ(log->writes.size(), 1u) << test::FrameLines(log->writes);
        // The sent lock byte is bit 7 for lock plus bit 6 from LockBit6. So bit 6 of 1 with lock
        // gives 0x80 + 0x40 = 0xC0, and 0 with unlock gives 0x00. The byte rides in the last
        // payload byte, after sub-code 1.
        EXPECT_EQ(log->writes[0], (Bytes{0xF0, 0xE6, 0x6C, 1, 0, 0, 0, 0, 0, c.sent, 0xF7}));
        EXPECT_EQ(lock.SystemUnlocked, !c.lock);
        EXPECT_EQ(lock.LockBlockBuffer[0], c.sent) << "the lock byte's own place";
        EXPECT_EQ(lock.LockBlockBuffer[10], 0x33) << "the password codes stay";
    }
}

TEST_F(SystemLockTest, NewPasswordFrame) {
    lock.setPassword({'n', 'e', 'w', ' ', ' ', ' '});
    ASSERT_EQ(log->writes.size(), 1u) << test::FrameLines(log->writes);
    // The new-password frame uses the same command with sub-code 0, followed by the six codes.
    EXPECT_EQ(log->writes[0], (Bytes{0xF0, 0xE6, 0x6C, 0, 'n', 'e', 'w', ' ', ' ', ' ', 0xF7}));
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'n', 'e', 'w', ' ', ' ', ' '}));
}

TEST_F(SystemLockTest, DemoPasswordComesFromTheSettingsFile) {
    QTemporaryDir dir;
    // QTemporaryDir removes its directory when it goes out of scope, so the settings file lives
    // only for this test.
    PresetsFolder folder(dir.path());
    SettingsFile settings(folder);
    lock.enterDemo(settings);
    EXPECT_TRUE(lock.SystemUnlocked);
    EXPECT_EQ(lock.PasswordCodes, PasswordBytes{}) << "never set: all zero, as an empty entry";
    const char* demo = "demo12";
    for (int i = 0; i < 6; ++i) settings.write(SettingsFile::DemoPassword + i, demo[i]);
    lock.LockBit6 = 1;
    lock.enterDemo(settings);
    EXPECT_EQ(lock.LockBit6, 0);
    EXPECT_EQ(lock.PasswordCodes, (PasswordBytes{'d', 'e', 'm', 'o', '1', '2'}));
}

}  // namespace
}  // namespace kp
