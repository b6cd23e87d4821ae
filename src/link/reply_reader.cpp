#include "link/reply_reader.h"

#include <algorithm>
#include <cmath>

#include "link/param_image.h"

namespace kp {

int ReadAnswer(DeviceLink& link, SerialPort& port, std::uint8_t* buffer, int length,
               const ReplyWait& wait) {
    Clock& clock = link.clock();
    DeviceLink::Wait waiting(link);
    double lastByteMs = clock.nowMs();
    double spanEndMs = 0;
    int got = 0;
    while (got < length) {
        const double left =
            std::ceil(lastByteMs + (got == 0 ? wait.firstByteMs : wait.gapMs) - clock.nowMs());
        const double untilEnd =
            got == 0 ? left : std::min(left, std::ceil(spanEndMs - clock.nowMs()));
        if (!waiting.readable(port, static_cast<int>(std::max(0.0, untilEnd)))) break;
        // Only what is in: the gap is this wait's, not the port's read interval added to it.
        const int n = port.readAvailable(buffer + got, length - got);
        // A port that says it has data and then gives none is failing.
        if (n <= 0) break;
        if (got == 0) spanEndMs = clock.nowMs() + AnswerSpanMs(length, wait);
        got += n;
        lastByteMs = clock.nowMs();
        waiting.paintIfDue();
    }
    if (got > 0 && got < length && &port == link.port()) link.NoteCutAnswer();
    return got;
}

std::vector<std::uint8_t> ReadReply(DeviceLink& link, int length, const ReplyWait& wait) {
    SerialPort* port = link.answerPort();
    if (!port) return {};
    std::vector<std::uint8_t> bytes(length);
    int got = ReadAnswer(link, *port, bytes.data(), length, wait);
    while (got >= kFrameSize && link.TakeOwedAnswer(bytes.data())) {
        std::copy(bytes.begin() + kFrameSize, bytes.begin() + got, bytes.begin());
        got -= kFrameSize;
        got += ReadAnswer(link, *port, bytes.data() + got, length - got,
                          got > 0 ? ReplyWait{wait.gapMs, wait.gapMs} : wait);
    }
    bytes.resize(got);
    if (got == length) link.DropTrailingInput();
    return bytes;
}

bool ReadImageReply(DeviceLink& link, ParamImage& image) {
    std::vector<std::uint8_t> reply = ReadReply(link, kImageReplyLength);
    const int got = static_cast<int>(reply.size());
    if (got < kImageReplyLength) {
        link.LinkFailure(got);
        return false;
    }
    // The device's image is taken as it holds it, whatever its values: the owed answers taken
    // off its front keep other bytes out of it.
    ZeroFF(reply);
    for (int i = 0; i < ImageMap::kSize; ++i) image.SetImageByte(i, reply[i]);
    return true;
}

void ZeroFF(std::vector<std::uint8_t>& bytes) {
    std::replace(bytes.begin(), bytes.end(), std::uint8_t{0xFF}, std::uint8_t{0});
}

}  // namespace kp
