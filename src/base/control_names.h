#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kp {

// Every control array and single named control of the editor's windows, written once. The
// enum `Ctl` and each control's name text both come from this list; the text is what the
// control's objectName carries ("Image6(186)"), so a misspelt name does not compile.
#define KP_CONTROL_NAMES(X)                                                                   \
    /* main window: pages, tabs, frames, captions and commands */                            \
    X(PicTap) X(ImgTap) X(LblTap) X(PicPost) X(LblPost) X(ImgPost) X(PicEQ) X(Frame1)         \
    X(Frame2) X(FrameMicEQ) X(FrameMusEQ) X(ImgClose) X(Label1) X(Label2) X(Label3) X(OutLink) \
    X(ImgMenu) X(LblMenu) X(LblLimiter) X(LblMixer) X(LblLPEQMIC) X(LEDShp) X(ImgLock)        \
    X(LblLock) X(ImgOutCopy) X(LblOutCopy) X(EQ_FlatImage)                                    \
    /* thumbs, bars and value boxes */                                                       \
    X(Image6) X(Image7) X(Image9) X(ImgMicrophone) X(ImgMusic) X(ImgMixer) X(ImgLimiter)     \
    X(TxtEffect) X(TxtGEQ) X(TxtMixer) X(TxtLimiter) X(TxtOutput) X(TxtPEQMIC) X(TxtPEQMus)  \
    X(TxtMICVolume) X(TxtFeedback) X(TxtMasterVoume)                                         \
    /* switches and selectors */                                                             \
    X(ImgActive) X(ImgCHPEQbypass) X(ImgPEQbypass) X(ImgPEQbypassX) X(ImgMuteAll)            \
    X(ImgOutputHp) X(LblOutputHp) X(ImgPhase) X(Image2) X(ImgFeedback) X(LblFeedback)        \
    X(ImgSourceIN) X(LblSourceIN)                                                            \
    /* graph nodes, Q handles and band numbers */                                            \
    X(Image3) X(ImgLeft) X(ImgRight) X(MicEQNum_Label) X(MusEQNum_Label) X(CH1Label)         \
    X(CH2Label) X(CH3Label) X(CH4Label) X(CH5Label) X(LblPEQ)                                \
    /* KeyShift, effect type lists and section presets */                                    \
    X(HScroll2) X(Text14) X(Option1) X(TimeCombo) X(ThrCombo) X(EffectModeCombo)             \
    X(CmdEffectMode) X(MusicBtn) X(MicBtn) X(SpkBtn) X(MusicPresets) X(MICPresets)           \
    X(SpkPresets) X(EPresets) X(TxtName) X(PTxt)                                             \
    /* the dialogs */                                                                        \
    X(ImgMenu2) X(MsgLbl) X(PresetList) X(Command1) X(Label5) X(Label7) X(Label8)

enum class Ctl : std::uint8_t {
#define KP_CTL_ENUM(name) name,
    KP_CONTROL_NAMES(KP_CTL_ENUM)
#undef KP_CTL_ENUM
};

#define KP_CTL_TEXT(name) #name,
inline constexpr std::array kCtlTexts{KP_CONTROL_NAMES(KP_CTL_TEXT)};
#undef KP_CTL_TEXT

// The name text of a control array or single control, as its objectName carries it.
constexpr const char* CtlText(Ctl array) {
    return kCtlTexts[static_cast<std::size_t>(array)];
}
inline QString CtlName(Ctl array) { return QString::fromLatin1(CtlText(array)); }

// A member control array named by the list: the member's name is the array's name.
#define KP_CONTROLS(Type, name) ControlArray<Type> name{Ctl::name}

}  // namespace kp
