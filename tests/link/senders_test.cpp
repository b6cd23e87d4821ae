/*
 * Pins down, in table form, the exact frames each sender writes and the echo wait that follows
 * each one. It also covers what the senders do when the link is down, when sends are suppressed,
 * or when a value is refused. Every SenderCase pairs a call on a fresh SenderRig with the frames
 * it must write, in order, and the poll count of their echo waits. Three tests walk the whole
 * table: once with a device that echoes everything, once with a device that goes silent at each
 * frame in turn, and once behind each gate. Separate tests cover refused values, the ends of the
 * key range, and the command table's poll counts and send kinds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/frame_lines.h"
#include "support/sender_rig.h"

namespace kp {
namespace {

using test::Bytes;
using test::frame;
using test::SenderRig;

// One sender call with its expected output; cases that write two frames, the compressors, use one
// poll count for both.
struct SenderCase {
    const char* name;
    // Receives a rig built by the test, so the same case can run against an echoing, a silent or a
    // gated link.
    std::function<void(SenderRig&)> send;
    // The compressors split their seven values over two frames, told apart by the second payload
    // byte. For example, music {1, 30, 6, 37, 27, 100, 0} sends 1, 6, 30 under 0x00 and then 37,
    // 27, 100 under 0x01.
    std::vector<Bytes> frames;  // in the order written
    // The silent-device test expects each wait to run one poll past this count. Command 0x40 waits
    // 3000 polls with first payload byte 0 (the feedback suppressor) but 500 with 2 to 5 (the
    // microphone volumes and low boost).
    int polls;                  // the EchoPollCount of each frame
};

// Two cases spell out a whole frame as raw Bytes: 0xF0, 0xE6, the command byte, seven payload
// bytes and 0xF7. Values land in the payload order each sender sets. For example, SectionMusic
// band 9 of {0, 0, 100, 197, 48} gives 0x02, 0x09, 0x00, 0x00, 0x64, 0xC5, 0x30. The microphone
// gate {1, 11, 22, 27} puts its threshold last, as 0x01, 0x16, 0x1B, 0x0B.
const std::vector<SenderCase> kSenderCases = {
    // band records
    {"InputPeqBandMic",
     [](SenderRig& r) { r.senders.SendInputPeqBand(SectionMic, 3, {1, 2, 3, 4, 5}); },
     {frame(0x05, {0x00, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05})}, 500},
    {"InputPeqBandMusic",
     [](SenderRig& r) { r.senders.SendInputPeqBand(SectionMusic, 9, {0, 0, 100, 197, 48}); },
     {frame(0x05, {0x02, 0x09, 0x00, 0x00, 0x64, 0xC5, 0x30})}, 500},
    {"EffectPeqBandReverb",
     [](SenderRig& r) { r.senders.SendEffectPeqBand(SectionEffect, 4, {1, 0, 68, 20, 24}); },
     {frame(0x05, {0x01, 0x04, 0x01, 0x00, 0x44, 0x14, 0x18})}, 500},
    {"OutputPeqFilter",
     [](SenderRig& r) { r.senders.SendOutputPeqFilter(SectionCh3, 3, {0, 1, 68, 27, 24}); },
     {frame(0x05, {0x12, 0x03, 0x00, 0x01, 0x44, 0x1B, 0x18})}, 500},
    // high-pass and low-pass: group bypass, frequency, slope
    {"MicHighpass",
     [](SenderRig& r) { r.senders.SendMicHighpass({1, 10, 5}); },
     {frame(0x04, {0x00, 0x00, 0x01, 0x00, 0x00, 0x0A, 0x05})}, 500},
    {"MicLowpass",
     [](SenderRig& r) { r.senders.SendMicLowpass({0, 120, 1}); },
     {frame(0x04, {0x00, 0x01, 0x00, 0x00, 0x00, 0x78, 0x01})}, 500},
    {"OutputCrossover",
     [](SenderRig& r) { r.senders.SendOutputCrossover(SectionCh2, 1, 1, 90, 6); },
     {frame(0x04, {0x11, 0x01, 0x01, 0x00, 0x00, 0x5A, 0x06})}, 500},
    // dynamics: group bypass, threshold, attack, release -> b6, b9, b7, b8
    {"MicNoiseGate",
     [](SenderRig& r) { r.senders.SendMicNoiseGate({1, 11, 22, 27}); },
     {frame(0x0C, {0x00, 0x00, 0x00, 0x01, 0x16, 0x1B, 0x0B})}, 500},
    {"MusicNoiseGate",
     [](SenderRig& r) { r.senders.SendMusicNoiseGate({0, 26, 37, 3}); },
     {frame(0x0C, {0x02, 0x00, 0x00, 0x00, 0x25, 0x03, 0x1A})}, 500},
    {"OutputLimiter",
     [](SenderRig& r) { r.senders.SendOutputLimiter(SectionCh5, {1, 30, 5, 6}); },
     {frame(0x0C, {0x14, 0x01, 0x00, 0x01, 0x05, 0x06, 0x1E})}, 500},
    // exciters: the default image's microphone exciter, and a group of distinct bytes
    {"MicExciterDefaultImage",
     [](SenderRig& r) { r.senders.SendMicExciter({0, 30, 30, 80, 75, 65}); },
     {Bytes{0xF0, 0xE6, 0x40, 0x01, 0x1E, 0x1E, 0x41, 0x50, 0x00, 0x4B, 0xF7}}, 500},
    {"MusicExciter",
     [](SenderRig& r) { r.senders.SendMusicExciter({1, 2, 3, 4, 5, 6}); },
     {frame(0x30, {0x03, 0x02, 0x03, 0x06, 0x04, 0x01, 0x05})}, 500},
    // compressors: two frames each
    {"MicCompressorDefaultImage",
     [](SenderRig& r) { r.senders.SendMicCompressor({0, 15, 3, 1, 1, 0, 0}); },
     {Bytes{0xF0, 0xE6, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0F, 0xF7},
      Bytes{0xF0, 0xE6, 0x07, 0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0xF7}}, 500},
    {"MusicCompressor",
     [](SenderRig& r) { r.senders.SendMusicCompressor({1, 30, 6, 37, 27, 100, 0}); },
     {frame(0x07, {0x02, 0x00, 0x00, 0x01, 0x00, 0x06, 0x1E}),
      frame(0x07, {0x02, 0x01, 0x00, 0x00, 0x25, 0x1B, 0x64})}, 500},
    {"FeedbackSuppressor",
     [](SenderRig& r) { r.senders.SendFeedbackSuppressor({0, 1, 70}); },
     {frame(0x40, {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x46})}, 3000},
    // section-addressed values
    {"PeqActiveReverb",
     [](SenderRig& r) { r.senders.SendPeqActive(SectionEffect, 1, 1); },
     {frame(0x06, {0x01, 0x01, 0, 0, 0, 0, 0x01})}, 1000},
    {"PeqActiveOutput",
     [](SenderRig& r) { r.senders.SendPeqActive(SectionCh1, 0, 0); },
     {frame(0x06, {0x10, 0x00, 0, 0, 0, 0, 0x00})}, 1000},
    {"MixerSourceOutput",
     [](SenderRig& r) { r.senders.SendMixerSource(SectionCh2, 3, 0, 40); },
     {frame(0x08, {0x11, 0x03, 0, 0, 0, 0x00, 0x28})}, 500},
    {"MixerSourceAux2",
     [](SenderRig& r) { r.senders.SendMixerSource(SectionAux2, 4, 1, 99); },
     {frame(0x08, {0x17, 0x04, 0, 0, 0, 0x01, 0x63})}, 500},
    {"OutputDelay",
     [](SenderRig& r) { r.senders.SendOutputDelay(SectionCh4, 110, 47); },
     {frame(0x02, {0x13, 0x00, 0, 0, 0, 0x6E, 0x2F})}, 500},
    {"OutputGain",
     [](SenderRig& r) { r.senders.SendOutputGain(SectionCh1, 0, 60); },
     {frame(0x01, {0x10, 0x00, 0, 0, 0, 0, 0x3C})}, 500},
    {"PhaseMic",
     [](SenderRig& r) { r.senders.SendPhase(SectionMic, 1); },
     {frame(0x03, {0x00, 0, 0, 0, 0, 0, 0x01})}, 500},
    {"EchoParam",
     [](SenderRig& r) { r.senders.SendEchoParam(13, 120); },
     {frame(0x20, {0x00, 0x0D, 0, 0, 0, 0, 0x78})}, 500},
    {"ReverbParam",
     [](SenderRig& r) { r.senders.SendReverbParam(1, 200); },
     {frame(0x20, {0x01, 0x01, 0, 0, 0, 0, 0xC8})}, 500},
    {"MuteAux1",
     [](SenderRig& r) { r.senders.SendMute(SectionAux1, 1); },
     {frame(0x09, {0x16, 0, 0, 0, 0, 0, 0x01})}, 500},
    {"MuteOutputOff",
     [](SenderRig& r) { r.senders.SendMute(SectionCh5, 0); },
     {frame(0x09, {0x14, 0, 0, 0, 0, 0, 0x00})}, 500},
    {"MuteAll",
     [](SenderRig& r) { r.senders.SendMuteAll(1); },
     {frame(0x09, {0xFF, 0, 0, 0, 0, 0, 0x01})}, 500},
    // gains
    {"MicGain",
     [](SenderRig& r) { r.senders.SendMicGain(60); },
     {frame(0x01, {0x00, 0x00, 0, 0, 0, 0, 0x3C})}, 500},
    {"MicMaxGain",
     [](SenderRig& r) { r.senders.SendMicMaxGain(100); },
     {frame(0x01, {0x00, 0x01, 0, 0, 0, 0, 0x64})}, 500},
    {"EffectGain",
     [](SenderRig& r) { r.senders.SendEffectGain(50); },
     {frame(0x01, {0x01, 0x00, 0, 0, 0, 0, 0x32})}, 500},
    {"EffectMaxGain",
     [](SenderRig& r) { r.senders.SendEffectMaxGain(90); },
     {frame(0x01, {0x01, 0x01, 0, 0, 0, 0, 0x5A})}, 500},
    {"MusicGain",
     [](SenderRig& r) { r.senders.SendMusicGain(51); },
     {frame(0x01, {0x02, 0x00, 0, 0, 0, 0, 0x33})}, 500},
    {"MusicMaxGain",
     [](SenderRig& r) { r.senders.SendMusicMaxGain(77); },
     {frame(0x01, {0x02, 0x01, 0, 0, 0, 0, 0x4D})}, 500},
    {"MasterVolume",
     [](SenderRig& r) { r.senders.SendMasterVolume(100); },
     {frame(0x01, {0xFF, 0x00, 0, 0, 0, 0, 0x64})}, 500},
    {"MicStartGain",
     [](SenderRig& r) { r.senders.SendMicStartGain(10); },
     {frame(0x4F, {0x00, 0, 0, 0, 0, 0, 0x0A})}, 500},
    {"EffectStartGain",
     [](SenderRig& r) { r.senders.SendEffectStartGain(20); },
     {frame(0x4F, {0x01, 0, 0, 0, 0, 0, 0x14})}, 500},
    {"MusicStartGain",
     [](SenderRig& r) { r.senders.SendMusicStartGain(30); },
     {frame(0x4F, {0x02, 0, 0, 0, 0, 0, 0x1E})}, 500},
    // microphone and music settings
    {"MicVolume1",
     [](SenderRig& r) { r.senders.SendMicVolume(2, 100); },
     {frame(0x40, {0x02, 0, 0, 0, 0, 0, 0x64})}, 500},
    {"MicVolume2",
     [](SenderRig& r) { r.senders.SendMicVolume(3, 0); },
     {frame(0x40, {0x03, 0, 0, 0, 0, 0, 0x00})}, 500},
    {"MicVolume3",
     [](SenderRig& r) { r.senders.SendMicVolume(4, 55); },
     {frame(0x40, {0x04, 0, 0, 0, 0, 0, 0x37})}, 500},
    {"MicLoBoost",
     [](SenderRig& r) { r.senders.SendMicLoBoost(23); },
     {frame(0x40, {0x05, 0, 0, 0, 0, 0, 0x17})}, 500},
    {"MusicSource",
     [](SenderRig& r) { r.senders.SendMusicSource(3); },
     {frame(0x30, {0x02, 0, 0, 0, 0, 0, 0x03})}, 500},
    {"MusicLoBoost",
     [](SenderRig& r) { r.senders.SendMusicLoBoost(27); },
     {frame(0x30, {0x04, 0, 0, 0, 0, 0, 0x1B})}, 500},
    {"PinkNoiseOn",
     [](SenderRig& r) { r.senders.SendPinkNoiseSwitch(1); },
     {frame(0x30, {0x10, 0, 0, 0, 0, 0, 0x01})}, 500},
    {"PinkNoiseOff",
     [](SenderRig& r) { r.senders.SendPinkNoiseSwitch(0); },
     {frame(0x30, {0x10, 0, 0, 0, 0, 0, 0x00})}, 500},
    {"PinkNoiseLevel",
     [](SenderRig& r) { r.senders.SendPinkNoiseLevel(100); },
     {frame(0x30, {0x11, 0, 0, 0, 0, 0, 0x64})}, 500},
    // KeyShift
    {"KeyShiftKey",
     [](SenderRig& r) { r.senders.SendKeyShiftKey(15); },
     {frame(0x5F, {0x00, 0, 0, 0, 0, 0, 0x0F})}, 500},
    {"KeyShiftAutoClear",
     [](SenderRig& r) { r.senders.SendKeyShiftAutoClear(1); },
     {frame(0x5F, {0x01, 0, 0, 0, 0, 0, 0x01})}, 500},
    {"KeyShiftSilenceTime",
     [](SenderRig& r) { r.senders.SendKeyShiftSilenceTime(12); },
     {frame(0x5F, {0x02, 0, 0, 0, 0, 0, 0x0C})}, 500},
    {"KeyShiftSilenceThreshold",
     [](SenderRig& r) { r.senders.SendKeyShiftSilenceThreshold(25); },
     {frame(0x5F, {0x03, 0, 0, 0, 0, 0, 0x19})}, 500},
};

// Each case runs on its own rig, whose device echoes every frame, so writes, link flags and
// dialogs start fresh for each case.
TEST(SenderTable, WritesExactFramesAndTakesTheEcho) {
    for (const auto& c : kSenderCases) {
        SCOPED_TRACE(c.name);
        SenderRig rig;
        c.send(rig);
        // Compared as a whole sequence, so order counts and no extra frame, such as a release, may
        // follow.
        EXPECT_EQ(rig.writes(), c.frames);
        EXPECT_TRUE(rig.link.EchoOk);
        EXPECT_FALSE(rig.link.LinkDown);
        EXPECT_TRUE(rig.dialogs.shown.empty());
    }
}

// Each frame in turn meets a silent device: its wait runs count + 1 polls, the link goes down,
// and no later frame of the same sender follows the release frame.
TEST(SenderTable, WaitsItsEchoPollCountAndStopsAfterAFailure) {
    for (const auto& c : kSenderCases) {
        for (std::size_t k = 0; k < c.frames.size(); ++k) {
            SCOPED_TRACE(testing::Message() << c.name << " frame " << k);
            // With echoFirst(k) the frames before k are answered and frame k is not, so k walks
            // the silence across every frame of the case.
            SenderRig rig(test::echoFirst(static_cast<int>(k)));
            c.send(rig);
            // The wait gives up one poll after the case's count: 500 becomes 501, and the feedback
            // suppressor's 3000 becomes 3001.
            EXPECT_EQ(rig.link.lastPollCount(), c.polls + 1);
            EXPECT_TRUE(rig.link.LinkDown);
            // The writes are the k answered frames, the unanswered one and the release. For a
            // compressor failing at k = 0 that makes 2 writes, and its second frame never goes
            // out.
            ASSERT_EQ(rig.writes().size(), k + 2) << test::FrameLines(rig.writes());
            EXPECT_EQ(rig.writes()[k], c.frames[k]);
            // The release frame carries seven zero payload bytes and must be the last write after
            // a failure.
            EXPECT_EQ(rig.writes().back(), frame(CmdRelease, {0, 0, 0, 0, 0, 0, 0}));
        }
    }
}

TEST(SenderTable, GatedSendWritesNothing) {
    for (const auto& c : kSenderCases) {
        // Both gates are tried: a downed link, and a live link with sends suppressed.
        for (bool linkDown : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (linkDown ? " LinkDown" : " suppressed"));
            SenderRig rig;
            rig.link.LinkDown = linkDown;
            rig.link.SendsSuppressed = !linkDown;
            c.send(rig);
            EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
            // The clock still reading 0 shows that no echo wait started either.
            EXPECT_EQ(rig.clock.nowMs(), 0);
        }
    }
}

// Values outside a sender's accepted set, or too large for their byte, send nothing at all.
TEST(SenderRefusals, RefusedValuesWriteNothing) {
    // Each entry sits just past an accepted value. Mute takes 0 and 1, mic volume selectors take 2
    // to 4 as in the table, and keys go up to 24. Values carried in one byte stop at 255, so 256,
    // 257, 300, 1000 and -1 are refused.
    const std::vector<std::pair<const char*, std::function<void(SenderRig&)>>> refused = {
        {"mute 2", [](SenderRig& r) { r.senders.SendMute(SectionMic, 2); }},
        {"mute -1", [](SenderRig& r) { r.senders.SendMute(SectionCh1, -1); }},
        {"mute all 255", [](SenderRig& r) { r.senders.SendMuteAll(255); }},
        {"music source 4", [](SenderRig& r) { r.senders.SendMusicSource(4); }},
        {"music source -1", [](SenderRig& r) { r.senders.SendMusicSource(-1); }},
        {"mic volume selector 1", [](SenderRig& r) { r.senders.SendMicVolume(1, 50); }},
        {"mic volume selector 5", [](SenderRig& r) { r.senders.SendMicVolume(5, 50); }},
        {"mic volume level 256", [](SenderRig& r) { r.senders.SendMicVolume(2, 256); }},
        {"gain 256", [](SenderRig& r) { r.senders.SendMicGain(256); }},
        {"gain -1", [](SenderRig& r) { r.senders.SendMasterVolume(-1); }},
        {"delay 300 ms", [](SenderRig& r) { r.senders.SendOutputDelay(SectionCh1, 300, 0); }},
        {"crossover frequency 1000",
         [](SenderRig& r) { r.senders.SendOutputCrossover(SectionCh1, 0, 0, 1000, 1); }},
        {"band section 256", [](SenderRig& r) { r.senders.SendInputPeqBand(256, 0, {}); }},
        {"limiter section -1", [](SenderRig& r) { r.senders.SendOutputLimiter(-1, {}); }},
        {"mixer level 257", [](SenderRig& r) { r.senders.SendMixerSource(SectionCh1, 0, 0, 257); }},
        {"silence time 256", [](SenderRig& r) { r.senders.SendKeyShiftSilenceTime(256); }},
        {"key 25", [](SenderRig& r) { r.senders.SendKeyShiftKey(25); }},
    };
    for (const auto& [name, send] : refused) {
        SCOPED_TRACE(name);
        SenderRig rig;
        send(rig);
        EXPECT_TRUE(rig.writes().empty()) << test::FrameLines(rig.writes());
        EXPECT_EQ(rig.clock.nowMs(), 0);
        // A refused call must not touch the rig's image either, which still equals the defaults.
        EXPECT_EQ(rig.image.bytes(), ParamImage::defaults());
    }
}

// The key sender sends every key the scroll bar takes; nothing with the link down.
TEST(KeyShiftKey, SendsTheKeyAtBothEnds) {
    // 0 and 24 are the ends of the range the key sender takes, with 12 between them; 25 is refused
    // above.
    for (const int key : {0, 12, 24}) {
        for (bool linkDown : {false, true}) {
            SCOPED_TRACE(key);
            SenderRig rig;
            rig.link.LinkDown = linkDown;
            rig.senders.SendKeyShiftKey(key);
            const std::vector<Bytes> expected =
                linkDown ? std::vector<Bytes>{}
                         : std::vector<Bytes>{frame(0x5F, {0, 0, 0, 0, 0, 0, key})};
            // With the link down the expected list is empty. Otherwise the key sits in the last
            // payload byte, so 24 goes out as 0x18.
            EXPECT_EQ(rig.writes(), expected);
        }
    }
}

TEST(CommandTable, PollCountsAndSendKinds) {
    // The same command waits 3000 polls for sub-code 0 and 500 for sub-codes 1 to 5.
    EXPECT_EQ(EchoPollCount(CmdMicSetting, 0), 3000);
    for (int sub : {1, 2, 3, 4, 5}) EXPECT_EQ(EchoPollCount(CmdMicSetting, sub), 500);
    EXPECT_EQ(EchoPollCount(CmdPeqActive, 1), 1000);
    // Called without a sub-code; the image-apply command has the longest wait checked here, 8000
    // polls.
    EXPECT_EQ(EchoPollCount(CmdImageApply), 8000);
    // Sub-code 0xFF makes the KeyShift command a Raw send with no echo wait, while sub-code 0
    // stays Verified.
    EXPECT_EQ(EchoPollCount(CmdKeyShift, 0xFF), 0);
    EXPECT_EQ(CommandSendKind(CmdKeyShift, 0xFF), SendKind::Raw);
    EXPECT_EQ(CommandSendKind(CmdKeyShift, 0), SendKind::Verified);
    for (auto code : {CmdIdle, CmdRecall, CmdRelease, CmdReadBlock})
        EXPECT_EQ(CommandSendKind(code, 0), SendKind::Raw) << int(code);
    for (auto code : {CmdImageData, CmdLogoChunk})
        EXPECT_EQ(CommandSendKind(code, 3), SendKind::DataVerified) << int(code);
    // A code missing from the command table gives a null entry rather than a default one.
    EXPECT_EQ(findCommand(0x0A), nullptr);
}

}  // namespace
}  // namespace kp
