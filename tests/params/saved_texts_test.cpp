/*
 * Checks that SavedTexts maps each box of the PEQ and effect text groups to its saved slot, or to
 * null, and that saving copies box texts while restoring a band writes the saved copies back over
 * the boxes.
 */
#include <gtest/gtest.h>

#include "params/saved_texts.h"
#include "support/map_box_texts.h"

namespace kp {
namespace {

TEST(SavedTexts, BoxesToTheirSlots) {
    SavedTexts s;
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMIC, 0), &s.SavedMicFreqTexts[0]);
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMIC, 28), &s.SavedMicQTexts[9]);
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMIC, 30), &s.SavedMicFreqTexts[10]);
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMIC, 41), &s.SavedMicFreqTexts[11]);
    // Box 31 falls between the slots checked above, so it maps to no slot.
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMIC, 31), nullptr);
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMus, 5), &s.SavedMusicGainTexts[1]);
    EXPECT_EQ(s.slotOf(Ctl::TxtPEQMus, 30), nullptr);
    EXPECT_EQ(s.slotOf(Ctl::TxtEffect, 9), &s.SavedEffectGainTexts[1]);
    EXPECT_EQ(s.slotOf(Ctl::TxtEffect, 25), &s.SavedEffectFreqTexts[3]);
    EXPECT_EQ(s.slotOf(Ctl::TxtEffect, 32), &s.SavedEffectQTexts[5]);
    EXPECT_EQ(s.slotOf(Ctl::TxtEffect, 13), nullptr);
    // The limiter group has no saved slots, so its boxes map to null.
    EXPECT_EQ(s.slotOf(Ctl::TxtLimiter, 34), nullptr);
}

TEST(SavedTexts, SaveThenRestoreOneBand) {
    test::MapBoxTexts boxes;
    // Each effect box holds its own number, so every saved text names the box it was copied from.
    for (int b = 4; b <= 33; ++b) boxes.setBoxText(Ctl::TxtEffect, b, QString::number(b));
    SavedTexts saved;
    saved.SaveEffectPeqTexts(boxes);
    // The second reverb band is slot 4: boxes 28, 29, 30.
    EXPECT_EQ(saved.SavedEffectFreqTexts[4], "28");
    EXPECT_EQ(saved.SavedEffectGainTexts[4], "30");
    EXPECT_EQ(saved.SavedEffectQTexts[0], "5");

    boxes.setBoxText(Ctl::TxtPEQMIC, 30, "80");
    saved.SaveMicPeqTexts(boxes);
    EXPECT_EQ(saved.SavedMicFreqTexts[10], "80");
    // These edits come after the save, so the restore must bring back the empty texts saved
    // earlier and not the current ones.
    boxes.setBoxText(Ctl::TxtPEQMIC, 3, "1000");
    boxes.setBoxText(Ctl::TxtPEQMIC, 5, "9");
    saved.RestoreMicPeqBandTexts(boxes, 3);
    EXPECT_EQ(boxes.boxText(Ctl::TxtPEQMIC, 3), "");  // saved before anything was there
    EXPECT_EQ(boxes.boxText(Ctl::TxtPEQMIC, 5), "");
}

}  // namespace
}  // namespace kp
