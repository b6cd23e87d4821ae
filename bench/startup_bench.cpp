// Time from process start to the enabled main window in the demo state, less the waits the
// program prescribes itself (2000 ms of splash, 21 load ticks of 100 ms). Runs the test build of
// the program, which walks its own start-up when KP_TEST_STARTUP=demo. The program runs on the X
// server of DISPLAY (run the benchmark under xvfb-run -a), then offscreen as a second figure.
//
//   cmake --preset bench && cmake --build --preset bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/startup_bench [runs]
//   (default 7 per platform; xvfb-run alone gives a 640 x 480 screen of 8 bits)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr double kPrescribedMs = 2000 + 21 * 100;
constexpr double kTargetMs = 150;

// Our own milliseconds of one start on that platform; nothing when it did not finish.
std::optional<double> ownMs(const QString& platform) {
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KP_TEST_STARTUP", "demo");
    env.insert("QT_QPA_PLATFORM", platform);
    editor.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    editor.start(QStringLiteral(KP_EDITOR_BINARY), {});
    double enabledMs = -1;
    QByteArray out;
    while (editor.waitForReadyRead(30000)) {
        out += editor.readAllStandardOutput();
        if (out.contains("main window enabled")) {
            enabledMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    editor.waitForFinished(30000);
    if (enabledMs < 0) return std::nullopt;
    return enabledMs - kPrescribedMs;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << "xcb";
    else
        std::printf("no DISPLAY: the window-system figure is missing (run under xvfb-run -a)\n");
    platforms << "offscreen";
    for (const QString& platform : platforms) {
        std::vector<double> own;
        for (int run = 0; run < runs; ++run) {
            // Let the X server finish tearing down the last run's windows first.
            QThread::msleep(500);
            const auto ms = ownMs(platform);
            if (!ms) {
                std::fprintf(stderr, "%s run %d: the main window was not reported enabled\n",
                             qPrintable(platform), run + 1);
                return 1;
            }
            own.push_back(*ms);
        }
        std::sort(own.begin(), own.end());
        const double median = own[own.size() / 2];
        std::printf("%-9s %d runs, ms of our own: min %.1f / median %.1f / max %.1f; median %.2f "
                    "of the %.0f ms target\n",
                    qPrintable(platform), runs, own.front(), median, own.back(), median / kTargetMs,
                    kTargetMs);
    }
    return 0;
}
