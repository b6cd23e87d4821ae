#include "shell/app_context.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "link/device_logo.h"
#include "link/keyshift_query.h"
#include "platform/posix_serial_port.h"
#include "resources/pictures.h"
#include "resources/welcome_pictures.h"
#include "shell/chinese_captions.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/options_window.h"
#include "shell/password_dialog.h"
#include "shell/qt_dialogs.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "shell/window_alpha.h"

namespace kp {

namespace {
const QString kDemoStatus = QStringLiteral("DEMO @ USB NOT Connected");
const QColor kStatusRed{255, 0, 0};
const QString kDemoRefusal = QStringLiteral("Demo mode, This function disabled!");
const QString kPortBusy =
    QStringLiteral("The device is busy with another transfer; please try again when it has ended.");

void centreOnScreen(QWidget& w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - w.rect().center());
}
}  // namespace

struct AppContext::Owned {
    SteadyClock clock;
    QtEventPump pump;
    QtDialogs dialogs;
    PosixPortOpener opener;
};

AppContext::AppContext(AppEnvironment environment) : AppContext(nullptr, std::move(environment)) {}

AppContext::AppContext(std::unique_ptr<Owned> owned, AppEnvironment environment)
    : owned_(std::move(owned)),
      env_(std::move(environment)),
      link_(env_.clock, env_.pump, env_.dialogs, env_.opener, language_),
      senders_(link_),
      systemLock_(link_),
      portSearch_(link_, image_, PortCatalog(env_.portDirectory), env_.folder),
      transfers_(link_, image_, env_.folder, transferHooks_),
      settings_(env_.folder),
      welcomePictures_(std::make_unique<WelcomePictures>(WelcomePictures::draw())) {
    env_.folder.ensureExists();
    // A link failure rewrites the status label (creating the main window if need be); its
    // colour stays.
    link_.hooks.statusText = [this](const QString& text) { mainWindow().setStatusText(text); };
    // While an exchange holds the port, a click could only send into its answer.
    link_.hooks.portBusyChanged = [this](bool busy) {
        if (!hasMainWindow()) return;
        if (busy) {
            enableAfterExchange_ = mainWindow_->isEnabled();
            mainWindow_->setEnabled(false);
        } else if (enableAfterExchange_) {
            mainWindow_->setEnabled(true);
        }
    };
    wirePortSearch();
    wireTransfers();
}

void AppContext::wireTransfers() {
    transferHooks_.waitNotice = [this](const QString& text) { messageBoxes().showWait(text); };
    transferHooks_.waitClose = [this] { messageBoxes().closeWait(); };
    transferHooks_.mainWindowEnabled = [this] { mainWindow().setEnabled(true); };
}

void AppContext::wirePortSearch() {
    PortSearch::Hooks& h = portSearch_.hooks;
    h.portSelected = [this](int index) {
        if (welcome_) welcome_->Combo1->setCurrentIndex(index);
    };
    h.logChanged = [this] {
        if (!welcome_) return;
        welcome_->txtRec->setPlainText(portSearch_.SearchLog);
        welcome_->List1->clear();
        welcome_->List1->addItems(portSearch_.FoundList);
    };
    h.searchButtonEnabled = [this](bool on) {
        if (welcome_) welcome_->CmdTestCOMx->setEnabled(on);
    };
    h.busyPointer = [this] {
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
        w.LEDShp->setFillColor(QColor(255, 255, 0));
        w.LEDTimer.start();
    };
}

AppContext::~AppContext() {
    splash_.reset();
    delete options_.data();
    welcome_.reset();
    messageBoxes_.reset();  // the boxes belong to the main window; let them go first
    mainWindow_.reset();
}

std::unique_ptr<AppContext> AppContext::createForProgram() {
    auto owned = std::make_unique<Owned>();
    AppEnvironment env{owned->clock, owned->pump, owned->dialogs, owned->opener,
                       PresetsFolder::locate(), {}, {}};
    return std::unique_ptr<AppContext>(new AppContext(std::move(owned), std::move(env)));
}

void AppContext::endProgram() {
    if (env_.endProgram)
        env_.endProgram();
    else
        QCoreApplication::exit(0);
}

const PictureSet& AppContext::pictures() {
    if (!pictures_) pictures_ = std::make_unique<PictureSet>();
    return *pictures_;
}

MessageBoxes& AppContext::messageBoxes() {
    if (!messageBoxes_) {
        messageBoxes_ = std::make_unique<MessageBoxes>(pictures(), language_);
        messageBoxes_->onConfirmExit = [this] {
            if (mainWindow_) mainWindow_->close();
        };
    }
    return *messageBoxes_;
}

void AppContext::start() {
    const auto screenSize = env_.screenSize ? env_.screenSize : [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize();
    };
    splash_ = std::make_unique<SplashWindow>(*welcomePictures_, env_.dialogs, screenSize,
                                             [this] { showWelcome(); });
    centreOnScreen(*splash_);
    splash_->show();
    splash_->Form_Load();
    // The main window's pictures and controls are made while the splash window waits its
    // 2000 ms; the window loads when it is first used.
    QTimer::singleShot(0, splash_.get(), [this] { buildMainWindow(); });
}

