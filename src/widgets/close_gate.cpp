#include "widgets/close_gate.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace kp {

namespace {
// The running event loop's depth; a close asked before any loop belongs to the first.
int loopLevel() { return std::max(1, QThread::currentThread()->loopLevel()); }
}  // namespace

void CloseGate::Install(QWidget& window, std::function<bool()> held) {
    window.installEventFilter(new CloseGate(window, std::move(held)));
}

CloseGate::CloseGate(QWidget& window, std::function<bool()> held)
    : QObject(&window), window_(window), held_(std::move(held)) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto intern = [c](const char* name) -> std::uint32_t {
        const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
        const std::uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    wmProtocols_ = intern("WM_PROTOCOLS");
    wmDeleteWindow_ = intern("WM_DELETE_WINDOW");
    if (wmProtocols_ && wmDeleteWindow_) qApp->installNativeEventFilter(this);
}

bool CloseGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::Close || !event->spontaneous() ||
        !held_())
        return false;
    event->ignore();
    hold(loopLevel());
    return true;
}

bool CloseGate::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !window_.isVisible() || !window_.windowHandle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* m = static_cast<const xcb_client_message_event_t*>(message);
    if (m->format != 32 || m->type != wmProtocols_ || m->data.data32[0] != wmDeleteWindow_ ||
        m->window != window_.windowHandle()->winId())
        return false;
    // A close Qt is about to drop inside a modal box's own loop, as the message that ends a flow
    // runs one: asked again once that loop has ended and nothing holds or blocks the window. One
    // Qt passes on meets eventFilter; a box opened without a loop of its own keeps Qt's rule.
    if (blockedByModal() && loopLevel() > 1) hold(loopLevel() - 1);
    return false;
}

void CloseGate::hold(int level) {
    if (waiting_) {
        loopLevel_ = std::min(loopLevel_, level);
        return;
    }
    loopLevel_ = level;
    // An event loop about to wait for events runs no handler of its own.
    waiting_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                       this, [this] { closeIfFree(); });
}

bool CloseGate::blockedByModal() const {
    QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != window_.windowHandle();
}

void CloseGate::closeIfFree() {
    // A deeper loop is a modal box of the flow that ran the exchange; its handler waits below.
    if (held_() || loopLevel() > loopLevel_ || blockedByModal()) return;
    disconnect(waiting_);
    waiting_ = {};
    if (window_.isVisible()) window_.close();
}

}  // namespace kp
