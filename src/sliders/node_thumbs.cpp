#include "sliders/node_thumbs.h"

#include "curves/node_index.h"
#include "params/output_controls.h"

namespace kp {

namespace {

// The microphone's crossover nodes and their Image7 thumbs.
constexpr int kMicCrossover[2][2] = {{10, 0}, {64, 31}};

}  // namespace

std::optional<ThumbRef> MicGainThumbOfNode(int node) {
    if (node < 0 || node > 9) return std::nullopt;
    return ThumbRef{Ctl::ImgMicrophone, 79 + 3 * node};
}

std::optional<ThumbRef> MusicGainThumbOfNode(int node) {
    if (node < 11 || node > 20) return std::nullopt;
    return ThumbRef{Ctl::ImgMusic, 3 * MusicNodeBand(node) + 2};
}

std::optional<ThumbRef> OutputPeqThumbOfNode(int node) {
    for (int c = 0; c < 5; ++c)
        for (int f = 0; f < 5; ++f)
            if (OutputControls::FilterNode(c, f) == node)
                return ThumbRef{Ctl::Image6, OutputControls::FilterGainThumb(c, f)};
    return std::nullopt;
}

std::optional<ThumbRef> CrossoverThumbOfNode(int node) {
    for (const auto& [n, thumb] : kMicCrossover)
        if (n == node) return ThumbRef{Ctl::Image7, thumb};
    for (int c = 0; c < 5; ++c)
        for (const bool low : {false, true})
            if (OutputControls::CrossoverNode(c, low) == node)
                return ThumbRef{Ctl::Image7, OutputControls::CrossoverThumb(c, low)};
    return std::nullopt;
}

}  // namespace kp
