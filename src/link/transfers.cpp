/*
 * Moves whole parameter images between the editor and the device. An upload sends the current
 * image as 128 verified frames of six bytes each and then an apply command. A recall asks for one
 * preset and reads the image reply into the parameter image. A backup reads every preset slot into
 * one file, and a rebuild sends each preset of such a file followed by a store command. Each
 * exchange starts only when the link is not gated and the port is free, holds a BusyGuard while it
 * runs, reports progress through the hooks, and stops once LinkDown is set.
 */
#include "link/transfers.h"

#include <QFile>
#include <cmath>
#include <vector>

#include "link/device_link.h"
#include "link/param_image.h"
#include "link/reply_reader.h"
#include "platform/file_kind.h"
#include "platform/file_write.h"
#include "base/chinese_captions.h"
#include "base/settings_file.h"

namespace kp {

namespace {
constexpr int kImageSize = ImageMap::kSize;
constexpr int kFrameDataBytes = 6;
// 768 / 6 = 128 frames per image.
constexpr int kDataFrames = kImageSize / kFrameDataBytes;  // 128
constexpr int kRecallSteps = 10;
// The recall waits between its ten progress steps only, so there are nine one-second delays before
// the reply is read.
constexpr int kRecallStepMs = 1000;
constexpr int kRebuildEndWaitMs = 800;

// Zero-pads to two digits: 7 becomes "07", while 100 stays "100".
QString twoDigits(long long n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString percent(double value) {
    // Rounds to the nearest whole number: 49.6 shows as "50%".
    return twoDigits(static_cast<long long>(std::nearbyint(value))) + QLatin1Char('%');
}
}  // namespace

ImageTransfers::ImageTransfers(DeviceLink& link, ParamImage& image, const PresetsFolder& folder,
                               const TransferHooks& hooks)
    : link_(link), image_(image), folder_(folder), hooks_(hooks) {}

QString ImageTransfers::text(const QString& english) const {
    return Localized(link_.language(), english);
}

bool ImageTransfers::canStart() const { return !link_.gated() && !link_.portBusy(); }

bool ImageTransfers::sendImageFrames(const std::uint8_t* bytes,
                                     const std::function<void(int)>& afterFrame) {
    // Byte 3 of each data frame is 0, and the six image bytes fill bytes 4..9.
    for (int k = 0; k < kDataFrames; ++k) {
        const std::uint8_t* six = bytes + kFrameDataBytes * k;
        link_.BuildFrame(CmdImageData, {0, six[0], six[1], six[2], six[3], six[4], six[5]});
        link_.SendDataFrameVerified(kEchoPollUsual);
        // Stops at the first frame after which the link is down; afterFrame is not called for that
        // frame.
        if (link_.LinkDown) return false;
        if (afterFrame) afterFrame(k);
    }
    return true;
}

bool ImageTransfers::UploadImageToDevice(const QString& fileName, std::uint8_t mode) {
    (void)fileName;
    // Only the current-image mode is accepted.
    if (mode != kUploadCurrent || !canStart()) return false;
    DeviceLink::BusyGuard guard(link_);
    hooks_.notice(text(QStringLiteral("Please Wait......")));
    const ParamImage::Bytes bytes = image_.bytes();
    // The apply command goes out only when all 128 frames went through.
    if (sendImageFrames(bytes.data(), {}))
        link_.SendCommand(CmdImageApply, {}, EchoPollCount(CmdImageApply));
    hooks_.closeNotice();
    // The dialog is made ready again whether or not the upload worked.
    hooks_.ready();
    return !link_.LinkDown;
}

bool ImageTransfers::RecallPresetFromDevice(int slot) {
    if (slot < 0 || slot >= kPresetCount || !canStart()) return false;
    DeviceLink::BusyGuard guard(link_);
    hooks_.info(text(QStringLiteral("Please wait for Device data return !")));
    // The preset slot goes in byte 3.
    link_.BuildAndWriteFrame(CmdRecall, {static_cast<std::uint8_t>(slot), 0, 0, 0, 0, 0, 0});
    for (int step = 1; step <= kRecallSteps; ++step) {
        hooks_.info(text(QStringLiteral("Reading data: %1%").arg(step * 10)));
        if (step < kRecallSteps) link_.DelayMs(kRecallStepMs);
    }
    bool taken = false;
    // Something run during the waits may have failed the link already; it has told the user.
    if (!link_.LinkDown) {
        taken = ReadImageReply(link_, image_);
        if (taken) hooks_.info(text(QStringLiteral("Receiving data Ok!")));
    }
    hooks_.ready();
    return taken;
}

int ImageTransfers::readPresetBlock(std::uint8_t* buffer) {
    // Copies whatever came, possibly fewer than kImageSize bytes; the count tells the caller.
    const std::vector<std::uint8_t> slot = ReadReply(link_, kImageSize);
    std::copy(slot.begin(), slot.end(), buffer);
    return static_cast<int>(slot.size());
}

bool ImageTransfers::ReadAllPresetsToFile(const QString& fileName) {
    if (!canStart()) return false;
    DeviceLink::BusyGuard guard(link_);
    hooks_.notice(text(QStringLiteral("Please wait......")));
    // The slots exactly as the device sent them (0xFF kept), then zeros to the end.
    QByteArray all(kAllDataSize, '\0');
    auto* buffer = reinterpret_cast<std::uint8_t*>(all.data());
    for (int slot = 0; slot < kPresetCount; ++slot) {
        // Here the slot goes in byte 9, and byte 3 selects the preset read.
        link_.BuildAndWriteFrame(CmdReadBlock,
                                 {kReadPreset, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(slot)});
        const int got = readPresetBlock(buffer + kImageSize * slot);
        // A short slot ends the backup without writing the file, and the link-failure path is
        // taken with the count received.
        if (got < kImageSize) {
            hooks_.closeNotice();
            hooks_.enableMainWindow();
            link_.LinkFailure(got);
            return false;
        }
        hooks_.notice(text(QStringLiteral("Receiving Preset data: ")) + twoDigits(slot));
        // A short delay between slots; handlers run during it may take the link down, which is
        // checked next.
        link_.DelayMs(1);
        if (link_.LinkDown) {
            // Something run during the wait failed the link and has told the user.
            hooks_.closeNotice();
            hooks_.enableMainWindow();
            return false;
        }
    }

    folder_.ensureExists();
    QString why;
    const bool written = WriteWholeFile(folder_.file(fileName), all, &why);
    hooks_.closeNotice();
    hooks_.enableMainWindow();
    if (!written) {
        link_.dialogs().tell(CouldNotWriteText(link_.language(), fileName, why),
                             DialogIcon::Warning);
        return false;
    }
    link_.dialogs().tell(text(QStringLiteral("Read all data from Device, Ok!")),
                         DialogIcon::Information);
    return true;
}

bool ImageTransfers::RebuildDeviceFromFile(const QString& fileName, const PresetCheck& check) {
    if (!canStart()) return false;
    QFile file(folder_.file(fileName));
    QByteArray data;
    // Special files are never opened, so they end up in the missing-file branch below.
    if (!IsSpecialFile(file.fileName()) && file.open(QIODevice::ReadOnly))
        data = file.read(kAllDataSize);
    if (data.size() < kAllPresetsBytes) {
        link_.dialogs().tell(
            text(QStringLiteral("\"%1\" is missing or incomplete; nothing was sent to the device."))
                .arg(fileName),
            DialogIcon::Warning);
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    // Every preset is checked before anything is sent; the first rejected preset stops the rebuild
    // and names the byte offset the check returned, with presets numbered from 1.
    for (int p = 0; check && p < kPresetCount; ++p) {
        const auto foreign = check({bytes + kImageSize * p, kImageSize});
        if (!foreign) continue;
        link_.dialogs().tell(text(QStringLiteral("Preset %1 of \"%2\" holds a value the device "
                                                 "cannot take at byte %3; nothing was sent to "
                                                 "the device."))
                                 .arg(QString::number(p + 1), fileName, QString::number(*foreign)),
                             DialogIcon::Warning);
        return false;
    }
    // The port is held only after the file has passed its checks, so a refused file never blocks
    // other exchanges.
    DeviceLink::BusyGuard guard(link_);
    // A file holding at least kAllPresetsBytes but less than kAllDataSize is zero-filled to the
    // full size; the resize can reallocate, so bytes is taken again.
    data.resize(kAllDataSize, '\0');
    bytes = reinterpret_cast<const std::uint8_t*>(data.constData());

    // The text follows the bytes read; only its changes are shown.
    QString preparing;
    for (int i = 0; i < kAllDataSize; ++i) {
        // Each 200 bytes moves the shown percent by about one: i = 399 gives 1.995, shown as
        // "02%".
        const QString shown = text(QStringLiteral("Preparing the ReBuild data: ")) + percent(i / 200.0);
        if (shown != preparing) hooks_.notice(preparing = shown);
    }

    const auto endEarly = [this] {
        hooks_.closeNotice();
        hooks_.enableMainWindow();
        return false;
    };
    for (int p = 0; p < kPresetCount; ++p) {
        const QString preset = text(QStringLiteral("Preset")) + twoDigits(p + 1);
        const QString transmitting = preset + text(QStringLiteral(" Transmitting: "));
        const bool sent = sendImageFrames(bytes + kImageSize * p, [&](int k) {
            // Frame k of 0..127 is shown as k * 100 / 127 percent: frame 63 gives 49.6, shown as
            // "50%", and frame 127 gives "100%".
            hooks_.notice(transmitting + percent(k * 100.0 / 127));
            link_.DelayMs(1);
        });
        if (!sent) return endEarly();
        // Stores the frames just sent into preset p: byte 3 is 0xFF and the preset number is in
        // byte 9.
        link_.SendCommand(CmdPresetStore, {0xFF, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(p)},
                          EchoPollCount(CmdPresetStore));
        if (link_.LinkDown) return endEarly();
        hooks_.notice(preset + text(QStringLiteral(" is done!")));
    }
    link_.SendCommand(CmdRebuildEnd, {}, EchoPollCount(CmdRebuildEnd));
    if (link_.LinkDown) return endEarly();
    // Waits after the end command, then checks once more whether the link went down during that
    // wait.
    link_.DelayMs(kRebuildEndWaitMs);
    if (link_.LinkDown) return endEarly();
    hooks_.closeNotice();
    hooks_.enableMainWindow();
    link_.dialogs().tell(text(QStringLiteral("Device ReBuild is Done !")), DialogIcon::Information);
    return true;
}

}  // namespace kp
