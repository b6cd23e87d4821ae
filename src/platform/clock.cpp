#include "platform/clock.h"

#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace kp {

SteadyClock::SteadyClock() {
#ifdef __linux__
    // The 1 ms sleeps of the waits would otherwise each run up to 50 us late on the default
    // timer slack of the thread that owns the clock (the GUI thread).
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
}

double SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepMs(int ms) {
    if (ms <= 0) return;
    // A sleep wakes some 50..100 us late, which the 1 ms pauses of a transfer add up (2,560 in a
    // rebuild): sleep short of the end and wait out the rest awake.
    using namespace std::chrono;
    const auto end = steady_clock::now() + milliseconds(ms);
    std::this_thread::sleep_until(end - microseconds(150));
    while (steady_clock::now() < end) {
    }
}

}  // namespace kp
