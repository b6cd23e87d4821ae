/*
 * Fills every fixed picture in the constructor by calling the painter functions once per look.
 * Each picture goes into the array slot equal to its enum's underlying value, so the enum order
 * must match the slot layout. Skin backgrounds are the exception: Image1 paints a skin on its
 * first request and keeps it. Lookups that take a numeric index clamp it instead of failing.
 */
#include "resources/pictures.h"

#include <algorithm>

#include "resources/control_painter.h"
#include "resources/dialog_layout.h"
#include "resources/main_window_layout.h"
#include "resources/skin_painter.h"

namespace kp {

PictureSet::PictureSet() {
    for (int i = 0; i < kPostPictures; ++i) posts_[static_cast<std::size_t>(i)] = paintPostStrip(i);
    for (TabLook l : {TabLook::Bright, TabLook::Gray, TabLook::GrayBright, TabLook::Blue,
                      TabLook::MetalBright})
        tabs_[static_cast<std::size_t>(l)] = paintTab(l);
    for (ThumbLook l : {ThumbLook::Normal, ThumbLook::Pressed}) {
        vThumbs_[static_cast<std::size_t>(l)] = paintVerticalThumb(l);
        hThumbs_[static_cast<std::size_t>(l)] = paintHorizontalThumb(l);
    }
    masterThumb_ = paintMasterThumb();
    for (BlockState s : {BlockState::BlockActive, BlockState::BlockBypassed, BlockState::Neither})
        blocks_[static_cast<std::size_t>(s)] = paintBlockSwitch(s);
    for (OnOffState s : {OnOffState::SwitchOn, OnOffState::SwitchOff, OnOffState::Neither})
        onOffs_[static_cast<std::size_t>(s)] = paintOnOffSwitch(s);
    for (LampState s : {LampState::LampLit, LampState::LampUnlit})
        lamps_[static_cast<std::size_t>(s)] = paintLamp(s);
    for (bool inverted : {false, true})
        for (LampState s : {LampState::LampLit, LampState::LampUnlit})
            phases_[(inverted ? 2u : 0u) + static_cast<std::size_t>(s)] =
                paintPhaseButton(inverted, s == LampState::LampLit);
    for (LedLook l : {LedLook::Dark, LedLook::Lit}) leds_[static_cast<std::size_t>(l)] = paintLed(l);
    for (int i = 1; i <= 4; ++i)
        icons_[static_cast<std::size_t>(i - 1)] = paintMessageIcon(static_cast<MessageIcon>(i));
    commandButton_ = paintCommandButton(
        sizeToPixels(MainWindowLayout::kButtonWidth, MainWindowLayout::kButtonHeight));
    presetKeys_ = {paintPresetKey(false), paintPresetKey(true)};
    fillBar_ = paintFillBar(sizeToPixels(1850 + 300, MainWindowLayout::kMasterVolumeBar.height));
    graphGrid_ = paintGraphGrid();

    messageBox_ = paintDialogBackground(
        sizeToPixels(MessageBoxLayout::kWidth, MessageBoxLayout::kHeight));
    std::array<QRect, 3> buttons;
    // The input box's title buttons are converted to pixels here, so paintDialogBackground draws
    // them at their layout places.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = InputBoxLayout::kImgClose[i].toPixels();
    inputBox_ = paintDialogBackground(sizeToPixels(InputBoxLayout::kWidth, InputBoxLayout::kHeight),
                                      buttons);
}

const QPixmap& PictureSet::Image1(int skin) const {
    const int i = std::clamp(skin, 0, kSkinCount - 1);
    QPixmap& p = skins_[static_cast<std::size_t>(i)];
    // A null slot means the skin was never painted; skin 7 clamps to 3. The painted pixmap stays
    // in the array, so the returned reference stays valid.
    if (p.isNull()) p = paintSkin(i);
    return p;
}

const QPixmap& PictureSet::ImgPost(int channel) const {
    return posts_[static_cast<std::size_t>(std::clamp(channel, 0, kPostPictures - 1))];
}

const QPixmap& PictureSet::ImgMsgIcon(MessageIcon icon) const {
    return icons_[static_cast<std::size_t>(std::clamp(static_cast<int>(icon), 1, 4) - 1)];
}

}  // namespace kp
