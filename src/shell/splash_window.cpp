/*
 * Shows a white, frameless splash window, 7500 twips square, holding a picture. Form_Load warns
 * when the screen is below 800 x 600 and then starts a single-shot timer. When the timer fires,
 * the welcome window is shown under a busy cursor and the splash closes itself.
 */
#include "shell/splash_window.h"

#include <QApplication>
#include <QLabel>

#include "resources/twips.h"

namespace kp {

SplashWindow::SplashWindow(Dialogs& dialogs, std::function<QSize()> screenSize,
                           std::function<void()> showWelcome, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen),
      dialogs_(dialogs),
      screenSize_(std::move(screenSize)),
      showWelcome_(std::move(showWelcome)),
      picture_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(7500), twipsToPixels(7500));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    picture_->setGeometry(rect());

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);  // a coarse timer may run 5 % late
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void SplashWindow::setPicture(const QPixmap& picture) { picture_->setPixmap(picture); }

void SplashWindow::Form_Load() {
    if (ScreenTooSmall(screenSize_()))
        dialogs_.show({QStringLiteral("Minimum display resolution is 800x600"),
                       QStringLiteral("Warning"), DialogButtons::Ok, DialogIcon::Warning});
    // The warning box is modal, so the 2000 ms count starts only after the user dismisses it.
    Timer1.setInterval(kHandOverMs);
    Timer1.start();
}

void SplashWindow::Timer1_Timer() {
    Timer1.stop();
    // The busy cursor covers the whole time the welcome window takes to appear. The restore below
    // must pair with this set.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    showWelcome_();
    QApplication::restoreOverrideCursor();
    close();
}

}  // namespace kp
