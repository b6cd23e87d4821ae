/*
 * Holds the editor's device link, parameter image, transfers and settings, and creates its windows
 * on first use. The constructor fills the hook tables of the link, port search, transfers and
 * command menu with lambdas that reach windows through accessors such as mainWindow(), which build
 * and load the main window when it is first asked for. start shows the splash window and, on the
 * next event-loop turn, builds the main window and prepares the welcome window. The splash then
 * calls showWelcome, and the welcome window's actions lead either to the port search, whose hooks
 * open the main window, or to enterDemoState. Window pointers are shared state: QPointer members
 * become null when their windows delete themselves on close.
 */
#include "shell/app_context.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <set>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/chinese_captions.h"
#include "base/output_channels.h"
#include "link/device_logo.h"
#include "outlink/out_link_boxes.h"
#include "outlink/output_copy.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_settings.h"
#include "platform/posix_serial_port.h"
#include "presets/effect_type_lists.h"
#include "presets/preset_dialog.h"
#include "resources/pictures.h"
#include "resources/welcome_pictures.h"
#include "shell/copy_out_dialog.h"
#include "shell/editor_window.h"
#include "shell/input_box.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/options_window.h"
#include "shell/password_dialog.h"
#include "shell/qt_dialogs.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "shell/window_alpha.h"
#include "shell/window_drag.h"
#include "widgets/close_gate.h"

namespace kp {

namespace {
// Passed through Localized before enterDemoState shows it in kStatusRed.
const QString kDemoStatus = QStringLiteral("DEMO @ USB NOT Connected");
const QColor kStatusRed{255, 0, 0};

// Moves the widget so its rect's centre meets the centre of the available area. For example, a 400
// x 300 window on a 1920 x 1040 area centred at (959, 519) goes to (760, 370). Without a primary
// screen the widget stays where it is.
void centreOnScreen(QWidget& w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - w.rect().center());
}
}  // namespace

// The program's real services. The AppEnvironment references point into this object, so it must
// live as long as the objects that hold those references.
struct AppContext::Owned {
    SteadyClock clock;
    QtEventPump pump;
    QtDialogs dialogs;
    PosixPortOpener opener;
};

// With no Owned, every service in the environment belongs to the caller, as in tests.
AppContext::AppContext(AppEnvironment environment) : AppContext(nullptr, std::move(environment)) {}

// Members are built in header order, so language_, image_, transferHooks_ and editorState_ already
// exist when link_, portSearch_, transfers_ and core_ take them.
AppContext::AppContext(std::unique_ptr<Owned> owned, AppEnvironment environment)
    : owned_(std::move(owned)),
      env_(std::move(environment)),
      link_(env_.clock, env_.pump, env_.dialogs, env_.opener, language_),
      senders_(link_),
      systemLock_(link_),
      portSearch_(link_, image_, PortCatalog(env_.portDirectory), env_.folder),
      transfers_(link_, image_, env_.folder, transferHooks_),
      presetNames_(link_, transferHooks_),
      core_(image_, senders_, editorState_),
      commandMenu_({link_, image_, transfers_, senders_, env_.dialogs, env_.folder, language_,
                    env_.pump, core_.table}),
      settings_(env_.folder) {
    env_.folder.ensureExists();
    // Only the first failed settings write raises this warning.
    settings_.onFirstWriteFailure([this](const QString& why) {
        env_.dialogs.tell(SettingsNotKeptText(language_, why), DialogIcon::Warning);
    });
    // A link failure rewrites the status label (creating the main window if need be); its
    // colour stays.
    link_.hooks.statusText = [this](const QString& text) { mainWindow().setStatusText(text); };
    // A failure before the start-up has applied the lock state leaves the demo state of "Demo
    // Mode", entered at once: the failure loads the main window, whose load timer may apply the
    // lock state while the failure's message or the search's last wait is still running.
    link_.hooks.linkLost = [this] {
        // hasMainWindow is checked first so that this test never builds or loads the main window
        // by itself.
        if (hasMainWindow() && !mainWindow().LoadGUITimer.isActive()) return;  // after start-up
        systemLock_.enterDemo(settings_);
    };
    link_.hooks.portBusyChanged = [this](bool busy) {
        // Ignored until the main window is built and loaded, even if editor_ already exists.
        if (hasMainWindow()) editor_->holdWhilePortBusy(busy);
    };
    // wireTransfers must come before wireCommandMenu, which copies transferHooks_.dialogReady;
    // copied earlier, it would be empty.
    wirePortSearch();
    wireTransfers();
    wireCommandMenu();
}

