#pragma once

#include <QWidget>
#include <memory>

#include "curves/eq_node.h"
#include "curves/node_geometry.h"
#include "resources/picture_kinds.h"
#include "sliders/drag_state.h"
#include "sliders/slider_thumb.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"
#include "widgets/name_index.h"
#include "widgets/panels.h"
#include "widgets/value_box.h"

class QCheckBox;
class QComboBox;

namespace kp {

using TabImage = StateImage<TabLook>;
// A block's Active/Bypass switch and a band's or mute's ON/OFF switch: the state is the picture.
using BlockSwitch = StateImage<BlockState>;
using OnOffSwitch = StateImage<OnOffState>;
// The lamp of one choice of a one-of-n selector.
using SelectorLamp = StateImage<LampState>;

// The main window's control arrays. The main window owns them and hands them to the page
// builders, which add their controls; every control is found by its object name,
// "Image6(186)", through control().
struct MainControls {
    explicit MainControls(QWidget& root) : names_(std::make_unique<NameIndex>(root)) {}
    MainControls(const MainControls&) = delete;
    MainControls& operator=(const MainControls&) = delete;

    // A control by array and index (-1 for a single control); nullptr when the window has no
    // such control (yet).
    QWidget* control(Ctl name, int index) const;
    // How often the name index was built: once, and again after controls were added.
    int nameIndexBuilds() const { return names_->builds(); }

    KP_CONTROLS(PagePanel, PicTap);  // pages, by PageId
    KP_CONTROLS(TabImage, ImgTap);  // page tabs, by PageId
    KP_CONTROLS(CaptionLabel, LblTap);  // their captions
    KP_CONTROLS(PagePanel, PicPost);  // output sub-pages CH1..CH6
    KP_CONTROLS(CaptionLabel, LblPost);  // their tabs "CH 1".."CH 6"
    KP_CONTROLS(ImageControl, ImgPost);  // 0: the channel tab strip
    KP_CONTROLS(GraphCanvas, PicEQ);  // EQ graphs by EqGraph
    // Frames: 63, 65 "PEQ"; 75 "ECHO"; 83 "REVERB"; 91 "Output Linked".
    KP_CONTROLS(FramePanel, Frame1);
    KP_CONTROLS(ImageControl, ImgClose);  // title images
    KP_CONTROLS(CaptionLabel, Label1);  // captions; 234 the status label
    KP_CONTROLS(QCheckBox, OutLink);  // "Output Linked" boxes CH1..CH6
    KP_CONTROLS(ImageControl, ImgMenu);  // command buttons of the lower strip
    KP_CONTROLS(CaptionLabel, LblMenu);
    KP_CONTROLS(QComboBox, EffectModeCombo);  // echo and reverb type lists
    CaptionLabel* Label2 = nullptr;                    // the clock
    LedShape* LEDShp = nullptr;                        // the link LED
    ImageControl* Image9 = nullptr;                    // fill bar of the master volume
    KP_CONTROLS(SliderThumb, Image6);  // vertical thumbs
    KP_CONTROLS(SliderThumb, Image7);  // crossover, strip and effects thumbs
    KP_CONTROLS(SliderThumb, ImgMicrophone);  // Microphone page faders
    KP_CONTROLS(SliderThumb, ImgMusic);  // Music page band and exciter faders
    KP_CONTROLS(ValueBox, TxtEffect);  // Effects page gains, parameters, pre-EQs
    KP_CONTROLS(ValueBox, TxtGEQ);  // Music page gate, gains, compressor
    KP_CONTROLS(SliderThumb, ImgMixer);  // mixer levels 0..37
    KP_CONTROLS(SelectorLamp, ImgPhase);  // polarity pairs: even 0, odd 180 degrees
    KP_CONTROLS(ValueBox, TxtMixer);  // mixer level texts 0..37
    KP_CONTROLS(ValueBox, TxtLimiter);
    KP_CONTROLS(SliderThumb, ImgLimiter);  // output limiter faders 198..212
    KP_CONTROLS(ValueBox, TxtOutput);  // output crossover and filter boxes
    KP_CONTROLS(ValueBox, TxtPEQMIC);  // Microphone page boxes
    KP_CONTROLS(ValueBox, TxtPEQMus);  // Music page band and exciter boxes
    KP_CONTROLS(BlockSwitch, ImgActive);  // block switches 0..38
    KP_CONTROLS(OnOffSwitch, ImgCHPEQbypass);  // band, mute, pink-noise 0..46
    KP_CONTROLS(OnOffSwitch, ImgPEQbypass);  // microphone bands 0..9
    KP_CONTROLS(OnOffSwitch, ImgPEQbypassX);  // music bands 0..9
    KP_CONTROLS(SelectorLamp, ImgOutputHp);  // lamps of the selectors
    KP_CONTROLS(CaptionLabel, LblOutputHp);  // and their captions
    ValueBox* TxtMasterVoume = nullptr;
    // The drag state of the window's thumbs and graph nodes.
    DragState Drag;
    // Graph nodes, their Q handle pairs, band numbers and value labels (by EqGraph).
    KP_CONTROLS(EqNode, Image3);
    KP_CONTROLS(QHandleMark, ImgLeft);
    KP_CONTROLS(QHandleMark, ImgRight);
    KP_CONTROLS(NodeLabel, MicEQNum_Label);
    KP_CONTROLS(NodeLabel, MusEQNum_Label);
    KP_CONTROLS(NodeLabel, CH1Label);
    KP_CONTROLS(NodeLabel, CH2Label);
    KP_CONTROLS(NodeLabel, CH3Label);
    KP_CONTROLS(NodeLabel, CH4Label);
    KP_CONTROLS(NodeLabel, CH5Label);
    KP_CONTROLS(NodeLabel, LblPEQ);
    QHandleOffsetTable QHandleOffsets;
    ImageControl* ImgLock = nullptr;
    CaptionLabel* LblLock = nullptr;

private:
    std::unique_ptr<NameIndex> names_;
};

}  // namespace kp
