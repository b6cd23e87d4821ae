#pragma once

#include <cstdint>
#include <vector>

namespace kp {

class DeviceLink;
class ParamImage;

// The shape in which the device's data answers are read: `reads` reads of `readSize` bytes.
// That many reads, each under the port's total time-out of readSize + 1 ms, make the time
// budget of the answer.
struct ReplyShape {
    int length;    // bytes the answer must bring
    int readSize;  // bytes asked for per read
    int reads;     // reads the answer is given
};

inline constexpr ReplyShape kImageReplyShape{768, 192, 4};  // current image, preset recall
inline constexpr ReplyShape kNamesReplyShape{480, 480, 1};
inline constexpr ReplyShape kLogoReplyShape{48, 48, 1};

// Reads an answer from the link's port. Reads accumulate until the whole length is in, the
// budget has passed, the port fails, or as many reads as the shape has came back empty.
// Returns the bytes that came (possibly fewer than the length; nothing without a port). After a
// complete answer, bytes the device adds beyond it are dropped.
std::vector<std::uint8_t> ReadReply(DeviceLink& link, const ReplyShape& shape);

// Reads the 768-byte image the device answers to a recall into the parameter image, each 0xFF
// stored as 0. A short answer stores nothing and fails the link; false then.
bool ReadImageReply(DeviceLink& link, ParamImage& image);

// Every 0xFF of a device answer that is shown or stored becomes 0.
void ZeroFF(std::vector<std::uint8_t>& bytes);

}  // namespace kp