// transfers_ and presetNames_ took transferHooks_ by reference at construction, so filling the
// table here reaches them. The dialog hooks do nothing while no preset dialog is open.
void AppContext::wireTransfers() {
    transferHooks_.waitNotice = [this](const QString& text) { messageBoxes().showWait(text); };
    transferHooks_.waitClose = [this] { messageBoxes().closeWait(); };
    // Calling this builds and loads the main window if it does not exist yet.
    transferHooks_.mainWindowEnabled = [this] { mainWindow().setEnabled(true); };
    transferHooks_.dialogInfo = [this](const QString& text) {
        if (PresetNameDialog* d = openDialog()) d->setInfo(text);
    };
    transferHooks_.dialogReady = [this] {
        if (PresetNameDialog* d = openDialog()) d->showActions();
    };
}

void AppContext::wireCommandMenu() {
    CommandMenu::Hooks& h = commandMenu_.hooks;
    h.applySkin = [this](int skin) { mainWindow().ApplySkin(skin); };
    h.openOptions = [this] { openOptions(); };
    h.openPresetDialog = [this] { openPresetDialog(); };
    h.presetDialogReady = transferHooks_.dialogReady;
    h.mainWindowEnabled = [this](bool on) { mainWindow().setEnabled(on); };
    // setOverrideCursor stacks, so every true must be followed by a false to give back the
    // previous cursor.
    h.busyPointer = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    h.showWait = [this](const QString& text) { messageBoxes().showWait(text); };
    h.closeWait = [this] { messageBoxes().closeWait(); };
    // These reach the main window through editorWindow(), so the first call builds and loads it.
    h.DisableOutputLinks = [this] { outLinkBoxes().DisableOutputLinks(); };
    h.EnableOutputLinks = [this] { outLinkBoxes().EnableOutputLinks(); };
    h.RefreshScreenFromImage = [this] { screenRefresh().RefreshScreenFromImage(); };
    h.SyncKeyShiftFromDevice = [this] {
        editorWindow().screen().keyShiftSettings().SyncKeyShiftFromDevice();
    };
    h.ApplyKeyShiftFromImage = [this] {
        editorWindow().screen().keyShiftSettings().ApplyKeyShiftFromImage();
    };
    h.sectionPreset = [this](int index) { sectionPresets().menuEntry(index); };
}

// The welcome-window hooks do nothing while welcome_ is empty, as before showWelcome has run. The
// main-window hooks build it when needed.
void AppContext::wirePortSearch() {
    PortSearch::Hooks& h = portSearch_.hooks;
    h.portSelected = [this](int index) {
        if (welcome_) welcome_->Combo1->setCurrentIndex(index);
    };
    h.logChanged = [this] {
        if (!welcome_) return;
        // Each change replaces the whole log text and found list with the search's current
        // SearchLog and FoundList.
        welcome_->txtRec->setPlainText(portSearch_.SearchLog);
        welcome_->List1->clear();
        welcome_->List1->addItems(portSearch_.FoundList);
    };
    h.searchButtonEnabled = [this](bool on) {
        if (welcome_) welcome_->CmdTestCOMx->setEnabled(on);
    };
    h.busyPointer = [this] {
        // Cleared by hideWelcomeWindow's unsetCursor when the main window hides the welcome
        // window.
        if (welcome_) welcome_->setCursor(Qt::BusyCursor);
    };
    h.openMainWindow = [this](bool linked) {
        // A device whose image came short leaves the editor in the same demo state as "Demo Mode".
        if (!linked) setDemoState();
        MainWindow& w = mainWindow();
        centreOnScreen(w);
        w.show();
    };
    h.linkUp = [this] {
        MainWindow& w = mainWindow();
        // The LED turns yellow and the LED timer starts, building and loading the main window
        // first if needed.
        w.LEDShp->setFillColor(QColor(255, 255, 0));
        w.LEDTimer.start();
    };
}

// Windows are released in a fixed order before the other members are destroyed in reverse
// declaration order. The options window, a child of the main window, is deleted while its parent
// still exists; deleting a null pointer does nothing.
AppContext::~AppContext() {
    splash_.reset();
    delete options_.data();
    welcome_.reset();
    preparedWelcome_.reset();
    messageBoxes_.reset();  // the boxes belong to the main window; let them go first
    editor_.reset();
}

