/*
 * Maps a graph node number to the thumb shown pressed while that node is held, with one function
 * per highlight pair. Each returns nothing for a node outside its pair. The gain pairs check fixed
 * node ranges, while the filter and crossover pairs search every output channel for the matching
 * node.
 */
#include "sliders/node_thumbs.h"

#include "base/output_channels.h"
#include "curves/node_index.h"
#include "params/input_controls.h"
#include "params/output_controls.h"

namespace kp {

namespace IC = InputControls;

std::optional<ThumbRef> MicGainThumbOfNode(int node) {
    if (node < 0 || node > 9) return std::nullopt;
    return ThumbRef{IC::kMicBands.thumbs, IC::kMicBands.gainThumb(node)};
}

std::optional<ThumbRef> MusicGainThumbOfNode(int node) {
    if (node < 11 || node > 20) return std::nullopt;
    // The node goes through MusicNodeBand before the gain thumb is chosen.
    return ThumbRef{IC::kMusicBands.thumbs, IC::kMusicBands.gainThumb(MusicNodeBand(node))};
}

std::optional<ThumbRef> OutputPeqThumbOfNode(int node) {
    for (int c = 0; c < kOutputChannels; ++c)
        for (int f = 0; f < 5; ++f)
            if (OutputControls::FilterNode(c, f) == node)
                return ThumbRef{Ctl::Image6, OutputControls::FilterGainThumb(c, f)};
    return std::nullopt;
}

std::optional<ThumbRef> CrossoverThumbOfNode(int node) {
    // The microphone pass nodes are checked before the output channels, so a node number matching
    // both maps to a microphone thumb.
    for (const bool low : {false, true})
        if (IC::MicPassNode(low) == node) return ThumbRef{Ctl::Image7, IC::MicPassThumb(low)};
    for (int c = 0; c < kOutputChannels; ++c)
        for (const bool low : {false, true})
            if (OutputControls::CrossoverNode(c, low) == node)
                return ThumbRef{Ctl::Image7, OutputControls::CrossoverThumb(c, low)};
    return std::nullopt;
}

}  // namespace kp
