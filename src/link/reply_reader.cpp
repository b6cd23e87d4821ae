#include "link/reply_reader.h"

#include <algorithm>

#include "link/device_link.h"
#include "link/param_image.h"

namespace kp {

std::vector<std::uint8_t> ReadReply(DeviceLink& link, const ReplyShape& shape) {
    std::vector<std::uint8_t> bytes(shape.length);
    const double budget = static_cast<double>(shape.reads) * (shape.readSize + 1);
    const double start = link.clock().nowMs();
    int got = 0;
    int emptyReads = 0;
    while (got < shape.length && link.clock().nowMs() - start < budget) {
        const int n = link.readRaw(bytes.data() + got, std::min(shape.readSize, shape.length - got));
        if (n < 0) break;
        if (n == 0 && ++emptyReads >= shape.reads) break;
        got += n;
    }
    bytes.resize(got);
    if (got == shape.length) link.DropTrailingInput();
    return bytes;
}

bool ReadImageReply(DeviceLink& link, ParamImage& image) {
    std::vector<std::uint8_t> reply = ReadReply(link, kImageReplyShape);
    if (static_cast<int>(reply.size()) < kImageReplyShape.length) {
        link.LinkFailure(static_cast<int>(reply.size()));
        return false;
    }
    ZeroFF(reply);
    for (int i = 0; i < ImageMap::kSize; ++i) image.SetImageByte(i, reply[i]);
    return true;
}

void ZeroFF(std::vector<std::uint8_t>& bytes) {
    std::replace(bytes.begin(), bytes.end(), std::uint8_t{0xFF}, std::uint8_t{0});
}

}  // namespace kp