// Owned is made first so the environment can refer into it. Moving the unique_ptr keeps its heap
// address, so those references stay valid. The two empty functions leave screenSize and endProgram
// to their defaults.
std::unique_ptr<AppContext> AppContext::createForProgram(const std::string& portDirectory) {
    auto owned = std::make_unique<Owned>();
    AppEnvironment env{owned->clock, owned->pump, owned->dialogs, owned->opener,
                       PresetsFolder::locate(), {}, {}};
    if (!portDirectory.empty()) env.portDirectory = portDirectory;
    return std::unique_ptr<AppContext>(new AppContext(std::move(owned), std::move(env)));
}

void AppContext::endProgram() {
    // Tests can replace the default exit through the environment.
    if (env_.endProgram)
        env_.endProgram();
    else
        QCoreApplication::exit(0);
}

const PictureSet& AppContext::pictures() {
    // Built on the first call and kept until the context is destroyed.
    if (!pictures_) pictures_ = std::make_unique<PictureSet>();
    return *pictures_;
}

MessageBoxes& AppContext::messageBoxes() {
    if (!messageBoxes_) {
        messageBoxes_ = std::make_unique<MessageBoxes>(pictures(), language_);
        // A message box's close is held while the link has closes held. Confirming exit closes the
        // main window only if it has been built.
        messageBoxes_->closesHeld = [this] { return link_.closesHeld(); };
        messageBoxes_->onConfirmExit = [this] {
            if (editor_) editor_->window().close();
        };
    }
    return *messageBoxes_;
}

void AppContext::start() {
    // If no primary screen exists, the fallback gives an empty QSize.
    const auto screenSize = env_.screenSize ? env_.screenSize : [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    };
    splash_ = std::make_unique<SplashWindow>(env_.dialogs, screenSize, [this] { showWelcome(); });
    centreOnScreen(*splash_);
    // Loaded before it is drawn and shown, so its 2000 ms also cover the first text the program
    // draws (the font set-up) and the window's appearing.
    splash_->Form_Load();
    splash_->setPicture(welcomePictures().splash);
    splash_->show();
    // The main window's pictures and controls, and the welcome window, are made while the
    // splash window waits; each loads when it is first used.
    QTimer::singleShot(0, splash_.get(), [this] {
        buildMainWindow();
        if (!welcome_) preparedWelcome_ = makeWelcome();
    });
}

const WelcomePictures& AppContext::welcomePictures() {
    // Drawn once, on the first call, here start's call for the splash picture.
    if (!welcomePictures_)
        welcomePictures_ = std::make_unique<WelcomePictures>(WelcomePictures::draw());
    return *welcomePictures_;
}

std::unique_ptr<WelcomeWindow> AppContext::makeWelcome() {
    WelcomeWindow::Actions actions;
    actions.searchComPorts = [this] { portSearch_.SearchComPorts(); };
    actions.closeComx = [this] { portSearch_.CloseComX(); };
    // Reads HandleField each time it is called, not once when the window is made.
    actions.readSerialPortId = [this] { return portSearch_.HandleField; };
    actions.enterDemo = [this] { enterDemoState(); };
    actions.endProgram = [this] { endProgram(); };
    actions.openFolder = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    auto welcome = std::make_unique<WelcomeWindow>(welcomePictures(), link_, image_, settings_,
                                                   language_, std::move(actions));
    holdClosesUnderExchanges(*welcome);
    return welcome;
}

void AppContext::holdClosesUnderExchanges(QWidget& window) {
    CloseGate::Install(window, [this] { return link_.closesHeld(); });
}

void AppContext::showWelcome() {
    // Moving from preparedWelcome_ leaves it empty, so a second call makes a new window.
    welcome_ = preparedWelcome_ ? std::move(preparedWelcome_) : makeWelcome();
    portSearch_.LoadPortFields();
    welcome_->Form_Load();
    centreOnScreen(*welcome_);
    welcome_->show();
}

EditorWindow& AppContext::editorWindow() {
    // Called only to build and load the main window; editor_ is set afterwards.
    mainWindow();
    return *editor_;
}

OutLinkBoxes& AppContext::outLinkBoxes() { return editorWindow().outLinkBoxes(); }

ScreenRefresh& AppContext::screenRefresh() { return editorWindow().refresh(); }

SectionPresets& AppContext::sectionPresets() { return editorWindow().sectionPresets(); }

// Unlike the other accessors, this never builds the main window; it returns nullptr before then.
EditorScreen* AppContext::screen() { return editor_ ? &editor_->screen() : nullptr; }

