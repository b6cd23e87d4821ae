#include "input/wheel_thumbs.h"

#include "params/editor_state.h"
#include "params/output_controls.h"

namespace kp {

void WheelThumbs::add(int family, int index, const char* array, int thumb) {
    thumbs_[{family, index}] = ControlKey{QString::fromLatin1(array), thumb};
}

WheelThumbs::WheelThumbs() {
    for (int b = 0; b < 10; ++b) add(FamilyPeqMic, 3 * b + 2, "ImgMicrophone", 3 * b + 79);
    add(FamilyPeqMic, 30, "Image7", 0);
    add(FamilyPeqMic, 41, "Image7", 31);
    for (int box = 31; box <= 39; ++box) add(FamilyPeqMic, box, "ImgMicrophone", box + 76);
    add(FamilyPeqMic, 40, "ImgMicrophone", 0);
    add(FamilyPeqMic, 42, "ImgMicrophone", 1);
    add(FamilyPeqMic, 43, "ImgMicrophone", 2);
    for (int box = 50; box <= 54; ++box) add(FamilyPeqMic, box, "ImgMicrophone", box + 100);

    for (int box = 0; box <= 3; ++box) add(FamilyEffect, box, "Image6", box + 46);
    for (int box : {6, 9, 12}) add(FamilyEffect, box, "Image7", box + 29);
    for (int box : {13, 14}) add(FamilyEffect, box, "Image7", box + 3);
    // 34 "Hi-Dump Freq." flashes its thumb like the other reverb frequencies.
    for (int box : {27, 30, 33, 34, 35, 36, 37, 38, 39, 40})
        add(FamilyEffect, box, "Image7", box + 17);
    add(FamilyEffect, 42, "Image6", 45);
    add(FamilyEffect, 45, "Image6", 37);
    add(FamilyEffect, 46, "Image6", 75);
    for (int box : {43, 44}) add(FamilyEffect, box, "Image7", box - 15);
    add(FamilyEffect, 47, "Image7", 32);

    for (int box = 36; box <= 44; ++box) add(FamilyGeq, box, "Image6", box + 29);
    add(FamilyGeq, 45, "Image6", 36);
    add(FamilyGeq, 46, "Image6", 74);

    for (int box = 0; box <= 37; ++box) add(FamilyMixer, box, "ImgMixer", box);

    for (int box = 0; box <= 17; ++box) add(FamilyLimiter, box, "ImgLimiter", box + 198);
    for (int box = 34; box <= 39; ++box) add(FamilyLimiter, box, "Image6", box + 152);
    for (int box = 52; box <= 57; ++box) add(FamilyLimiter, box, "Image6", box + 140);

    // The output boxes with a thumb: the crossovers and the filter gains, CH6 included.
    for (int n = 0; n < 6; ++n) {
        for (const bool low : {false, true})
            add(FamilyOutput, OutputControls::CrossoverBox(n, low), "Image7",
                OutputControls::CrossoverThumb(n, low));
        for (int f = 0; f < 5; ++f)
            add(FamilyOutput, OutputControls::FilterGainBox(n, f), "Image6",
                OutputControls::FilterGainThumb(n, f));
    }

    for (int index = 0; index <= 2; ++index) add(FamilyVolume, index, "Image7", index + 13);
    add(FamilyVolume, 4, "Image7", 59);

    for (int box = 2; box <= 29; box += 3) add(FamilyPeqMus, box, "ImgMusic", box);
    for (int box = 30; box <= 35; ++box) add(FamilyPeqMus, box, "ImgMusic", box);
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
