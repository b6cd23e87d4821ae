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

    // A control by array name and index (-1 for a single control); nullptr when the window has
    // no such control (yet).
    QWidget* control(const QString& name, int index) const;
    // How often the name index was built: once, and again after controls were added.
    int nameIndexBuilds() const { return names_->builds(); }

    ControlArray<PagePanel> PicTap{"PicTap"};          // pages, by PageId
    ControlArray<TabImage> ImgTap{"ImgTap"};           // page tabs, by PageId
    ControlArray<CaptionLabel> LblTap{"LblTap"};       // their captions
    ControlArray<PagePanel> PicPost{"PicPost"};        // output sub-pages CH1..CH6
    ControlArray<CaptionLabel> LblPost{"LblPost"};     // their tabs "CH 1".."CH 6"
    ControlArray<ImageControl> ImgPost{"ImgPost"};     // 0: the channel tab strip
    ControlArray<GraphCanvas> PicEQ{"PicEQ"};          // EQ graphs by EqGraph
    ControlArray<FramePanel> Frame1{"Frame1"};         // frames: 63, 65 "PEQ"; 75 "ECHO";
                                                       // 83 "REVERB"; 91 "Output Linked"
    ControlArray<ImageControl> ImgClose{"ImgClose"};   // title images
    ControlArray<CaptionLabel> Label1{"Label1"};       // captions; 234 the status label
    ControlArray<QCheckBox> OutLink{"OutLink"};        // "Output Linked" boxes CH1..CH6
    ControlArray<ImageControl> ImgMenu{"ImgMenu"};     // command buttons of the lower strip
    ControlArray<CaptionLabel> LblMenu{"LblMenu"};
    ControlArray<QComboBox> EffectModeCombo{"EffectModeCombo"};  // echo and reverb type lists
    CaptionLabel* Label2 = nullptr;                    // the clock
    LedShape* LEDShp = nullptr;                        // the link LED
    ImageControl* Image9 = nullptr;                    // fill bar of the master volume
    ControlArray<SliderThumb> Image6{"Image6"};        // vertical thumbs
    ControlArray<SliderThumb> Image7{"Image7"};        // crossover, strip and effects thumbs
    ControlArray<SliderThumb> ImgMicrophone{"ImgMicrophone"};  // Microphone page faders
    ControlArray<SliderThumb> ImgMusic{"ImgMusic"};            // Music page band and exciter faders
    ControlArray<ValueBox> TxtEffect{"TxtEffect"};    // Effects page gains, parameters, pre-EQs
    ControlArray<ValueBox> TxtGEQ{"TxtGEQ"};          // Music page gate, gains, compressor
    ControlArray<SliderThumb> ImgMixer{"ImgMixer"};    // mixer levels 0..37
    ControlArray<SelectorLamp> ImgPhase{"ImgPhase"};   // polarity pairs: even 0, odd 180 degrees
    ControlArray<ValueBox> TxtMixer{"TxtMixer"};       // mixer level texts 0..37
    ControlArray<ValueBox> TxtLimiter{"TxtLimiter"};
    ControlArray<SliderThumb> ImgLimiter{"ImgLimiter"};  // output limiter faders 198..212
    ControlArray<ValueBox> TxtOutput{"TxtOutput"};      // output crossover and filter boxes
    ControlArray<ValueBox> TxtPEQMIC{"TxtPEQMIC"};    // Microphone page boxes
    ControlArray<ValueBox> TxtPEQMus{"TxtPEQMus"};    // Music page band and exciter boxes
    ControlArray<BlockSwitch> ImgActive{"ImgActive"};             // block switches 0..38
    ControlArray<OnOffSwitch> ImgCHPEQbypass{"ImgCHPEQbypass"};   // band, mute, pink-noise 0..46
    ControlArray<OnOffSwitch> ImgPEQbypass{"ImgPEQbypass"};       // microphone bands 0..9
    ControlArray<OnOffSwitch> ImgPEQbypassX{"ImgPEQbypassX"};     // music bands 0..9
    ControlArray<SelectorLamp> ImgOutputHp{"ImgOutputHp"};        // lamps of the selectors
    ControlArray<CaptionLabel> LblOutputHp{"LblOutputHp"};        // and their captions
    ValueBox* TxtMasterVoume = nullptr;
    // The drag state of the window's thumbs and graph nodes.
    DragState Drag;
    // Graph nodes, their Q handle pairs, band numbers and value labels (by EqGraph).
    ControlArray<EqNode> Image3{"Image3"};
    ControlArray<QHandleMark> ImgLeft{"ImgLeft"};
    ControlArray<QHandleMark> ImgRight{"ImgRight"};
    ControlArray<NodeLabel> MicEQNum_Label{"MicEQNum_Label"};
    ControlArray<NodeLabel> MusEQNum_Label{"MusEQNum_Label"};
    ControlArray<NodeLabel> CH1Label{"CH1Label"}, CH2Label{"CH2Label"}, CH3Label{"CH3Label"},
        CH4Label{"CH4Label"}, CH5Label{"CH5Label"};
    ControlArray<NodeLabel> LblPEQ{"LblPEQ"};
    QHandleOffsetTable QHandleOffsets;
    ImageControl* ImgLock = nullptr;
    CaptionLabel* LblLock = nullptr;

private:
    std::unique_ptr<NameIndex> names_;
};

}  // namespace kp
