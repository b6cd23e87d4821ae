#pragma once

#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/port_search.h"
#include "link/preset_names.h"
#include "link/register_cache.h"
#include "link/senders.h"
#include "link/system_lock.h"
#include "link/transfer_hooks.h"
#include "link/transfers.h"
#include "base/lookup_tables.h"
#include "base/settings_file.h"
#include "params/editor_core.h"
#include "params/saved_texts.h"
#include "presets/command_menu.h"
#include "presets/screen_refresh.h"
#include "presets/section_presets.h"

class QWidget;

namespace kp {

class EditorScreen;
class EditorWindow;
class EffectTypeLists;
class FrmCopyOut;
class MainWindow;
class MessageBoxes;
class OutLinkBoxes;
class OptionsWindow;
class PresetNameDialog;
class PictureSet;
class SplashWindow;
class WelcomeWindow;
struct WelcomePictures;

// The services the program takes from its surroundings; tests hand in fakes.
struct AppEnvironment {
    Clock& clock;
    EventPump& pump;
    Dialogs& dialogs;
    PortOpener& opener;
    PresetsFolder folder;
    std::function<QSize()> screenSize;       // pixels; the primary screen's when not set
    std::function<void()> endProgram;        // QCoreApplication::exit(0) when not set
    std::string portDirectory = "/dev";      // where the port search finds ttyUSB0..255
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
    // Presets folder beside the program (or in the user's data folder). A portDirectory not
    // empty replaces the environment's own.
    static std::unique_ptr<AppContext> createForProgram(const std::string& portDirectory = {});

    Clock& clock() { return env_.clock; }
    EventPump& pump() { return env_.pump; }
    Dialogs& dialogs() { return env_.dialogs; }
    UiLanguage& language() { return language_; }
    DeviceLink& link() { return link_; }
    Senders& senders() { return senders_; }
    SystemLock& systemLock() { return systemLock_; }
    ParamImage& image() { return image_; }
    EditorCore& core() { return core_; }
    // The main window's refresh from the image (creating the main window if need be).
    ScreenRefresh& screenRefresh();
    // The main window's screen: its pages wired to the edit road; exists with the main window.
    EditorScreen* screen();
    ImageTransfers& transfers() { return transfers_; }
    EditorState& editorState() { return editorState_; }
    const PresetsFolder& presetsFolder() const { return env_.folder; }
    SettingsFile& settings() { return settings_; }
    const LookupTables& tables() const { return tables_; }
    // Drawn on first use (the program draws them while the splash window waits).
    const PictureSet& pictures();
    MessageBoxes& messageBoxes();

    // Shows the splash window, which hands over to the welcome window after 2000 ms.
    void start();
    SplashWindow* splashWindow() { return splash_.get(); }
    // The welcome window, created and loaded by the splash window.
    WelcomeWindow* welcomeWindow() { return welcome_.get(); }
    void showWelcome();

    // The main window, created and loaded on its first use.
    MainWindow& mainWindow();
    bool hasMainWindow() const;  // made and loaded
    // The "Output Linked" boxes of the main window (created with it).
    OutLinkBoxes& outLinkBoxes();

    // What "Demo Mode" does after the welcome window has closed: the demo lock state, the status
    // label in red (loading the main window), the main window shown and its load timer started.
    void enterDemoState();

    // The lock dialog of the main window's "Lock", shown modally.
    void openLockDialog();

    // The options window, created hidden (and loaded) when it does not exist; closing it
    // destroys it.
    OptionsWindow& optionsWindow();
    bool hasOptionsWindow() const { return !options_.isNull(); }

    // The command menu (ImgMenu_Click of the main window).
    CommandMenu& commandMenu() { return commandMenu_; }
    // "PRESETS": closes an open device preset dialog and shows a fresh one, modal over the
    // main window.
    void openPresetDialog();
    // The device preset dialog while it exists.
    PresetNameDialog* presetDialog() const;
    // The section presets (menu entries 12..19) and their controls, made with the main window.
    SectionPresets& sectionPresets();
    // The output copy dialog of "OutputCopy", modal over the main window (the Outputs page
    // refuses the function in the demo state).
    FrmCopyOut* openOutputCopy();
    // The echo and reverb type lists, made with the main window.
    EffectTypeLists* effectTypeLists() const { return typeLists_; }

private:
    // Makes the options window without loading it.
    void makeOptionsWindow(MainWindow& owner);
    struct Owned;
    AppContext(std::unique_ptr<Owned> owned, AppEnvironment environment);
    void endProgram();
    // Makes the main window and its controls without loading it.
    void buildMainWindow();
    // Drawn on first use, once the splash window's 2000 ms run.
    const WelcomePictures& welcomePictures();
    // Makes the welcome window without loading it.
    std::unique_ptr<WelcomeWindow> makeWelcome();
    // The demo state's link and lock: no link, unlocked, the demo password from the settings.
    void setDemoState();
    void wirePortSearch();
    void wireTransfers();
    void wireCommandMenu();
    void openOptions();
    void openInputBox(int mode);
    // The open device preset dialog, or nullptr.
    PresetNameDialog* openDialog() const;
    // A close the window manager asks of `window` waits until no exchange or wait of the link
    // runs under it.
    void holdClosesUnderExchanges(QWidget& window);
    // The main window and its screen, made and loaded on first use.
    EditorWindow& editorWindow();

    std::unique_ptr<Owned> owned_;  // the program's own services; none in tests
    AppEnvironment env_;
    UiLanguage language_;
    DeviceLink link_;
    Senders senders_;
    SystemLock systemLock_;
    ParamImage image_;
    PortSearch portSearch_;
    TransferHooks transferHooks_;
    ImageTransfers transfers_;
    PresetNames presetNames_;
    EditorState editorState_;
    EditorCore core_;
    CommandMenu commandMenu_;
    SettingsFile settings_;
    const LookupTables tables_;
    std::unique_ptr<PictureSet> pictures_;
    std::unique_ptr<WelcomePictures> welcomePictures_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    std::unique_ptr<EditorWindow> editor_;  // the main window and its screen
    QPointer<OptionsWindow> options_;  // deletes itself when closed
    QPointer<OptionsWindow> loadedOptions_;  // options_ once its load has run
    QPointer<PresetNameDialog> presetDialog_;
    EffectTypeLists* typeLists_ = nullptr;  // belongs to the echo type list
    std::unique_ptr<WelcomeWindow> welcome_;
    std::unique_ptr<WelcomeWindow> preparedWelcome_;  // made during the splash, not yet loaded
    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace kp
