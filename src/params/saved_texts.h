#pragma once

#include <QString>

#include <array>

#include "base/control_names.h"

namespace kp {

// The texts of the value boxes by array and index (Ctl::TxtOutput, 12), whatever holds the
// boxes; "" for a box the window does not have, and writing to such a box does nothing.
class BoxTexts {
public:
    virtual ~BoxTexts() = default;
    virtual QString boxText(Ctl array, int index) const = 0;
    virtual void setBoxText(Ctl array, int index, const QString& text) = 0;
};

// Where an output box's text is kept: the cache slot of a filter box (OutputTextSlot) and
// which of the three texts it is. slot -1 for a box that is no filter box.
struct OutputTextPlace {
    enum Field { Freq, Q, Gain };
    int slot = -1;
    Field field = Freq;
};
OutputTextPlace OutputTextSlot(int box);
// The SavedOutputFreqTexts entry of a crossover box (11n high-pass, 11n + 10 low-pass, n = 0..5);
// -1 for any other box.
int OutputHpLpTextSlot(int box);

// The saved text of every typed-entry box (the last value it showed); "" means nothing is saved for that box.
// Leaving a box or switching its band on or off puts a non-empty entry back.
struct SavedTexts {
    std::array<QString, 12> SavedMicFreqTexts;  // bands 0..9, 10 high-pass, 11 low-pass
    std::array<QString, 10> SavedMicQTexts, SavedMicGainTexts;
    std::array<QString, 10> SavedMusicFreqTexts, SavedMusicQTexts, SavedMusicGainTexts;
    std::array<QString, 6> SavedEffectFreqTexts, SavedEffectQTexts, SavedEffectGainTexts;
    std::array<QString, 42> SavedOutputFreqTexts;  // filter slots 0..29, crossovers 30..41
    std::array<QString, 30> SavedOutputQTexts, SavedOutputGainTexts;

    // Copy the texts the boxes show now.
    void SaveMicPeqTexts(const BoxTexts& boxes);
    void SaveMusicPeqTexts(const BoxTexts& boxes);
    void SaveEffectPeqTexts(const BoxTexts& boxes);
    // One TxtOutput box each; a box of another kind is ignored.
    void SaveOutputFreqText(const BoxTexts& boxes, int box);
    void SaveOutputQText(const BoxTexts& boxes, int box);
    void SaveOutputGainText(const BoxTexts& boxes, int box);
    void SaveOutputHpLpText(const BoxTexts& boxes, int box);

    // The cache slot of a microphone, music or effect band box or of an output crossover or
    // filter box, nullptr for a box without one.
    QString* slotOf(Ctl array, int box);
    // The slot of a TxtOutput box: a crossover's in SavedOutputFreqTexts 30..41, a filter box's
    // by OutputTextSlot; nullptr for any other box.
    QString* outputSlotOf(int box);
    const QString* slotOf(Ctl array, int box) const;

    // The saved text of any typed-entry box, output boxes included; nullptr for a box without
    // one.
    const QString* savedFor(Ctl array, int box) const;

    // Put the saved texts of one band back into its three boxes, from the band's frequency
    // box 3b.
    void RestoreMicPeqBandTexts(BoxTexts& boxes, int firstBox) const;
    void RestoreMusicPeqBandTexts(BoxTexts& boxes, int firstBox) const;

    // Empties every output entry, so that switching a band on puts back no older text.
    void clearOutputTexts();
    // Empties the microphone high-pass and low-pass entries.
    void clearMicPassTexts();
};

}  // namespace kp
