#pragma once

#include <memory>

#include "base/lookup_tables.h"
#include "base/settings_file.h"
#include "base/ui_language.h"
#include "link/device_link.h"
#include "link/param_image.h"
#include "link/senders.h"
#include "params/editor_core.h"
#include "presets/command_menu.h"
#include "resources/pictures.h"
#include "shell/editor_window.h"
#include "shell/message_box.h"

namespace kp {
struct AppEnvironment;
}

namespace kp::test {

// The main window and its screen on the core, the link, the image and the senders, built as the
// program builds them but without the program around them: no splash, welcome or options
// window, no menu commands (the skins 0..3 apply themselves), lock or demo state. Its accessors
// are named as the program's, so a page test reads the same on either.
class ScreenParts {
public:
    explicit ScreenParts(const AppEnvironment& environment);

    DeviceLink& link() { return link_; }
    ParamImage& image() { return image_; }
    EditorState& editorState() { return state_; }
    EditorCore& core() { return core_; }

    // The main window, made and loaded on first use.
    MainWindow& mainWindow() { return editorWindow().window(); }
    EditorScreen* screen() { return &editorWindow().screen(); }
    ScreenRefresh& screenRefresh() { return editorWindow().refresh(); }
    OutLinkBoxes& outLinkBoxes() { return editorWindow().outLinkBoxes(); }

    // A main window on these parts with the program's hooks and the menu's as given, not loaded.
    std::unique_ptr<EditorWindow> makeWindow(MainWindowHooks hooks,
                                             const CommandMenu::Hooks& menu);

private:
    EditorWindow& editorWindow();

    Dialogs& dialogs_;
    EventPump& pump_;
    const PresetsFolder folder_;
    UiLanguage language_;
    DeviceLink link_;
    Senders senders_;
    ParamImage image_;
    EditorState state_;
    EditorCore core_;
    const SettingsFile settings_;
    const LookupTables tables_;
    const PictureSet pictures_;
    MessageBoxes messageBoxes_;
    const CommandMenu::Hooks menu_;  // no menu: a section preset's load calls idle hooks
    std::unique_ptr<EditorWindow> editor_;
};

}  // namespace kp::test
