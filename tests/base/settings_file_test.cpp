/*
 * Checks SettingsFile, which keeps one byte per record in System.QSV inside a PresetsFolder. A
 * read creates a missing file empty, and a record past the end reads 0. A write past the end
 * zero-fills the gap, while a write inside the file keeps its size. A negative record, a read-only
 * file, a FIFO in place of the file or a folder that cannot be made all make write return false,
 * while reads give the stored byte or 0. The serial port id file is checked for the same refusal
 * of a FIFO.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "base/settings_file.h"
#include "link/serial_port_id_file.h"
#include "support/unwritable.h"

namespace kp {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, so every test starts without a settings file.
    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    SettingsFile settings{folder};
    QString path() const { return folder.file("System.QSV"); }
};

TEST_F(SettingsFileTest, MissingFileIsCreatedEmptyAndReadsZero) {
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 0);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFile(path()).size(), 0);
}

TEST_F(SettingsFileTest, WritesPastTheEndZeroFillAndReadBack) {
    ASSERT_TRUE(settings.write(SettingsFile::WindowTransparency, 77));
    ASSERT_TRUE(settings.write(20, 0xFF));
    // Writing record 20 makes the file 21 bytes long, holding records 0 to 20; the unwritten
    // records in between read 0.
    EXPECT_EQ(QFile(path()).size(), 21);
    EXPECT_EQ(settings.read(SettingsFile::WindowTransparency), 77);
    EXPECT_EQ(settings.read(0), 0);
    EXPECT_EQ(settings.read(19), 0);
    EXPECT_EQ(settings.read(20), 0xFF);
    EXPECT_EQ(settings.read(21), 0) << "past the end";
    ASSERT_TRUE(settings.write(1, 5));
    EXPECT_EQ(settings.read(1), 5);
    EXPECT_EQ(QFile(path()).size(), 21) << "a write inside keeps the size";
}

TEST_F(SettingsFileTest, OtherFilesAndBadRecords) {
    // This test writes its own file before the settings file is touched, so it makes the folder
    // first.
    ASSERT_TRUE(folder.ensureExists());
    QFile other(folder.file("Other.QSV"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    ASSERT_EQ(other.write("7"), 1);
    other.close();
    // ReadByteFromFile reads a record of another file in the same folder; the byte here is the
    // character '7'.
    EXPECT_EQ(settings.ReadByteFromFile("Other.QSV", 0), '7');
    EXPECT_EQ(settings.read(0), 0);
    // A negative record is refused on write and reads as 0.
    EXPECT_FALSE(settings.write(-1, 1));
    EXPECT_EQ(settings.read(-1), 0);
}

// Skin, transparency, logo and demo password stay readable from a file the user may not write;
// a write then fails and changes nothing.
TEST_F(SettingsFileTest, ReadOnlyFileStillReadsAndRefusesWrites) {
    ASSERT_TRUE(settings.write(SettingsFile::SkinStyle, 3));
    ASSERT_TRUE(settings.write(SettingsFile::WindowTransparency, 40));
    ASSERT_TRUE(settings.write(SettingsFile::DemoPassword, '9'));
    // ReadOnlyPath takes write permission from the file while it is in scope; where that does not
    // work, the test is skipped rather than failed.
    const test::ReadOnlyPath readOnly(path());
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a file read-only here";
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 3);
    EXPECT_EQ(settings.read(SettingsFile::WindowTransparency), 40);
    EXPECT_EQ(settings.read(SettingsFile::DemoPassword), '9');
    EXPECT_FALSE(settings.write(SettingsFile::SkinStyle, 1));
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 3);
}

// A FIFO (or a device) in place of a file must not hold up the start: it reads as nothing.
TEST_F(SettingsFileTest, SpecialFilesAreNeitherReadNorWritten) {
    folder.ensureExists();
    const QString idFile = folder.file("SerialPortID.txt");
    // Both files are replaced by FIFOs; opening a FIFO for reading blocks until a writer comes, so
    // the calls below returning at all is part of the check.
    for (const QString& fifo : {path(), idFile})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 0);
    EXPECT_FALSE(settings.write(SettingsFile::SkinStyle, 1));
    EXPECT_EQ(ReadSerialPortId(idFile), QString());
    EXPECT_FALSE(WriteSerialPortId(idFile, 5));
    EXPECT_EQ(settings.read(SettingsFile::SkinStyle), 0);
}

TEST(SettingsFileFolderTest, UnwritableFolderFailsWithoutCrashing) {
    // A folder cannot be created under /proc, so the read still gives 0 and the write returns
    // false.
    PresetsFolder folder("/proc/no-such-folder/Presets");
    SettingsFile settings(folder);
    EXPECT_EQ(settings.read(0), 0);
    EXPECT_FALSE(settings.write(0, 1));
}

}  // namespace
}  // namespace kp
