// Start-up as the user waits for it, on the X server of DISPLAY (run under xvfb-run -a) and then
// offscreen. Runs the test build of the program, which walks its own start-up (KP_TEST_STARTUP).
//
// demo:   process start to the enabled main window in the demo state, less the waits the
//         program prescribes itself (2000 ms of splash, 21 load ticks of 100 ms).
// linked: the press of "Searching COMx" to the enabled main window showing "USB Connected",
//         against devicesim paced at 57600 baud on a pseudo-terminal (a fresh one each run);
//         the program's own waits in it are the search's on the first port (3120 ms) and the
//         21 load ticks. --against runs another build of the program in turn with this one and
//         prints the ratio of the medians.
//
//   cmake --preset bench && cmake --build --preset bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/startup_bench [runs]
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/startup_bench linked [runs]
//       [--delay MS] [--against OTHER_EDITOR]
//   (default 7 runs per platform; xvfb-run alone gives a 640 x 480 screen of 8 bits)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "spread.h"

namespace {
using kp::bench::Spread;
using kp::bench::spreadOf;

constexpr double kDemoPrescribedMs = 2000 + 21 * 100;
// The search on ttyUSB0: select 10, settle 200, six probes of 100, recall 800 + 10 + 800 + 200,
// before the main window 500; then the load ticks. The bytes of the lock block and the KeyShift
// reply after the last tick are on the wire in what is left: they count as ours.
constexpr double kLinkedPrescribedMs = 10 + 200 + 6 * 100 + 800 + 10 + 800 + 200 + 500 + 21 * 100;
constexpr double kTargetMs = 150;
constexpr int kRunTimeoutMs = 30000;

struct Options {
    bool linked = false;
    int runs = 7;
    int delayMs = 0;
    QString against;  // another editor binary, run in turn with ours
};

// One start of an editor: the line it printed once its main window was enabled.
struct Start {
    QString status;
    QStringList messages;  // the message boxes on the way
    double pressMs = -1;  // from the press of "Searching COMx" (linked)
    double processMs = -1;  // from the process start
};

std::optional<Start> runEditor(const QString& binary, const QString& platform,
                               const QString& portDir) {
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KP_TEST_STARTUP", portDir.isEmpty() ? "demo" : "search");
    if (!portDir.isEmpty()) env.insert("KP_TEST_PORT_DIR", portDir);
    env.insert("QT_QPA_PLATFORM", platform);
    editor.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    editor.start(binary, {});
    static const QRegularExpression line(
        R"re(main window enabled, status "([^"]*)".*?(?:, ([0-9.]+) ms after the press)?\n)re");
    QByteArray out;
    std::optional<Start> start;
    while (!start && clock.elapsed() < kRunTimeoutMs && editor.waitForReadyRead(kRunTimeoutMs)) {
        out += editor.readAllStandardOutput();
        const auto match = line.match(QString::fromUtf8(out));
        if (!match.hasMatch()) continue;
        start = Start{match.captured(1), {},
                      match.captured(2).isEmpty() ? -1 : match.captured(2).toDouble(),
                      clock.nsecsElapsed() / 1e6};
        static const QRegularExpression message(R"re(message "([^"]*)")re");
        for (const auto& m : message.globalMatch(QString::fromUtf8(out)))
            start->messages << m.captured(1);
    }
    if (!editor.waitForFinished(start ? kRunTimeoutMs : 0)) {
        editor.kill();
        editor.waitForFinished();
    }
    return start;
}

// Our own milliseconds of one demo start; nothing when it did not finish.
std::optional<double> demoMs(const QString& binary, const QString& platform) {
    const auto start = runEditor(binary, platform, {});
    if (!start) return std::nullopt;
    return start->processMs - kDemoPrescribedMs;
}

// One linked start against a fresh paced device; the status it ended with, and the time from
// the press when that was "USB Connected".
std::optional<Start> linkedStart(const QString& binary, const QString& platform, int delayMs) {
    QTemporaryDir dir;
    QProcess device;
    QStringList args{"--paced", "--link", dir.path() + "/ttyUSB0"};
    if (delayMs > 0) args << "--delay" << QString::number(delayMs);
    device.start(QStringLiteral(KP_DEVICESIM_BINARY), args);
    // It prints its pseudo-terminal's path once the device answers.
    if (!device.waitForReadyRead(5000)) return std::nullopt;
    auto start = runEditor(binary, platform, dir.path());
    device.closeWriteChannel();
    if (!device.waitForFinished(5000)) device.kill();
    return start;
}

int runDemo(const Options& options, const QString& platform) {
    std::vector<double> own;
    for (int run = 0; run < options.runs; ++run) {
        // Let the X server finish tearing down the last run's windows first.
        QThread::msleep(500);
        const auto ms = demoMs(QStringLiteral(KP_EDITOR_BINARY), platform);
        if (!ms) {
            std::fprintf(stderr, "%s run %d: the main window was not reported enabled\n",
                         qPrintable(platform), run + 1);
            return 1;
        }
        own.push_back(*ms);
    }
    const Spread s = spreadOf(own);
    std::printf("%-9s %d runs, ms of our own: min %.1f / median %.1f / max %.1f; median %.2f "
                "of the %.0f ms target\n",
                qPrintable(platform), options.runs, s.min, s.median, s.max, s.median / kTargetMs,
                kTargetMs);
    return 0;
}

// The linked starts of one build: ms from the press of those that came up linked, and the
// statuses of those that did not.
struct LinkedRuns {
    QString name;
    QString binary;
    std::vector<double> pressMs;
    QStringList failed;
};

void printLinked(const QString& platform, const LinkedRuns& runs, int total) {
    QMap<QString, int> failures;
    for (const QString& status : runs.failed) ++failures[status];
    for (auto it = failures.cbegin(); it != failures.cend(); ++it)
        std::printf("%-9s %-7s %d of %d runs not linked, status %s\n", qPrintable(platform),
                    qPrintable(runs.name), it.value(), total, qPrintable(it.key()));
    if (runs.pressMs.empty()) return;
    const Spread s = spreadOf(runs.pressMs);
    const double own = s.median - kLinkedPrescribedMs;
    std::printf("%-9s %-7s %d linked, ms from the press: min %.1f / median %.1f / max %.1f; "
                "beyond the program's own %.0f ms of waits: %.1f, %.2f of the %.0f ms target\n",
                qPrintable(platform), qPrintable(runs.name), int(runs.pressMs.size()), s.min,
                s.median, s.max, kLinkedPrescribedMs, own, own / kTargetMs, kTargetMs);
}

int runLinked(const Options& options, const QString& platform) {
    std::vector<LinkedRuns> builds{{"this", QStringLiteral(KP_EDITOR_BINARY), {}, {}}};
    if (!options.against.isEmpty()) builds.push_back({"against", options.against, {}, {}});
    // The builds take turns, so a slower spell of the machine falls on both alike.
    for (int run = 0; run < options.runs; ++run) {
        for (LinkedRuns& build : builds) {
            QThread::msleep(500);
            const auto start = linkedStart(build.binary, platform, options.delayMs);
            if (!start)
                build.failed << QStringLiteral("(none)");
            else if (start->status != QStringLiteral("USB Connected") || start->pressMs < 0)
                build.failed << '"' + start->status + '"' +
                                    (start->messages.isEmpty()
                                         ? QString()
                                         : " after \"" + start->messages.join("\", \"") + '"');
            else
                build.pressMs.push_back(start->pressMs);
        }
    }
    for (const LinkedRuns& build : builds) printLinked(platform, build, options.runs);
    if (builds.size() == 2 && !builds[0].pressMs.empty() && !builds[1].pressMs.empty()) {
        const double ours = spreadOf(builds[0].pressMs).median;
        const double theirs = spreadOf(builds[1].pressMs).median;
        std::printf("%-9s median this / against: %.3f from the press, %.2f beyond the waits\n",
                    qPrintable(platform), ours / theirs,
                    (ours - kLinkedPrescribedMs) / (theirs - kLinkedPrescribedMs));
    }
    return builds[0].failed.isEmpty() ? 0 : 1;
}

std::optional<Options> parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "linked") {
            o.linked = true;
        } else if (a == "--delay" && hasValue) {
            o.delayMs = args[++i].toInt();
        } else if (a == "--against" && hasValue) {
            o.against = args[++i];
        } else if (a.toInt() > 0) {
            o.runs = a.toInt();
        } else {
            return std::nullopt;
        }
    }
    if (!o.linked && (o.delayMs > 0 || !o.against.isEmpty())) return std::nullopt;
    return o;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = parse(app.arguments());
    if (!options) {
        std::fprintf(stderr, "usage: startup_bench [linked] [runs] [--delay MS] "
                             "[--against OTHER_EDITOR]\n");
        return 2;
    }
    QStringList platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << "xcb";
    else
        std::printf("no DISPLAY: the window-system figure is missing (run under xvfb-run -a)\n");
    platforms << "offscreen";
    if (options->linked)
        std::printf("linked start-up, devicesim paced at 57600 baud, answers held back %d ms\n",
                    options->delayMs);
    int result = 0;
    for (const QString& platform : platforms)
        result |= options->linked ? runLinked(*options, platform) : runDemo(*options, platform);
    return result;
}
