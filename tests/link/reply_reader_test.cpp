// Every answer the editor waits for is read until it is complete: a late answer is taken, and
// only a device that stays silent for the answers' patience fails; once an answer has begun,
// each byte is waited for from the one before, and a pause longer than the answer's gap ends
// it. Fake port, virtual clock.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/settings_file.h"
#include "link/device_logo.h"
#include "link/preset_names.h"
#include "link/reply_reader.h"
#include "link/system_lock.h"
#include "link/transfers.h"
#include "support/link_fixture.h"
#include "support/sim_behind_port.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

constexpr FramePayload kLockRequest{kReadLockBlock, 0, 0, 0, 0, 0, 0};
const Bytes kKeyQuery{0xF0, 0xE6, 0x5F, 0xFF, 0, 0, 0, 0, 0, 0, 0xF7};

Bytes lockBlock() {
    Bytes b(16);
    for (int i = 0; i < 16; ++i) b[i] = static_cast<std::uint8_t>(0x30 + i);
    return b;
}

class ReadReplyTest : public test::LinkFixture {};

TEST_F(ReadReplyTest, ReadsUntilCompleteAndOnlySilenceEndsTheWait) {
    constexpr int kGap = kDataAnswerGapMs;
    struct Case {
        const char* what;
        std::vector<int> pieces;  // sizes of the pieces the block comes in
        int delayMs;              // before each piece
        int received;
        double waitedMs;
        int pieceGapMs = -1;      // >= 0: between later pieces instead
    } cases[] = {
        {"on time: the wait ends at once (and 5 ms of quiet line)", {16}, 0, 16, 5},
        {"just within the patience", {16}, kReplyPatienceMs - 1, 16, kReplyPatienceMs + 4},
        {"three pieces, each within the gap", {5, 5, 6}, kGap, 16, 3 * kGap + 5},
        {"silent", {}, 0, 0, kReplyPatienceMs},
        {"silent from the patience on", {16}, kReplyPatienceMs + 1, 0, kReplyPatienceMs},
        // Once begun, an answer is not given the patience again.
        {"stops short", {10}, 100, 10, 100 + kGap},
        {"pieces a gap and more apart", {5, 5, 6}, kGap + 1, 5, kGap + 1 + kGap},
        {"a byte a second", std::vector<int>(16, 1), 1000, 1, 1000 + kGap},
        {"a pause of 150 ms inside the answer", {8, 8}, 150, 16, 300 + 5},
        {"beginning at the end of the patience, the rest in pieces 16 ms apart",
         {1, 5, 5, 5}, kReplyPatienceMs - 1, 16, kReplyPatienceMs - 1 + 3 * 16 + 5, 16},
        {"a byte every 150 ms: the answer's span ends it", std::vector<int>(16, 1), 150, 6,
         150 + AnswerSpanMs(16, kDataAnswerWait)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDevice device{[&c](const Bytes&) {
            const Bytes block = lockBlock();
            std::vector<Bytes> pieces;
            int at = 0;
            for (int size : c.pieces) {
                pieces.emplace_back(block.begin() + at, block.begin() + at + size);
                at += size;
            }
            return pieces;
        }};
        device.delayMs = c.delayMs;
        device.pieceGapMs = c.pieceGapMs;
        useDevice(device);
        link.BuildAndWriteFrame(CmdReadBlock, kLockRequest);
        const double start = clock.nowMs();
        const Bytes reply = ReadReply(link, 16);
        const Bytes block = lockBlock();
        EXPECT_EQ(reply, Bytes(block.begin(), block.begin() + c.received));
        EXPECT_DOUBLE_EQ(clock.nowMs() - start, c.waitedMs);
    }
}

// The device answers in order: the probes' echoes still owed and an answer owed to an earlier
// key query come first and are no part of the next answer. Owed answers that never come are
// not waited for: the answer's front says they are not coming.
TEST_F(ReadReplyTest, AnswersOwedAreTakenOffTheFront) {
    const Bytes probe{0xF0, 0xE6, 0x00, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    struct Case {
        const char* what;
        int probesOwed;
        int probesEchoed;  // of the owed, those the device still sends
        bool keyAsked, keyAnswered;
    } cases[] = {
        {"key answered late", 0, 0, true, true},
        {"key never answered", 0, 0, true, false},
        {"two probe echoes late", 2, 2, false, false},
        {"probe echoes owed, none coming", 2, 0, false, false},
        {"a probe echo, then a key answer", 1, 1, true, true},
        {"a probe echo lost, a key answer late", 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDevice device{[&c, probe](const Bytes& w) {
            if (w == probe) return std::vector<Bytes>{w};
            if (w == kKeyQuery) return c.keyAnswered ? std::vector<Bytes>{w} : std::vector<Bytes>{};
            return std::vector<Bytes>{lockBlock()};
        }};
        device.delayMs = 150;
        opener.add("/fake/ttyUSB2", device);
        link.attachPort(link.OpenPort("/fake/ttyUSB2"), c.probesOwed);
        for (int i = 0; i < c.probesEchoed; ++i) link.port()->write(probe.data(), kFrameSize);
        if (c.keyAsked) link.BuildAndWriteFrame(CmdKeyShift, {0xFF, 0, 0, 0, 0, 0, 0});
        link.BuildAndWriteFrame(CmdReadBlock, kLockRequest);
        const double start = clock.nowMs();
        EXPECT_EQ(ReadReply(link, 16), lockBlock());
        EXPECT_EQ(link.keyRepliesOwed(), 0);
        EXPECT_EQ(link.probeEchoesOwed(), 0);
        // No wait for what is not coming: the block is read when it comes.
        EXPECT_DOUBLE_EQ(clock.nowMs() - start, 150 + DeviceLink::kQuietMs);
    }
}

// The device's image is its image: every byte is stored as it came, values no control takes
// among them, and only 0xFF is read as 0.
TEST_F(ReadReplyTest, ACompleteImageIsStoredAsItCame) {
    Bytes sent(768);
    for (int i = 0; i < 768; ++i) sent[i] = static_cast<std::uint8_t>(i * 37 + 11);
    useDevice({[&sent](const Bytes&) { return std::vector<Bytes>{sent}; }});
    link.BuildAndWriteFrame(CmdRecall, {kRecallCurrent, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(ReadImageReply(link, image));
    Bytes stored = sent;
    std::replace(stored.begin(), stored.end(), std::uint8_t{0xFF}, std::uint8_t{0});
    EXPECT_EQ(Bytes(image.bytes().begin(), image.bytes().end()), stored);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Each exchange meets its answer a little under the patience after its read begins (after its
// own wait, where it has one), and then a silent device.
class LateAnswersTest : public test::LinkFixture {
public:
    using test::LinkFixture::image;
    using test::LinkFixture::link;
    LateAnswersTest() { sim->lockByte = 0x80; }
    // The simulated device behind a fresh port, answering delayMs late.
    void attachSim(int delayMs) {
        FakeDevice device = test::SimBehindPort(sim);
        device.delayMs = delayMs;
        useDevice(device);
    }

    std::shared_ptr<sim::SimDevice> sim = std::make_shared<sim::SimDevice>();
    QTemporaryDir dir;
    PresetsFolder folder{dir.path() + "/Presets"};
    SettingsFile settings{folder};
    TransferHooks hooks;
    ImageTransfers transfers{link, image, folder, hooks};
};

TEST_F(LateAnswersTest, EveryExchangeTakesALateAnswerAndOnlySilenceFailsIt) {
    constexpr int kLate = kReplyPatienceMs - 50;
    struct Case {
        const char* what;
        int waitBeforeReadMs;
        bool silenceFailsTheLink;
        std::function<bool(LateAnswersTest&)> run;  // true when the answer was taken
    } cases[] = {
        {"lock block", 0, true,
         [](LateAnswersTest& t) {
             SystemLock lock(t.link);
             lock.ReadLockStatus();
             return !lock.SystemUnlocked &&
                    lock.PasswordCodes == PasswordBytes{'0', '0', '0', '0', '0', '0'};
         }},
        {"logo", 800, true,
         [](LateAnswersTest& t) {
             // Without an answer the read shows the logo it keeps: keep none.
             for (int i = 0; i < 48; ++i) t.settings.write(SettingsFile::LogoCache + i, 0);
             return DeviceLogo(t.link, t.settings).ReadLogoFromDevice().line1 ==
                    QString::fromStdString(t.sim->logoText().substr(0, 24));
         }},
        {"preset names", 500, false,
         [](LateAnswersTest& t) {
             return PresetNames(t.link, t.hooks).ReadPresetNames()[6] ==
                    QString::fromStdString(t.sim->presetName(6).substr(1));
         }},
        {"device preset recall", 9000, true,
         [](LateAnswersTest& t) {
             return t.transfers.RecallPresetFromDevice(6) &&
                    t.image.GetImageByte(ImageMap::kMasterVolume) == 94;
         }},
        {"backup, every slot late", 0, true,
         [](LateAnswersTest& t) { return t.transfers.ReadAllPresetsToFile("VPXAllData.Bin"); }},
    };
    for (const Case& c : cases) {
        for (bool silent : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (silent ? ", silent" : ", late"));
            sim->faults.silentAfterFrames = silent ? 0 : -1;
            attachSim(c.waitBeforeReadMs + kLate);
            link.LinkDown = false;
            dialogs.shown.clear();
            EXPECT_EQ(c.run(*this), !silent);
            EXPECT_EQ(link.LinkDown, silent && c.silenceFailsTheLink);
            if (!link.LinkDown) {
                EXPECT_FALSE(dialogs.texts().contains("Communication Error, Disconnect!"));
            }
        }
    }
}

// An adapter pulled while an exchange waits for the device: the wait ends at once, and the
// failure's message follows its 500 ms pause, whatever pauses of the exchange were still to
// come. (A wait that spun on the failed port would never end on this clock.)
TEST_F(LateAnswersTest, APulledAdapterEndsEveryExchangeAtOnce) {
    constexpr double kFailurePauseAndMarginMs = 500 + 100;
    struct Case {
        const char* what;
        int waitBeforeReadMs;
        std::function<void(LateAnswersTest&)> run;
    } cases[] = {
        {"an edit's echo", 0,
         [](LateAnswersTest& t) { t.link.SendCommand(CmdMute, {SectionCh2, 0, 0, 0, 0, 0, 1}, 500); }},
        {"lock block", 0, [](LateAnswersTest& t) { SystemLock(t.link).ReadLockStatus(); }},
        {"logo", 800, [](LateAnswersTest& t) { DeviceLogo(t.link, t.settings).ReadLogoFromDevice(); }},
        {"preset names", 500, [](LateAnswersTest& t) { PresetNames(t.link, t.hooks).ReadPresetNames(); }},
        {"device preset recall", 9000,
         [](LateAnswersTest& t) { t.transfers.RecallPresetFromDevice(6); }},
        {"backup", 0,
         [](LateAnswersTest& t) { t.transfers.ReadAllPresetsToFile("VPXAllData.Bin"); }},
        {"upload", 0,
         [](LateAnswersTest& t) { t.transfers.UploadImageToDevice("", ImageTransfers::kUploadCurrent); }},
    };
    for (const Case& c : cases) {
        for (const int pullAfterMs : {1, c.waitBeforeReadMs + 100}) {
            SCOPED_TRACE(std::string(c.what) + ", pulled after " + std::to_string(pullAfterMs) +
                         " ms");
            attachSim(c.waitBeforeReadMs + 300);
            link.LinkDown = false;
            dialogs.shown.clear();
            const double start = clock.nowMs();
            double pulledAt = -1, toldAt = -1;
            const auto pullWhenDue = [&] {
                if (pulledAt < 0 && clock.nowMs() - start >= pullAfterMs) {
                    fakePort().hangUp();
                    pulledAt = clock.nowMs();
                }
            };
            onPump = pullWhenDue;
            pump.onWindowPump = pullWhenDue;
            dialogs.onShow = [&](const DialogMessage&) {
                if (toldAt < 0) toldAt = clock.nowMs();
            };
            c.run(*this);
            onPump = {};
            pump.onWindowPump = {};
            dialogs.onShow = {};
            ASSERT_GE(pulledAt, 0) << "the exchange ended before the adapter was pulled";
            EXPECT_LE(clock.nowMs() - pulledAt, kFailurePauseAndMarginMs);
            // The names read fails quietly; every other exchange says so, once.
            if (std::string(c.what) != "preset names") {
                EXPECT_TRUE(link.LinkDown);
                EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
                EXPECT_LE(toldAt - pulledAt, kFailurePauseAndMarginMs);
            }
        }
    }
}

}  // namespace
}  // namespace kp
