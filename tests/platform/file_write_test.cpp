#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/file_write.h"

namespace kp {
namespace {

class FileWriteTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.path() + "/" + name; }
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static ino_t inode(const QString& p) {
        struct stat s {};
        return ::stat(QFile::encodeName(p).constData(), &s) == 0 ? s.st_ino : 0;
    }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

// Something other than a file in the way: never replaced (a FIFO would not even be opened, so
// nothing blocks), and the reason says what it is, not "Unknown error".
TEST_F(FileWriteTest, AFolderOrAFifoInTheWayIsNamedAndKept) {
    ASSERT_TRUE(QDir().mkpath(path("Folder.Bin/inside")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Fifo.Bin")).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString reason;
    };
    for (const Case& c : {Case{"Folder.Bin", "it is a folder"},
                          Case{"Fifo.Bin", "it is not a regular file"}}) {
        SCOPED_TRACE(c.name);
        const QStringList before = entries();
        QString whole, into;
        EXPECT_FALSE(WriteWholeFile(path(c.name), "abc", &whole));
        EXPECT_FALSE(WriteIntoFile(path(c.name), {{2, "abc"}}, &into));
        EXPECT_EQ(whole, c.reason);
        EXPECT_EQ(into, c.reason);
        EXPECT_EQ(entries(), before);
    }
    EXPECT_TRUE(QFileInfo(path("Folder.Bin/inside")).isDir());
}

// Patches in one replacement: zeros up to each, the other bytes kept. A file that holds the
// bytes already is not replaced (the settings' records are written again and again).
TEST_F(FileWriteTest, PatchesKeepTheOtherBytesAndAnUnchangedFileIsLeftAlone) {
    ASSERT_TRUE(WriteIntoFile(path("P.Bin"), {{3, "ab"}, {8, "c"}, {0, "Z"}}, nullptr));
    EXPECT_EQ(read(path("P.Bin")), QByteArray("Z\0\0ab\0\0\0c", 9));
    ASSERT_TRUE(WriteIntoFile(path("P.Bin"), {{4, "X"}}, nullptr));
    EXPECT_EQ(read(path("P.Bin")), QByteArray("Z\0\0aX\0\0\0c", 9));

    const ino_t before = inode(path("P.Bin"));
    ASSERT_NE(before, 0u);
    EXPECT_TRUE(WriteIntoFile(path("P.Bin"), {{3, "aX"}, {8, "c"}}, nullptr));
    EXPECT_EQ(inode(path("P.Bin")), before);
    EXPECT_TRUE(WriteIntoFile(path("P.Bin"), {{8, "d"}}, nullptr));
    EXPECT_NE(inode(path("P.Bin")), before) << "a changed file is replaced whole";
}

}  // namespace
}  // namespace kp
