#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kp {

class DeviceLink;
class SettingsFile;

using PasswordBytes = std::array<std::uint8_t, 6>;

// The device's system lock as the editor holds it, and the exchanges that read and change it.
class SystemLock {
public:
    static constexpr int kBlockSize = 16;
    static constexpr int kPasswordAt = 10;  // password codes at bytes 10..15 of the block
    static constexpr std::uint8_t kLockedBit = 0x80;
    static constexpr std::uint8_t kBit6 = 0x40;

    explicit SystemLock(DeviceLink& link) : link_(link) {}

    // `DeviceLock`
    PasswordBytes PasswordCodes{};
    int LockBit6 = 0;
    bool SystemUnlocked = false;  // locked until the device or the demo state says otherwise
    std::array<std::uint8_t, kBlockSize> LockBlockBuffer{};

    // Reads the device's lock block. Unlocked without a link; a short reply keeps the lock state
    // as it was and takes the link-failure path (whose hook may enter the demo state).
    void ReadLockStatus();

    // The demo state: unlocked, with the demo password kept in the settings file (records 3..8;
    // all zero when never set).
    void enterDemo(const SettingsFile& settings);

    // "Confirm" of the lock / unlock panel: stores the state and sends the lock byte.
    void confirmLock(bool lock);
    // Stores and sends a new password.
    void setPassword(const PasswordBytes& codes);

    std::uint8_t lockByte(bool lock) const {
        return static_cast<std::uint8_t>(LockBit6 * kBit6 + (lock ? kLockedBit : 0));
    }

private:
    DeviceLink& link_;
};

// An entry of 1..5 characters filled with spaces to 6; empty and 6 characters stay as they are.
QString PadPassword(const QString& entry);
// The six single-byte codes of a text, 0 for each missing character; nullopt when a character has
// no single-byte code.
std::optional<PasswordBytes> PasswordToBytes(const QString& text);

}  // namespace kp
