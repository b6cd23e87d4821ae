#pragma once

#include <memory>

#include "link/device_link.h"
#include "link/param_image.h"
#include "shell/lookup_tables.h"
#include "shell/settings_file.h"

namespace kp {

class MainWindow;
class MessageBoxes;
class PictureSet;

// The services the program takes from its surroundings; tests hand in fakes.
struct AppEnvironment {
    Clock& clock;
    EventPump& pump;
    Dialogs& dialogs;
    PortOpener& opener;
    PresetsFolder folder;
};

// The one object that holds the editor's core objects and windows and hands out references to
// them. The program builds it with the real environment; a test builds a fresh editor with fakes.
class AppContext {
public:
    explicit AppContext(AppEnvironment environment);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The program's own: steady clock, Qt event pump, real dialogs, POSIX ports, and the
    // Presets folder beside the program (or in the user's data folder).
    static std::unique_ptr<AppContext> createForProgram();

    Clock& clock() { return env_.clock; }
    EventPump& pump() { return env_.pump; }
    Dialogs& dialogs() { return env_.dialogs; }
    UiLanguage& language() { return language_; }
    DeviceLink& link() { return link_; }
    ParamImage& image() { return image_; }
    const PresetsFolder& presetsFolder() const { return env_.folder; }
    const SettingsFile& settings() const { return settings_; }
    const LookupTables& tables() const { return tables_; }
    const PictureSet& pictures() const { return *pictures_; }
    MessageBoxes& messageBoxes() { return *messageBoxes_; }

    // The main window, created and loaded on its first use.
    MainWindow& mainWindow();
    bool hasMainWindow() const { return mainWindow_ != nullptr; }

    // Working without a device: nothing is sent, the status label says so in red, and the main
    // window opens and starts its load timer.
    void enterDemoState();

private:
    struct Owned;
    AppContext(std::unique_ptr<Owned> owned, AppEnvironment environment);

    std::unique_ptr<Owned> owned_;  // the program's own services; none in tests
    AppEnvironment env_;
    UiLanguage language_;
    DeviceLink link_;
    ParamImage image_;
    SettingsFile settings_;
    const LookupTables tables_;
    std::unique_ptr<PictureSet> pictures_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace kp
