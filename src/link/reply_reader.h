#pragma once

#include <cstdint>
#include <vector>

#include "link/command_codes.h"
#include "link/param_image.h"

namespace kp {

class DeviceLink;
class SerialPort;

// Every answer is read with the patience of the echoes, whose usual wait runs 500 polls of at
// least 1 ms: this long without a byte is silence. A USB-serial adapter holds a short answer
// up to its latency timer and a busy PC reads late; neither is a silent device.
inline constexpr int kReplyPatienceMs = kEchoPollUsual;

// How long a read waits for the answer's first byte, and then between two of its bytes.
struct ReplyWait {
    int firstByteMs = kReplyPatienceMs;
    int gapMs = kReplyPatienceMs;
};

// The fixed lengths of the device's data answers: an image (the current settings, a preset
// recall, a backup slot), the preset names, the logo.
inline constexpr int kImageReplyLength = ImageMap::kSize;
inline constexpr int kNamesReplyLength = 480;
inline constexpr int kLogoReplyLength = 48;

// Reads up to `length` bytes into buffer. Returns as soon as all are in, after a wait without
// a byte as `wait` allows, or when the port fails; the number of bytes read.
int ReadAnswer(SerialPort& port, std::uint8_t* buffer, int length, const ReplyWait& wait = {});

// Reads an answer to the request just written from the link's port. Answers the device still
// owes to earlier key queries come first and are taken off the front. Returns the bytes that
// came: possibly fewer than the length, nothing without a port or from a handler run inside
// another exchange's wait. After a complete answer, bytes the device adds beyond it are dropped.
std::vector<std::uint8_t> ReadReply(DeviceLink& link, int length, const ReplyWait& wait = {});

// Reads the 768-byte image the device answers to a recall into the parameter image, each 0xFF
// stored as 0. A short answer stores nothing and fails the link; false then.
bool ReadImageReply(DeviceLink& link, ParamImage& image);

// Every 0xFF of a device answer that is shown or stored becomes 0.
void ZeroFF(std::vector<std::uint8_t>& bytes);

}  // namespace kp