void AppContext::buildMainWindow() {
    // A second call does nothing, so the splash timer and mainWindow() can both call it.
    if (!editor_) {
        MainWindowHooks hooks;
        hooks.hideWelcomeWindow = [this] {
            if (welcome_ && welcome_->isVisible()) {
                welcome_->unsetCursor();
                welcome_->hide();
            }
        };
        hooks.optionsWindow = [this] { return &optionsWindow(); };
        hooks.skinApplied = [this](int skin) {
            // Asking for the options window here also builds it and runs its load if it does not
            // exist.
            optionsWindow().setBackground(pictures().Image1(skin));
        };
        hooks.ReadLockStatus = [this] { systemLock_.ReadLockStatus(); };
        hooks.ApplySystemLock = [this] {
            editor_->window().ApplySystemLock(systemLock_.SystemUnlocked);
        };
        hooks.openLockDialog = [this] { openLockDialog(); };
        hooks.menuCommand = [this](int index) { commandMenu_.ImgMenu_Click(index); };
        hooks.closePresetDialog = [this] {
            if (presetDialog_) presetDialog_->close();
        };
        hooks.endProgram = [this] { endProgram(); };
        editor_ = std::make_unique<EditorWindow>(
            EditorWindowServices{{pictures(), tables_, settings_, link_, env_.pump, messageBoxes(),
                                  language_},
                                 core_, image_, senders_, env_.dialogs, env_.folder,
                                 commandMenu_.hooks, [this] { openOutputCopy(); }},
            std::move(hooks));
        MainWindow& w = editor_->window();
        holdClosesUnderExchanges(w);
        // From here on, message boxes and dialogs are owned by the main window. In tests owned_ is
        // null, so the test's dialogs keep their own owner.
        messageBoxes().setOwner(&w);
        if (owned_) owned_->dialogs.setOwner(&w);
        // The two effect-mode combos and frames 75 and 83 of the main window; the list's "Add"
        // opens openInputBox with the list's mode.
        typeLists_ = new EffectTypeLists({&w.EffectModeCombo.at(0), &w.EffectModeCombo.at(1)},
                                         {&w.Frame1.at(75), &w.Frame1.at(83)}, env_.dialogs,
                                         [this](int mode) { openInputBox(mode); });
        // Made while the splash window waits rather than when the main window loads: the
        // options window (loaded only with the main window), the skin the settings choose, and
        // the style of every control.
        makeOptionsWindow(w);
        if (const auto skin = OptionsWindow::SkinOfStyle(settings_.read(SettingsFile::SkinStyle)))
            pictures().Image1(*skin);
        w.ensurePolished();
        // The load begins by disabling the window; disabling its thousands of controls takes a
        // while, so it is done here, unseen.
        w.setEnabled(false);
    }
}

bool AppContext::hasMainWindow() const { return editor_ && editor_->window().loaded(); }

MainWindow& AppContext::mainWindow() {
    buildMainWindow();
    MainWindow& w = editor_->window();
    // Called on every use of mainWindow(), so repeated calls depend on Form_Load acting only once.
    w.Form_Load();  // once
    return w;
}

void AppContext::setDemoState() {
    link_.LinkDown = true;
    systemLock_.enterDemo(settings_);
}

void AppContext::enterDemoState() {
    setDemoState();
    MainWindow& w = mainWindow();
    w.setStatusText(Localized(language_, kDemoStatus), kStatusRed);
    centreOnScreen(w);
    w.show();
    // The load has started it; starting it again would only put the ticks off.
    if (!w.LoadGUITimer.isActive()) w.LoadGUITimer.start();
}

// loadedOptions_ records which instance has been loaded. When a closed window deletes itself, both
// pointers become null; the next window made here differs from that null, so its load runs once.
OptionsWindow& AppContext::optionsWindow() {
    if (!options_) makeOptionsWindow(mainWindow());
    if (loadedOptions_ != options_) {
        loadedOptions_ = options_;
        options_->Form_Load();
    }
    return *options_;
}

