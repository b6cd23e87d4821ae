#pragma once

#include <optional>

namespace kp {

class DeviceLink;

// How long a try of the start-up's key query waits for its answer to begin. An answer later
// than that is taken by a later try (every query is the same, and a try's request purges no
// answer still on its way) or, after the tries, by whichever read meets it; the poll shows it.
inline constexpr int kKeyTryMs = 100;
// How long a tick of the running poll waits for an answer to begin: the tick holds the window
// no longer, so a fader dragged beside the poll does not stutter.
inline constexpr int kKeyPollWaitMs = 12;

// Asks the device for its KeyShift key: up to three tries of the query frame, each answered by
// the request itself with the key in byte 9. The key as the device sent it (0..255, the caller
// checks the range), or nothing when no try got an answer of 11 bytes matching the request in
// bytes 0..8 and 10, when the link is down, or when an exchange holds the port.
// "No answer" is never turned into a key here: a poll must not take silence for "no shift".
std::optional<int> QueryDeviceKeyShift(DeviceLink& link);

// One tick of the running poll: writes a query and waits at most kKeyPollWaitMs for an answer
// to begin when `ask`; else takes the answer to a query still owed if it has come, without a
// wait. The key when an answer came; nothing otherwise.
std::optional<int> PollDeviceKeyShift(DeviceLink& link, bool ask);

// The key the device reports at start-up and after a preset recall: up to three queries, the
// first answer within 0..24 counts; 12 (no shift) when a query gets no answer or none is in
// range. Nothing is stored or sent.
int ReadDeviceKeyShift(DeviceLink& link);

}  // namespace kp
