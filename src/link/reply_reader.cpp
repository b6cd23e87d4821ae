#include "link/reply_reader.h"

#include <algorithm>

#include "link/device_link.h"
#include "link/param_image.h"

namespace kp {

int ReadAnswer(SerialPort& port, std::uint8_t* buffer, int length, const ReplyWait& wait) {
    int got = 0;
    while (got < length && port.waitReadable(got == 0 ? wait.firstByteMs : wait.gapMs)) {
        const int n = port.read(buffer + got, length - got);
        // A port that says it has data and then gives none is failing.
        if (n <= 0) break;
        got += n;
    }
    return got;
}

std::vector<std::uint8_t> ReadReply(DeviceLink& link, int length, const ReplyWait& wait) {
    SerialPort* port = link.answerPort();
    if (!port) return {};
    std::vector<std::uint8_t> bytes(length);
    int got = ReadAnswer(*port, bytes.data(), length, wait);
    while (got >= kFrameSize && link.TakeOwedKeyReply(bytes.data())) {
        std::copy(bytes.begin() + kFrameSize, bytes.begin() + got, bytes.begin());
        got -= kFrameSize;
        got += ReadAnswer(*port, bytes.data() + got, length - got,
                          got > 0 ? ReplyWait{wait.gapMs, wait.gapMs} : wait);
    }
    bytes.resize(got);
    if (got == length) link.DropTrailingInput();
    return bytes;
}

bool ReadImageReply(DeviceLink& link, ParamImage& image) {
    std::vector<std::uint8_t> reply = ReadReply(link, kImageReplyLength);
    if (static_cast<int>(reply.size()) < kImageReplyLength) {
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
