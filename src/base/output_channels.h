#pragma once

namespace kp {

// The device's output channels CH1..CH5 (channel 0..4): their image blocks, tabs, mutes, links,
// curves and the copy are all counted by it. The hidden sixth block is no channel.
inline constexpr int kOutputChannels = 5;

}  // namespace kp
