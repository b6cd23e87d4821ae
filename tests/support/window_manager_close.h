#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace kp::test {

// Closes a shown window as the window manager does (the title bar's close, Alt+F4): the close
// comes to the window's system window, which hands the widget a spontaneous close. True when
// the window took it.
inline bool CloseFromWindowManager(QWidget& window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    return close.isAccepted();
}

}  // namespace kp::test
