#pragma once

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pages/main_controls.h"
#include "resources/picture_kinds.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"
#include "widgets/panels.h"
#include "pages/wheel_hook.h"

class QCheckBox;
class QComboBox;

namespace kp {

class DeviceLink;
class EqGraphs;
class EventPump;
class LookupTables;
class MessageBoxes;
class PictureSet;
class SettingsFile;
struct UiLanguage;

// What the main window needs from the rest of the program.
struct MainWindowServices {
    const PictureSet& pictures;
    const LookupTables& tables;
    const SettingsFile& settings;
    DeviceLink& link;
    EventPump& pump;
    MessageBoxes& messageBoxes;
    const UiLanguage& language;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

// Entry points of the subsystems that build on the frame. The program sets every one; the main
// window calls them without asking.
struct MainWindowHooks {
    // --- load ---
    std::function<QWidget*()> optionsWindow;  // the options window, created hidden when missing
    std::function<void()> hideWelcomeWindow;
    std::function<void()> selectPresetSlots;  // slot 0 of each section preset
    std::function<void(int)> skinApplied;     // the options window follows the skin
    // --- last tick of the start-up load timer ---
    std::function<void()> LoadGuiFromImage;
    std::function<void()> LoadOutputPagesFromImage;
    std::function<void()> ReadLockStatus;
    std::function<void()> ApplySystemLock;
    std::function<void()> SyncKeyShiftFromDevice;
    std::function<void()> saveTexts;  // the saved texts of every value box
    std::function<void()> closePresetDialog;
    // --- commands ---
    std::function<void(int)> menuCommand;  // ImgMenu_Click, every index
    std::function<void()> openLockDialog;  // ImgLock / LblLock
    // --- exit ---
    std::function<void(int)> SendPinkNoiseSwitch;
    std::function<void()> endProgram;  // ends the program at once

    // Throws when one of them is not set.
    void requireWired() const;
};

// The main window (frmMain): a borderless 1029 x 770 frame with the six pages, their tabs, the
// strips above and below the pages, the clock, the link LED and the title images. The pages'
// own controls are built by their subsystems into the page panels here.
class MainWindow : public QWidget, public MainControls {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Karaoke Processor");
    static inline const QString kUsbConnected = QStringLiteral("USB Connected");

    MainWindow(MainWindowServices services, MainWindowHooks hooks = {});
    ~MainWindow() override;

    MainWindowHooks& hooks() { return hooks_; }

    // The load, in its fifteen steps; runs once, on the window's first use.
    void Form_Load();
    bool loaded() const { return loaded_; }

    // Page selection (Click of ImgTap(i) or LblTap(i)), i = PageId 0..5.
    void ImgTap_Click(int index);
    // Output channel tabs "CH 1".."CH 6" (index 0..5).
    void LblPost_Click(int index);
    // The command menu, run by the menuCommand hook.
    void ImgMenu_Click(int index);
    // Skin 0..3: the background of this window and the options window, and the tab looks.
    void ApplySkin(int index);
    // Title images: 0 asks the exit question, 1 minimises, 2 does nothing.
    void ImgClose_Click(int index);

    // Timer handlers.
    void TimeTimer_Timer();
    void LEDTimer_Timer();
    void LoadGUITimer_Timer();

    // The status label Label1(234), in a colour, or keeping the colour it has.
    void setStatusText(const QString& text, const QColor& colour);
    void setStatusText(const QString& text);

    // Enables the controls of the lock table while the device is unlocked, disables them while
    // locked.
    void ApplySystemLock(bool unlocked);
    // The Chinese captions of the window.
    void ApplyChineseMain();

    // The page in front (the selected one), or -1.
    int frontPage() const;
    // The output sub-page in front, or -1.
    int frontSubPage() const;
    // The unselected-tab look of the current skin.
    TabLook unselectedTabLook() const;

    // --- state ---
    std::optional<int> SkinIndex;  // none: the window's own layout background
    int LoadTickCount = 0;
    bool KeyShiftEdited = false;
    QString MusicPresetFile, MicPresetFile, SpeakerPresetFile, EffectPresetFile;

    // The EQ graphs' curves; every graph shows its (flat) total from the start.
    EqGraphs& graphs() { return *graphs_; }

    // The wheel capture that the value boxes install while they have the focus.
    WheelHook& wheelHook() { return *wheelHook_; }
    void HookWheel() { wheelHook_->HookWheel(); }
    void UnhookWheel() { wheelHook_->UnhookWheel(); }

    // --- timers ---
    QTimer TimeTimer, LEDTimer, LoadGUITimer, MuteTimer, TimerKey, AnimationTimer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab move among the value boxes in sight: those of the page and output
    // channel in front and of the strips, never to a box on a page behind.
    bool focusNextPrevChild(bool next) override;

private:
    void startTimers();
    void nameSingleControls();
    void applySkinFromSettings();
    void applyTransparencyFromSettings();
    void fillEffectTypeLists();
    void runExitSequence();

    MainWindowServices services_;
    MainWindowHooks hooks_;
    WheelHook* wheelHook_;
    std::unique_ptr<EqGraphs> graphs_;
    bool loaded_ = false;
    bool exiting_ = false;
};

}  // namespace kp
