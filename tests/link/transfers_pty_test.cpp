// The port search and the bulk transfers against the simulated device on pseudo-terminals,
// through the real serial port.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <tuple>
#include <chrono>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "link/device_link.h"
#include "link/device_logo.h"
#include "link/keyshift_query.h"
#include "link/param_image.h"
#include "link/port_search.h"
#include "link/preset_names.h"
#include "link/serial_port_id_file.h"
#include "link/transfers.h"
#include "platform/posix_serial_port.h"
#include "base/settings_file.h"
#include "support/frame_lines.h"
#include "support/pty_link.h"
#include "support/pty_pair.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

// The image is expected to hold device bytes with each 0xFF turned into 0, so {0x12, 0xFF}
// compares as {0x12, 0x00}.
ParamImage::Bytes withoutFF(ParamImage::Bytes b) {
    std::replace(b.begin(), b.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    return b;
}

// The port search on real ports, with real time.
struct RealSearch : test::PtyLink<SteadyClock> {
    // Members are built in declaration order, image then folder then search, so the search
    // receives an image and folder that already exist; link comes from the base and is built
    // before them.
    RealSearch(const QString& dir, const std::string& catalog)
        : folder(dir + "/Presets"), search(link, image, PortCatalog(catalog), folder) {}
    // std::tie hands out references, so the structured binding in each test names this rig's own
    // objects.
    auto parts() { return std::tie(link, image, folder, search, dialogs); }

    ParamImage image;
    PresetsFolder folder;
    PortSearch search;
};

TEST(PortSearchPtyTest, FindsTheDeviceOnTheThirdEntryAndProbesNothingAfterIt) {
    QTemporaryDir dir;
    const std::string catalog = dir.path().toStdString();
    // silent has nothing behind it; after is listed behind the device in catalog order.
    test::PtyPair silent, after;
    ASSERT_EQ(::symlink(silent.path.c_str(), (catalog + "/ttyUSB1").c_str()), 0);
    ASSERT_EQ(::symlink(after.path.c_str(), (catalog + "/ttyUSB3").c_str()), 0);
    sim::PtySimulator device;
    ASSERT_TRUE(device.start());
    // Two 0xFF bytes in the device's image check that the search's read-in turns them into 0.
    device.withDevice([](sim::SimDevice& d) { d.image[10] = d.image[500] = 0xFF; });
    // The catalog now lists ttyUSB1, ttyUSB2 and ttyUSB3, with the device third.
    ASSERT_FALSE(device.linkInto(catalog, "ttyUSB2").empty());

    RealSearch rig(dir.path(), catalog);
    auto [link, image, folder, search, dialogs] = rig.parts();

    EXPECT_EQ(search.SearchComPorts(), SearchResult::Found);
    EXPECT_EQ(image.bytes(), withoutFF(device.image()));
    // Only the device's entry is in FoundList; ttyUSB3 gets no line.
    EXPECT_EQ(search.FoundList, QStringList{"ttyUSB2 is Valid, and have Handshake return !"});
    EXPECT_TRUE(search.SearchLog.startsWith("ttyUSB1 is Valid, and No Handshake return !\r\n"));
    // At least one 11-byte probe reached the silent port.
    EXPECT_GE(silent.masterHolds(11), 11) << "the silent port was probed";
    // A byte of our own written behind anything the search wrote there: once it is in, the
    // port holds nothing else.
    ASSERT_EQ(::write(after.slave, "\x5A", 1), 1);
    EXPECT_EQ(after.masterHolds(1), 1) << "nothing after the device was probed";
    EXPECT_TRUE(link.hasOpenPort());
    EXPECT_FALSE(link.LinkDown);
    // The ID file holds the open port's handle as decimal text.
    EXPECT_EQ(ReadSerialPortId(folder.file("SerialPortID.txt")), QString::number(link.PortHandle));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A GPS receiver on the first entry, sending its text ten times a second: it is no device, gets
// nothing but probes, and the device behind it is found.
TEST(PortSearchPtyTest, ATalkingPortBeforeTheDeviceGetsOnlyProbes) {
    QTemporaryDir dir;
    const std::string catalog = dir.path().toStdString();
    test::PtyPair talker;
    // Raw mode stops the line discipline from echoing the GPS text back to the master side or
    // changing its line ends; either would mix the talker's own bytes into what the search is
    // checked to have written.
    termios raw{};
    ASSERT_EQ(::tcgetattr(talker.slave, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(talker.slave, TCSANOW, &raw), 0);
    // A non-blocking master lets the read loop below return empty and check its deadline.
    ASSERT_EQ(::fcntl(talker.master, F_SETFL, ::fcntl(talker.master, F_GETFL) | O_NONBLOCK), 0);
    ASSERT_EQ(::symlink(talker.path.c_str(), (catalog + "/ttyUSB0").c_str()), 0);
    sim::PtySimulator device;
    ASSERT_TRUE(device.start());
    ASSERT_FALSE(device.linkInto(catalog, "ttyUSB1").empty());

    RealSearch rig(dir.path(), catalog);
    auto [link, image, folder, search, dialogs] = rig.parts();

    std::atomic<bool> talking{true};
    // Sends the sentence every 100 ms while the search runs; a short or failed write only drops
    // GPS text, which nothing checks.
    std::thread gps([&] {
        const std::string line =
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
        while (talking) {
            [[maybe_unused]] const auto n = ::write(talker.master, line.data(), line.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const SearchResult result = search.SearchComPorts();
    // The thread is stopped and joined before the master side is read below, so no more GPS text
    // goes in.
    talking = false;
    gps.join();
    EXPECT_EQ(result, SearchResult::Found);
    EXPECT_EQ(search.FoundList, QStringList{"ttyUSB1 is Valid, and have Handshake return !"});
    EXPECT_TRUE(search.SearchLog.startsWith("ttyUSB0 is Valid, and No Handshake return !\r\n"));
    EXPECT_EQ(image.bytes(), withoutFF(device.image()));
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(dialogs.shown.empty());

    // What the search wrote to the talker, read up to a byte of our own written behind it.
    ASSERT_EQ(::write(talker.slave, "\x5A", 1), 1);
    std::string written;
    // A 20-second bound turns a missing marker into a failure rather than a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((written.empty() || written.back() != '\x5A') &&
           std::chrono::steady_clock::now() < deadline) {
        char buf[256];
        // An empty non-blocking read returns -1; the loop then sleeps 1 ms and tries again.
        const auto n = ::read(talker.master, buf, sizeof buf);
        if (n > 0)
            written.append(buf, static_cast<std::size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(written.empty());
    ASSERT_EQ(written.back(), '\x5A');
    written.pop_back();
    // The length is given because the frame holds zero bytes, at which the C-string constructor
    // would stop.
    const std::string probe("\xF0\xE6\x00\x00\x00\x00\x00\x00\x00\x00\xF7", 11);
    ASSERT_FALSE(written.empty()) << "the talker was probed";
    // The bytes must split into whole probes; 33 bytes, for example, are three frames.
    ASSERT_EQ(written.size() % probe.size(), 0u);
    for (std::size_t at = 0; at < written.size(); at += probe.size())
        EXPECT_EQ(written.substr(at, probe.size()), probe) << "frame " << at / probe.size();
}

// A link on the real port to the simulated device; waits run on a virtual clock.
class TransfersPtyTest : public ::testing::Test, public test::PtyLink<VirtualClock> {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.start());
        // Every test starts with the simulated device running and the link attached to its
        // pseudo-terminal.
        ASSERT_TRUE(attach(device.path()));
    }

    sim::PtySimulator device;
    ParamImage image;
    QTemporaryDir dir;
    // dir is declared first, so its path exists when folder is built from it.
    PresetsFolder folder{dir.path() + "/Presets"};
    TransferHooks hooks;
    // Built last, after the link from the base and the image, folder and hooks it is given.
    ImageTransfers transfers{link, image, folder, hooks};
};

TEST_F(TransfersPtyTest, UploadRecallBackupAndRebuild) {
    // i % 251 never exceeds 250, so no byte is 0xFF and the device's copy can be compared byte for
    // byte.
    for (int i = 0; i < 768; ++i) image.SetImageByte(i, static_cast<std::uint8_t>(i % 251));
    ASSERT_TRUE(transfers.UploadImageToDevice("", ImageTransfers::kUploadCurrent));
    EXPECT_EQ(device.image(), image.bytes());
    // 768 bytes at 6 per frame give 128 data frames, plus one closing frame.
    EXPECT_EQ(device.framesReceived(), 129) << test::FrameLines(device.frames());

    ParamImage::Bytes preset4{};
    device.withDevice([&](sim::SimDevice& d) {
        // Bytes 100 and 101 of slot 4 are set to 0xFF; the recall must bring them into the image
        // as 0.
        d.presets[4][100] = d.presets[4][101] = 0xFF;
        preset4 = d.presets[4];
    });
    ASSERT_TRUE(transfers.RecallPresetFromDevice(4));
    EXPECT_EQ(image.bytes(), withoutFF(preset4));

    ASSERT_TRUE(transfers.ReadAllPresetsToFile(ImageTransfers::AllDataFileName));
    QFile file(folder.file(ImageTransfers::AllDataFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray backup = file.readAll();
    // 20 presets of 768 bytes fill 15360 bytes of the 20001.
    ASSERT_EQ(backup.size(), 20001);
    // 768*4+100 = 3172 is slot 4's byte 100, which the backup keeps as 0xFF.
    EXPECT_EQ(static_cast<std::uint8_t>(backup[768 * 4 + 100]), 0xFF) << "kept raw";

    // Wipe the device's presets, then rebuild them from the file.
    device.withDevice([](sim::SimDevice& d) {
        // Every slot is zeroed, so only the rebuild can put the file's contents back.
        for (auto& p : d.presets) p.fill(0);
    });
    ASSERT_TRUE(transfers.RebuildDeviceFromFile(ImageTransfers::AllDataFileName));
    device.withDevice([&](sim::SimDevice& d) {
        // Slot p must equal the file's bytes 768*p to 768*p+767.
        for (int p = 0; p < 20; ++p)
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(d.presets[p].data()), 768),
                      backup.mid(768 * p, 768))
                << "slot " << p;
    });
    EXPECT_FALSE(link.LinkDown);
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Read all data from Device, Ok!", "Device ReBuild is Done !"}));
}

TEST_F(TransfersPtyTest, ShortRecallChangesNothing) {
    // The device answers a recall one byte short.
    device.withDevice([](sim::SimDevice& d) { d.faults.shortDataBy = 1; });
    EXPECT_FALSE(transfers.RecallPresetFromDevice(3));
    // The image keeps its defaults, and LinkDown below shows the short answer took the link down.
    EXPECT_EQ(image.bytes(), ParamImage::defaults());
    EXPECT_TRUE(link.LinkDown);
}

// At line speed, a device that sends a few bytes more after every data answer: each answer still
// lands whole and in its place, and the next request is not disturbed.
TEST_F(TransfersPtyTest, BytesBeyondEachDataAnswerShiftNothing) {
    // Paced at line speed, the extra bytes trail each answer as they would on a real line.
    device.setPaced(true);
    ParamImage::Bytes preset3{};
    device.withDevice([&](sim::SimDevice& d) {
        // Five bytes follow each data answer, and 7 is the key-shift value read back below.
        d.faults.extraAfterData = 5;
        d.keyShiftKey = 7;
        preset3 = d.presets[3];
    });

    ASSERT_TRUE(transfers.ReadAllPresetsToFile(ImageTransfers::AllDataFileName));
    QFile file(folder.file(ImageTransfers::AllDataFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray backup = file.readAll();
    ASSERT_EQ(backup.size(), 20001);
    // Despite the extra bytes, every slot lands at 768*p in the file.
    device.withDevice([&](sim::SimDevice& d) {
        for (int p = 0; p < 20; ++p)
            EXPECT_EQ(backup.mid(768 * p, 768),
                      QByteArray(reinterpret_cast<const char*>(d.presets[p].data()), 768))
                << "slot " << p;
    });

    PresetNames names(link, hooks);
    const auto read = names.ReadPresetNames();
    // "User 01" centred in 16 places, its first place not shown.
    EXPECT_EQ(read[0], QString("    User 01    "));
    EXPECT_EQ(read[19], QString("    User 20    "));
    EXPECT_EQ(QueryDeviceKeyShift(link), 7);

    SettingsFile settings(folder);
    // 7 spaces, the 11 characters of "VERSION 1.0" and 6 spaces make the 24 places of a logo line.
    EXPECT_EQ(DeviceLogo(link, settings).ReadLogoFromDevice().line2,
              QString(7, QLatin1Char(' ')) + "VERSION 1.0" + QString(6, QLatin1Char(' ')));
    ASSERT_TRUE(transfers.RecallPresetFromDevice(3));
    EXPECT_EQ(image.bytes(), withoutFF(preset3));
    EXPECT_FALSE(link.LinkDown);
    // Only the backup ends with a dialog; the names, key shift, logo and recall show none.
    EXPECT_EQ(dialogs.texts(), QStringList{"Read all data from Device, Ok!"});
}

TEST_F(TransfersPtyTest, NamesAndLogoRoundTrip) {
    PresetNames names(link, hooks);
    ASSERT_TRUE(names.WritePresetName("Ballad", 9));
    ASSERT_TRUE(names.WritePresetName("", 10));
    const auto read = names.ReadPresetNames();
    // Slot 9 reads back at index 8; "Ballad" centred in 16 places is 5+6+5, and dropping the first
    // place leaves 15.
    EXPECT_EQ(read[8], QString("     Ballad     ").mid(1));
    // An empty name reads back as 15 dashes.
    EXPECT_EQ(read[9], QString(15, '-'));

    SettingsFile settings(folder);
    DeviceLogo logo(link, settings);
    ASSERT_TRUE(logo.WriteLogoToDevice(QString::fromUtf8("Caf\u00e9 Night"), ""));
    const LogoLines lines = logo.ReadLogoFromDevice();
    // Ten characters centred in 24 places leave 7 on each side.
    EXPECT_EQ(lines.line1, QString::fromUtf8("       Caf\u00e9 Night       "));
    // The empty second line reads back as 24 dashes.
    EXPECT_EQ(lines.line2, QString(24, '-'));
    // The é sits at place 10 of the centred first line (7 spaces, then C, a, f) and is kept as the
    // single byte 0xE9, its Latin-1 code.
    EXPECT_EQ(settings.read(SettingsFile::LogoCache + 10), 0xE9);
}

}  // namespace
}  // namespace kp
