/*
 * Checks, end to end, that the senders' frames pass through a real POSIX serial port into a
 * pseudo-terminal device simulator and leave that device holding the same parameter image as the
 * editor. The simulator starts first, and the PtyLink attaches to the path it reports. Each edit
 * stores its byte in the ParamImage, and for grouped records also in the RegisterCache, before the
 * matching sender runs. At the end the link must still be up with no dialog shown, the frame count
 * must match, and a byte-by-byte comparison of the two images must come out empty.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "platform/clock.h"
#include "platform/posix_serial_port.h"
#include "support/frame_lines.h"
#include "support/pty_link.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"

namespace kp {
namespace {

// The differing bytes as "address: device/editor" lines.
std::string differences(const ParamImage::Bytes& device, const ParamImage::Bytes& editor) {
    // Walks the device image's length and indexes the editor image at the same positions, so the
    // editor image must be at least as long. For example, 70 on the device and 60 in the editor at
    // address 3 becomes the line "3: 70/60".
    std::ostringstream out;
    for (std::size_t i = 0; i < device.size(); ++i)
        if (device[i] != editor[i])
            out << i << ": " << int(device[i]) << "/" << int(editor[i]) << "\n";
    // An empty result means every compared byte agrees, which is what the final assertion checks
    // for.
    return out.str();
}

// Edits of every kind go through the real port to the simulated device, each stored in the
// image and its cache group first as the pages do; afterwards the device holds the same image.
TEST(SendersOverPty, DeviceImageFollowsTheEdits) {
    sim::PtySimulator device;
    ASSERT_TRUE(device.start());

    test::PtyLink<SteadyClock> rig;
    ASSERT_TRUE(rig.attach(device.path()));
    DeviceLink& link = rig.link;

    ParamImage image;
    RegisterCache cache;
    // Filled from the still-default image, so the members of each cache group that the test leaves
    // untouched carry the image's own values when the whole group is sent.
    cache.loadFromImage(image);
    Senders s{link};
    // Only writes the editor's image byte, narrowed to eight bits, and sends nothing. Each call is
    // therefore paired with the sender that carries the same value to the device.
    auto set = [&](int address, int value) {
        image.SetImageByte(address, static_cast<std::uint8_t>(value));
    };

    // gains, start gains, master volume, output gain
    set(3, 70), s.SendMicGain(70);
    set(94, 90), s.SendMicMaxGain(90);
    set(188, 40), s.SendEffectGain(40);
    set(190, 95), s.SendEffectMaxGain(95);
    set(195, 45), s.SendMusicGain(45);
    set(206, 99), s.SendMusicMaxGain(99);
    set(731, 80), s.SendMasterVolume(80);
    set(721, 11), s.SendMicStartGain(11);
    set(723, 22), s.SendEffectStartGain(22);
    set(725, 33), s.SendMusicStartGain(33);
    set(379, 70), s.SendOutputGain(SectionCh2, 0, 70);

    // delay, polarity, crossovers
    set(483, 50), set(484, 7), cache.OutputDelay[2] = {50, 7}, s.SendOutputDelay(SectionCh3, 50, 7);
    set(611, 60), cache.OutputDelay[4][CacheSlot::kDelayMs] = 60;
    // Only the milliseconds change here. The fine part goes out from the cache, so it matches the
    // value loaded from the image.
    s.SendOutputDelay(SectionCh5, 60, cache.OutputDelay[4][CacheSlot::kDelayFine]);
    set(22, 1), s.SendPhase(SectionMic, 1);
    set(569, 1), s.SendPhase(SectionCh5, 1);
    set(77, 30), set(79, 0), cache.MicHighpass = {0, 30, 1}, s.SendMicHighpass(cache.MicHighpass);
    set(82, 5), cache.MicLowpass[CacheSlot::kPassSlope] = 5, s.SendMicLowpass(cache.MicLowpass);
    set(305, 40), set(306, 4), set(307, 0), s.SendOutputCrossover(SectionCh1, 0, 0, 40, 4);
    set(501, 100), set(502, 6), set(503, 0), s.SendOutputCrossover(SectionCh4, 1, 0, 100, 6);

    // bands: input PEQ, pre-EQ, output filters
    set(38, 30), cache.MicPeq[2][CacheSlot::kBandGain] = 30;
    s.SendInputPeqBand(SectionMic, 2, cache.MicPeq[2]);
    set(243, 55), cache.MusicPeq[5][CacheSlot::kBandFreq] = 55;
    s.SendInputPeqBand(SectionMusic, 5, cache.MusicPeq[5]);
    set(128, 40), cache.EchoPreEq[1][CacheSlot::kBandQ] = 40;
    s.SendEffectPeqBand(SectionEffect, 1, cache.EchoPreEq[1]);
    set(182, 30), cache.ReverbPreEq[2][CacheSlot::kBandGain] = 30;
    // The reverb pre-EQ's band 2 is sent under effect band index 5, not 2, while the echo band
    // above keeps its own index 1.
    s.SendEffectPeqBand(SectionEffect, 5, cache.ReverbPreEq[2]);
    set(466, 50), cache.OutputFilter[2][3][CacheSlot::kBandQ] = 50;
    s.SendOutputPeqFilter(SectionCh3, 3, cache.OutputFilter[2][3]);
    set(321, 1), cache.OutputFilter[0][0][CacheSlot::kBandType] = 1;
    s.SendOutputPeqFilter(SectionCh1, 0, cache.OutputFilter[0][0]);
    set(393, 38), cache.OutputFilter[1][1][CacheSlot::kBandGain] = 38;
    s.SendOutputPeqFilter(SectionCh2, 1, cache.OutputFilter[1][1]);
    set(593, 1), cache.OutputFilter[4][3][CacheSlot::kBandFreq] = 1;  // CH5 Filter-4
    s.SendOutputPeqFilter(SectionCh5, 3, cache.OutputFilter[4][3]);

    // block switches
    set(74, 1), s.SendPeqActive(SectionMic, 0, 1);
    set(135, 1), s.SendPeqActive(SectionEffect, kPeqBlockEcho, 1);
    set(183, 1), s.SendPeqActive(SectionEffect, kPeqBlockReverb, 1);
    set(303, 1), s.SendPeqActive(SectionMusic, 0, 1);
    set(607, 1), s.SendPeqActive(SectionCh5, 0, 1);

    // dynamics, exciters, compressors, feedback suppressor
    set(7, 20), cache.MicNoiseGate[CacheSlot::kDynThreshold] = 20;
    s.SendMicNoiseGate(cache.MicNoiseGate);
    set(198, 5), cache.MusicNoiseGate[CacheSlot::kDynRelease] = 5;
    s.SendMusicNoiseGate(cache.MusicNoiseGate);
    set(380, 1), set(383, 20), cache.OutputLimiter[1][CacheSlot::kDynBypass] = 1;
    cache.OutputLimiter[1][CacheSlot::kDynThreshold] = 20;
    s.SendOutputLimiter(SectionCh2, cache.OutputLimiter[1]);
    set(14, 40), cache.MicExciter[CacheSlot::kExEnhance2] = 40, s.SendMicExciter(cache.MicExciter);
    set(291, 0), set(295, 12), cache.MusicExciter[CacheSlot::kExBypass] = 0;
    cache.MusicExciter[CacheSlot::kExThreshold1] = 12, s.SendMusicExciter(cache.MusicExciter);
    set(88, 20), set(89, 50), cache.MicCompressor[CacheSlot::kCompThreshold] = 20;
    cache.MicCompressor[CacheSlot::kCompKnee] = 50, s.SendMicCompressor(cache.MicCompressor);
    set(209, 10), set(211, 4), cache.MusicCompressor[CacheSlot::kCompAttack] = 10;
    cache.MusicCompressor[CacheSlot::kCompRatio] = 4, s.SendMusicCompressor(cache.MusicCompressor);
    set(9, 0), set(10, 50), cache.Feedback = {0, 0, 50}, s.SendFeedbackSuppressor(cache.Feedback);

    // mixers
    set(361, 77), set(362, 1), s.SendMixerSource(SectionCh1, 2, 1, 77);
    set(699, 88), set(700, 1), s.SendMixerSource(SectionAux1, 3, 1, 88);
    set(717, 66), set(718, 1), s.SendMixerSource(SectionAux2, 4, 1, 66);

    // mutes
    set(95, 1), s.SendMute(SectionMic, 1);
    set(191, 1), s.SendMute(SectionEffect, 1);
    set(207, 1), s.SendMute(SectionMusic, 1);
    set(559, 1), s.SendMute(SectionCh4, 1);
    set(703, 1), s.SendMute(SectionAux1, 1);
    set(719, 1), s.SendMute(SectionAux2, 1);
    set(735, 1), s.SendMuteAll(1);

    // effects, music and microphone settings
    set(96, 30), s.SendEchoParam(0, 30);
    set(109, 100), s.SendEchoParam(13, 100);
    set(149, 90), s.SendReverbParam(5, 90);
    set(192, 2), s.SendMusicSource(2);
    set(297, 20), s.SendMusicLoBoost(20);
    // These pink-noise frames get no image byte, so the closing comparison holds only if they
    // leave the device's image as it was.
    s.SendPinkNoiseSwitch(1), s.SendPinkNoiseLevel(70), s.SendPinkNoiseSwitch(0);
    set(0, 80), s.SendMicVolume(2, 80);
    set(1, 70), s.SendMicVolume(3, 70);
    set(19, 60), s.SendMicVolume(4, 60);
    set(17, 10), s.SendMicLoBoost(10);

    // KeyShift
    set(624, 15), s.SendKeyShiftKey(15);
    set(625, 1), s.SendKeyShiftAutoClear(1);
    set(626, 5), s.SendKeyShiftSilenceTime(5);
    set(627, 10), s.SendKeyShiftSilenceThreshold(10);

    // A missed echo takes the link down, as the table tests show, so a link still up means every
    // frame here was answered.
    EXPECT_FALSE(link.LinkDown);
    EXPECT_TRUE(rig.dialogs.shown.empty());
    // There are 66 sender calls, and the two compressor calls write two frames each: 64 + 2 × 2 =
    // 68. On a mismatch the received frames are listed.
    EXPECT_EQ(device.framesReceived(), 68) << test::FrameLines(device.frames());
    // Keeps the comparison below from passing trivially when neither image has moved from the
    // defaults.
    EXPECT_NE(image.bytes(), ParamImage::defaults());
    EXPECT_EQ(differences(device.image(), image.bytes()), "") << "address: device/editor";
    link.ClosePort();
    device.stop();
}

}  // namespace
}  // namespace kp
