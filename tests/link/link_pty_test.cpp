// The device link over a real pseudo-terminal with the simulated device behind it. The link's
// own sleeps run on a virtual clock; the waits for the port are real.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include <stdlib.h>

#include "link/device_link.h"
#include "link/keyshift_query.h"
#include "link/reply_reader.h"
#include "platform/posix_serial_port.h"
#include "support/frame_lines.h"
#include "support/frames_before_probe.h"
#include "support/scripted_dialogs.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

using sim::Bytes;

constexpr FramePayload kMuteCh2{SectionCh2, 0, 0, 0, 0, 0, 1};
const sim::Frame kRelease{0xF0, 0xE6, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0xF7};

class LinkOverPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.start());
        char tmpl[] = "/tmp/linkpty-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // Reached the way the port search reaches it: by its name in a catalogue folder.
        ASSERT_FALSE(device.linkInto(dir, "ttyUSB2").empty());
        auto port = link.OpenPort(PortCatalog(dir).path(2));
        ASSERT_TRUE(port);
        ASSERT_TRUE(ApplyPortSettings(*port));
        link.attachPort(std::move(port));
        link.hooks.statusText = [this](const QString& t) { statusTexts.push_back(t); };
    }
    void TearDown() override {
        device.stop();
        std::filesystem::remove_all(dir);
    }

    void expectLinkFailure() {
        EXPECT_FALSE(link.EchoOk);
        EXPECT_TRUE(link.LinkDown);
        EXPECT_FALSE(link.hasOpenPort());
        EXPECT_EQ(dialogs.texts(), QStringList{"Communication Error, Disconnect!"});
        EXPECT_EQ(statusTexts, std::vector<QString>{"DEMO @ USB NOT Connected"});
    }

    VirtualClock clock;
    CallbackEventPump pump;
    test::ScriptedDialogs dialogs;
    UiLanguage language;
    PosixPortOpener opener;
    DeviceLink link{clock, pump, dialogs, opener, language};
    sim::PtySimulator device;
    std::string dir;
    std::vector<QString> statusTexts;
};

TEST_F(LinkOverPtyTest, EditsAreEchoedAndReachTheDevice) {
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    EXPECT_TRUE(link.EchoOk);
    // A compressor's two frames and an upload data frame, whose echo is checked without byte 3.
    link.SendCommand(CmdCompressor, {SectionMic, 0, 0, 1, 0, 4, 20}, kEchoPollUsual);
    link.SendCommand(CmdCompressor, {SectionMic, 1, 0, 0, 7, 8, 50}, kEchoPollUsual);
    link.BuildFrame(CmdImageData, {0, 1, 2, 3, 4, 5, 6});
    link.SendDataFrameVerified(kEchoPollUsual);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(dialogs.shown.empty());

    const auto image = device.image();
    EXPECT_EQ(image[431], 1);
    EXPECT_EQ(image[84], 1);
    EXPECT_EQ(image[85], 7);
    EXPECT_EQ(image[89], 50);
    EXPECT_EQ(device.framesReceived(), 4) << test::FrameLines(device.frames());
}

TEST_F(LinkOverPtyTest, EchoSplitIntoFourAndSevenBytesIsAccepted) {
    sim::Faults f;
    f.splitEcho = true;
    // Far longer than the 12 ms a read waits, so the pieces come in two polls even on a busy
    // machine.
    f.splitGapMs = 150;
    device.setFaults(f);
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
    EXPECT_GE(link.lastPollCount(), 2);
}

// Answers in pieces, as an adapter hands them over a tick apart, or with the device's pause
// inside an image: each is read whole, and an edit written right after it is echoed with
// nothing of that answer in front of its echo.
TEST_F(LinkOverPtyTest, AnswersInPiecesAreReadWholeAndTheNextEditIsEchoed) {
    enum class Answer { Key, Echo, Image };
    const struct {
        const char* what;
        Answer answer;
        int gapMs;
    } cases[] = {
        {"key answer, 1 ms apart", Answer::Key, 1},
        {"key answer, 16 ms apart", Answer::Key, 16},
        {"key answer, 32 ms apart", Answer::Key, 32},
        {"echo, 16 ms apart", Answer::Echo, 16},
        {"echo, 32 ms apart", Answer::Echo, 32},
        {"image with a 150 ms pause after each 192 bytes", Answer::Image, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Faults f;
        f.splitEcho = c.answer != Answer::Image;
        f.splitGapMs = c.gapMs;
        f.pagePauseMs = c.answer == Answer::Image ? c.gapMs : 0;
        device.setFaults(f);
        device.withDevice([](sim::SimDevice& d) { d.keyShiftKey = 7; });
        switch (c.answer) {
            case Answer::Key: EXPECT_EQ(PollDeviceKeyShift(link, true), 7); break;
            case Answer::Echo: link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual); break;
            case Answer::Image: {
                ParamImage image;
                link.BuildAndWriteFrame(CmdRecall, {kRecallCurrent, 0, 0, 0, 0, 0, 0});
                EXPECT_TRUE(ReadImageReply(link, image));
                const auto held = device.image();
                EXPECT_EQ(image.bytes()[731], held[731]);
                break;
            }
        }
        device.setFaults({});
        link.SendCommand(CmdLevel, {SectionCh2, 0, 0, 0, 0, 0, 50}, kEchoPollUsual);
        EXPECT_TRUE(link.EchoOk);
        ASSERT_FALSE(link.LinkDown) << dialogs.texts().join("; ").toStdString();
    }
}

