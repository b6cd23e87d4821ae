/*
 * Builds, once in the constructor, a map from a box's wheel family and index to the slider thumb
 * control that shows its value. thumbOf and outputThumbOf only read that map and return nullopt
 * for any pair that was never added.
 */
#include "input/wheel_thumbs.h"

#include "params/editor_state.h"
#include "params/output_controls.h"

namespace kp {

namespace OC = OutputControls;

void WheelThumbs::add(int family, int index, Ctl array, int thumb) {
    // A second add of the same family and index replaces the first.
    thumbs_[{family, index}] = ControlKey{array, thumb};
}

WheelThumbs::WheelThumbs() {
    // Every third mic box from 2 to 29 gets thumb 3b + 79: box 2 gets thumb 79, and box 29 (b = 9)
    // gets thumb 106.
    for (int b = 0; b < 10; ++b) add(FamilyPeqMic, 3 * b + 2, Ctl::ImgMicrophone, 3 * b + 79);
    add(FamilyPeqMic, 30, Ctl::Image7, 0);
    add(FamilyPeqMic, 41, Ctl::Image7, 31);
    // Boxes 31 to 39 get thumbs 107 to 115, so the run continues right after thumb 106.
    for (int box = 31; box <= 39; ++box) add(FamilyPeqMic, box, Ctl::ImgMicrophone, box + 76);
    add(FamilyPeqMic, 40, Ctl::ImgMicrophone, 0);
    add(FamilyPeqMic, 42, Ctl::ImgMicrophone, 1);
    add(FamilyPeqMic, 43, Ctl::ImgMicrophone, 2);
    // Boxes 50 to 54 get thumbs 150 to 154.
    for (int box = 50; box <= 54; ++box) add(FamilyPeqMic, box, Ctl::ImgMicrophone, box + 100);

    // Effect boxes 0 to 3 get Image6 thumbs 46 to 49.
    for (int box = 0; box <= 3; ++box) add(FamilyEffect, box, Ctl::Image6, box + 46);
    for (int box : {6, 9, 12}) add(FamilyEffect, box, Ctl::Image7, box + 29);
    for (int box : {13, 14}) add(FamilyEffect, box, Ctl::Image7, box + 3);
    // 34 "Hi-Dump Freq." flashes its thumb like the other reverb frequencies.
    for (int box : {27, 30, 33, 34, 35, 36, 37, 38, 39, 40})
        add(FamilyEffect, box, Ctl::Image7, box + 17);
    add(FamilyEffect, 42, Ctl::Image6, 45);
    add(FamilyEffect, 45, Ctl::Image6, 37);
    add(FamilyEffect, 46, Ctl::Image6, 75);
    // Boxes 43 and 44 get Image7 thumbs 28 and 29.
    for (int box : {43, 44}) add(FamilyEffect, box, Ctl::Image7, box - 15);
    add(FamilyEffect, 47, Ctl::Image7, 32);

    // GEQ boxes 36 to 44 get Image6 thumbs 65 to 73; boxes 45 and 46 lie outside that run.
    for (int box = 36; box <= 44; ++box) add(FamilyGeq, box, Ctl::Image6, box + 29);
    add(FamilyGeq, 45, Ctl::Image6, 36);
    add(FamilyGeq, 46, Ctl::Image6, 74);

    // Each mixer box has the thumb of the same index.
    for (int box = 0; box <= 37; ++box) add(FamilyMixer, box, Ctl::ImgMixer, box);

    // For each output channel: three limiter boxes, the delay box and the gain box, with box and
    // thumb numbers taken from OutputControls.
    for (int c = 0; c < OC::kBoxChannels; ++c) {
        for (int i = 0; i < 3; ++i)
            add(FamilyLimiter, OC::LimiterBox(c, i), Ctl::ImgLimiter, OC::LimiterThumb(c, i));
        add(FamilyLimiter, OC::DelayMsBox(c), Ctl::Image6, OC::DelayCoarseThumb(c));
        add(FamilyLimiter, OC::GainBox(c), Ctl::Image6, OC::GainThumb(c));
    }

    // The output boxes with a thumb: the crossovers and the filter gains, CH6 included.
    for (int n = 0; n < OC::kBoxChannels; ++n) {
        // Both the high-pass and low-pass crossover box of each channel.
        for (const bool low : {false, true})
            add(FamilyOutput, OC::CrossoverBox(n, low), Ctl::Image7, OC::CrossoverThumb(n, low));
        for (int f = 0; f < OC::kFilters; ++f)
            add(FamilyOutput, OC::FilterGainBox(n, f), Ctl::Image6, OC::FilterGainThumb(n, f));
    }

    // Volume indices 0 to 2 get thumbs 13 to 15, and index 4 gets thumb 59; index 3 gets none.
    for (int index = 0; index <= 2; ++index) add(FamilyVolume, index, Ctl::Image7, index + 13);
    add(FamilyVolume, 4, Ctl::Image7, 59);

    // Music PEQ thumbs use the box's own number: every third box from 2 to 29, then 30 to 35.
    for (int box = 2; box <= 29; box += 3) add(FamilyPeqMus, box, Ctl::ImgMusic, box);
    for (int box = 30; box <= 35; ++box) add(FamilyPeqMus, box, Ctl::ImgMusic, box);
}

std::optional<ControlKey> WheelThumbs::thumbOf(int family, int index) const {
    const auto it = thumbs_.find({family, index});
    if (it == thumbs_.end()) return std::nullopt;
    return it->second;
}

std::optional<ControlKey> WheelThumbs::outputThumbOf(int box) const {
    return thumbOf(FamilyOutput, box);
}

}  // namespace kp
