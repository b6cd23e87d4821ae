#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "link/reply_reader.h"
#include "support/frame_lines.h"
#include "support/link_fixture.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

using test::FakeDevice;
using Bytes = std::vector<std::uint8_t>;

const Bytes kMuteFrame{0xF0, 0xE6, 0x09, 0x00, 0, 0, 0, 0, 0, 0x01, 0xF7};
const Bytes kReleaseFrame{0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7};
constexpr FramePayload kMutePayload{0, 0, 0, 0, 0, 0, 1};

class DeviceLinkTest : public test::LinkFixture {
protected:
    Bytes txFrame() const { return Bytes(link.TxFrame.begin(), link.TxFrame.begin() + 11); }
};

TEST_F(DeviceLinkTest, BuildsTheFrameAndAcceptsTheEcho) {
    link.SendCommand(0x09, kMutePayload, 500);
    EXPECT_EQ(txFrame(), kMuteFrame);
    ASSERT_EQ(log->writes.size(), 1u) << test::FrameLines(log->writes);
    EXPECT_EQ(log->writes[0], kMuteFrame);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_EQ(link.lastPollCount(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(link.TxFrame[11], 0);
    EXPECT_EQ(link.TxFrame[12], 0);
}

TEST_F(DeviceLinkTest, GatesStopEveryBuildAndWrite) {
    for (bool linkDown : {true, false}) {
        SCOPED_TRACE(linkDown ? "LinkDown" : "SendsSuppressed");
        link.LinkDown = linkDown;
        link.SendsSuppressed = !linkDown;
        link.TxFrame.fill(0x55);
        link.BuildFrame(0x09, kMutePayload);
        EXPECT_EQ(link.TxFrame[2], 0x55) << "a gated build leaves the frame as it was";
        link.BuildAndWriteFrame(0x09, kMutePayload);
        link.SendFrameVerified(500);
        link.SendDataFrameVerified(500);
        link.SendReleaseFrame();
        EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
        EXPECT_EQ(log->reads, 0);
        EXPECT_EQ(clock.nowMs(), 0);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// An echo in two pieces is accepted: one read takes both when the second comes within the
// read's 12 ms; a later piece is left to the following polls (1 ms and a read each).
TEST_F(DeviceLinkTest, EchoInTwoPiecesIsAccepted) {
    for (const auto [gapMs, polls] : {std::pair{0, 1}, {10, 1}, {16, 2}, {30, 3}}) {
        SCOPED_TRACE(std::to_string(gapMs) + " ms between the pieces");
        FakeDevice split{[](const Bytes& w) {
            return std::vector<Bytes>{Bytes(w.begin(), w.begin() + 4),
                                      Bytes(w.begin() + 4, w.end())};
        }};
        split.pieceGapMs = gapMs;
        useDevice(split);
        link.SendCommand(0x09, kMutePayload, 500);
        EXPECT_TRUE(link.EchoOk);
        EXPECT_FALSE(link.LinkDown);
        EXPECT_EQ(link.lastPollCount(), polls);
    }
}

// Byte 3 differs: the data send ignores it; the verified send runs out its polls and fails.
TEST_F(DeviceLinkTest, ByteThreeDifference) {
    const auto byte3Changed = FakeDevice{[](const Bytes& w) {
        Bytes e = w;
        if (e[2] != CmdRelease) e[3] ^= 0x01;
        return std::vector<Bytes>{e};
    }};
    useDevice(byte3Changed);
    link.BuildFrame(0x60, {0, 1, 2, 3, 4, 5, 6});
    link.SendDataFrameVerified(500);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);

    link.BuildFrame(0x09, kMutePayload);
    link.SendFrameVerified(500);
    EXPECT_FALSE(link.EchoOk);
    EXPECT_EQ(link.lastPollCount(), 501);
    EXPECT_EQ(log->reads, 2) << "no read after the 11 bytes are in";
    EXPECT_TRUE(link.LinkDown);
}

TEST_F(DeviceLinkTest, DataSendFailsAtOnceOnAnotherDifference) {
    useDevice({[](const Bytes& w) {
        Bytes e = w;
        e[5] ^= 0x80;
        return std::vector<Bytes>{e};
    }});
    link.BuildFrame(0x60, {0, 1, 2, 3, 4, 5, 6});
    link.SendDataFrameVerified(500);
    EXPECT_EQ(link.lastPollCount(), 1);
    EXPECT_TRUE(link.LinkDown);
}

TEST_F(DeviceLinkTest, SilentDeviceFailsAfterCountPlusOnePolls) {
    useDevice(FakeDevice::silent());
    link.SendCommand(0x09, kMutePayload, 500);
    EXPECT_EQ(log->reads, 501);
    EXPECT_EQ(link.lastPollCount(), 501);
    ASSERT_EQ(log->writes.size(), 2u) << test::FrameLines(log->writes);
    EXPECT_EQ(log->writes[0], kMuteFrame);
    EXPECT_EQ(log->writes[1], kReleaseFrame) << "release frame written once, last";
    EXPECT_EQ(log->flushes, 1);
    EXPECT_EQ(log->closes, 1);
    EXPECT_FALSE(log->open);
    EXPECT_TRUE(link.LinkDown);
    EXPECT_EQ(txFrame(), kReleaseFrame);
    // A poll: 1 ms wait plus a read that times out after 11 + 1 ms; then the 500 ms pause.
    EXPECT_DOUBLE_EQ(clock.nowMs(), 501 * 13 + 500);
}

TEST_F(DeviceLinkTest, FailureShowsStatusAndOneMessageThenStaysDown) {
    useDevice(FakeDevice::silent());
    link.SendCommand(0x09, kMutePayload, 500);
    ASSERT_EQ(statusTexts.size(), 1u);
    EXPECT_EQ(statusTexts[0], "DEMO @ USB NOT Connected");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Communication Error, Disconnect!");
    EXPECT_EQ(dialogs.shown[0].title, "QB2683T");
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::Ok);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::None);

    link.SendCommand(0x09, kMutePayload, 500);
    EXPECT_EQ(log->writes.size(), 2u) << test::FrameLines(log->writes);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(statusTexts.size(), 1u);
    EXPECT_FALSE(link.ClosePort()) << "the port is closed once only";
}

TEST_F(DeviceLinkTest, ChineseFailureTextCarriesTheReceivedCount) {
    language.ChineseUi = true;
    useDevice({[](const Bytes& w) { return std::vector<Bytes>{Bytes(w.begin(), w.begin() + 4)}; }});
    link.SendCommand(0x09, kMutePayload, 3);
    ASSERT_EQ(statusTexts.size(), 1u);
    EXPECT_EQ(statusTexts[0], QStringLiteral("演示模式 设备未连接4"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("通讯错误,断开连接!")});
}

TEST_F(DeviceLinkTest, StaleInputIsNotTakenForTheEcho) {
    fakePort().inject(Bytes(kMuteFrame.begin(), kMuteFrame.begin() + 5));
    link.SendCommand(0x09, kMutePayload, 500);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
}

TEST_F(DeviceLinkTest, NoReadStoresMoreThanElevenBytes) {
    useDevice({[](const Bytes& w) {
        Bytes e = w;
        e.insert(e.end(), {1, 2, 3, 4, 5});
        return std::vector<Bytes>{e};
    }});
    link.RxEcho.fill(0xEE);
    link.SendCommand(0x09, kMutePayload, 500);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_EQ(link.RxEcho[11], 0xEE);
    EXPECT_EQ(link.RxEcho[12], 0xEE);
}

TEST_F(DeviceLinkTest, DelayMsPumpsEventsUntilTheTimeHasPassed) {
    struct Case { int ms; double elapsed; int pumps; } cases[] = {
        {0, 1, 1},  // a 0 ms wait still sleeps and pumps once
        {10, 10, 10},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs d;
        VirtualClock vc;
        CallbackEventPump p;
        test::FakePortOpener o(vc);
        UiLanguage lang;
        DeviceLink l(vc, p, d, o, lang);
        l.DelayMs(c.ms);
        EXPECT_DOUBLE_EQ(vc.nowMs(), c.elapsed) << c.ms;
        EXPECT_EQ(p.count(), c.pumps) << c.ms;
    }
}

TEST_F(DeviceLinkTest, PortBusyGuardNestsAndReportsOnlyTheOuterChange) {
    std::vector<bool> changes;
    link.hooks.portBusyChanged = [&](bool busy) { changes.push_back(busy); };
    EXPECT_FALSE(link.portBusy());
    {
        DeviceLink::BusyGuard a(link);
        DeviceLink::BusyGuard b(link);
        EXPECT_TRUE(link.portBusy());
    }
    EXPECT_FALSE(link.portBusy());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// A handler that runs inside an exchange's pumped wait (a drag, a timer) must neither write a
// frame nor read: the exchange's answer is on its way. After the exchange it sends as usual.
TEST_F(DeviceLinkTest, HandlerInsideAnExchangesWaitSendsNothingAndLeavesTheAnswer) {
    const Bytes answer(16, 0x42);
    log = opener.add("/fake/ttyUSB1", {[answer](const Bytes& w) {
        return w[2] == CmdReadBlock ? std::vector<Bytes>{answer} : std::vector<Bytes>{w};
    }});
    DeviceLink* self = nullptr;
    int runs = 0;
    std::vector<Bytes> handlerReads;
    CallbackEventPump handlerPump([&] {
        if (runs++ > 0) return;
        self->SendCommand(0x09, kMutePayload, 500);
        self->BuildAndWriteFrame(0x09, kMutePayload);
        handlerReads.push_back(ReadReply(*self, 16));
    });
    DeviceLink l(clock, handlerPump, dialogs, opener, language);
    self = &l;
    l.attachPort(l.OpenPort("/fake/ttyUSB1"));

    Bytes got;
    {
        DeviceLink::BusyGuard busy(l);
        l.BuildAndWriteFrame(CmdReadBlock, {0x12, 0, 0, 0, 0, 0, 0});
        l.DelayMs(3);
        got = ReadReply(l, 16);
    }
    EXPECT_EQ(got, answer);
    EXPECT_EQ(handlerReads, std::vector<Bytes>{Bytes{}});
    EXPECT_FALSE(l.LinkDown);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(log->writes.size(), 1u)
        << "only the exchange's request" << test::FrameLines(log->writes);

    runs = 0;
    l.DelayMs(1);
    EXPECT_EQ(log->writes.size(), 3u) << test::FrameLines(log->writes);
    EXPECT_TRUE(l.EchoOk);
}

// Every wait of the link longer than a slice lets the windows paint at least once a slice (the
// edit's echo, a data answer's first byte, the drain after an answer, the failure's pause),
// and a wait under a slice does not pump at all. Only paint runs then: what runs in it sends
// nothing, reads nothing and fails nothing. Outside an exchange no window input or timer runs
// (pumpWindows); inside one, everything, as in the exchange's own pauses.
// The longest a person may see the window hold without a paint.
constexpr double kPaintTargetMs = 100;

// Every wait of the link, alone or in a chain, busy or not, lets the windows paint at least
// every 100 ms and lets nothing else run: what runs in a paint sends, reads and fails nothing.
TEST_F(DeviceLinkTest, LongWaitsKeepTheWindowsPaintingAndWhatRunsInThemSendsNothing) {
    const Bytes block(16, 0x42);
    const auto late = [](Bytes answer, int ms, int pieces = 1, int gapMs = 0) {
        FakeDevice d{[answer, pieces](const Bytes&) {
            std::vector<Bytes> out;
            const std::size_t step = (answer.size() + pieces - 1) / pieces;
            for (std::size_t i = 0; i < answer.size(); i += step)
                out.emplace_back(answer.begin() + i,
                                 answer.begin() + std::min(answer.size(), i + step));
            return out;
        }};
        d.delayMs = ms;
        d.pieceGapMs = gapMs;
        return d;
    };
    const auto readBlock = [](std::size_t size) {
        return [size](DeviceLink& l) {
            l.BuildAndWriteFrame(CmdReadBlock, {0x12, 0, 0, 0, 0, 0, 0});
            ReadReply(l, static_cast<int>(size));
        };
    };
    const auto echoLate = [](int ms) {
        FakeDevice d = FakeDevice::echo();
        d.delayMs = ms;
        return d;
    };
    Bytes trailing = block;
    trailing.resize(16 + 60, 0x55);  // 60 bytes beyond the answer, one every 4 ms
    struct Case {
        const char* what;
        FakeDevice device;
        bool busy;
        std::function<void(DeviceLink&)> wait;
        bool paints;
    } cases[] = {
        {"echo on time", FakeDevice::echo(), false,
         [](DeviceLink& l) { l.SendCommand(0x09, kMutePayload, kEchoPollUsual); }, false},
        {"echo of a silent device", FakeDevice::silent(), false,
         [](DeviceLink& l) { l.SendCommand(0x09, kMutePayload, kEchoPollUsual); }, true},
        {"twenty echoes each 15 ms late", echoLate(15), false,
         [](DeviceLink& l) {
             for (int i = 0; i < 20; ++i) l.SendCommand(0x09, kMutePayload, kEchoPollUsual);
         },
         true},
        {"data answer 3 s late", late(block, 3000), false, readBlock(16), true},
        {"data answer 3 s late, in an exchange", late(block, 3000), true, readBlock(16), true},
        {"an image in 96 pieces 2 ms apart", late(Bytes(768, 0x11), 0, 96, 2), false,
         readBlock(768), true},
        {"an image beginning at the end of the patience",
         late(Bytes(768, 0x11), kReplyPatienceMs - 1, 96, 2), true, readBlock(768), true},
        {"the drain of bytes beyond an answer", late(trailing, 0, 76, 4), false, readBlock(16),
         true},
        {"the failure's pause", FakeDevice::echo(), false, [](DeviceLink& l) { l.LinkFailure(0); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useDevice(c.device);
        link.LinkDown = false;
        ++pump.rounds;  // the event loop has painted everything before the wait
        std::vector<double> paints;
        std::size_t writesInside = 0;
        bool readInside = false;
        const auto handler = [&] {
            paints.push_back(clock.nowMs());
            const std::size_t before = log->writes.size();
            link.BuildAndWriteFrame(0x09, kMutePayload);
            link.SendCommand(0x09, kMutePayload, kEchoPollUsual);
            link.LinkFailure(0);
            writesInside += log->writes.size() - before;
            readInside = readInside || !ReadReply(link, 16).empty();
            EXPECT_TRUE(link.closesHeld());
        };
        pump.onWindowPump = handler;
        const int pumps = pump.count();
        const double start = clock.nowMs();
        {
            std::optional<DeviceLink::BusyGuard> guard;
            if (c.busy) guard.emplace(link);
            c.wait(link);
        }
        const double end = clock.nowMs();
        pump.onWindowPump = {};
        EXPECT_EQ(pump.count(), pumps) << "no input and no timer runs in a wait of the link";
        EXPECT_EQ(!paints.empty(), c.paints) << "over " << end - start << " ms";
        paints.insert(paints.begin(), start);
        paints.push_back(end);
        for (std::size_t i = 1; i < paints.size(); ++i)
            EXPECT_LE(paints[i] - paints[i - 1], kPaintTargetMs)
                << "between " << paints[i - 1] << " and " << paints[i];
        EXPECT_EQ(writesInside, 0u);
        EXPECT_FALSE(readInside);
        EXPECT_LE(dialogs.shown.size(), 1u) << "one failure, told once";
        EXPECT_FALSE(link.closesHeld()) << "after the wait";
        dialogs.shown.clear();
    }
}

// A key answer asked before a frame that sets the device's key (the key itself, a device
// preset's recall, an image apply) answers for the key before: the next write takes it off the
// line and keeps nothing, so the poll never shows it over the new key. Before any other frame,
// the current settings' read among them, it is kept as the device's key.
TEST_F(DeviceLinkTest, AKeyAnswerAskedBeforeTheKeyWasSetIsNotKept) {
    const struct {
        const char* what;
        std::uint8_t command, byte3;
        std::optional<int> kept;
    } cases[] = {
        {"the key", CmdKeyShift, KeyShiftSetting::kKey, std::nullopt},
        {"device preset 3 recalled", CmdRecall, 3, std::nullopt},
        {"an image applied", CmdImageApply, 0, std::nullopt},
        {"the current settings read", CmdRecall, kRecallCurrent, 9},
        {"a mute", CmdMute, SectionCh2, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the query is answered, 50 ms late, with key 9.
        FakeDevice device{[](const Bytes& w) {
            if (w[2] != CmdKeyShift || w[3] != KeyShiftSetting::kQuery) return std::vector<Bytes>{};
            Bytes answer = w;
            answer[9] = 9;
            return std::vector<Bytes>{answer};
        }};
        device.delayMs = 50;
        useDevice(device);
        link.BuildAndWriteFrame(CmdKeyShift, {KeyShiftSetting::kQuery, 0, 0, 0, 0, 0, 0});
        link.BuildAndWriteFrame(c.command, {c.byte3, 0, 0, 0, 0, 0, 0});
        clock.advance(100);
        link.BuildAndWriteFrame(CmdLevel, {SectionCh2, 0, 0, 0, 0, 0, 50});
        EXPECT_EQ(link.keyRepliesOwed(), 0) << "the answer was read";
        EXPECT_EQ(link.TakeAnsweredKey(), c.kept);
    }
}

TEST_F(DeviceLinkTest, ASecondFailureTellsNothing) {
    link.LinkFailure(3);
    link.LinkFailure(0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
    EXPECT_EQ(statusTexts.size(), 1u);
    EXPECT_EQ(log->writes, std::vector<Bytes>{kReleaseFrame}) << "one release frame";
}

TEST_F(DeviceLinkTest, FailureWithoutAPortClosesNothing) {
    DeviceLink bare(clock, pump, dialogs, opener, language);
    bare.SendCommand(0x09, kMutePayload, 2);
    EXPECT_TRUE(bare.LinkDown);
    EXPECT_EQ(log->closes, 0);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace kp
