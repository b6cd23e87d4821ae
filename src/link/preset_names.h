#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "link/transfer_hooks.h"

namespace kp {

class DeviceLink;

// The 16-character names of the device presets: written with the store of the current settings
// into a slot, and read back for the device preset dialog.
class PresetNames {
public:
    static constexpr int kFieldWidth = 16;
    static constexpr int kPresetCount = 20;
    static constexpr int kShownLength = 15;  // the first byte of a stored name is not shown
    using Names = std::array<QString, kPresetCount>;

    PresetNames(DeviceLink& link, const TransferHooks& hooks) : link_(link), hooks_(hooks) {}

    // The 16 codes sent for a name of up to 16 characters: centred, or 16 "-" when empty.
    // Nothing when a character has no single-byte code or the name is too long.
    static std::optional<QByteArray> PresetNameField(const QString& name, QChar* badChar = nullptr);

    // Sends the name and stores the device's current settings with it as preset 1..20. A name
    // that cannot be sent is refused with a message and nothing is sent. True when the device
    // confirmed every frame.
    bool WritePresetName(const QString& name, int presetNumber);
    // The names of the 20 presets as the device holds them (15 characters each; code-0
    // characters where nothing came or while the link is down).
    Names ReadPresetNames();

private:
    DeviceLink& link_;
    const TransferHooks& hooks_;
};

}  // namespace kp
