#pragma once

// What a failing frame count prints after its message: the frames, one hex line each, so the
// failure says which frame is extra or missing. gtest builds the text only when a check fails:
//   EXPECT_EQ(frames.size(), 37u) << test::FrameLines(frames);
//   ASSERT_EQ(sent.size(), expected.size()) << test::FrameDiff(sent, expected);
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace kp::test {

// "F0 E6 05 ...": any run of bytes (a written vector, a simulator's frame).
template <class Frame>
std::string HexLine(const Frame& frame) {
    std::ostringstream out;
    out << std::hex << std::uppercase << std::setfill('0');
    const char* gap = "";
    for (const auto byte : frame) {
        out << gap << std::setw(2) << static_cast<unsigned>(static_cast<std::uint8_t>(byte));
        gap = " ";
    }
    return out.str();
}

// The frames from index `from` on (a count checked against "the count before + n"), each after
// its index in the log.
template <class Frames>
std::string FrameLines(const Frames& frames, std::size_t from = 0) {
    const std::size_t count = std::size(frames);
    std::ostringstream out;
    out << '\n' << (count > from ? count - from : 0) << " frame(s) sent";
    if (from > 0) out << " after the first " << from;
    for (std::size_t i = from; i < count; ++i)
        out << "\n  " << std::setw(4) << i << "  " << HexLine(frames[i]);
    return out.str();
}

// The frames sent laid against the frames expected, kept in step where they agree (the longest
// common run): "+" marks a frame sent and not expected, "-" one expected and not sent.
template <class Sent, class Expected>
std::string FrameDiff(const Sent& sent, const Expected& expected) {
    const std::size_t n = std::size(sent), m = std::size(expected);
    const auto same = [&](std::size_t i, std::size_t j) {
        return std::equal(std::begin(sent[i]), std::end(sent[i]), std::begin(expected[j]),
                          std::end(expected[j]));
    };
    // common[i][j]: how many frames sent[i..] and expected[j..] have in common, in order.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = same(i, j) ? common[i + 1][j + 1] + 1
                                      : std::max(common[i + 1][j], common[i][j + 1]);

    std::ostringstream out;
    out << '\n' << n << " frame(s) sent, " << m << " expected (+ sent only, - expected only):";
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && same(i, j)) {
            out << "\n   " << std::setw(4) << i << "  " << HexLine(sent[i]);
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            out << "\n  -      " << HexLine(expected[j++]);
        } else {
            out << "\n  +" << std::setw(4) << i << "  " << HexLine(sent[i]);
            ++i;
        }
    }
    return out.str();
}

}  // namespace kp::test
