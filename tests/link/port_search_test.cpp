#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/port_search.h"
#include "link/serial_port_id_file.h"
#include "base/settings_file.h"
#include "support/fake_serial_port.h"
#include "support/frame_lines.h"
#include "support/scripted_dialogs.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

const Bytes kProbe{0xF0, 0xE6, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xF7};
const Bytes kRecallCurrentFrame{0xF0, 0xE6, 0x0B, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7};
const Bytes kReleaseFrame{0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7};

// An image unlike the start-up defaults, with 0xFF in a few places.
Bytes deviceImage() {
    Bytes image(768);
    for (int i = 0; i < 768; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    image[0] = image[300] = image[767] = 0xFF;
    return image;
}

// The device's image as the editor stores it.
Bytes takenImage() {
    Bytes taken = deviceImage();
    std::replace(taken.begin(), taken.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    return taken;
}

// Echoes the probes whose number (1-based) is in `answered`, and answers the request for the
// current settings with `image` (cut to `imageBytes`).
FakeDevice device(std::set<int> answered = {1, 2, 3, 4, 5, 6}, int imageBytes = 768) {
    auto probes = std::make_shared<int>(0);
    return {[=](const Bytes& w) {
        if (w == kProbe) return answered.count(++*probes) ? std::vector<Bytes>{w} : std::vector<Bytes>{};
        if (w == kRecallCurrentFrame) {
            const Bytes image = deviceImage();
            return std::vector<Bytes>{Bytes(image.begin(), image.begin() + imageBytes)};
        }
        return std::vector<Bytes>{};
    }};
}

// Answers every write with ten lines of a GPS receiver's text, a tenth of a second apart, as
// one that talks all the time.
FakeDevice gpsReceiver() {
    const std::string line = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    FakeDevice d{[line](const Bytes&) {
        return std::vector<Bytes>(10, Bytes(line.begin(), line.end()));
    }};
    d.delayMs = 30;
    d.pieceGapMs = 100;
    return d;
}

// The device's echoes changed by `change` (the device otherwise as device()).
FakeDevice changedEchoes(std::function<std::vector<Bytes>(const Bytes& echo)> change) {
    FakeDevice d = device();
    d.respond = [inner = d.respond, change](const Bytes& w) {
        return w == kProbe ? change(w) : inner(w);
    };
    return d;
}

// Opens fake ports; the paths listed refuse their time-outs or their line settings, or have
// input waiting when they open.
class RefusingOpener final : public PortOpener {
public:
    explicit RefusingOpener(test::FakePortOpener& inner) : inner_(inner) {}
    std::unique_ptr<SerialPort> open(const std::string& path) override {
        auto port = inner_.open(path);
        if (port) {
            auto& fake = static_cast<test::FakeSerialPort&>(*port);
            fake.failTimeouts = refuseTimeouts.count(path) > 0;
            fake.failLine = refuseLine.count(path) > 0;
            if (auto it = waiting.find(path); it != waiting.end()) fake.inject(it->second);
        }
        return port;
    }
    std::set<std::string> refuseTimeouts, refuseLine;
    std::map<std::string, Bytes> waiting;

private:
    test::FakePortOpener& inner_;
};

// A port search on fake ports and a virtual clock, with its hooks recorded.
struct SearchRig {
    SearchRig() {
        link.hooks.statusText = [this](const QString& t) { statusTexts << t; };
        search.hooks.openMainWindow = [this](bool linked) { mainWindow.push_back(linked); };
        search.hooks.linkUp = [this] { ++linkUps; };
        search.hooks.searchButtonEnabled = [this](bool on) { buttonEnabled.push_back(on); };
    }

    std::shared_ptr<test::FakePortLog> add(int index, FakeDevice d) {
        return fakes.add("/fake/ttyUSB" + std::to_string(index), std::move(d));
    }
    Bytes idFile() const {
        QFile f(folder.file("SerialPortID.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray b = f.readAll();
        return Bytes(b.begin(), b.end());
    }
    Bytes storedImage() const { return Bytes(image.bytes().begin(), image.bytes().end()); }
    Bytes defaults() const {
        return Bytes(ParamImage::defaults().begin(), ParamImage::defaults().end());
    }

    VirtualClock clock;
    CallbackEventPump pump{[this] {
        if (onPump) onPump();
    }};
    std::function<void()> onPump;
    test::ScriptedDialogs dialogs;
    UiLanguage language;
    test::FakePortOpener fakes{clock};
    RefusingOpener opener{fakes};
    DeviceLink link{clock, pump, dialogs, opener, language};
    ParamImage image;
    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    PortSearch search{link, image, PortCatalog("/fake"), folder};
    QStringList statusTexts;
    std::vector<bool> mainWindow;
    std::vector<bool> buttonEnabled;
    int linkUps = 0;
};

class PortSearchTest : public ::testing::Test, public SearchRig {};

TEST_F(PortSearchTest, FindsTheFirstAnsweringPortAndReadsItsImage) {
    search.LoadPortFields();
    EXPECT_EQ(search.PortNameField, "ttyUSB249") << "the list starts at the entry for COM250";
    const auto silent = add(1, FakeDevice::silent());
    const auto found = add(2, device());
    const auto later = add(3, device());

    EXPECT_EQ(search.SearchComPorts(), SearchResult::Found);

    EXPECT_EQ(fakes.opened, (std::vector<std::string>{"/fake/ttyUSB0", "/fake/ttyUSB1",
                                                      "/fake/ttyUSB2"}))
        << "the search starts at the first entry and stops at the device";
    EXPECT_TRUE(later->writes.empty()) << test::FrameLines(later->writes);
    EXPECT_EQ(silent->writes, std::vector<Bytes>(6, kProbe));
    EXPECT_FALSE(silent->open);
    std::vector<Bytes> expected(6, kProbe);
    expected.push_back(kRecallCurrentFrame);
    EXPECT_EQ(found->writes, expected);
    EXPECT_TRUE(found->open);

    EXPECT_EQ(storedImage(), takenImage());

    const int handle = link.PortHandle;
    EXPECT_EQ(search.SearchLog, QString("ttyUSB1 is Valid, and No Handshake return !\r\n"
                                        "\r\nConnect  1  Core ID: %1").arg(handle));
    EXPECT_EQ(search.FoundList, QStringList{"ttyUSB2 is Valid, and have Handshake return !"});
    const QByteArray digits = QByteArray::number(handle);
    Bytes id(128, 0);
    id[0] = static_cast<std::uint8_t>(digits.size());
    std::copy(digits.begin(), digits.end(), id.begin() + 2);
    EXPECT_EQ(idFile(), id);

    EXPECT_TRUE(search.PortFound);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_EQ(mainWindow, std::vector<bool>{true});
    EXPECT_EQ(linkUps, 1);
    EXPECT_TRUE(buttonEnabled.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(link.portBusy());
    // 10 ms for the missing entry; 10 + 200 + 5 x (100 + a 12 ms empty read) + 100 + the
    // sixth probe's wait for the silent one; 10 + 200 + 6 x 100 for the device and 1 for the
    // input held back by the answer's wait, then 800 + 10 + 800 + 200, 5 of quiet line after
    // the image, and 500 before the window.
    EXPECT_DOUBLE_EQ(clock.nowMs(),
                     10 + (870 + PortSearch::kProbeAnswerWaitMs) + 811 + 1810 + 5 + 500);
}

// The sixth answer is waited for: a device whose first answer comes only after the sixth
// probe's own wait is found, and its image read. Probe echoes that are late, or lost, or that
// a device busy with each frame sends later and later, or that are still coming in when the
// image is asked for, are no part of the image.
TEST_F(PortSearchTest, OnlyTheSixthProbeDecidesAndItsLateEchoesAreNoPartOfTheImage) {
    const struct {
        const char* what;
        std::set<int> answered;
        int delayMs;
        bool oneAtATime;
        SearchResult result;
        int splitAt = 0;  // > 0: each echo comes in two pieces, the first this long,
        int splitGapMs = 15;  // this far apart
    } cases[] = {
        {"the sixth unanswered", {1, 2, 3, 4, 5}, 0, false, SearchResult::NothingFound},
        {"only the sixth answered", {6}, 0, false, SearchResult::Found},
        {"700 ms late", {1, 2, 3, 4, 5, 6}, 700, false, SearchResult::Found},
        {"300 ms late, one at a time", {1, 2, 3, 4, 5, 6}, 300, true, SearchResult::Found},
        {"450 ms late, one at a time", {1, 2, 3, 4, 5, 6}, 450, true, SearchResult::Found},
        // An echo is half in when the request for the current settings goes out.
        {"split echoes, 390 ms late, one at a time", {1, 2, 3, 4, 5, 6}, 390, true,
         SearchResult::Found, 4},
        {"split echoes, in step", {1, 2, 3, 4, 5, 6}, 0, false, SearchResult::Found, 1},
        // The sixth echo's second piece comes after the port's gap between bytes.
        {"split echoes, 60 ms apart", {1, 2, 3, 4, 5, 6}, 0, false, SearchResult::Found, 4, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SearchRig t;
        FakeDevice d = device(c.answered);
        if (c.splitAt > 0) {
            d.respond = [inner = d.respond, at = c.splitAt](const Bytes& w) {
                std::vector<Bytes> answer = inner(w);
                if (w != kProbe || answer.empty()) return answer;
                const Bytes& e = answer.front();
                return std::vector<Bytes>{Bytes(e.begin(), e.begin() + at),
                                          Bytes(e.begin() + at, e.end())};
            };
            d.pieceGapMs = c.splitGapMs;
        }
        d.delayMs = c.delayMs;
        d.oneAtATime = c.oneAtATime;
        t.add(0, d);
        EXPECT_EQ(t.search.SearchComPorts(), c.result);
        if (c.result != SearchResult::Found) continue;
        EXPECT_EQ(t.storedImage(), takenImage());
        EXPECT_FALSE(t.link.LinkDown);
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

// Only the probe's echo makes a port the device: a port that brings back anything else, before
// or after echoes, or more echoes than probes, is some other talker. It is logged and closed
// like a silent port, gets nothing but probes, and the search goes on.
TEST_F(PortSearchTest, APortBringingBackAnythingButTheProbesEchoesIsNotTheDevice) {
    std::mt19937 noise(7);
    const auto randomBytes = [&noise](const Bytes&) {
        Bytes b(kFrameSize);
        for (auto& byte : b) byte = static_cast<std::uint8_t>(noise());
        return std::vector<Bytes>{b};
    };
    const auto strayByteBehind = [](const Bytes& e) { return std::vector<Bytes>{e, {0x00}}; };
    const auto twoEchoes = [](const Bytes& e) { return std::vector<Bytes>{e, e}; };
    const auto otherId = [](const Bytes& e) {
        Bytes other = e;
        other[1] = 0xE7;
        return std::vector<Bytes>{other};
    };
    const auto oneByte = [](const Bytes&) { return std::vector<Bytes>{{0x55}}; };
    const Bytes nmea = {'$', 'G', 'P', 'G', 'G', 'A', ','};

    const struct {
        const char* what;
        std::vector<std::pair<int, FakeDevice>> ports;
        std::set<int> others;  // the ports that are not the device
        int device = -1;       // the port found; -1: nothing found
        Bytes waitingAtOpen = {};  // input already there when the device's port opens
    } cases[] = {
        {"a GPS receiver before the device", {{0, gpsReceiver()}, {1, device()}}, {0}, 1},
        {"a GPS receiver alone", {{0, gpsReceiver()}}, {0}},
        {"random bytes before the device", {{3, changedEchoes(randomBytes)}, {4, device()}}, {3}, 4},
        {"one byte for each probe", {{0, changedEchoes(oneByte)}}, {0}},
        {"a stray byte behind each echo", {{0, changedEchoes(strayByteBehind)}}, {0}},
        {"two echoes for each probe", {{0, changedEchoes(twoEchoes)}}, {0}},
        {"another device's id", {{0, changedEchoes(otherId)}}, {0}},
        // What came before the first probe answers none of them, and is no part of the image.
        {"a talker's text waiting before the first probe", {{0, device()}}, {}, 0, nmea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SearchRig t;
        std::map<int, std::shared_ptr<test::FakePortLog>> logs;
        for (const auto& [index, d] : c.ports) logs[index] = t.add(index, d);
        if (c.device >= 0 && !c.waitingAtOpen.empty())
            t.opener.waiting["/fake/ttyUSB" + std::to_string(c.device)] = c.waitingAtOpen;

        const SearchResult result = t.search.SearchComPorts();

        for (const int other : c.others) {
            SCOPED_TRACE(other);
            const auto& writes = logs[other]->writes;
            EXPECT_FALSE(writes.empty());
            EXPECT_EQ(writes, std::vector<Bytes>(writes.size(), kProbe)) << "nothing but probes";
            EXPECT_FALSE(logs[other]->open);
            EXPECT_TRUE(t.search.SearchLog.contains(
                QString("ttyUSB%1 is Valid, and No Handshake return !\r\n").arg(other)));
        }
        if (c.device < 0) {
            EXPECT_EQ(result, SearchResult::NothingFound);
            EXPECT_EQ(t.dialogs.texts(), QStringList{"Nothing found!"});
            EXPECT_TRUE(t.search.FoundList.isEmpty());
            EXPECT_TRUE(t.idFile().empty());
            EXPECT_FALSE(t.link.hasOpenPort());
            EXPECT_EQ(t.storedImage(), t.defaults());
            continue;
        }
        EXPECT_EQ(result, SearchResult::Found);
        EXPECT_EQ(t.search.FoundList,
                  QStringList{QString("ttyUSB%1 is Valid, and have Handshake return !").arg(c.device)});
        EXPECT_TRUE(logs[c.device]->open);
        EXPECT_EQ(t.storedImage(), takenImage());
        EXPECT_FALSE(t.link.LinkDown);
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST_F(PortSearchTest, NothingFoundTellsTheUserAndLogsTheTime) {
    add(5, FakeDevice::silent());
    EXPECT_EQ(search.SearchComPorts(), SearchResult::NothingFound);
    EXPECT_EQ(fakes.opened.size(), 256u);
    EXPECT_EQ(fakes.opened.back(), "/fake/ttyUSB255");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Nothing found!");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Information);
    EXPECT_EQ(buttonEnabled, std::vector<bool>{true});
    // 256 x 10 ms, and 860 ms and the sixth probe's wait for the silent port: 4.92 s.
    static_assert(PortSearch::kProbeAnswerWaitMs == 1500, "the time below");
    EXPECT_EQ(search.SearchLog, QString::fromUtf8("ttyUSB5 is Valid, and No Handshake return !\r\n"
                                                  "\r\n****************************************"
                                                  "\r\nSearching Time\uff1a05 Seconds"));
    EXPECT_FALSE(search.PortFound);
    EXPECT_TRUE(mainWindow.empty());
    EXPECT_TRUE(idFile().empty());

    // A new search empties the log first.
    EXPECT_EQ(search.SearchComPorts(), SearchResult::NothingFound);
    EXPECT_TRUE(search.SearchLog.startsWith("ttyUSB5 is Valid"));
}

TEST_F(PortSearchTest, PortsRefusingTheirSettingsAreClosedAndSkipped) {
    const auto timeouts = add(0, device());
    const auto line = add(1, device());
    const auto found = add(2, device());
    opener.refuseTimeouts = {"/fake/ttyUSB0"};
    opener.refuseLine = {"/fake/ttyUSB1"};
    EXPECT_EQ(search.SearchComPorts(), SearchResult::Found);
    for (const auto& refused : {timeouts, line}) {
        EXPECT_FALSE(refused->open);
        EXPECT_TRUE(refused->writes.empty()) << test::FrameLines(refused->writes);
    }
    EXPECT_TRUE(found->open);
}

TEST_F(PortSearchTest, ShortCurrentImageLeavesTheDefaultsAndOpensTheDemoState) {
    const auto found = add(0, device({1, 2, 3, 4, 5, 6}, 700));
    EXPECT_EQ(search.SearchComPorts(), SearchResult::ReadFailed);
    EXPECT_EQ(storedImage(), defaults());
    EXPECT_EQ(found->writes.back(), kReleaseFrame);
    EXPECT_FALSE(found->open);
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(statusTexts, QStringList{"DEMO @ USB NOT Connected"});
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(mainWindow, std::vector<bool>{false});
    EXPECT_EQ(linkUps, 0);
}

TEST_F(PortSearchTest, AFailedNoteOfThePortDoesNotStopTheConnection) {
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PresetsFolder unwritable(dir.path() + "/blocker/Presets");
    PortSearch s(link, image, PortCatalog("/fake"), unwritable);
    add(0, device());
    EXPECT_EQ(s.SearchComPorts(), SearchResult::Found);
    EXPECT_TRUE(link.hasOpenPort());
}

TEST_F(PortSearchTest, CloseDuringTheSearchStopsItAndClosesItsPort) {
    const struct {
        double at;  // virtual time of the close
        int opened;
    } cases[] = {
        {3000, 2},  // while ttyUSB1 is probed, after ttyUSB0's wait
        {2000, 1},  // while the device's image is asked for
    };
    for (const auto& c : cases) {
        SearchRig t;
        const auto silent = t.add(1, FakeDevice::silent());
        const auto first = t.add(0, c.opened == 1 ? device() : FakeDevice::silent());
        bool closed = false;
        t.onPump = [&] {
            if (!closed && t.clock.nowMs() >= c.at) {
                EXPECT_TRUE(t.search.searching());
                closed = true;
                t.link.LinkDown = true;  // as "Demo Mode" does first
                t.search.CloseComX();
            }
        };
        EXPECT_EQ(t.search.SearchComPorts(), SearchResult::Stopped) << c.at;
        EXPECT_FALSE(t.search.searching());
        EXPECT_EQ(t.fakes.opened.size(), static_cast<std::size_t>(c.opened)) << c.at;
        EXPECT_FALSE(first->open);
        if (c.opened == 2) {
            EXPECT_FALSE(silent->open);
        }
        EXPECT_TRUE(t.mainWindow.empty());
        EXPECT_EQ(t.linkUps, 0);
        EXPECT_TRUE(t.dialogs.shown.empty());
        EXPECT_FALSE(t.search.PortFound);
        EXPECT_EQ(t.storedImage(), t.defaults());
        EXPECT_TRUE(t.search.SearchLog.contains("\r\nClose COMx  0  Core ID: "));
        if (c.opened == 1) {
            EXPECT_EQ(first->writes.back(), kReleaseFrame);
        }
    }
}

// "Close COMx" clicked while the sixth probe's answer is awaited: the search ends before the
// port is noted or handed to the link, whichever kind of pump the wait runs the click in (the
// answer's wait may hold input back until the next full pump).
enum class PumpKind { Full, WindowsOnly };

class CloseInTheSixthWaitTest : public ::testing::TestWithParam<PumpKind>, public SearchRig {};

TEST_P(CloseInTheSixthWaitTest, StopsTheSearchBeforeThePortIsTaken) {
    constexpr double kProbeOwnWaitMs = 100;  // after each probe's write, before its read
    double sixthWrittenAt = -1;
    int probesSeen = 0;
    FakeDevice d = device({6});
    d.delayMs = 600;  // the sixth echo comes well inside the sixth probe's answer wait
    d.respond = [this, &sixthWrittenAt, &probesSeen, inner = d.respond](const Bytes& w) {
        if (w == kProbe && ++probesSeen == 6) sixthWrittenAt = clock.nowMs();
        return inner(w);
    };
    const auto found = add(0, d);

    bool closed = false;
    const auto closeInTheWait = [&] {
        if (closed || sixthWrittenAt < 0 || clock.nowMs() <= sixthWrittenAt + kProbeOwnWaitMs)
            return;
        closed = true;
        link.LinkDown = true;  // as "Demo Mode" does first
        search.CloseComX();
    };
    (GetParam() == PumpKind::Full ? onPump : pump.onWindowPump) = closeInTheWait;

    const SearchResult result = search.SearchComPorts();
    ASSERT_TRUE(closed);
    EXPECT_EQ(result, SearchResult::Stopped);

    EXPECT_TRUE(search.FoundList.isEmpty());
    EXPECT_TRUE(idFile().empty()) << "SerialPortID.txt is not written";
    EXPECT_FALSE(link.hasOpenPort());
    EXPECT_EQ(link.port(), nullptr);
    EXPECT_EQ(link.PortHandle, 0);
    EXPECT_FALSE(found->open);
    EXPECT_EQ(found->writes, std::vector<Bytes>(6, kProbe)) << "no request for the image";
    EXPECT_FALSE(search.PortFound);
    EXPECT_FALSE(search.searching());
    EXPECT_TRUE(mainWindow.empty());
    EXPECT_EQ(linkUps, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(storedImage(), defaults());
    EXPECT_FALSE(search.SearchLog.contains("Handshake"));
    EXPECT_TRUE(search.SearchLog.endsWith("\r\nClose COMx  0  Core ID: 0"));
}

INSTANTIATE_TEST_SUITE_P(PortSearch, CloseInTheSixthWaitTest,
                         ::testing::Values(PumpKind::Full, PumpKind::WindowsOnly),
                         [](const auto& info) {
                             return info.param == PumpKind::Full ? "Full" : "WindowsOnly";
                         });

TEST_F(PortSearchTest, CloseComXReleasesOnlyAPortThisProgramHolds) {
    search.CloseComX();
    EXPECT_EQ(search.SearchLog, "\r\nClose COMx  0  Core ID: 0");

    const auto found = add(0, device());
    ASSERT_EQ(search.SearchComPorts(), SearchResult::Found);
    search.SearchLog.clear();
    search.CloseComX();
    EXPECT_EQ(found->writes.back(), kReleaseFrame);
    EXPECT_EQ(found->flushes, 1);
    EXPECT_FALSE(found->open);
    EXPECT_FALSE(search.PortFound);
    EXPECT_EQ(search.SearchLog, QString("\r\nClose COMx  1  Core ID: %1").arg(link.PortHandle));
}

TEST_F(PortSearchTest, TheNotedPortNumberIsOnlyRead) {
    const QString path = folder.file("SerialPortID.txt");
    folder.ensureExists();
    ASSERT_TRUE(WriteSerialPortId(path, 624));
    search.LoadPortFields();
    EXPECT_EQ(search.HandleField, "624");
    EXPECT_EQ(search.SelectedPort, 249);
    EXPECT_TRUE(fakes.opened.empty());

    const struct {
        const char* name;
        QByteArray content;
    } bad[] = {
        {"empty", ""},
        {"length past the record", QByteArray("\x90\x00" "12", 4)},
        {"not a number", QByteArray("\x03\x00" "1x3", 5)},
        {"zero length", QByteArray("\x00\x00", 2)},
    };
    for (const auto& b : bad) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.content);
        f.close();
        EXPECT_EQ(ReadSerialPortId(path), "") << b.name;
    }
    QFile::remove(path);
    EXPECT_EQ(ReadSerialPortId(path), "");
}

}  // namespace
}  // namespace kp
