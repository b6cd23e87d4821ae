#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace kp {

// Holds a close the window manager asks of a window (the title bar's close, Alt+F4) while
// `held` says an exchange or a wait of the link runs on the stack below: the window's close
// handler would run, or the window be deleted, under the exchange. The close is asked again
// when the event loop it came in goes idle with nothing holding it, so no handler that ran the
// exchange (nor a message box it opened afterwards) is still running; a window the program has
// hidden meanwhile is left closed. The program's own close() calls pass as they are.
//
// On X11 a window manager's close is input: a wait of the link leaves it queued, and it may
// first be handled inside the message box that ends the flow, where Qt drops the close of a
// window the box blocks. The gate watches the X connection for such a close and asks it again
// once the box has gone.
class CloseGate final : public QObject, public QAbstractNativeEventFilter {
public:
    // Watches `window`'s closes; the gate belongs to the window.
    static void Install(QWidget& window, std::function<bool()> held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    CloseGate(QWidget& window, std::function<bool()> held);
    // Holds a close until the event loop at `level` (or one below it) is idle and free.
    void hold(int level);
    void closeIfFree();
    bool blockedByModal() const;

    QWidget& window_;
    std::function<bool()> held_;
    QMetaObject::Connection waiting_;  // to the event loop's idle moments, while a close waits
    int loopLevel_ = 0;                // the event loop the held close came in
    // The X connection's atoms of a window manager's close; 0 where there is no X connection.
    std::uint32_t wmProtocols_ = 0, wmDeleteWindow_ = 0;
};

}  // namespace kp
