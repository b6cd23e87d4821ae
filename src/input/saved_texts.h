#pragma once

#include <QString>

#include <array>

namespace kp {

// Reads and writes box texts by family and index ("TxtPEQMIC", 3), whatever holds the boxes.
class BoxTexts {
public:
    virtual ~BoxTexts() = default;
    virtual QString boxText(const QString& array, int index) const = 0;
    virtual void setBoxText(const QString& array, int index, const QString& text) = 0;
};

// The last committed text of every band box of the microphone PEQ, the music PEQ and the two
// effect pre-EQs; "" until a text is stored. LostFocus, the band switches and the thumb presses
// put them back, so typing without Enter never outlives the box's focus.
struct SavedTexts {
    std::array<QString, 12> SavedMicFreqTexts;  // 10: high-pass box 30, 11: low-pass box 41
    std::array<QString, 10> SavedMicQTexts, SavedMicGainTexts;
    std::array<QString, 10> SavedMusicFreqTexts, SavedMusicQTexts, SavedMusicGainTexts;
    std::array<QString, 6> SavedEffectFreqTexts, SavedEffectQTexts, SavedEffectGainTexts;

    // The cache slot of a band box, nullptr for a box without one.
    QString* slotOf(const QString& array, int box);
    const QString* slotOf(const QString& array, int box) const;
};

// Copy the texts of every band box of a section into its caches (after an image was applied).
void SaveMicPeqTexts(SavedTexts& saved, const BoxTexts& boxes);
void SaveMusicPeqTexts(SavedTexts& saved, const BoxTexts& boxes);
void SaveEffectPeqTexts(SavedTexts& saved, const BoxTexts& boxes);

// Put the saved texts of one band back into its three boxes: the band's frequency box 3b, or
// for the effects the band's switch (ImgCHPEQbypass 27..29 echo, 30..32 reverb; others do
// nothing).
void RestoreMicPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int firstBox);
void RestoreMusicPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int firstBox);
void RestoreEffectPeqBandTexts(const SavedTexts& saved, BoxTexts& boxes, int switchIndex);

}  // namespace kp
