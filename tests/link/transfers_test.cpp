/*
 * Runs the four image transfers (upload, recall of one preset, backup of all presets to a file,
 * and rebuild of the device from that file) against a simulated device behind a fake port on a
 * virtual clock. The fixture gives each of the device's 20 slots its own pattern and records every
 * hook call: notices, info texts with the time and read count at each, closes, dialog hand-backs
 * and window enables. The tests check the exact frames written, what the device and the image end
 * up holding, the English and Chinese texts, and that failures, refusals and gates leave the
 * image, the device and any earlier backup file as they were.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "link/transfers.h"
#include "base/settings_file.h"
#include "platform/file_write.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"
#include "support/sim_behind_port.h"
#include "support/unwritable.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

// The simulated device behind a fake port: its answers arrive piece by piece, on the virtual clock.
struct SimHolder {
    // Shared so the fake port's device and the tests' checks and fault settings all act on one
    // simulated device.
    std::shared_ptr<sim::SimDevice> sim = std::make_shared<sim::SimDevice>();
    FakeDevice behindPort() const { return test::SimBehindPort(sim); }
};

// A preset unlike the others and the defaults, with 0xFF in a few bytes.
ParamImage::Bytes presetPattern(int p) {
    ParamImage::Bytes b;
    // (i*13 + p*31) % 255 only yields 0..254, so the two bytes set next are the only 0xFF in a
    // preset; for p=5 they are bytes 5 and 695.
    for (int i = 0; i < 768; ++i) b[i] = static_cast<std::uint8_t>((i * 13 + p * 31) % 255);
    b[p] = b[700 - p] = 0xFF;
    return b;
}

Bytes withoutFF(Bytes b) {
    // The image is expected to hold received bytes with each 0xFF turned into 0, so expected
    // values pass through here first.
    std::replace(b.begin(), b.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    return b;
}

// Builds the 11-byte frame F0 E6, command, b3, six data bytes, F7; with CmdImageData, 0 and
// bytes+6k it is the k-th frame of an image upload.
Bytes dataFrame(std::uint8_t command, std::uint8_t b3, const std::uint8_t* six) {
    Bytes f{0xF0, 0xE6, command, b3};
    f.insert(f.end(), six, six + 6);
    f.push_back(0xF7);
    return f;
}

class TransfersTest : public SimHolder, public test::LinkFixture {
protected:
    // SimHolder is the first base, so sim is built before behindPort() is called for LinkFixture
    // here.
    TransfersTest() : test::LinkFixture(behindPort()) {
        hooks.waitNotice = [this](const QString& t) { notices << t; };
        hooks.waitClose = [this] { ++closes; };
        hooks.dialogInfo = [this](const QString& t) {
            infos << t;
            // Each info text is paired with the virtual time and the number of port reads so far,
            // so a test can tell when it came and whether anything had been read by then.
            infoAt.push_back({clock.nowMs(), log->reads});
        };
        hooks.dialogReady = [this] { ++readies; };
        hooks.mainWindowEnabled = [this] { ++enables; };
        // Every slot gets a different pattern, so a frame or file slice that lands in the wrong
        // place shows.
        for (int p = 0; p < 20; ++p) sim->presets[p] = presetPattern(p);
    }

    Bytes imageBytes() const { return Bytes(image.bytes().begin(), image.bytes().end()); }
    QString backupPath() const { return folder.file("VPXAllData.Bin"); }
    QByteArray readBackup() const {
        QFile f(backupPath());
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeBackup(const QByteArray& content) const {
        // The Presets folder is made first; without it the write open fails.
        folder.ensureExists();
        QFile f(backupPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray allPresetsFile() const {
        // Zero-filled to 20001 bytes; slot p goes to 768*p, so bytes 15360 to 20000 stay zero.
        QByteArray all(20001, '\0');
        for (int p = 0; p < 20; ++p) {
            const auto b = presetPattern(p);
            std::copy(b.begin(), b.end(), all.begin() + 768 * p);
        }
        return all;
    }

    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    TransferHooks hooks;
    ImageTransfers transfers{link, image, folder, hooks};
    QStringList notices, infos;
    std::vector<std::pair<double, int>> infoAt;  // time and reads so far, per info text
    int closes = 0, readies = 0, enables = 0;
};

TEST_F(TransfersTest, UploadSendsTheImageAndApplies) {
    // Bytes run from 255 down to 0 three times, so 0xFF is sent at offsets 0, 256 and 512.
    for (int i = 0; i < 768; ++i) image.SetImageByte(i, static_cast<std::uint8_t>(255 - i % 256));
    EXPECT_TRUE(transfers.UploadImageToDevice("unused", 254));

    // 768 bytes at 6 per frame give 128 data frames, plus one closing frame.
    ASSERT_EQ(log->writes.size(), 129u) << test::FrameLines(log->writes);
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ(log->writes[k], dataFrame(CmdImageData, 0, image.bytes().data() + 6 * k)) << k;
    EXPECT_EQ(log->writes[128], (Bytes{0xF0, 0xE6, 0x61, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(sim->image, image.bytes());
    EXPECT_EQ(notices, QStringList{"Please Wait......"});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    // The port is no longer marked busy once the upload returns.
    EXPECT_FALSE(link.portBusy());
}

TEST_F(TransfersTest, UploadStopsAtTheFirstMissingEcho) {
    // The simulated device answers 40 frames and then stays silent.
    sim->faults.silentAfterFrames = 40;
    EXPECT_FALSE(transfers.UploadImageToDevice("", 254));
    ASSERT_EQ(log->writes.size(), 42u)
        << "40 answered, the 41st unanswered, the release frame" << test::FrameLines(log->writes);
    EXPECT_EQ(log->writes.back()[2], CmdRelease);
    // The device's image is still the defaults, so no apply frame went out after the missing echo.
    EXPECT_EQ(sim->image, ParamImage::defaults()) << "no apply frame was sent";
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(readies, 1);
}

TEST_F(TransfersTest, RecallReplacesTheImageAfterNineSeconds) {
    EXPECT_TRUE(transfers.RecallPresetFromDevice(5));
    EXPECT_EQ(log->writes.front(), (Bytes{0xF0, 0xE6, 0x0B, 5, 0, 0, 0, 0, 0, 0, 0xF7}));
    const auto preset = presetPattern(5);
    // The recalled preset's 0xFF bytes (5 and 695 for slot 5) arrive in the image as 0.
    EXPECT_EQ(imageBytes(), withoutFF(Bytes(preset.begin(), preset.end())));

    QStringList expected{"Please wait for Device data return !"};
    for (int s = 10; s <= 100; s += 10) expected << QString("Reading data: %1%").arg(s);
    expected << "Receiving data Ok!";
    EXPECT_EQ(infos, expected);
    ASSERT_EQ(infoAt.size(), 12u);
    // infoAt[1] is the 10% text and infoAt[10] the 100% text: nine steps of 1000 ms on the virtual
    // clock.
    EXPECT_DOUBLE_EQ(infoAt[10].first - infoAt[1].first, 9000);
    // The read count at 100% is still zero, so the answer is only read after the progress run.
    EXPECT_EQ(infoAt[10].second, 0) << "nothing is read before 100%";
    EXPECT_EQ(readies, 1);
}

TEST_F(TransfersTest, ShortRecallChangesNothing) {
    sim->faults.shortDataBy = 1;
    EXPECT_FALSE(transfers.RecallPresetFromDevice(5));
    EXPECT_EQ(image.bytes(), ParamImage::defaults());
    EXPECT_FALSE(infos.contains("Receiving data Ok!"));
    EXPECT_TRUE(link.LinkDown);
    // The status line shows the link is down once the short answer is found.
    EXPECT_EQ(statusTexts, std::vector<QString>{"DEMO @ USB NOT Connected"});
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(readies, 1) << "the dialog is given back";
}

TEST_F(TransfersTest, BackupWritesAllPresetsRaw) {
    EXPECT_TRUE(transfers.ReadAllPresetsToFile("VPXAllData.Bin"));
    EXPECT_EQ(readBackup(), allPresetsFile()) << "20001 bytes, 0xFF kept, zeros after the presets";
    for (int p = 0; p < 20; ++p)
        EXPECT_EQ(log->writes[p], (Bytes{0xF0, 0xE6, 0x6A, 0x10, 0, 0, 0, 0, 0,
                                         static_cast<std::uint8_t>(p), 0xF7}));
    QStringList expected{"Please wait......"};
    // Slot numbers are padded to two digits, so slot 7 shows as "07".
    for (int p = 0; p < 20; ++p) expected << QString("Receiving Preset data: %1").arg(p, 2, 10, QChar('0'));
    EXPECT_EQ(notices, expected);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(enables, 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Read all data from Device, Ok!");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);
}

TEST_F(TransfersTest, BackupFailureAtSlotSevenKeepsTheOldFile) {
    writeBackup("previous backup");
    // Slots 0 to 6 are answered and slot 7's request is not; that is eight requests plus the
    // release frame, nine writes.
    sim->faults.silentAfterFrames = 7;
    EXPECT_FALSE(transfers.ReadAllPresetsToFile("VPXAllData.Bin"));
    // The earlier file is kept, since nothing is written unless all 20 slots came in.
    EXPECT_EQ(readBackup(), "previous backup");
    EXPECT_EQ(log->writes.size(), 9u)
        << "slots 0..7, then the release frame" << test::FrameLines(log->writes);
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(statusTexts, std::vector<QString>{"DEMO @ USB NOT Connected"});
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(notices.last(), "Receiving Preset data: 06");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(enables, 1);
}

// 501 rounds of a read that times out would hold the window for minutes: a silent slot is
// given the patience, as every answer is.
TEST_F(TransfersTest, BackupOfASilentDeviceFailsAfterThePatience) {
    sim->faults.silentAfterFrames = 2;
    const double start = clock.nowMs();
    EXPECT_FALSE(transfers.ReadAllPresetsToFile("VPXAllData.Bin"));
    // The 500 ms pause after the failure is taken off, leaving the time spent on the silent slot.
    const double slotMs = clock.nowMs() - start - 500;  // less the failure's pause
    EXPECT_GE(slotMs, kReplyPatienceMs);
    // However many read rounds the silent slot takes, the whole wait may not run past the patience
    // by 1540 ms or more.
    EXPECT_LT(slotMs, kReplyPatienceMs + 2 * 770);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(notices.last(), "Receiving Preset data: 01");
    // A failed backup leaves no file where none was.
    EXPECT_FALSE(QFile::exists(backupPath()));
}

// A failure inside the pause between slots (a handler run by the wait) has told the user: the
// backup ends without a second message and writes nothing.
TEST_F(TransfersTest, BackupEndsQuietlyWhenTheLinkFailsDuringItsWait) {
    // onPump runs inside the link's waits; once four notices are up ("Please wait......" and slots
    // 00 to 02) it fails the link, and the LinkDown check keeps it to one failure.
    onPump = [this] {
        if (notices.size() == 4 && !link.LinkDown) link.LinkFailure(0);
    };
    EXPECT_FALSE(transfers.ReadAllPresetsToFile("VPXAllData.Bin"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    // Three requests went out, for slots 0 to 2, and none after the failure.
    EXPECT_EQ(log->writes.size(), 3u)
        << "slots 0..2 and nothing after" << test::FrameLines(log->writes);
    EXPECT_FALSE(QFile::exists(backupPath()));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(enables, 1);
}

TEST_F(TransfersTest, ChineseProgressAndResultTexts) {
    language.ChineseUi = true;
    writeBackup(allPresetsFile());
    // The rebuild runs first while the backup file holds all presets; the backup then rewrites it,
    // and the recall comes last.
    ASSERT_TRUE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    EXPECT_EQ(notices.first(), QString::fromUtf8("准备恢复数据: 00%"));
    EXPECT_TRUE(notices.contains(QString::fromUtf8("预设01 传输: 00%")));
    EXPECT_TRUE(notices.contains(QString::fromUtf8("预设20 传输: 100%")));
    EXPECT_TRUE(notices.contains(QString::fromUtf8("预设01 已经完成!")));
    ASSERT_TRUE(transfers.ReadAllPresetsToFile("VPXAllData.Bin"));
    EXPECT_TRUE(notices.contains(QString::fromUtf8("请等待......")));
    EXPECT_EQ(notices.last(), QString::fromUtf8("接收预设数据: 19"));
    ASSERT_TRUE(transfers.RecallPresetFromDevice(2));
    EXPECT_EQ(infos.first(), QString::fromUtf8("请等待设备数据返回!"));
    EXPECT_EQ(infos[1], QString::fromUtf8("读取数据: 10%"));
    EXPECT_EQ(infos.last(), QString::fromUtf8("读取数据完成!"));
    // Only the rebuild and the backup end with a dialog; the recall shows none.
    EXPECT_EQ(dialogs.texts(), (QStringList{QString::fromUtf8("全部预设恢复成功 !"),
                                            QString::fromUtf8("读取全部预设完成 !")}));
}

TEST_F(TransfersTest, FailedBackupWriteIsReportedAndKeepsTheOldFile) {
    writeBackup("previous backup");
    bool ok = true;
    // With the file size signal ignored, writing past the limit fails with "File too large", the
    // text the dialog must show, and the signal does not end the test process.
    IgnoreFileSizeSignal();  // as the program does first
    {
        // Files may not grow past 10000 bytes while the backup runs.
        const test::FileSizeLimit limit(10000);
        ok = transfers.ReadAllPresetsToFile("VPXAllData.Bin");
    }

    // The 20001-byte backup cannot fit under a 10000-byte limit.
    EXPECT_FALSE(ok);
    EXPECT_EQ(readBackup(), "previous backup");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Could not write \"VPXAllData.Bin\": File too large");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
    // A failed file write is not a link failure: the link stays up and the dialog is a warning.
    EXPECT_FALSE(link.LinkDown);
    EXPECT_EQ(enables, 1);
}

TEST_F(TransfersTest, RebuildStoresEverySlotInOrder) {
    writeBackup(allPresetsFile());
    EXPECT_TRUE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));

    // 20 slots of 129 frames each, plus one final frame: 2581 writes.
    ASSERT_EQ(log->writes.size(), 20u * 129 + 1) << test::FrameLines(log->writes);
    for (int p = 0; p < 20; ++p) {
        const auto preset = presetPattern(p);
        for (int k = 0; k < 128; ++k)
            ASSERT_EQ(log->writes[129 * p + k], dataFrame(CmdImageData, 0, preset.data() + 6 * k));
        // Slot p ends with 0x64, 0xFF in byte 3 and the slot number in byte 9.
        EXPECT_EQ(log->writes[129 * p + 128],
                  (Bytes{0xF0, 0xE6, 0x64, 0xFF, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(p), 0xF7}));
        EXPECT_EQ(sim->presets[p], preset) << "slot " << p << " stored raw";
    }
    // One final frame after the last slot.
    EXPECT_EQ(log->writes.back(), (Bytes{0xF0, 0xE6, 0x62, 0, 0, 0, 0, 0, 0, 0, 0xF7}));

    EXPECT_EQ(notices.first(), "Preparing the ReBuild data: 00%");
    EXPECT_TRUE(notices.contains("Preparing the ReBuild data: 100%"));
    // Presets are numbered from 1 in the texts, two digits wide.
    EXPECT_TRUE(notices.contains("Preset01 Transmitting: 00%"));
    EXPECT_TRUE(notices.contains("Preset07 Transmitting: 50%"));
    // The 100% text for the last preset appears exactly once.
    EXPECT_EQ(notices.count("Preset20 Transmitting: 100%"), 1);
    EXPECT_EQ(notices.last(), "Preset20 is done!");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(enables, 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Device ReBuild is Done !");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);
}

TEST_F(TransfersTest, RebuildRefusesAMissingOrShortFile) {
    // No file exists yet at this point.
    EXPECT_FALSE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    // 15359 bytes, one short of twenty 768-byte presets.
    writeBackup(allPresetsFile().left(20 * 768 - 1));
    EXPECT_FALSE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    // A FIFO in its place would block the read for ever.
    ASSERT_TRUE(QFile::remove(backupPath()));
    // A FIFO with no writer in the backup file's place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(backupPath()).constData(), 0600), 0);
    EXPECT_FALSE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    // All three cases give the same dialog, no frames and no notices.
    EXPECT_EQ(dialogs.texts(),
              QStringList(3, "\"VPXAllData.Bin\" is missing or incomplete; nothing was sent to the device."));
    EXPECT_TRUE(notices.empty());
    ASSERT_TRUE(QFile::remove(backupPath()));
    language.ChineseUi = true;
    dialogs.shown.clear();
    EXPECT_FALSE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QString::fromUtf8("“VPXAllData.Bin”丢失或不完整，没有向设备发送任何内容。")});
    // The language is set back so the last rebuild is checked in English.
    language.ChineseUi = false;

    // Exactly the twenty presets is enough.
    writeBackup(allPresetsFile().left(20 * 768));
    EXPECT_TRUE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
}

TEST_F(TransfersTest, RebuildEndsAtOnceWhenTheLinkFails) {
    writeBackup(allPresetsFile());
    // 129*2+5 = 263 answered frames: slots 0 and 1 whole and five frames of slot 2; the 264th goes
    // unanswered and the release follows, 265 writes.
    sim->faults.silentAfterFrames = 129 * 2 + 5;
    EXPECT_FALSE(transfers.RebuildDeviceFromFile("VPXAllData.Bin"));
    EXPECT_EQ(log->writes.size(), 129u * 2 + 6 + 1) << test::FrameLines(log->writes);
    // The last progress text is for the third preset, at 3%.
    EXPECT_EQ(notices.last(), "Preset03 Transmitting: 03%");
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(enables, 1);
}

TEST_F(TransfersTest, NothingStartsWhileGatedOrBusy) {
    writeBackup(allPresetsFile());
    // || stops at the first transfer that returns true, so any transfer that starts makes the
    // result true.
    const auto tryAll = [this] {
        return transfers.UploadImageToDevice("", 254) || transfers.RecallPresetFromDevice(0) ||
               transfers.ReadAllPresetsToFile("VPXAllData.Bin") ||
               transfers.RebuildDeviceFromFile("VPXAllData.Bin");
    };
    // Each gate is set alone and cleared before the next.
    link.LinkDown = true;
    EXPECT_FALSE(tryAll());
    link.LinkDown = false;
    link.SendsSuppressed = true;
    EXPECT_FALSE(tryAll());
    link.SendsSuppressed = false;
    {
        DeviceLink::BusyGuard busy(link);
        EXPECT_FALSE(tryAll());
    }
    // 253 is not accepted as an upload target, and slot 20 is past the slots 0 to 19.
    EXPECT_FALSE(transfers.UploadImageToDevice("", 253));
    EXPECT_FALSE(transfers.RecallPresetFromDevice(20));
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(notices.empty());
    // The backup file is still the one written at the start.
    EXPECT_EQ(readBackup(), allPresetsFile());
}

}  // namespace
}  // namespace kp