void AppContext::showWelcome() {
    WelcomeWindow::Actions actions;
    actions.searchComPorts = [this] { portSearch_.SearchComPorts(); };
    actions.closeComx = [this] { portSearch_.CloseComX(); };
    actions.readSerialPortId = [this] { return portSearch_.HandleField; };
    actions.enterDemo = [this] { enterDemoState(); };
    actions.endProgram = [this] { endProgram(); };
    actions.openFolder = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    welcome_ = std::make_unique<WelcomeWindow>(*welcomePictures_, link_, image_, settings_,
                                               language_, std::move(actions));
    portSearch_.LoadPortFields();
    welcome_->Form_Load();
    centreOnScreen(*welcome_);
    welcome_->show();
}

void AppContext::buildMainWindow() {
    if (!mainWindow_) {
        MainWindowServices services{pictures(), tables_,         settings_, link_,
                                    env_.pump,  messageBoxes(), language_};
        MainWindowHooks hooks;
        hooks.hideWelcomeWindow = [this] {
            if (welcome_ && welcome_->isVisible()) {
                welcome_->unsetCursor();
                welcome_->hide();
            }
        };
        hooks.optionsWindow = [this] { return &optionsWindow(); };
        hooks.skinApplied = [this](int skin) {
            optionsWindow().setBackground(pictures().Image1(skin));
        };
        hooks.ReadLockStatus = [this] { systemLock_.ReadLockStatus(); };
        hooks.SyncKeyShiftFromDevice = [this] { deviceKeyShift_ = SyncKeyShiftFromDevice(link_); };
        hooks.ApplySystemLock = [this] {
            mainWindow_->ApplySystemLock(systemLock_.SystemUnlocked);
        };
        hooks.openLockDialog = [this] { openLockDialog(); };
        hooks.menuCommand = [this](int index) { menuCommand(index); };
        hooks.SendPinkNoiseSwitch = [this](int on) { senders_.SendPinkNoiseSwitch(on); };
        hooks.endProgram = [this] { endProgram(); };
        mainWindow_ = std::make_unique<MainWindow>(std::move(services), std::move(hooks));
        messageBoxes().setOwner(mainWindow_.get());
        if (owned_) owned_->dialogs.setOwner(mainWindow_.get());
    }
}

bool AppContext::hasMainWindow() const { return mainWindow_ && mainWindow_->loaded(); }

MainWindow& AppContext::mainWindow() {
    buildMainWindow();
    mainWindow_->Form_Load();  // once
    return *mainWindow_;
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
    w.LoadGUITimer.start();
}

OptionsWindow& AppContext::optionsWindow() {
    if (!options_) {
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
            return pictures().Image1(OptionsWindow::kStyleSkin[static_cast<std::size_t>(style)]);
        };
        // Owned by the main window, so it stays above it; exists before its load applies a skin.
        options_ = new OptionsWindow(settings_, env_.dialogs, language_, std::move(hooks),
                                     &mainWindow());
        // Without a skin (a style record outside 0..3) it takes the main window's own look.
        options_->setBackground(pictures().Image1(mainWindow_->SkinIndex.value_or(2)));
        options_->Form_Load();
    }
    return *options_;
}

void AppContext::menuCommand(int index) {
    if (index == 4) {  // "OPTIONS", also in the demo state
        const LogoLines logo = DeviceLogo(link_, settings_).ReadLogoFromDevice();
        OptionsWindow& options = optionsWindow();
        options.setLogoLines(logo.line1, logo.line2);
        if (!options.isVisible()) centreOnScreen(options);
        options.show();
        options.raise();
        if (language_.ChineseUi) options.ApplyChineseManagement();
    } else if (index == 9 || index == 10) {
        runAllPresetsTransfer(index);
    }
}

// "BackUp" (9) and "ReBuild" (10) of all device presets through "VPXAllData.Bin".
void AppContext::runAllPresetsTransfer(int index) {
    if (link_.LinkDown) {
        env_.dialogs.tell(kDemoRefusal);
        return;
    }
    if (link_.portBusy()) {
        env_.dialogs.tell(kPortBusy, DialogIcon::Warning);
        return;
    }
    const DialogAnswer answer =
        env_.dialogs.show({QStringLiteral("This procedure will take some time, are you sure?"),
                           QStringLiteral("Warning"), DialogButtons::YesNo, DialogIcon::Warning});
    if (answer != DialogAnswer::Yes) return;
    if (link_.LinkDown || link_.portBusy()) {
        env_.dialogs.tell(link_.LinkDown ? kDemoRefusal : kPortBusy, DialogIcon::Warning);
        return;
    }
    MainWindow& w = mainWindow();
    w.setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (index == 9)
        transfers_.ReadAllPresetsToFile(ImageTransfers::AllDataFileName);
    else
        transfers_.RebuildDeviceFromFile(ImageTransfers::AllDataFileName);
    QApplication::restoreOverrideCursor();
    w.setEnabled(true);
}

void AppContext::openLockDialog() {
    MainWindow& w = mainWindow();
    PasswordDialog dialog(systemLock_, env_.dialogs, language_,
                          [this] { mainWindow_->ApplySystemLock(systemLock_.SystemUnlocked); }, &w);
    dialog.Form_Load();
    dialog.exec();
}

}  // namespace kp