void AppContext::makeOptionsWindow(MainWindow& owner) {
    OptionsWindow::Hooks hooks;
    hooks.applySkin = [this](int skin) { mainWindow().ImgMenu_Click(skin); };
    hooks.setAlpha = [this](int alpha) {
        SetWindowAlpha(&mainWindow(), alpha);
        SetWindowAlpha(options_.data(), alpha);
    };
    hooks.writeLogo = [this](const QString& line1, const QString& line2) {
        DeviceLogo(link_, settings_).WriteLogoToDevice(line1, line2);
    };
    hooks.stylePreview = [this](int style) {
        // style must be a valid index into kStyleSkin; it is not checked here.
        return pictures().Image1(OptionsWindow::kStyleSkin[static_cast<std::size_t>(style)]);
    };
    // Owned by the main window, so it stays above it; exists before its load applies a skin.
    options_ = new OptionsWindow(settings_, env_.dialogs, language_, std::move(hooks), &owner);
    holdClosesUnderExchanges(*options_);
    // Without a skin (a style record outside 0..3) it takes the main window's own look.
    options_->setBackground(pictures().Image1(owner.SkinIndex.value_or(2)));
}

// "OPTIONS", also in the demo state.
void AppContext::openOptions() {
    // The logo is read from the device before the window is shown. Re-centring happens only when
    // the window is hidden, so a visible window keeps its place.
    const LogoLines logo = DeviceLogo(link_, settings_).ReadLogoFromDevice();
    OptionsWindow& options = optionsWindow();
    options.setLogoLines(logo.line1, logo.line2);
    if (!options.isVisible()) centreOnScreen(options);
    options.show();
    options.raise();
    if (language_.ChineseUi) options.ApplyChineseManagement();
}

PresetNameDialog* AppContext::presetDialog() const { return presetDialog_.data(); }

PresetNameDialog* AppContext::openDialog() const {
    // A dialog that exists but is not open counts as none.
    return presetDialog_ && presetDialog_->PresetDialogOpen() ? presetDialog_.data() : nullptr;
}

void AppContext::openPresetDialog() {
    // The old dialog is closed before the new one replaces presetDialog_.
    if (presetDialog_) presetDialog_->close();
    MainWindow& w = mainWindow();
    PresetNameDialog::Services services{
        pictures(), language_, env_.dialogs, link_, presetNames_, commandMenu_,
        [this](const QString& name) {
            // The chosen name goes into control TxtGEQ 24, but only if that control is a
            // QLineEdit.
            if (auto* box = qobject_cast<QLineEdit*>(mainWindow().control(Ctl::TxtGEQ, 24)))
                box->setText(name);
        },
        [](QWidget* window) { StartWindowDrag(window); }};
    auto* dialog = new PresetNameDialog(std::move(services), &w);
    // Closing deletes the dialog, and presetDialog_ then becomes null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    holdClosesUnderExchanges(*dialog);
    presetDialog_ = dialog;
    dialog->Form_Load();
    // Modal without a nested event loop: the main window takes no input while it is up.
    dialog->open();
}

FrmCopyOut* AppContext::openOutputCopy() {
    MainWindow& w = mainWindow();
    QStringList channels;
    // The channel captions are the current texts of the Outputs labels 0 to kOutputChannels - 1.
    for (int c = 0; c < kOutputChannels; ++c) channels << w.LblPost.at(c).text();
    auto* dialog = new FrmCopyOut(env_.dialogs, language_, channels,
                                  [this](int source, int destination) {
                                      // Each copy works on core_.road through a new OutputCopy.
                                      OutputCopy(core_.road).CopyOutputChannel(source, destination);
                                  },
                                  &w);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    holdClosesUnderExchanges(*dialog);
    dialog->Form_Load();
    dialog->open();
    return dialog;
}

// "Add" of a type list: the input box adds the name itself when confirmed.
void AppContext::openInputBox(int mode) {
    MainWindow& w = mainWindow();
    // The box gets the two effect-mode combos and adds the confirmed name to them itself. It is
    // deleted when closed.
    auto* box = new InputBoxWindow(pictures(), mode,
                                   {&w.EffectModeCombo.at(0), &w.EffectModeCombo.at(1)}, &w);
    box->setAttribute(Qt::WA_DeleteOnClose);
    holdClosesUnderExchanges(*box);
    box->open();
}

void AppContext::openLockDialog() {
    MainWindow& w = mainWindow();
    // Unlike the other dialogs, this one lives on the stack and exec runs a nested event loop
    // until it closes. Its callback applies the lock state again to the main window.
    PasswordDialog dialog(systemLock_, env_.dialogs, language_,
                          [this] { mainWindow().ApplySystemLock(systemLock_.SystemUnlocked); }, &w);
    holdClosesUnderExchanges(dialog);
    dialog.Form_Load();
    dialog.exec();
}

}  // namespace kp
