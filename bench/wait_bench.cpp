// How long the event loop is held while the link waits for a device that does not answer as
// it should, on the X server of DISPLAY (run under xvfb-run -a), with the program's own pump:
// the longest time between two runs of the pump inside the wait (and from its start and to its
// end) is the longest time no exposure was painted and the window manager got no answer.
//
//   cmake --preset bench && cmake --build --preset bench --target wait_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/wait_bench [runs]
//
// (a) "Searching COMx" over a folder whose one port opens and never answers (the search ends
//     with "Nothing found!");
// (b) one KeyShift poll tick whose key answer comes one byte short;
// (c) an edit while a key answer is owed and one stray byte has come;
// (d) a PC RECALL's upload (128 data frames and the apply) against a device echoing 5, 10, 15
//     and 20 ms late;
// (e) a speaker section RECALL (its frames one after another) against the same devices;
// (f) a device preset RECALL at 57600 baud, its 768-byte answer paced as on the line.
// A chain of short waits must paint as a long wait does: the paint clock runs across them.
// Each row: the longest hold of each run (min / median / max), against the 100 ms target and
// beside the answers' patience, and how long the wait itself took.
#include <QApplication>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "link/device_link.h"
#include "pages/editor_screen.h"
#include "pages/keyshift/keyshift_frame.h"
#include "pages/keyshift/keyshift_poll.h"
#include "params/param_table.h"
#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/posix_serial_port.h"
#include "linked_editor.h"
#include "printed_dialogs.h"
#include "presets/section_preset_file.h"
#include "presets/section_presets.h"
#include "shell/app_context.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"
#include "shell/welcome_window.h"
#include "spread.h"
#include "tools/devicesim/pty_simulator.h"