// Through an adapter whose latency timer is 16 ms, at line speed, with a device that takes 8 ms
// to answer, about one answer in eight straddles a tick and comes in two pieces: the poll's key
// reads and the edits beside them keep the link up.
TEST_F(LinkOverPtyTest, ThePollAndEditsThroughAnAdapterKeepTheLink) {
    sim::Faults f;
    f.adapterLatencyMs = 16;
    f.answerDelayMs = 8;
    device.setFaults(f);
    device.setPaced(true);
    for (int i = 0; i < 40; ++i) {
        PollDeviceKeyShift(link, true);
        link.SendCommand(CmdLevel, {SectionCh2, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(i)},
                         kEchoPollUsual);
        ASSERT_FALSE(link.LinkDown) << "edit " << i;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LinkOverPtyTest, SilentDeviceEndsInLinkFailureWithTheReleaseFrame) {
    sim::Faults f;
    f.silentAfterFrames = 1;
    device.setFaults(f);
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    ASSERT_TRUE(link.EchoOk);

    constexpr int kPolls = 10;  // each silent poll costs about 13 ms of real time
    link.SendCommand(CmdMute, {SectionCh3, 0, 0, 0, 0, 0, 1}, kPolls);
    EXPECT_EQ(link.lastPollCount(), kPolls + 1);
    expectLinkFailure();

    // Down for good: nothing more is written, the release is the last frame.
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    const auto frames = test::FramesBeforeAProbe(device);
    ASSERT_EQ(frames.size(), 3u) << test::FrameLines(frames);
    EXPECT_EQ(frames[2], kRelease);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

struct ChangedEchoCase {
    const char* what;
    bool dataFrame;
    int byteIndex;
    bool accepted;
};

// Enough polls that an echo a busy machine delays still comes within them; a verified frame
// with a wrong echo runs them all out, so it gets fewer.
int pollsFor(const ChangedEchoCase& c) { return c.dataFrame ? kEchoPollUsual : 20; }

class ChangedEchoTest : public LinkOverPtyTest,
                        public ::testing::WithParamInterface<ChangedEchoCase> {};

// A data frame's echo is checked without byte 3; a verified frame's on every byte.
TEST_P(ChangedEchoTest, AcceptedOrLinkFailure) {
    const ChangedEchoCase& c = GetParam();
    device.setFaults({.changeEcho = sim::Faults::EchoChange{1, c.byteIndex, 0x10}});
    link.BuildFrame(c.dataFrame ? CmdImageData : CmdMute,
                    c.dataFrame ? FramePayload{0, 1, 2, 3, 4, 5, 6} : kMuteCh2);
    if (c.dataFrame)
        link.SendDataFrameVerified(pollsFor(c));
    else
        link.SendFrameVerified(pollsFor(c));
    if (c.accepted) {
        EXPECT_TRUE(link.EchoOk);
        EXPECT_FALSE(link.LinkDown);
        EXPECT_TRUE(dialogs.shown.empty());
    } else {
        expectLinkFailure();
        // A verified send runs out its polls after a complete wrong echo; a data send stops.
        if (c.dataFrame)
            EXPECT_LT(link.lastPollCount(), pollsFor(c) + 1);
        else
            EXPECT_EQ(link.lastPollCount(), pollsFor(c) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedEchoTest,
                         ::testing::Values(ChangedEchoCase{"data frame, byte 3", true, 3, true},
                                           ChangedEchoCase{"data frame, byte 9", true, 9, false},
                                           ChangedEchoCase{"verified frame, byte 3", false, 3,
                                                           false}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(LinkOverPtyTest, StaleGarbageIsDiscardedBeforeTheFrame) {
    device.inject({0xF7, 0x00, 0xF0, 0xE6, 0x09, 0x13});
    ASSERT_TRUE(link.port()->waitReadable(20'000));
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    EXPECT_TRUE(link.EchoOk);
    EXPECT_FALSE(link.LinkDown);
}

// A port whose other side has gone (an adapter pulled) ends the echo's wait at its first poll.
TEST_F(LinkOverPtyTest, ClosedPseudoTerminalFailsAtOnceAndDoesNotReopen) {
    const std::string path = PortCatalog(dir).path(2);
    device.stop();
    link.SendCommand(CmdMute, kMuteCh2, kEchoPollUsual);
    EXPECT_EQ(link.lastPollCount(), 1);
    expectLinkFailure();
    EXPECT_EQ(link.OpenPort(path), nullptr);
}

}  // namespace
}  // namespace kp
