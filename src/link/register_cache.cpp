/*
 * Fills the RegisterCache's groups from the parameter image. Each group is read through a mirror
 * table that maps a position in the group to an image offset from the block's base address. The
 * order inside a group differs from the order in the image. A position marked kNone is left as the
 * group already held it.
 */
#include "link/register_cache.h"

#include "link/param_image.h"

namespace kp {

namespace {

using namespace ImageMap;

// load skips these positions, so they keep their earlier value.
constexpr int kNone = -1;  // a group byte that mirrors no image byte

// Image offsets of each group's bytes, in group order, from the block's base address.
constexpr std::array<int, 5> kBandMirror{0, 1, 2, 3, 4};
// The band's type byte, at offset 1, is not taken from the image.
constexpr std::array<int, 5> kBandMirrorNoType{0, kNone, 2, 3, 4};
// With base kMicHighpass = 77: group[0] is byte 79, the switch; group[1] is byte 77, the
// frequency; group[2] is byte 78, the slope.
constexpr std::array<int, 3> kPassMirror{2, 0, 1};  // base: the frequency byte
// The image holds bypass, attack, release, threshold; the group holds bypass, threshold, attack,
// release.
constexpr std::array<int, 4> kDynamicsMirror{0, 3, 1, 2};
constexpr std::array<int, 6> kExciterMirror{0, 5, 4, 1, 2, 3};
// The seventh group byte has no image byte.
constexpr std::array<int, 7> kCompressorMirror{0, 4, 3, 1, 2, 5, kNone};
constexpr std::array<int, 3> kFeedbackMirror{0, 1, 2};
// Levels sit at even offsets and polarities at odd ones, so the group holds five levels and then
// five polarities.
constexpr std::array<int, 10> kOutputMixerMirror{0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
constexpr std::array<int, 8> kAux1MixerMirror{0, 2, 4, 6, 1, 3, 5, 7};
// Offsets 6 and 7 are skipped and 8 and 9 taken instead.
constexpr std::array<int, 8> kAux2MixerMirror{0, 2, 4, 8, 1, 3, 5, 9};  // sources 0, 1, 2, 4
constexpr std::array<int, 2> kDelayMirror{0, 1};

// Only the type bytes of Filter-1 and Filter-3 are edited (shelf or peaking).
constexpr bool outputFilterHasType(int filter) { return filter == 0 || filter == 2; }

// The mirror must have as many entries as the group has bytes.
template <std::size_t N>
void load(std::array<std::uint8_t, N>& group, const ParamImage& image, int base,
          const std::array<int, N>& mirror) {
    for (std::size_t i = 0; i < N; ++i)
        if (mirror[i] != kNone) group[i] = image.GetImageByte(base + mirror[i]);
}

}  // namespace

void RegisterCache::loadFromImage(const ParamImage& image) {
    // Bands are 5 bytes apart: mic band 3 starts at 24 + 15 = 39.
    for (int b = 0; b < 10; ++b) {
        load(MicPeq[b], image, kMicPeqBand0 + kBandSize * b, kBandMirrorNoType);
        load(MusicPeq[b], image, kMusicPeqBand0 + kBandSize * b, kBandMirrorNoType);
    }
    for (int b = 0; b < 3; ++b) {
        load(EchoPreEq[b], image, kEchoPreEqBand0 + kBandSize * b, kBandMirrorNoType);
        load(ReverbPreEq[b], image, kReverbPreEqBand0 + kBandSize * b, kBandMirrorNoType);
    }
    load(MicHighpass, image, kMicHighpass, kPassMirror);
    load(MicLowpass, image, kMicLowpass, kPassMirror);
    load(MicNoiseGate, image, kMicGate, kDynamicsMirror);
    load(MusicNoiseGate, image, kMusicGate, kDynamicsMirror);
    load(MicExciter, image, kMicExciter, kExciterMirror);
    load(MusicExciter, image, kMusicExciter, kExciterMirror);
    load(MicCompressor, image, kMicCompressor, kCompressorMirror);
    load(MusicCompressor, image, kMusicCompressor, kCompressorMirror);
    load(Feedback, image, kMicFeedback, kFeedbackMirror);
    load(Aux1Mixer, image, kAux1Mixer0, kAux1MixerMirror);
    load(Aux2Mixer, image, kAux2Mixer0, kAux2MixerMirror);

    // Only channels 1 to 5 are loaded: k maps to channel k + 1, with its block at 304 + 64k.
    for (int k = 0; k < 5; ++k) {
        const int block = outputBlock(k + 1);
        for (int f = 0; f < 5; ++f)
            load(OutputFilter[k][f], image, block + kOutFilter0 + kBandSize * f,
                 outputFilterHasType(f) ? kBandMirror : kBandMirrorNoType);
        load(OutputHighpass[k], image, block + kOutHighpass, kPassMirror);
        load(OutputLowpass[k], image, block + kOutLowpass, kPassMirror);
        load(OutputLimiter[k], image, block + kOutLimiter, kDynamicsMirror);
        load(OutputMixer[k], image, block + kOutMixer0, kOutputMixerMirror);
        // Delay milliseconds come from offset 51 and the fine delay from offset 52.
        load(OutputDelay[k], image, block + kOutDelayMs, kDelayMirror);
    }
}

}  // namespace kp
