// One thumb move event through the edit road with its redraw, in the demo state (the link
// drops the frame, so no echo is waited for): the mouse-move event of the master volume thumb,
// then the repaint of what changed (thumb, box, fill bar).
//
// Build and run (optimised, no sanitizers):
//   cmake --preset bench && cmake --build --preset bench --target thumb_bench
//   ./build/bench/bench/thumb_bench [moves]
// Target: under 2 ms, median and 99th percentile.
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/posix_serial_port.h"
#include "printed_dialogs.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "support/virtual_time.h"

namespace {

using namespace kp;

using bench::PrintedDialogs;

void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               QPointF at) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Counts the paint events a widget gets, to show that the redraw is part of what is timed.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int moves = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;

    QTemporaryDir presets;
    SteadyClock clock;
    CallbackEventPump pump;
    PrintedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app({clock, pump, dialogs, opener, PresetsFolder(presets.path()), {}, {}});
    app.enterDemoState();
    MainWindow& w = app.mainWindow();
    while (w.LoadGUITimer.isActive()) w.LoadGUITimer_Timer();
    QApplication::processEvents();

    SliderThumb* thumb = &w.Image7.at(58);
    PaintCounter painted;
    thumb->installEventFilter(&painted);
    sendMouse(thumb, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(moves));
    for (int i = 0; i < moves; ++i) {
        // Back and forth over the track, a few pixels per event, pinned at the ends now and then.
        const double dx = (i / 40) % 2 ? -3 : 3;
        const auto start = std::chrono::steady_clock::now();
        sendMouse(thumb, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {10 + dx, 10});
        QApplication::processEvents();  // the repaint
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    sendMouse(thumb, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});

    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("thumb move through the road with redraw, %d events: min %.3f ms, median %.3f ms, "
                "p99 %.3f ms (target < 2 ms); thumb painted %d times; master volume byte %d, box \"%s\"\n",
                moves, ms.front(), at(0.5), at(0.99), painted.paints, app.image().GetImageByte(731),
                qPrintable(w.TxtMasterVoume->text()));
    return at(0.5) < 2 && at(0.99) < 2 ? 0 : 1;
}
