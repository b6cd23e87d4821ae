#pragma once

// The looks the picture set draws. A control that shows one of them keeps the look as its state;
// nothing ever compares pictures to find out what a control shows.
namespace kp {

// The page tab faces: the selected tab, and the unselected face of each skin.
enum class TabLook { Bright, Gray, GrayBright, Blue, MetalBright };

enum class ThumbLook { Normal, Pressed };

// Active/Bypass switch of a processing block; Neither until code first sets it.
enum class BlockState { BlockActive, BlockBypassed, Neither };

// ON/OFF switch of a band, a mute or the pink noise; Neither until code first sets it.
enum class OnOffState { SwitchOn, SwitchOff, Neither };

// The lamp beside a one-of-n option.
enum class LampState { LampLit, LampUnlit };

// The two looks of each LED of the welcome window's running light.
enum class LedLook { Dark, Lit };

// Icons of the program's message box (ImgMsgIcon 1..4).
enum class MessageIcon { Wait = 1, Information = 2, Question = 3, Warning = 4 };

}  // namespace kp
