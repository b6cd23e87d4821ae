// Image upload, backup and rebuild against the simulated device paced at 57600 baud, each next
// to its limit: the bytes on the wire x 10 bits / 57600 plus the waits the transfers prescribe.
// "bare" is the upload's frames echoed without the link, the floor the test set-up allows.
//
//   transfer_bench [runs]     (default 3; the median run is reported)
#include <QTemporaryDir>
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
#include "base/settings_file.h"
#include "tools/devicesim/pty_simulator.h"

namespace {

using namespace kp;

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

struct Case {
    const char* name;
    double wireBytes;
    double prescribedWaitMs;
    std::function<bool(ImageTransfers&)> run;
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

double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString file = ImageTransfers::AllDataFileName;
    const Case cases[] = {
        {"bare", 129.0 * 2 * kFrame, 0, {}},
        // 128 data frames and the apply frame, each echoed.
        {"upload", 129.0 * 2 * kFrame, 0,
         [](ImageTransfers& t) { return t.UploadImageToDevice("", ImageTransfers::kUploadCurrent); }},
        // 20 requests, 20 answers of 768 bytes; per slot a 1 ms pause before the read and 1 ms after.
        {"backup", 20.0 * (kFrame + 768), 20.0 * 2,
         [file](ImageTransfers& t) { return t.ReadAllPresetsToFile(file); }},
        // 20 x (128 data frames + the store) and the end frame, each echoed; 1 ms after every
        // data frame and 800 ms at the end.
        {"rebuild", (20.0 * 129 + 1) * 2 * kFrame, 20.0 * 128 + 800,
         [file](ImageTransfers& t) { return t.RebuildDeviceFromFile(file); }},
    };

    QTemporaryDir dir;
    PresetsFolder folder(dir.path() + "/Presets");
    std::printf("%-8s %12s %12s %8s\n", "transfer", "median ms", "limit ms", "ratio");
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
            CallbackEventPump pump;
            QuietDialogs dialogs;
            UiLanguage language;
            PosixPortOpener opener;
            DeviceLink link(clock, pump, dialogs, opener, language);
            auto port = PosixSerialPort::open(device.path());
            if (!port || !port->setTimeouts(PortTimeouts{}) ||
                !port->setLineSettings(*LineSettings::parse("57600,n,8,1"))) {
                std::fprintf(stderr, "cannot open %s\n", device.path().c_str());
                return 1;
            }
            link.attachPort(std::move(port));
            ParamImage image;
            TransferHooks hooks;
            ImageTransfers transfers(link, image, folder, hooks);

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
        const double median = medianMs(times);
        std::printf("%-8s %12.1f %12.1f %8.3f\n", c.name, median, limit, median / limit);
    }
    return 0;
}
