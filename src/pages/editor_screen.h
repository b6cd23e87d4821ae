#pragma once

#include <functional>
#include <memory>

#include "pages/keyshift/keyshift_screen.h"

class QTimer;
class QWidget;

namespace kp {

class BoxTexts;
class CurveView;
class DeviceLink;
class Dialogs;
class EditingInput;
class EqFlat;
class EqGraphs;
class KeyShiftFrame;
class KeyShiftPoll;
class KeyShiftSettings;
class LookupTables;
class NodeEditor;
class NodeView;
class OutputLinker;
class OutputsPage;
class ParamImage;
class PictureSet;
class ScreenView;
class SectionPresetFrames;
class SectionPresets;
class Senders;
class StripMutes;
class SwitchClicks;
class SwitchView;
class WheelHook;
struct EditorCore;
struct MainControls;
struct RowServices;
struct UiLanguage;
struct ValueBoxServices;

// The parts of the main window the screen builds on.
struct ScreenWindow {
    QWidget& window;
    MainControls& controls;
    EqGraphs& graphs;
    WheelHook& wheel;
    QTimer& animationTimer;  // the nodes' drag animation
    QTimer& muteTimer;       // the strip's "MUTE" blink
    QTimer& keyTimer;        // the KeyShift poll
    bool& keyShiftEdited;
};

// What the screen takes from the rest of the program.
struct ScreenServices {
    const PictureSet& pictures;
    const LookupTables& tables;
    DeviceLink& link;
    ParamImage& image;
    Senders& senders;
    BoxTexts& boxTexts;
    SectionPresets& sectionPresets;
    Dialogs& dialogs;
    const UiLanguage& language;
    std::function<void(int)> menuCommand;   // the main window's ImgMenu_Click
    std::function<void()> openCopyDialog;   // "OutputCopy" outside the demo state
};

// The main window's screen: the pages' controls wired to the edit road, the road's views in
// the order they run, the switch handlers, the node editor, the output linker, KeyShift, EQ flat
// and the value boxes' one wheel and typed entry.
class EditorScreen {
public:
    EditorScreen(ScreenWindow window, EditorCore& core, ScreenServices services);
    ~EditorScreen();
    EditorScreen(const EditorScreen&) = delete;
    EditorScreen& operator=(const EditorScreen&) = delete;

    ScreenView& screenView() { return *screenView_; }
    EditingInput& editingInput() { return *editingInput_; }
    ValueBoxServices& valueBoxServices() { return *boxServices_; }
    NodeEditor& nodeEditor() { return *nodeEditor_; }
    OutputsPage& outputsPage() { return *outputsPage_; }
    KeyShiftFrame& keyShiftFrame() { return *keyShiftFrame_; }
    KeyShiftSettings& keyShiftSettings() { return *keyShiftSettings_; }
    KeyShiftPoll& keyShiftPoll() { return *keyShiftPoll_; }
    SectionPresetFrames& sectionFrames() { return *sectionFrames_; }

private:
    void buildPages(RowServices& rows);
    void wireKeyShift();
    void wireEqFlat();
    // The pink-noise switch: the level goes after the switch, as the level box holds it.
    void PinkNoiseSwitch(bool on);

    ScreenWindow w_;
    EditorCore& core_;
    ScreenServices s_;
    KeyShiftFlags keyShiftFlags_;
    std::unique_ptr<ValueBoxServices> boxServices_;
    std::unique_ptr<EditingInput> editingInput_;
    std::unique_ptr<SwitchClicks> switchClicks_;
    std::unique_ptr<OutputsPage> outputsPage_;
    std::unique_ptr<StripMutes> stripMutes_;
    std::unique_ptr<SectionPresetFrames> sectionFrames_;
    std::unique_ptr<KeyShiftFrame> keyShiftFrame_;
    std::unique_ptr<KeyShiftSettings> keyShiftSettings_;
    std::unique_ptr<KeyShiftPoll> keyShiftPoll_;
    std::unique_ptr<EqFlat> eqFlat_;
    std::unique_ptr<ScreenView> screenView_;
    std::unique_ptr<CurveView> curveView_;
    std::unique_ptr<SwitchView> switchView_;
    std::unique_ptr<NodeEditor> nodeEditor_;
    std::unique_ptr<NodeView> nodeView_;
    std::unique_ptr<OutputLinker> linker_;
};

}  // namespace kp
