#include "link/keyshift_query.h"

#include <array>

#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/reply_reader.h"

namespace kp {

namespace {
constexpr int kNoShift = 12;
constexpr int kMaxKey = 24;
constexpr int kTries = 3;

// Writes the query; false when the link sends nothing now.
bool writeQuery(DeviceLink& link) {
    link.BuildAndWriteFrame(CmdKeyShift, {KeyShiftSetting::kQuery, 0, 0, 0, 0, 0, 0});
    return !link.gated();
}

// Reads the answer to any owed query: every query is the same, so each answer does. Nothing
// when the answer taken was asked before the device's key was last set.
std::optional<int> readKey(DeviceLink& link, int firstByteMs) {
    SerialPort* port = link.answerPort();
    if (!port || link.keyRepliesOwed() == 0) return std::nullopt;
    std::array<std::uint8_t, kFrameSize> reply{};
    const int got = ReadAnswer(link, *port, reply.data(), kFrameSize, {.firstByteMs = firstByteMs});
    if (got != kFrameSize || !link.TakeOwedAnswer(reply.data())) return std::nullopt;
    // The answers still owed follow this one; anything else after the last is dropped.
    if (link.keyRepliesOwed() == 0) link.DropTrailingInput();
    return link.TakeAnsweredKey();
}
}  // namespace

std::optional<int> QueryDeviceKeyShift(DeviceLink& link) {
    if (link.LinkDown) return std::nullopt;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (!writeQuery(link)) return std::nullopt;
        if (const auto key = readKey(link, kKeyTryMs)) return key;
    }
    return std::nullopt;
}

std::optional<int> PollDeviceKeyShift(DeviceLink& link, bool ask) {
    if (link.gated() || (ask && !writeQuery(link))) return std::nullopt;
    return readKey(link, ask ? kKeyPollWaitMs : 0);
}

int ReadDeviceKeyShift(DeviceLink& link) {
    for (int query = 0; query < kTries; ++query) {
        const std::optional<int> key = QueryDeviceKeyShift(link);
        // A query without an answer has made its three tries already; only a key out of range
        // is asked again.
        if (!key) return kNoShift;
        if (*key >= 0 && *key <= kMaxKey) return *key;
    }
    return kNoShift;
}

}  // namespace kp
