#include "shell/splash_window.h"

#include <QApplication>
#include <QLabel>

#include "resources/twips.h"
#include "resources/welcome_pictures.h"

namespace kp {

SplashWindow::SplashWindow(const WelcomePictures& pictures, Dialogs& dialogs,
                           std::function<QSize()> screenSize, std::function<void()> showWelcome,
                           QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen),
      dialogs_(dialogs),
      screenSize_(std::move(screenSize)),
      showWelcome_(std::move(showWelcome)) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(7500), twipsToPixels(7500));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* picture = new QLabel(this);
    picture->setPixmap(pictures.splash);
    picture->setGeometry(rect());

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);  // a coarse timer may run 5 % late
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void SplashWindow::Form_Load() {
    if (ScreenTooSmall(screenSize_()))
        dialogs_.show({QStringLiteral("Minimum display resolution is 800x600"),
                       QStringLiteral("Warning"), DialogButtons::Ok, DialogIcon::Warning});
    Timer1.setInterval(kHandOverMs);
    Timer1.start();
}

void SplashWindow::Timer1_Timer() {
    Timer1.stop();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    showWelcome_();
    QApplication::restoreOverrideCursor();
    close();
}

}  // namespace kp
