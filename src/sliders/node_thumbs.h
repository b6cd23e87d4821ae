#pragma once

#include <optional>

#include "base/control_names.h"

namespace kp {

// A thumb by family and index.
struct ThumbRef {
    Ctl family;
    int index;
};

// The thumb that shows pressed while a graph node is held, per highlight pair; nothing for a
// node the pair does not cover.
std::optional<ThumbRef> MicGainThumbOfNode(int node);        // nodes 0..9
std::optional<ThumbRef> MusicGainThumbOfNode(int node);      // nodes 11..20
std::optional<ThumbRef> OutputPeqThumbOfNode(int node);      // output filter nodes
std::optional<ThumbRef> CrossoverThumbOfNode(int node);      // crossover nodes

}  // namespace kp
