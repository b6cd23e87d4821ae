/*
 * Builds the main window and the objects that drive it. The window comes first, then the value-box
 * texts, the screen refresh, the section presets and the EditorScreen, each taking references to
 * the ones before it. The window's hooks are then pointed at these objects. requireWired checks
 * the window and menu hook sets before the constructor returns. holdWhilePortBusy disables the
 * window during a port exchange and restores its earlier state afterwards.
 */
#include "shell/editor_window.h"

#include "link/senders.h"
#include "outlink/out_link_boxes.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_settings.h"
#include "pages/rows/section_preset_frames.h"
#include "params/editor_core.h"

namespace kp {

EditorWindow::EditorWindow(EditorWindowServices s, MainWindowHooks hooks)
    : window_(std::make_unique<MainWindow>(s.window, std::move(hooks))),
      outLinkBoxes_(std::make_unique<OutLinkBoxes>(window_->OutLink, s.core.state)) {
    MainWindow& w = *window_;
    // The optionals let these objects be built here, once the window exists, and then referenced
    // by the objects built after them.
    ControlBoxTexts& boxTexts = boxTexts_.emplace(w);
    ScreenRefresh& refresh = refresh_.emplace(s.core.road, s.window.link, s.core.cache, s.image,
                                              boxTexts,
                                              // The loaders end with the main window enabled.
                                              ScreenRefresh::Hooks{[&w] { w.setEnabled(true); }});
    SectionPresets& presets = sectionPresets_.emplace(SectionPresetServices{
        s.window.link, s.image, refresh, s.core.state.savedTexts, s.dialogs, s.folder,
        s.window.language, s.window.pump, s.menu});
    screen_ = std::make_unique<EditorScreen>(
        ScreenWindow{w, w, w.graphs(), w.wheelHook(), w.AnimationTimer, w.MuteTimer, w.TimerKey,
                     w.KeyShiftEdited},
        s.core,
        ScreenServices{s.window.pictures, s.window.tables, s.window.link, s.image, s.senders,
                       boxTexts, presets, s.dialogs, s.window.language,
                       [&w](int index) { w.ImgMenu_Click(index); }, std::move(s.openCopyDialog)});
    MainWindowHooks& h = w.hooks();
    // The hooks capture this and references to members. Copying is deleted, which also removes the
    // implicit moves, so these references cannot be carried into another object.
    h.LoadGuiFromImage = [&refresh] { refresh.LoadGuiFromImage(); };
    h.LoadOutputPagesFromImage = [&refresh] { refresh.LoadOutputPagesFromImage(); };
    h.saveTexts = [&refresh] { refresh.SaveAllTexts(); };
    // screen_ is read when the hook runs, not when it is set, so the lambda sees the EditorScreen
    // built above.
    h.SyncKeyShiftFromDevice = [this] { screen_->keyShiftSettings().SyncKeyShiftFromDevice(); };
    h.selectPresetSlots = [this] { screen_->sectionFrames().selectFirstSlots(); };
    h.SendPinkNoiseSwitch = [&senders = s.senders](int on) { senders.SendPinkNoiseSwitch(on); };
    // Put together: every hook the window and the section presets' file loads call is set.
    h.requireWired();
    // The menu hooks are checked as well, because the section presets were built holding them.
    s.menu.requireWired();
}

void EditorWindow::holdWhilePortBusy(bool busy) {
    if (busy) {
        // Example: if a busy period starts while the start-up load keeps the window disabled, this
        // records false, and the window stays disabled when the port is released.
        enableAfterExchange_ = window_->isEnabled();
        window_->setEnabled(false);
    } else if (enableAfterExchange_) {
        window_->setEnabled(true);
    }
}

EditorWindow::~EditorWindow() = default;

}  // namespace kp
