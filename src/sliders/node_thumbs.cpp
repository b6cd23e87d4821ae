#include "sliders/node_thumbs.h"

#include "curves/node_index.h"

namespace kp {

namespace {

// Output filter nodes of CH1..CH5, Filter-1..5, and their gain thumbs in Image6.
constexpr int kOutputNodes[5][5] = {
    {21, 22, 23, 58, 59}, {31, 32, 33, 49, 54}, {41, 42, 43, 46, 47},
    {51, 52, 53, 38, 39}, {61, 62, 63, 36, 37}};
constexpr int kOutputGainThumbs[5][5] = {
    {218, 221, 224, 32, 35}, {227, 230, 233, 26, 29}, {236, 239, 242, 20, 23},
    {245, 248, 251, 14, 17}, {254, 257, 260, 8, 11}};

// Crossover nodes and their Image7 thumbs: the microphone pair, then CH1..CH5 high / low.
constexpr int kCrossover[12][2] = {{10, 0},  {64, 31}, {24, 1},  {25, 2},  {30, 3},  {35, 4},
                                   {40, 5},  {45, 6},  {50, 7},  {55, 8},  {60, 9},  {65, 10}};

}  // namespace

std::optional<ThumbRef> MicGainThumbOfNode(int node) {
    if (node < 0 || node > 9) return std::nullopt;
    return ThumbRef{QStringLiteral("ImgMicrophone"), 79 + 3 * node};
}

std::optional<ThumbRef> MusicGainThumbOfNode(int node) {
    if (node < 11 || node > 20) return std::nullopt;
    return ThumbRef{QStringLiteral("ImgMusic"), 3 * MusicNodeBand(node) + 2};
}

std::optional<ThumbRef> OutputPeqThumbOfNode(int node) {
    for (int c = 0; c < 5; ++c)
        for (int f = 0; f < 5; ++f)
            if (kOutputNodes[c][f] == node)
                return ThumbRef{QStringLiteral("Image6"), kOutputGainThumbs[c][f]};
    return std::nullopt;
}

std::optional<ThumbRef> CrossoverThumbOfNode(int node) {
    for (const auto& [n, thumb] : kCrossover)
        if (n == node) return ThumbRef{QStringLiteral("Image7"), thumb};
    return std::nullopt;
}

}  // namespace kp
