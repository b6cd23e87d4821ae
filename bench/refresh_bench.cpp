// One whole-screen refresh (RefreshScreenFromImage) of the real editor: the application context
// with its main window built offscreen, in the demo state, a different image each run.
// Target: under 100 ms a refresh, so it never shows as a pause beyond the prescribed waits.
//
//   cmake --preset bench && cmake --build --preset bench --target refresh_bench
//   ./build/bench/bench/refresh_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/posix_serial_port.h"
#include "printed_dialogs.h"
#include "shell/app_context.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    using namespace kp;
    QTemporaryDir dir;
    SteadyClock clock;
    QtEventPump pump;
    bench::PrintedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app(AppEnvironment{clock, pump, dialogs, opener, PresetsFolder(dir.path()),
                                  [] { return QSize(1280, 1024); }, [] {}});
    app.link().LinkDown = true;  // the demo state: nothing could be sent anyway
    app.mainWindow();

    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        for (int a = 0; a < 768; ++a) app.image().SetImageByte(a, static_cast<std::uint8_t>(byte(random)));
        QElapsedTimer timer;
        timer.start();
        app.screenRefresh().RefreshScreenFromImage();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("whole-screen refresh, %d runs: min %.3f ms, median %.3f ms, max %.3f ms "
                "(target < 100 ms)\n",
                runs, ms.front(), ms[ms.size() / 2], ms.back());
    return ms[ms.size() / 2] < 100.0 ? 0 : 1;
}
