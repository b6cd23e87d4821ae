#include "platform/event_pump.h"

#include <QCoreApplication>

namespace kp {

void QtEventPump::pump() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kp
