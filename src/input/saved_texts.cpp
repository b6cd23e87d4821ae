/*
 * Caches the last committed text of each PEQ and effect pre-EQ band box so it can be written back
 * into the boxes. slotOf maps an array name and box number to its cache slot. The Save functions
 * copy whole sections from a BoxTexts source. The Restore functions write back the three boxes of
 * one band.
 */
#include "input/saved_texts.h"

namespace kp {

namespace {

const QLatin1String kMic("TxtPEQMIC"), kMusic("TxtPEQMus"), kEffect("TxtEffect");

template <std::size_t N>
QString* at(std::array<QString, N>& cache, int slot) {
    // Out-of-range slots give nullptr rather than touching the array.
    return slot >= 0 && slot < static_cast<int>(N) ? &cache[static_cast<std::size_t>(slot)]
                                                   : nullptr;
}

// Effect band box -> (slot, kind): echo 4 + 3s + kind -> s, reverb 25 + 3s + kind -> 3 + s.
bool effectSlot(int box, int& slot, int& kind) {
    // For example, box 7 gives slot 1, kind 1 (Q), and box 31 gives slot 5, kind 0 (frequency).
    if (box >= 4 && box <= 12) {
        slot = (box - 4) / 3, kind = (box - 4) % 3;
        return true;
    }
    if (box >= 25 && box <= 33) {
        slot = 3 + (box - 25) / 3, kind = (box - 25) % 3;
        return true;
    }
    return false;
}

void saveRange(SavedTexts& saved, const BoxTexts& boxes, const QLatin1String& array, int first,
               int last) {
    for (int box = first; box <= last; ++box)
        if (QString* slot = saved.slotOf(array, box)) *slot = boxes.boxText(array, box);
}

void restoreRange(const SavedTexts& saved, BoxTexts& boxes, const QLatin1String& array,
                  int first) {
    for (int box = first; box < first + 3; ++box)
        if (const QString* slot = saved.slotOf(array, box)) boxes.setBoxText(array, box, *slot);
}

}  // namespace

QString* SavedTexts::slotOf(const QString& array, int box) {
    if (array == kMic || array == kMusic) {
        const bool mic = array == kMic;
        // The microphone high-pass and low-pass boxes lie outside the band range, so they are
        // checked before the 0..29 cut.
        if (mic && box == 30) return &SavedMicFreqTexts[10];
        if (mic && box == 41) return &SavedMicFreqTexts[11];
        if (box < 0 || box > 29) return nullptr;
        // For example, box 14 is band 4, kind 2, which is the gain cache.
        const int band = box / 3;
        switch (box % 3) {
        case 0: return mic ? at(SavedMicFreqTexts, band) : at(SavedMusicFreqTexts, band);
        case 1: return mic ? at(SavedMicQTexts, band) : at(SavedMusicQTexts, band);
        default: return mic ? at(SavedMicGainTexts, band) : at(SavedMusicGainTexts, band);
        }
    }
    int slot = 0, kind = 0;
    if (array == kEffect && effectSlot(box, slot, kind)) {
        if (kind == 0) return at(SavedEffectFreqTexts, slot);
        if (kind == 1) return at(SavedEffectQTexts, slot);
        return at(SavedEffectGainTexts, slot);
    }
    return nullptr;
}

const QString* SavedTexts::slotOf(const QString& array, int box) const {
    // The const overload reuses the non-const lookup; it only computes an address and writes
    // nothing.
    return const_cast<SavedTexts*>(this)->slotOf(array, box);
}

void SaveMicPeqTexts(SavedTexts& saved, const BoxTexts& boxes) {
    saveRange(saved, boxes, kMic, 0, 29);
    // These single-box ranges save the high-pass and low-pass texts. The band restores never put
    // them back.
    saveRange(saved, boxes, kMic, 30, 30);
    saveRange(saved, boxes, kMic, 41, 41);
}

void SaveMusicPeqTexts(SavedTexts& saved, const BoxTexts& boxes) {
    saveRange(saved, boxes, kMusic, 0, 29);
}

void SaveEffectPeqTexts(SavedTexts& saved, const BoxTexts& boxes) {
    saveRange(saved, boxes, kEffect, 4, 12);
    saveRange(saved, boxes, kEffect, 25, 33);
}

void RestoreMicPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int firstBox) {
    // Only a band's frequency box (0, 3, ..., 27) is accepted; restoreRange then writes that box
    // and the two after it.
    if (firstBox >= 0 && firstBox <= 27 && firstBox % 3 == 0)
        restoreRange(saved, boxes, kMic, firstBox);
}

void RestoreMusicPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int firstBox) {
    if (firstBox >= 0 && firstBox <= 27 && firstBox % 3 == 0)
        restoreRange(saved, boxes, kMusic, firstBox);
}

void RestoreEffectPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int switchIndex) {
    // For example, switch 28 restores boxes 7..9 and switch 31 restores boxes 28..30.
    if (switchIndex >= 27 && switchIndex <= 29)
        restoreRange(saved, boxes, kEffect, 4 + 3 * (switchIndex - 27));
    else if (switchIndex >= 30 && switchIndex <= 32)
        restoreRange(saved, boxes, kEffect, 25 + 3 * (switchIndex - 30));
}

}  // namespace kp
