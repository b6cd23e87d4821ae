#include "shell/app_context.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/posix_serial_port.h"
#include "resources/pictures.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/qt_dialogs.h"

namespace kp {

namespace {
const QString kDemoStatus = QStringLiteral("DEMO @ USB NOT Connected");
const QColor kStatusRed{255, 0, 0};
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
      settings_(env_.folder),
      pictures_(std::make_unique<PictureSet>()),
      messageBoxes_(std::make_unique<MessageBoxes>(*pictures_)) {
    env_.folder.ensureExists();
    // A link failure rewrites the status label (creating the main window if need be).
    link_.hooks.statusText = [this](const QString& text) {
        mainWindow().setStatusText(text, kStatusRed);
    };
    messageBoxes_->onConfirmExit = [this] {
        if (mainWindow_) mainWindow_->close();
    };
}

AppContext::~AppContext() {
    // The boxes are owned by the main window; let them go with it.
    messageBoxes_.reset();
    mainWindow_.reset();
}

std::unique_ptr<AppContext> AppContext::createForProgram() {
    auto owned = std::make_unique<Owned>();
    AppEnvironment env{owned->clock, owned->pump, owned->dialogs, owned->opener,
                       PresetsFolder::locate()};
    return std::unique_ptr<AppContext>(new AppContext(std::move(owned), std::move(env)));
}

MainWindow& AppContext::mainWindow() {
    if (!mainWindow_) {
        MainWindowServices services{*pictures_, tables_, settings_, link_,
                                    env_.pump,  *messageBoxes_, language_};
        mainWindow_ = std::make_unique<MainWindow>(std::move(services));
        messageBoxes_->setOwner(mainWindow_.get());
        if (owned_) owned_->dialogs.setOwner(mainWindow_.get());
        mainWindow_->Form_Load();
    }
    return *mainWindow_;
}

void AppContext::enterDemoState() {
    link_.LinkDown = true;
    MainWindow& w = mainWindow();
    w.setStatusText(kDemoStatus, kStatusRed);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - w.rect().center());
    w.show();
    w.LoadGUITimer.start();
}

}  // namespace kp
