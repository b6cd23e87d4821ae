/*
 * Checks the preset file helpers in PresetFile: which names count as preset files, how a typed
 * name becomes one that passes that check, and how Read, Write and WriteCurrentImage move
 * parameter images between disk and memory. The fixture gives each test its own temporary folder
 * and writes raw bytes into it, so every case starts from known file contents. Read is expected to
 * return exactly 1025 bytes, padding a 768-byte image with zeros and cutting longer files, and to
 * refuse a file shorter than an image with a message naming it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/settings_file.h"
#include "base/ui_language.h"
#include "presets/vpx_file.h"
#include "presets_fixture.h"

namespace kp {
namespace {

namespace PF = PresetFile;

// The cases pin down a case-sensitive test on the end of the name only: "fooVPX" and a bare "VPX"
// load though no dot precedes them, while ".vpx", ".Vpx", a "VPX" folder earlier in the path and
// "x.VPX.bak" do not.
TEST(VpxFileTest, OnlyNamesEndingInCapitalVpxLoad) {
    struct Case { const char* path; bool loads; };
    for (const Case& c : {Case{"/p/Live.VPX", true}, Case{"/p/fooVPX", true},
                          Case{"/p/x.vpx", false}, Case{"/p/x.Vpx", false},
                          Case{"/p/VPX/notes.txt", false}, Case{"/p/PX", false},
                          Case{"VPX", true}, Case{"/p/x.VPX.bak", false}})
        EXPECT_EQ(PF::IsPresetFileName(QString::fromLatin1(c.path)), c.loads) << c.path;
}

// NameForStore keeps a name that already loads, turns a lower-case ".vpx" into ".VPX", and
// otherwise appends ".VPX" to the whole name, so "a.txt" becomes "a.txt.VPX"; the second check
// ties every stored name back to IsPresetFileName.
TEST(VpxFileTest, AStoredNameCanAlwaysBeLoadedAgain) {
    struct Case { const char* typed; const char* stored; };
    for (const Case& c : {Case{"/p/Live.VPX", "/p/Live.VPX"}, Case{"/p/fooVPX", "/p/fooVPX"},
                          Case{"/p/Live", "/p/Live.VPX"}, Case{"/p/Live.vpx", "/p/Live.VPX"},
                          Case{"/p/a.txt", "/p/a.txt.VPX"}}) {
        const QString stored = PF::NameForStore(QString::fromLatin1(c.typed));
        EXPECT_EQ(stored, QString::fromLatin1(c.stored));
        EXPECT_TRUE(PF::IsPresetFileName(stored));
    }
}

class VpxFileIoTest : public ::testing::Test {
protected:
    // Places the name under the test's temporary folder; the name may include subfolders.
    QString path(const char* name) const { return dir.path() + "/" + name; }
    void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        // ASSERT_TRUE inside a void helper returns from the helper only, so a failed open skips
        // the write while the calling test continues.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
    // The presets folder sits under the temporary folder and is not created here.
    PresetsFolder folder{dir.path() + "/Presets"};
    const UiLanguage english;
};

TEST_F(VpxFileIoTest, ReadTakes1025BytesZeroFilled) {
    const QByteArray image = test::asBytes(test::patternImage(1));
    write(path("a.VPX"), image);
    QString error;
    const auto exact = PF::Read(path("a.VPX"), english, &error);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->size(), 1025);
    EXPECT_EQ(exact->left(768), image);
    EXPECT_EQ(exact->mid(768), QByteArray(257, '\0'));

    // A longer file: 1025 bytes of it, the rest ignored.
    QByteArray longer = image + QByteArray(400, '\x5A');
    write(path("b.VPX"), longer);
    const auto cut = PF::Read(path("b.VPX"), english, &error);
    ASSERT_TRUE(cut);
    // The file is 1168 bytes (768 + 400), so 257 of the 0x5A filler bytes come back and the last
    // 143 are dropped.
    EXPECT_EQ(*cut, longer.left(1025));
}

TEST_F(VpxFileIoTest, FilesWithoutAWholeImageAreRefusedWithAReason) {
    // Four ways to lack a whole image: no bytes, one byte short of 768, no file at all, and a
    // directory carrying the preset name.
    write(path("empty.VPX"), {});
    write(path("short.VPX"), QByteArray(767, '\x01'));
    QDir(dir.path()).mkdir("folder.VPX");
    for (const char* name : {"empty.VPX", "short.VPX", "missing.VPX", "folder.VPX"}) {
        QString error;
        EXPECT_FALSE(PF::Read(path(name), english, &error)) << name;
        // Every refusal must name the file, so the message shows the user which file failed.
        EXPECT_TRUE(error.contains(QString::fromLatin1(name))) << error.toStdString();
    }
}

TEST_F(VpxFileIoTest, WriteReplacesTheWholeFile) {
    // The old file is 2000 bytes, so a write that only overwrote its start would leave a tail
    // behind and fail the comparison.
    write(path("a.VPX"), QByteArray(2000, '\x77'));
    const ParamImage::Bytes image = test::patternImage(2);
    QString error;
    ASSERT_TRUE(PF::Write(path("a.VPX"), image, english, &error)) << error.toStdString();
    QFile f(path("a.VPX"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), test::asBytes(image)) << "768 bytes, no old tail";
}

TEST_F(VpxFileIoTest, AFailedWriteKeepsWhatWasThereAndSaysWhy) {
    // A folder in the way of the file: nothing can replace it, whoever runs the test.
    QDir(dir.path()).mkpath("Taken.VPX/inside");
    QString error;
    EXPECT_FALSE(PF::Write(path("Taken.VPX"), test::patternImage(3), english, &error));
    EXPECT_TRUE(error.contains("Taken.VPX")) << error.toStdString();
    // The contents of the folder still existing shows that the failed write removed nothing.
    EXPECT_TRUE(QDir(path("Taken.VPX/inside")).exists());
}

TEST_F(VpxFileIoTest, CurrentBinKeepsTheBytesAWriteDoesNotCover) {
    // The first write fills all 1025 bytes with 0x01; the second covers only offsets 100..102, so
    // the file must keep 0x01 everywhere else and hold 0x09 in those three bytes.
    ASSERT_TRUE(PF::WriteCurrentImage(folder, {{0, QByteArray(1025, '\x01')}}));
    ASSERT_TRUE(PF::WriteCurrentImage(folder, {{100, QByteArray(3, '\x09')}}));
    QFile f(folder.file("Current.Bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected(1025, '\x01');
    expected.replace(100, 3, QByteArray(3, '\x09'));
    EXPECT_EQ(f.readAll(), expected);
}

}  // namespace
}  // namespace kp
