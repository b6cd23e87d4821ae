// The KeyShift poll beside a fader drag, against the simulated device answering 50 ms late.
//
// Build and run (optimised, no sanitizers):
//   cmake --preset bench && cmake --build --preset bench --target keyshift_bench
//   ./build/bench/bench/keyshift_bench [runs]     (default 7 runs of 2 s per side)
//
// (a) The master volume thumb held and dragged, one mouse move after the other as the event
//     loop delivers them, with the poll's timer running: AutoClear "On" with a key shown (the
//     poll asks the device) in turn with AutoClear "Off" (it does not). Fader frames per second
//     of each run, the spread of the runs, and the ratio run by run. Target: at least 0.9.
// (b) How long one poll tick holds the window between drags, with the key answered 50 ms late
//     and never answered. Target: under 60 ms.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "link/command_codes.h"
#include "linked_editor.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "spread.h"

namespace {

using namespace kp;
using bench::sendMouse;
using bench::Spread;
using bench::spreadOf;
using Steady = std::chrono::steady_clock;

constexpr int kLateMs = 50;
constexpr double kRunMs = 2000;

double msSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

int levelFrames(const sim::PtySimulator& device) {
    int n = 0;
    for (const sim::Frame& f : device.frames()) n += f[2] == CmdLevel;
    return n;
}

// Drags the thumb back and forth for runMs, the event loop running between moves (the poll's
// timer among it); fader frames per second.
double dragRun(SliderThumb* thumb, const sim::PtySimulator& device, double runMs) {
    const QPointF grab(10, 10);
    const int before = levelFrames(device);
    sendMouse(thumb, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, grab);
    const auto start = Steady::now();
    for (int i = 0; msSince(start) < runMs; ++i) {
        const double dx = i % 2 ? -6 : 6;
        sendMouse(thumb, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, grab + QPointF(dx, 0));
        QApplication::processEvents();
    }
    const double took = msSince(start);
    sendMouse(thumb, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, grab);
    return (levelFrames(device) - before) * 1000.0 / took;
}

void row(const char* what, const std::vector<double>& v, const char* unit) {
    const Spread s = spreadOf(v);
    std::printf("  %-34s %8.2f / %8.2f / %8.2f %s\n", what, s.min, s.median, s.max, unit);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    sim::Faults late;
    late.answerDelayMs = kLateMs;
    bench::LinkedEditor linked;
    if (!linked.start(late)) return 2;
    AppContext& app = linked.app;
    sim::PtySimulator& device = linked.device;
    MainWindow& w = app.mainWindow();
    w.TimerKey.start();

    KeyShiftFrame& key = app.screen()->keyShiftFrame();
    KeyShiftPoll& poll = app.screen()->keyShiftPoll();
    key.HScroll2->setValue(15);  // a key shown: with AutoClear on, the poll asks
    SliderThumb* thumb = &w.Image7.at(58);

    std::vector<double> withPoll, without, ratios;
    for (int r = 0; r < runs; ++r) {
        key.Option1[1]->click();
        withPoll.push_back(dragRun(thumb, device, kRunMs));
        key.Option1[0]->click();
        without.push_back(dragRun(thumb, device, kRunMs));
        ratios.push_back(withPoll.back() / without.back());
    }
    if (app.link().LinkDown) {
        std::fprintf(stderr, "keyshift_bench: the link went down\n");
        return 1;
    }
    std::printf("(a) master volume drag, device %d ms late, %d runs of %.0f ms each; "
                "min / median / max\n",
                kLateMs, runs, kRunMs);
    row("fader frames/s, AutoClear On", withPoll, "frames/s");
    row("fader frames/s, AutoClear Off", without, "frames/s");
    row("ratio On / Off (at least 0.9)", ratios, "");

    // (b) One tick at a time between short drags, as the poll meets them.
    key.Option1[1]->click();
    w.TimerKey.stop();
    std::printf("(b) one poll tick between drags; min / median / max of 20 ticks\n");
    sim::Faults noKey = late;
    noKey.noKeyAnswer = true;
    double longest = 0;
    for (const auto& [what, faults] : {std::pair{"tick, key 50 ms late", late},
                                       std::pair{"tick, key never answered", noKey}}) {
        device.setFaults(faults);
        std::vector<double> ticks;
        for (int t = 0; t < 20; ++t) {
            const auto start = Steady::now();
            poll.TimerKey_Timer();
            ticks.push_back(msSince(start));
            dragRun(thumb, device, 150);
            std::this_thread::sleep_for(std::chrono::milliseconds(KeyShiftPoll::kTickMs));
        }
        row(what, ticks, "ms (under 60)");
        longest = std::max(longest, spreadOf(ticks).max);
    }
    const double ratio = spreadOf(ratios).median;
    return ratio >= 0.9 && longest < 60 && !app.link().LinkDown ? 0 : 1;
}
