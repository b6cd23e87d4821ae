#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "link/transfer_hooks.h"

namespace kp {

class DeviceLink;
class ParamImage;
class PresetsFolder;

// The bulk transfers of whole images between the editor and the device: the upload of the
// current settings, the recall of one device preset, and the backup of all presets to
// "VPXAllData.Bin" and their rebuild from it. Each holds the link's port-busy guard, and none
// starts while the link is down, sends are suppressed or another exchange holds the port.
class ImageTransfers {
public:
    static constexpr std::uint8_t kUploadCurrent = 254;  // the one upload mode
    static constexpr int kPresetCount = 20;
    static constexpr int kAllDataSize = 20001;  // 20 presets of 768 bytes, then zeros
    static constexpr int kAllPresetsBytes = 20 * 768;
    inline static const QString AllDataFileName = QStringLiteral("VPXAllData.Bin");

    ImageTransfers(DeviceLink& link, ParamImage& image, const PresetsFolder& folder,
                   const TransferHooks& hooks);

    // Sends the parameter image as the device's current settings. fileName is not used.
    // True when the device took all of it.
    bool UploadImageToDevice(const QString& fileName, std::uint8_t mode);
    // Reads device preset slot 0..19 into the parameter image. A short answer changes nothing
    // and fails the link. True when the image was taken.
    bool RecallPresetFromDevice(int slot);
    // "BackUp": all 20 presets into fileName in the presets folder, written whole. True when the
    // file was written.
    bool ReadAllPresetsToFile(const QString& fileName);
    // The first address of a preset's 768 bytes, as the device sent them, that holds a value
    // the device cannot take; none when all fit.
    using PresetCheck = std::function<std::optional<int>(std::span<const std::uint8_t>)>;
    // "ReBuild": all 20 presets from fileName in the presets folder. A missing or short file,
    // or one with a preset that fails the check, sends nothing. True when the device confirmed
    // everything.
    bool RebuildDeviceFromFile(const QString& fileName, const PresetCheck& check = {});

private:
    bool canStart() const;
    // A text of the transfers in the program's language.
    QString text(const QString& english) const;
    // Sends one image as its 128 data frames; false once the link is down.
    bool sendImageFrames(const std::uint8_t* bytes, const std::function<void(int)>& afterFrame);
    int readPresetBlock(std::uint8_t* buffer);

    DeviceLink& link_;
    ParamImage& image_;
    const PresetsFolder& folder_;
    const TransferHooks& hooks_;
};

}  // namespace kp