namespace {

using namespace kp;
using bench::Spread;
using bench::spreadOf;

constexpr double kTargetMs = 100;

// The program's pump, noting the longest time between two of its runs of the event loop: the
// longest time no paint, exposure or window manager message could be handled.
class TimedPump final : public EventPump {
public:
    void pump() override {
        beat();
        inner_.pump();
    }
    void pumpWindows() override {
        beat();
        inner_.pumpWindows();
    }
    unsigned loopRounds() const override { return inner_.loopRounds(); }
    void startRun() {
        longest_ = 0;
        last_.start();
    }
    double longestMs() {
        beat();
        return longest_;
    }

private:
    void beat() {
        if (last_.isValid()) longest_ = std::max(longest_, last_.nsecsElapsed() / 1e6);
        last_.start();
    }
    QtEventPump inner_;
    QElapsedTimer last_;
    double longest_ = 0;
};

// The whole program searching the ports of portDir.
struct Editor {
    explicit Editor(const std::string& portDir)
        : app({clock, pump, dialogs, opener, PresetsFolder(presets.path()), {}, [] {}, portDir}) {}
    QTemporaryDir presets;
    SteadyClock clock;
    TimedPump pump;
    bench::PrintedDialogs dialogs;
    PosixPortOpener opener;
    AppContext app;
};

struct Row {
    std::vector<double> held, took;
};

// Runs `wait`: the longest time the event loop was held in it, and the time it took.
void measure(TimedPump& pump, Row& row, const std::function<void()>& wait) {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    pump.startRun();
    QElapsedTimer t;
    t.start();
    wait();
    row.took.push_back(t.nsecsElapsed() / 1e6);
    row.held.push_back(pump.longestMs());
}

void print(const char* what, const Row& row) {
    const Spread h = spreadOf(row.held), w = spreadOf(row.took);
    std::printf("  %-44s held %7.1f / %7.1f / %7.1f ms (target under %.0f; ratio %.2f)\n", what,
                h.min, h.median, h.max, kTargetMs, h.max / kTargetMs);
    std::printf("  %-44s took %7.1f / %7.1f / %7.1f ms\n", "", w.min, w.median, w.max);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("the answers' patience: %d ms; %d runs; min / median / max\n", kReplyPatienceMs,
                runs);
    bool ok = true;

    Row search;
    for (int r = 0; r < runs; ++r) {
        QTemporaryDir ports;
        sim::SimDevice silent;
        silent.faults.silentAfterFrames = 0;
        sim::PtySimulator device(silent);
        if (!device.start() || device.linkInto(ports.path().toStdString(), "ttyUSB0").empty()) {
            std::fprintf(stderr, "wait_bench: no pseudo-terminal\n");
            return 2;
        }
        Editor e(ports.path().toStdString());
        e.app.start();
        e.app.splashWindow()->Timer1_Timer();
        measure(e.pump, search, [&] { e.app.welcomeWindow()->CmdTestCOMx->click(); });
        ok = ok && !e.app.hasMainWindow();
    }
    print("(a) search over one silent port", search);

    Row tick, stray;
    for (int r = 0; r < runs; ++r) {
        // The device answers the key query one byte short; AutoClear "On": every tick asks.
        sim::Faults shortKey;
        shortKey.shortDataBy = 1;
        bench::LinkedEditorOf<TimedPump> e;
        if (!e.start(shortKey)) return 2;
        sim::PtySimulator& device = e.device;
        e.app.mainWindow().show();
        KeyShiftFrame& key = e.app.screen()->keyShiftFrame();
        key.HScroll2->setValue(15);
        key.Option1[1]->click();
        KeyShiftPoll& poll = e.app.screen()->keyShiftPoll();
        poll.TimerKey_Timer();  // the tick after the key was set only lets it settle
        QThread::msleep(KeyShiftPoll::kTickMs + 10);
        measure(e.pump, tick, [&] { poll.TimerKey_Timer(); });

        // A key answer owed (asked, not yet read) and one stray byte in front of it.
        sim::Faults late;
        late.answerDelayMs = 50;
        device.setFaults(late);
        e.app.link().BuildAndWriteFrame(CmdKeyShift, {KeyShiftSetting::kQuery, 0, 0, 0, 0, 0, 0});
        device.inject({0x33}, true);
        e.app.link().port()->waitReadable(1000);  // the stray byte is in before the edit
        const ParamId master = e.app.core().table.MasterVolume();
        measure(e.pump, stray, [&] { e.app.core().road.edit(master, 40 + r, Origin::Wheel); });
        if (e.app.link().LinkDown) {
            std::fprintf(stderr, "wait_bench: the link went down at the edit of run %d\n", r + 1);
            ok = false;
        }
    }
    print("(b) poll tick, key answer one byte short", tick);
    print("(c) edit after a stray byte, key answer owed", stray);
    std::vector<const Row*> rows{&search, &tick, &stray};

    // Chains of short waits: every echo comes lateMs late.
    static Row uploads[4], sections[4];
    const int lates[] = {5, 10, 15, 20};
    for (int i = 0; i < 4; ++i) {
        for (int r = 0; r < runs; ++r) {
            sim::Faults late;
            late.answerDelayMs = lates[i];
            bench::LinkedEditorOf<TimedPump> e;
            if (!e.start(late)) return 2;
            e.app.mainWindow().show();
            measure(e.pump, uploads[i], [&] {
                e.app.transfers().UploadImageToDevice("", ImageTransfers::kUploadCurrent);
            });
            SectionPresets& sections16 = e.app.sectionPresets();
            const SectionLayout& speaker = LayoutOf(SectionKind::Speaker);
            qobject_cast<QLineEdit*>(e.app.mainWindow().control(Ctl::TxtName, speaker.nameBox))
                ->setText("Hall");
            sections16.StoreSectionPreset(16, sections16.slotOffset(SectionKind::Speaker));
            measure(e.pump, sections[i], [&] { sections16.RecallSectionPreset(17); });
            ok = ok && !e.app.link().LinkDown;
        }
        char what[64];
        std::snprintf(what, sizeof what, "(d) PC RECALL upload, echoes %d ms late", lates[i]);
        print(what, uploads[i]);
        std::snprintf(what, sizeof what, "(e) speaker section RECALL, echoes %d ms late",
                      lates[i]);
        print(what, sections[i]);
        rows.push_back(&uploads[i]);
        rows.push_back(&sections[i]);
    }

    Row recall;
    for (int r = 0; r < runs; ++r) {
        bench::LinkedEditorOf<TimedPump> e;
        if (!e.start()) return 2;
        e.device.setPaced(true);
        e.app.mainWindow().show();
        measure(e.pump, recall, [&] { e.app.transfers().RecallPresetFromDevice(3); });
        ok = ok && !e.app.link().LinkDown;
    }
    print("(f) device preset RECALL, 768 bytes at 57600 baud", recall);
    rows.push_back(&recall);

    for (const Row* row : rows) ok = ok && spreadOf(row->held).max < kTargetMs;
    return ok ? 0 : 1;
}
