// Image upload, backup and rebuild against the simulated device paced at 57600 baud, as the
// program runs them: the wait box shows every progress text and the waits run the Qt event loop.
// Each is set next to its limit: the bytes on the wire x 10 bits / 57600 plus the waits the
// transfers prescribe. "bare" is the upload's frames echoed without the link, the floor the test
// set-up allows. Run it on an X server, as the program runs:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/transfer_bench [runs]  (default 5)
//
// Prints the spread of the runs (min / median / max, in ms and as ratios of the limit) and the
// cost of one 1 ms wait with the wait box up. "rebuild-" is the rebuild without wait box and
// event loop, to tell the window part from the rest.
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/transfers.h"
#include "platform/posix_serial_port.h"
#include "resources/pictures.h"
#include "shell/message_box.h"
#include "base/settings_file.h"
#include "tools/devicesim/pty_simulator.h"
#include "support/virtual_time.h"
#include "spread.h"

namespace {

using namespace kp;
using bench::Spread;
using bench::spreadOf;

class QuietDialogs final : public Dialogs {
public:
    DialogAnswer show(const DialogMessage& m) override {
        last = m.text;
        return DialogAnswer::Ok;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString last;
};

constexpr double kMsPerByte = 10.0 * 1000.0 / 57600.0;
constexpr int kFrame = 11;
constexpr int kImage = 768;

struct Case {
    const char* name;
    double wireBytes;
    double prescribedWaitMs;
    std::function<bool(ImageTransfers&)> run;
    bool windowless = false;  // no wait box, no event loop: what the window part costs
};

// 129 bare frame-and-echo round trips on the port, without the link: what the simulator, the
// pseudo-terminal and the scheduler allow at best for the upload.
bool bareRoundTrips(SerialPort& port) {
    const std::uint8_t frame[kFrame] = {0xF0, 0xE6, CmdImageData, 0, 1, 2, 3, 4, 5, 6, 0xF7};
    std::uint8_t echo[kFrame];
    for (int k = 0; k < 129; ++k) {
        if (port.write(frame, kFrame) != kFrame) return false;
        int got = 0;
        for (int tries = 0; got < kFrame && tries < 100; ++tries) {
            const int n = port.read(echo + got, kFrame - got);
            if (n > 0) got += n;
        }
        if (got < kFrame) return false;
    }
    return true;
}


// The program's wait box over a window of the main window's size, and its event pump.
struct Screen {
    PictureSet pictures;
    UiLanguage language;
    QWidget owner;
    MessageBoxes boxes{pictures, language};
    QtEventPump pump;
    TransferHooks hooks;

    Screen() {
        owner.resize(1029, 770);
        owner.show();
        boxes.setOwner(&owner);
        hooks.waitNotice = [this](const QString& text) { boxes.showWait(text); };
        hooks.waitClose = [this] { boxes.closeWait(); };
        hooks.mainWindowEnabled = [this] { owner.setEnabled(true); };
        QApplication::processEvents();
    }
};

// The mean cost of DelayMs(1): without events, with the Qt event loop, and with the wait box
// shown and its text changing before each wait.
enum class WaitKind { Bare, Pumped, WaitBox };
double oneMsWait(Screen& screen, WaitKind kind) {
    SteadyClock clock;
    QuietDialogs dialogs;
    PosixPortOpener opener;
    CallbackEventPump none;
    EventPump& pump = kind == WaitKind::Bare ? static_cast<EventPump&>(none) : screen.pump;
    DeviceLink link(clock, pump, dialogs, opener, screen.language);
    constexpr int kWaits = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWaits; ++i) {
        if (kind == WaitKind::WaitBox)
            screen.boxes.showWait(QStringLiteral("Preset01 Transmitting: %1%")
                                      .arg(i % 100, 2, 10, QLatin1Char('0')));
        link.DelayMs(1);
    }
    screen.boxes.closeWait();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count() /
           kWaits;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString file = ImageTransfers::AllDataFileName;
    const Case cases[] = {
        {"bare", 129.0 * 2 * kFrame, 0, {}},
        // 128 data frames and the apply frame, each echoed.
        {"upload", 129.0 * 2 * kFrame, 0,
         [](ImageTransfers& t) { return t.UploadImageToDevice("", ImageTransfers::kUploadCurrent); }},
        // 20 requests and 20 answers of 768 bytes, and the 1 ms wait after each slot. The 1 ms
        // pause before each read runs while the request is still on the wire: not counted.
        {"backup", 20.0 * (kFrame + kImage), 20.0 * 1,
         [file](ImageTransfers& t) { return t.ReadAllPresetsToFile(file); }},
        // 20 x (128 data frames + the store) and the end frame, each echoed; 1 ms after every
        // data frame and 800 ms at the end.
        {"rebuild", (20.0 * 129 + 1) * 2 * kFrame, 20.0 * 128 + 800,
         [file](ImageTransfers& t) { return t.RebuildDeviceFromFile(file); }},
        {"rebuild-", (20.0 * 129 + 1) * 2 * kFrame, 20.0 * 128 + 800,
         [file](ImageTransfers& t) { return t.RebuildDeviceFromFile(file); }, true},
    };

    Screen screen;
    QTemporaryDir dir;
    PresetsFolder folder(dir.path() + "/Presets");
    std::printf("platform %s, %d runs\n", qPrintable(QApplication::platformName()), runs);
    std::printf("%-8s %9s %9s %9s %9s   %s\n", "transfer", "min ms", "median", "max", "limit",
                "ratio min / median / max (target under 1.1)");
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            sim::PtySimulator device;
            if (!device.start()) {
                std::fprintf(stderr, "no pseudo-terminal\n");
                return 1;
            }
            device.setPaced(true);
            SteadyClock clock;
            QuietDialogs dialogs;
            PosixPortOpener opener;
            CallbackEventPump noEvents;
            DeviceLink link(clock, c.windowless ? static_cast<EventPump&>(noEvents) : screen.pump,
                            dialogs, opener, screen.language);
            auto port = PosixSerialPort::open(device.path());
            if (!port || !ApplyPortSettings(*port)) {
                std::fprintf(stderr, "cannot open %s\n", device.path().c_str());
                return 1;
            }
            link.attachPort(std::move(port));
            ParamImage image;
            const TransferHooks noHooks;
            ImageTransfers transfers(link, image, folder, c.windowless ? noHooks : screen.hooks);

            screen.owner.setEnabled(false);
            const auto start = std::chrono::steady_clock::now();
            const bool ok = c.run ? c.run(transfers) : bareRoundTrips(*link.port());
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
            if (!ok) {
                std::fprintf(stderr, "%s failed %s\n", c.name, qPrintable(dialogs.last));
                return 1;
            }
            times.push_back(ms);
        }
        const double limit = c.wireBytes * kMsPerByte + c.prescribedWaitMs;
        const Spread s = spreadOf(times);
        std::printf("%-8s %9.1f %9.1f %9.1f %9.1f   %.3f / %.3f / %.3f\n", c.name, s.min, s.median,
                    s.max, limit, s.min / limit, s.median / limit, s.max / limit);
    }
    std::printf("one 1 ms wait: %.3f ms bare, %.3f ms with the event loop, %.3f ms with the wait "
                "box changing\n",
                oneMsWait(screen, WaitKind::Bare), oneMsWait(screen, WaitKind::Pumped),
                oneMsWait(screen, WaitKind::WaitBox));
    return 0;
}
