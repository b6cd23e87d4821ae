#include "widgets/close_gate.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace kp {

namespace {
// The running event loop's depth; a close asked before any loop belongs to the first.
int loopLevel() { return std::max(1, QThread::currentThread()->loopLevel()); }
}  // namespace

void CloseGate::Install(QWidget& window, std::function<bool()> held) {
    window.installEventFilter(new CloseGate(window, std::move(held)));
}

CloseGate::CloseGate(QWidget& window, std::function<bool()> held)
    : QObject(&window), window_(window), held_(std::move(held)) {}

bool CloseGate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::Close || !event->spontaneous() ||
        !held_())
        return false;
    event->ignore();
    if (waiting_) {
        loopLevel_ = std::min(loopLevel_, loopLevel());
    } else {
        loopLevel_ = loopLevel();
        // An event loop about to wait for events runs no handler of its own.
        waiting_ = connect(QAbstractEventDispatcher::instance(),
                           &QAbstractEventDispatcher::aboutToBlock, this, [this] { closeIfFree(); });
    }
    return true;
}

void CloseGate::closeIfFree() {
    // A deeper loop is a modal box of the flow that ran the exchange; its handler waits below.
    if (held_() || loopLevel() > loopLevel_) return;
    disconnect(waiting_);
    waiting_ = {};
    if (window_.isVisible()) window_.close();
}

}  // namespace kp
