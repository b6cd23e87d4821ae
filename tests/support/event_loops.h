#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace kp::test {

// Runs `handler` from a running event loop, as the program's handlers run; returns when it has.
inline void RunFromEventLoop(const std::function<void()>& handler) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        handler();
        loop.quit();
    });
    loop.exec();
}

// Runs an event loop until done() or timeoutMs have passed (a cap for a loaded machine, not a
// bound: it ends as soon as done()); true when done.
inline bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    if (done()) return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

}  // namespace kp::test
