#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kp {

// Holds a close the window manager asks of a window (the title bar's close, Alt+F4) while
// `held` says an exchange or a wait of the link runs on the stack below: the window's close
// handler would run, or the window be deleted, under the exchange. The close is asked again
// when the event loop it came in goes idle with nothing holding it, so no handler that ran the
// exchange (nor a message box it opened afterwards) is still running; a window the program has
// hidden meanwhile is left closed. The program's own close() calls pass as they are.
class CloseGate final : public QObject {
public:
    // Watches `window`'s closes; the gate belongs to the window.
    static void Install(QWidget& window, std::function<bool()> held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CloseGate(QWidget& window, std::function<bool()> held);
    void closeIfFree();

    QWidget& window_;
    std::function<bool()> held_;
    QMetaObject::Connection waiting_;  // to the event loop's idle moments, while a close waits
    int loopLevel_ = 0;                // the event loop the held close came in
};

}  // namespace kp
