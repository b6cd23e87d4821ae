#pragma once

#include <QPixmap>

#include <array>

#include "resources/picture_kinds.h"

namespace kp {

// The picture holder (Form1): every picture the windows take over, drawn once at start-up.
class PictureSet {
public:
    static constexpr int kSkinCount = 4;
    static constexpr int kPostPictures = 6;

    PictureSet();

    // Image1(0..3): the full-window backgrounds of SkinIndex 0..3 (clamped).
    const QPixmap& Image1(int skin) const;
    // ImgPost(0..5): the Outputs page's channel tab strip with channel i raised (clamped).
    const QPixmap& ImgPost(int channel) const;

    const QPixmap& tab(TabLook look) const { return tabs_[static_cast<std::size_t>(look)]; }
    const QPixmap& verticalThumb(ThumbLook look) const {
        return vThumbs_[static_cast<std::size_t>(look)];
    }
    const QPixmap& horizontalThumb(ThumbLook look) const {
        return hThumbs_[static_cast<std::size_t>(look)];
    }
    const QPixmap& masterThumb() const { return masterThumb_; }
    const QPixmap& blockSwitch(BlockState s) const { return blocks_[static_cast<std::size_t>(s)]; }
    const QPixmap& onOffSwitch(OnOffState s) const { return onOffs_[static_cast<std::size_t>(s)]; }
    const QPixmap& lamp(LampState s) const { return lamps_[static_cast<std::size_t>(s)]; }
    // ImgPhase0 / ImgPhase180: a polarity button, lit while its choice is made.
    const QPixmap& phase(bool inverted, LampState s) const {
        return phases_[(inverted ? 2u : 0u) + static_cast<std::size_t>(s)];
    }
    const QPixmap& led(LedLook l) const { return leds_[static_cast<std::size_t>(l)]; }
    // ImgMsgIcon(1..4).
    const QPixmap& ImgMsgIcon(MessageIcon icon) const;
    // The face of the command buttons (1200 x 405 twips).
    const QPixmap& commandButton() const { return commandButton_; }
    // ImgPresets(10..19): a section preset slot key; (20..29) the same key lit.
    const QPixmap& ImgPresets(int index) const { return presetKeys_[index >= 20 ? 1 : 0]; }
    const QPixmap& fillBar() const { return fillBar_; }
    const QPixmap& graphGrid() const { return graphGrid_; }
    const QPixmap& messageBoxBackground() const { return messageBox_; }
    const QPixmap& inputBoxBackground() const { return inputBox_; }

private:
    // Painted when first asked for: a start-up shows one skin of the four.
    mutable std::array<QPixmap, kSkinCount> skins_;
    std::array<QPixmap, kPostPictures> posts_;
    std::array<QPixmap, 5> tabs_;
    std::array<QPixmap, 2> vThumbs_, hThumbs_;
    QPixmap masterThumb_;
    std::array<QPixmap, 3> blocks_, onOffs_;
    std::array<QPixmap, 2> lamps_, leds_;
    std::array<QPixmap, 4> phases_;
    std::array<QPixmap, 4> icons_;
    std::array<QPixmap, 2> presetKeys_;
    QPixmap commandButton_, fillBar_, graphGrid_, messageBox_, inputBox_;
};

}  // namespace kp
