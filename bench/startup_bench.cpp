// Time from process start to the enabled main window in the demo state, less the waits the
// program prescribes itself (2000 ms of splash, 21 load ticks of 100 ms). Runs the test build of
// the program, which walks its own start-up when KP_TEST_STARTUP=demo.
//
//   cmake --preset bench && cmake --build --preset bench
//   ./build/bench/bench/startup_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double kPrescribedMs = 2000 + 21 * 100;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> own;
    for (int run = 0; run < runs; ++run) {
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KP_TEST_STARTUP", "demo");
        if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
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
        if (enabledMs < 0) {
            std::fprintf(stderr, "run %d: the main window was not reported enabled\n", run + 1);
            return 1;
        }
        own.push_back(enabledMs - kPrescribedMs);
        std::printf("run %d: %.1f ms to the enabled main window, %.1f ms of our own\n", run + 1,
                    enabledMs, enabledMs - kPrescribedMs);
    }
    std::sort(own.begin(), own.end());
    std::printf("median of %d runs: %.1f ms of our own (target under 150 ms)\n", runs,
                own[own.size() / 2]);
    return 0;
}
