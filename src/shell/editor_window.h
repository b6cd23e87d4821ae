#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pages/control_box_texts.h"
#include "presets/command_menu.h"
#include "presets/screen_refresh.h"
#include "presets/section_presets.h"
#include "shell/main_window.h"

namespace kp {

class Dialogs;
class EditorScreen;
class OutLinkBoxes;
class ParamImage;
class PresetsFolder;
class Senders;
struct EditorCore;

// What the main window and its screen take from the rest of the program.
struct EditorWindowServices {
    MainWindowServices window;
    EditorCore& core;
    ParamImage& image;
    Senders& senders;
    Dialogs& dialogs;
    const PresetsFolder& folder;
    // The window, wait notice and output-link hooks a section preset's file load shares.
    const CommandMenu::Hooks& menu;
    std::function<void()> openCopyDialog;  // "OutputCopy" outside the demo state
};

// The main window with the screen built on it: the value boxes' texts, the refresh from the
// image, the section presets, the "Output Linked" boxes and the EditorScreen, and the main
// window's load and exit hooks that run them. The program hands in its own hooks (windows, lock,
// menu), all of them: a hook left unset throws here. A test builds this alone.
class EditorWindow {
public:
    EditorWindow(EditorWindowServices services, MainWindowHooks hooks);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    MainWindow& window() { return *window_; }
    EditorScreen& screen() const { return *screen_; }
    ScreenRefresh& refresh() { return *refresh_; }
    SectionPresets& sectionPresets() { return *sectionPresets_; }
    OutLinkBoxes& outLinkBoxes() { return *outLinkBoxes_; }

    // While an exchange holds the port a click could only send into its answer: the window is
    // disabled, and enabled again afterwards only if it was enabled before.
    void holdWhilePortBusy(bool busy);

private:
    // Made after the window but destroyed after it, as its widgets call into them until they
    // are gone: declared first, so a constructor that throws unwinds in the same order.
    std::optional<ControlBoxTexts> boxTexts_;
    std::optional<ScreenRefresh> refresh_;
    std::optional<SectionPresets> sectionPresets_;
    std::unique_ptr<EditorScreen> screen_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<OutLinkBoxes> outLinkBoxes_;
    bool enableAfterExchange_ = false;
};

}  // namespace kp
