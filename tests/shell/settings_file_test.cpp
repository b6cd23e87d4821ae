/*
 * Checks SettingsFile's byte records in System.QSV under a Presets folder in a temporary
 * directory. Reads create a missing file, and writes past the end extend it with zeros. Negative
 * records and unwritable folders fail without crashing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/settings_file.h"

namespace kp {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The Presets subfolder does not exist yet, so the first read must create it along with the
    // file.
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
    // Writing index 20 grows the file to 21 bytes, and every byte below it that was never written
    // reads 0.
    ASSERT_TRUE(settings.write(20, 0xFF));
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
    ASSERT_TRUE(settings.WriteByteToFile("SerialPortID.txt", 0, '7'));
    EXPECT_EQ(settings.ReadByteFromFile("SerialPortID.txt", 0), '7');
    EXPECT_EQ(settings.read(0), 0);
    // A negative record is refused on write and reads as 0.
    EXPECT_FALSE(settings.write(-1, 1));
    EXPECT_EQ(settings.read(-1), 0);
}

TEST(SettingsFileFolderTest, UnwritableFolderFailsWithoutCrashing) {
    PresetsFolder folder("/proc/no-such-folder/Presets");
    SettingsFile settings(folder);
    EXPECT_EQ(settings.read(0), 0);
    EXPECT_FALSE(settings.write(0, 1));
}

}  // namespace
}  // namespace kp
