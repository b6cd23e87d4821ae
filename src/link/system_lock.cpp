#include "link/system_lock.h"

#include <algorithm>

#include "link/code_page.h"
#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/reply_reader.h"
#include "base/settings_file.h"

namespace kp {

namespace {
constexpr int kPasswordLength = 6;
}

QString PadPassword(const QString& entry) {
    if (entry.isEmpty() || entry.size() >= kPasswordLength) return entry;
    return entry + QString(kPasswordLength - entry.size(), QLatin1Char(' '));
}

std::optional<PasswordBytes> PasswordToBytes(const QString& text) {
    const auto bytes = ToSingleByte(text.left(kPasswordLength));
    if (!bytes) return std::nullopt;
    PasswordBytes codes{};
    for (int i = 0; i < bytes->size(); ++i) codes[i] = static_cast<std::uint8_t>(bytes->at(i));
    return codes;
}

void SystemLock::ReadLockStatus() {
    // Without a link the editor is unlocked, also when this runs inside another exchange's wait.
    if (link_.LinkDown) {
        SystemUnlocked = true;
        return;
    }
    // Another exchange holds the port: its answer is not ours to read.
    if (link_.portBusy()) return;
    DeviceLink::BusyGuard busy(link_);
    link_.BuildAndWriteFrame(CmdReadBlock, {kReadLockBlock, 0, 0, 0, 0, 0, 0});

    // Take the block only when all 16 bytes are in.
    const std::vector<std::uint8_t> reply = ReadReply(link_, kBlockSize);
    const int received = static_cast<int>(reply.size());
    if (received < kBlockSize) {
        // A silent device does not unlock the editor here; what the failure leads to is the
        // failure's business.
        link_.LinkFailure(received);
        return;
    }
    std::array<std::uint8_t, kBlockSize> block{};
    std::copy(reply.begin(), reply.end(), block.begin());
    LockBlockBuffer = block;
    LockBit6 = (block[0] & kBit6) ? 1 : 0;
    SystemUnlocked = (block[0] & kLockedBit) == 0;
    for (int i = 0; i < kPasswordLength; ++i) PasswordCodes[i] = block[kPasswordAt + i];
}

void SystemLock::enterDemo(const SettingsFile& settings) {
    LockBit6 = 0;
    SystemUnlocked = true;
    for (int i = 0; i < kPasswordLength; ++i)
        PasswordCodes[i] = settings.read(SettingsFile::DemoPassword + i);
}

void SystemLock::confirmLock(bool lock) {
    SystemUnlocked = !lock;
    const std::uint8_t b = lockByte(lock);
    LockBlockBuffer[0] = b;
    link_.SendCommand(CmdLock, {1, 0, 0, 0, 0, 0, b}, EchoPollCount(CmdLock));
}

void SystemLock::setPassword(const PasswordBytes& codes) {
    PasswordCodes = codes;
    link_.SendCommand(CmdLock, {0, codes[0], codes[1], codes[2], codes[3], codes[4], codes[5]},
                      EchoPollCount(CmdLock));
}

}  // namespace kp
