#include "platform/event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace kp {

QtEventPump::~QtEventPump() { QObject::disconnect(counter_); }

void QtEventPump::pump() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::pumpWindows() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::X11ExcludeTimers);
}

unsigned QtEventPump::loopRounds() const {
    // The dispatcher exists once the application does; counting starts at the first question,
    // before any wait has run.
    if (!counter_ && QCoreApplication::instance()) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            counter_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                        [this] { ++rounds_; });
    }
    return rounds_;
}

}  // namespace kp
