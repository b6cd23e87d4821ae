#pragma once

#include <cstdint>
#include <vector>

#include "link/command_codes.h"
#include "link/device_link.h"
#include "link/param_image.h"

namespace kp {

// How long a read waits for the answer's first byte, and then from each byte that came for the
// next. A late device or a busy PC delays an answer's start, so the first byte is given the
// patience (kReplyPatienceMs); once begun, the rest comes in pieces an adapter tick apart, or
// with the device's pauses inside a data answer.
struct ReplyWait {
    int firstByteMs = kReplyPatienceMs;
    int gapMs = kAnswerGapMs;
};
// A data answer: an image, the names, the logo, the lock block.
inline constexpr ReplyWait kDataAnswerWait{kReplyPatienceMs, kDataAnswerGapMs};

// The fixed lengths of the device's data answers: an image (the current settings, a preset
// recall, a backup slot), the preset names, the logo.
inline constexpr int kImageReplyLength = ImageMap::kSize;
inline constexpr int kNamesReplyLength = 480;
inline constexpr int kLogoReplyLength = 48;

// The time `length` bytes take on the device's line: 57600 baud, 10 bits a byte, rounded up.
constexpr int LineTimeMs(int length) { return (length * 10 * 1000 + 57600 - 1) / 57600; }

// How long an answer may take from its first byte to its last: its line time twice over (an
// adapter's ticks, a busy PC) and a few of its gaps. A device that trickles its bytes slower is
// not answering.
constexpr int AnswerSpanMs(int length, const ReplyWait& wait) {
    return 2 * LineTimeMs(length) + 4 * wait.gapMs;
}

// Reads up to `length` bytes from `port` into buffer: the first byte within wait.firstByteMs,
// each later one within wait.gapMs of the one before, the whole within AnswerSpanMs of the
// first. Returns the number of bytes read, at once when all are in or the port fails. The
// windows paint through the wait and between the pieces (DeviceLink::Wait). An answer begun and
// not finished is noted as cut (DeviceLink::NoteCutAnswer).
int ReadAnswer(DeviceLink& link, SerialPort& port, std::uint8_t* buffer, int length,
               const ReplyWait& wait = {});

// Reads an answer to the request just written from the link's port. Answers the device still
// owes (the probes' echoes, earlier key queries) come first and are taken off the front.
// Returns the bytes that came: possibly fewer than the length, nothing without a port or from
// a handler run inside another exchange's wait. After a complete answer, bytes the device adds
// beyond it are dropped.
std::vector<std::uint8_t> ReadReply(DeviceLink& link, int length,
                                    const ReplyWait& wait = kDataAnswerWait);

// Reads the 768-byte image the device answers to a recall into the parameter image, each 0xFF
// stored as 0, every other byte as it came. A short answer stores nothing and fails the link;
// false then.
bool ReadImageReply(DeviceLink& link, ParamImage& image);

// Every 0xFF of a device answer that is shown or stored becomes 0.
void ZeroFF(std::vector<std::uint8_t>& bytes);

}  // namespace kp
