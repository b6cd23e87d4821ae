// The editor's files on a full disk and in a presets folder that cannot be written, met as the
// user meets them: the commands pressed where they are seen.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include <functional>

#include "platform/file_write.h"
#include "presets/section_preset_file.h"
#include "presets_fixture.h"
#include "support/pages/press.h"
#include "support/unwritable.h"

namespace kp {
namespace {

constexpr int kSystemPage = 4;
constexpr char kLongProcedure[] = "This procedure will take some time, are you sure?";

class UnwritableDiskTest : public test::PresetsFixture {
protected:
    // The program's own start-up ignores SIGXFSZ; without it a write past the limit ends us.
    UnwritableDiskTest() { IgnoreFileSizeSignal(); }
    void press(Ctl array, int index) { test::PressAt(window(), window().control(array, index)); }
    void type(int nameBox, const QString& text) {
        test::TypeInto(window(), qobject_cast<QLineEdit*>(window().control(Ctl::TxtName, nameBox)),
                       text);
    }
    QStringList folderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Bytes unlike anything the editor writes.
    static QByteArray oldBytes(qint64 size) {
        QByteArray b(size, '\0');
        for (qint64 i = 0; i < size; ++i) b[i] = static_cast<char>(0x80 | (i * 7 + 3) % 127);
        return b;
    }
};

// Every writer on a disk that fills up at the file's last byte (the file size limit one byte
// below what the writer writes), into a new file and over an old one: it says why and never
// "Ok", no file is left where there was none, the old file keeps every byte (the other nine
// slots of a section file among them) and no temporary file stays behind. With room again the
// same press writes the file, so each row reaches its writer. The settings file says so only the
// first time in a session.
TEST_F(UnwritableDiskTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    startLinked();
    bool settingWritten = false;
    struct Writer {
        const char* file;
        qint64 size;  // what the writer writes
        std::function<void()> write;
        QStringList failed;  // what the user is told
        QStringList done;
        bool tellsOnce = false;  // told the first time in a session only
    };
    const std::vector<Writer> writers{
        {"Live.VPX", 768,
         [&] {
             dialogs.files = {presetPath("Live.VPX")};
             press(Ctl::ImgMenu, 7);
         },
         {"The preset could not be stored in \"Live.VPX\": File too large"},
         {"Store file to PC Ok!"}},
        {"QB6Spk.Bin", 4000,  // slot 10 of the speaker
         [&] {
             press(Ctl::ImgTap, kSystemPage);
             press(Ctl::SpkPresets, 6);
             type(2, QStringLiteral("Stage"));
             press(Ctl::ImgMenu, 16);
         },
         {"The preset could not be stored in \"QB6Spk.Bin\": File too large"},
         {"Store file to PC Ok!"}},
        {"VPXAllData.Bin", 20001, [&] { press(Ctl::ImgMenu, 9); },
         {kLongProcedure, "Could not write \"VPXAllData.Bin\": File too large"},
         {kLongProcedure, "Read all data from Device, Ok!"}},
        {"System.QSV", 58,  // the logo's last character
         [&] { settingWritten = app->settings().write(SettingsFile::LogoCache + 47, 'Z'); },
         {"Could not write \"System.QSV\": File too large\nThe settings are in use now, but will "
          "not be kept for the next start."},
         {},
         true},
    };
    for (const Writer& w : writers) {
        const QString path = presetPath(QString::fromLatin1(w.file));
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(w.file) + (existing ? " over an old file" : " as a new file"));
            QFile::remove(path);
            if (existing) writeFile(path, oldBytes(w.size));
            const QStringList entries = folderEntries();
            dialogs.shown.clear();
            settingWritten = true;
            {
                const test::FileSizeLimit full(static_cast<rlim_t>(w.size - 1));
                w.write();
            }
            const QStringList told = w.tellsOnce && existing ? QStringList() : w.failed;
            EXPECT_EQ(dialogs.texts(), told) << dialogs.texts().join('|').toStdString();
            if (w.tellsOnce) {
                EXPECT_FALSE(settingWritten);
            }
            if (!told.isEmpty()) {
                EXPECT_EQ(dialogs.shown.back().icon, DialogIcon::Warning);
            }
            EXPECT_EQ(folderEntries(), entries);
            if (existing)
                EXPECT_EQ(readFile(path), oldBytes(w.size));
            else
                EXPECT_FALSE(QFile::exists(path));
        }
        dialogs.shown.clear();
        w.write();
        EXPECT_EQ(dialogs.texts(), w.done);
        if (w.done.isEmpty()) {
            EXPECT_TRUE(settingWritten);
        }
        EXPECT_EQ(QFileInfo(path).size(), w.size);
    }
}

