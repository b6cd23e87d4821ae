#pragma once

#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

class QLabel;

namespace kp {

// True when a screen of this many pixels is below the 800 x 600 the editor needs.
inline bool ScreenTooSmall(QSize pixels) { return pixels.width() < 800 || pixels.height() < 600; }

// frmSplash: checks the screen, then after 2000 ms hands over to the welcome window.
class SplashWindow : public QWidget {
public:
    static constexpr int kHandOverMs = 2000;

    SplashWindow(Dialogs& dialogs, std::function<QSize()> screenSize,
                 std::function<void()> showWelcome, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);

    // The load: screen check (the warning blocks until closed), then the 2000 ms timer.
    void Form_Load();
    void Timer1_Timer();

    QTimer Timer1;

private:
    Dialogs& dialogs_;
    std::function<QSize()> screenSize_;
    std::function<void()> showWelcome_;
    QLabel* picture_;
};

}  // namespace kp
