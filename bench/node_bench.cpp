// One graph node move of an output filter through the edit road, against the simulated device
// answering at once: the mouse-move event of CH1 Filter-1's node (two echo-confirmed frames,
// gain then frequency) and the repaint of what changed (node, label, curve), then the release.
// Next to it, the same two frames sent bare through the link, so that what the move adds beyond
// the two echo waits shows.
//
// Build and run (optimised, no sanitizers):
//   cmake --preset bench && cmake --build --preset bench --target node_bench
//   ./build/bench/bench/node_bench [moves]
// Target: the move's median less the bare pair's median under 2 ms.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "link/command_codes.h"
#include "linked_editor.h"

namespace {

using namespace kp;
using bench::sendMouse;

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

struct Stats {
    double median, p99;
};
Stats stats(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int moves = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;

    bench::LinkedEditor linked;
    if (!linked.start()) return 2;
    AppContext& app = linked.app;
    const sim::PtySimulator& device = linked.device;
    MainWindow& w = app.mainWindow();
    w.ImgTap_Click(5);
    w.LblPost_Click(0);
    QApplication::processEvents();

    // The bare pair: two band frames through the link, echo confirmed.
    std::vector<double> bare;
    for (int i = 0; i < moves; ++i) {
        const auto start = Steady::now();
        for (int k = 0; k < 2; ++k)
            app.link().SendCommand(CmdPeqBand, {16, 0, 0, 0, 40, 80, static_cast<std::uint8_t>(i % 48)},
                                   kEchoPollUsual);
        bare.push_back(msSince(start));
    }

    EqNode* node = &w.Image3.at(21);
    const int framesBefore = device.framesReceived();
    const QPointF grab(7, 7);
    sendMouse(node, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, grab);
    std::vector<double> moved;
    moved.reserve(static_cast<std::size_t>(moves));
    for (int i = 0; i < moves; ++i) {
        // Up and right, then back, a few pixels per event.
        const double d = (i / 30) % 2 ? -4 : 4;
        const auto start = Steady::now();
        sendMouse(node, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, grab + QPointF(d, -d / 2));
        QApplication::processEvents();  // the repaint
        moved.push_back(msSince(start));
    }
    sendMouse(node, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, grab);
    const int frames = device.framesReceived() - framesBefore;

    const Stats b = stats(bare), m = stats(moved);
    std::printf("output filter node move, %d events, %d frames echoed (link %s):\n"
                "  move with redraw: median %.3f ms, p99 %.3f ms\n"
                "  bare pair of frames: median %.3f ms, p99 %.3f ms\n"
                "  beyond the echo waits: median %.3f ms (target < 2 ms)\n"
                "  CH1 Filter-1 bytes: FreqIndex %d, GainCode %d\n",
                moves, frames, app.link().LinkDown ? "down" : "up", m.median, m.p99, b.median,
                b.p99, m.median - b.median, app.image().GetImageByte(322), app.image().GetImageByte(324));
    return frames == 2 * moves && m.median - b.median < 2 ? 0 : 1;
}