// A presets folder that cannot be written: a PC RECALL and a section RECALL both go on to the
// device (or, in the demo state, to the screen), and the last message says once that the disk
// copy was not written, which stays as it was.
TEST_F(UnwritableDiskTest, BothRecallsGoOnWhenTheDiskCopyCannotBeWritten) {
    startLinked();
    const ParamImage::Bytes preset = test::presetImage(7);
    writeFile(presetPath("Gig.VPX"), test::asBytes(preset));
    const QByteArray oldCurrent(1025, '\x11');
    writeFile(presetPath("Current.Bin"), oldCurrent);
    // A microphone slot holding the image's microphone section of now.
    const ParamImage::Bytes stored = app->image().bytes();
    press(Ctl::ImgTap, kSystemPage);
    press(Ctl::MicBtn, 1);
    type(1, QStringLiteral("Vox"));
    press(Ctl::ImgMenu, 14);
    ASSERT_EQ(dialogs.texts(), QStringList{"Store file to PC Ok!"});

    const test::ReadOnlyPath readOnly(folder.path());
    if (!readOnly.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    ASSERT_NE(preset[ImageMap::kMicGain], stored[ImageMap::kMicGain]);
    const auto loadGig = [&] {
        dialogs.files = {presetPath("Gig.VPX")};
        press(Ctl::ImgMenu, 8);
    };
    struct Recall {
        const char* what;
        std::function<void()> run;
        QString said;  // the message's first line
        int count;     // the image's bytes from 0 that the recall sets
        const ParamImage::Bytes& image;
        const ParamImage::Bytes& device;  // what the device's microphone gain comes from
    };
    for (const Recall& r :
         {Recall{"PC RECALL", loadGig, "Upload to Device Ok !", ImageMap::kSize, preset, preset},
          Recall{"microphone RECALL", [&] { press(Ctl::ImgMenu, 15); }, "Upload to Device Ok !",
                 LayoutOf(SectionKind::Mic).imageCount, stored, stored},
          Recall{"PC RECALL in the demo state",
                 [&] {
                     app->link().LinkDown = true;
                     loadGig();
                 },
                 "Demo mode, This function disabled!", ImageMap::kSize, preset, stored}}) {
        SCOPED_TRACE(r.what);
        dialogs.shown.clear();
        r.run();
        const QStringList said = dialogs.texts();
        ASSERT_EQ(said.size(), 1) << said.join('|').toStdString();
        const QString note = r.said + "\nThe disk copy \"Current.Bin\" was not written: ";
        EXPECT_TRUE(said[0].startsWith(note) && said[0].size() > note.size())
            << said[0].toStdString();
        for (int a = 0; a < r.count; ++a)
            ASSERT_EQ(app->image().GetImageByte(a), r.image[a]) << "image byte " << a;
        EXPECT_EQ(sim->image[ImageMap::kMicGain], r.device[ImageMap::kMicGain]);
        EXPECT_EQ(readFile(presetPath("Current.Bin")), oldCurrent);
        EXPECT_TRUE(window().isEnabled());
        EXPECT_FALSE(waitNoticeUp());
    }
}

}  // namespace
}  // namespace kp
