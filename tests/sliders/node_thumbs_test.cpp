/*
 * Checks that each node-to-thumb lookup turns the nodes of its own range into a thumb's control
 * family and index and gives none for a node outside it; the microphone, music, output PEQ and
 * crossover lookups are each tried at their edges and at a neighbouring node.
 */
#include <gtest/gtest.h>

#include "sliders/node_thumbs.h"

namespace kp {
namespace {

// Formats a lookup as family text with its index, or "none", so a failure reads as a control name.
std::string name(const std::optional<ThumbRef>& ref) {
    return ref ? std::string(CtlText(ref->family)) + "(" + std::to_string(ref->index) + ")"
               : "none";
}

TEST(NodeThumbs, EachPairCoversItsOwnNodes) {
    EXPECT_EQ(name(MicGainThumbOfNode(0)), "ImgMicrophone(79)");
    EXPECT_EQ(name(MicGainThumbOfNode(9)), "ImgMicrophone(106)");
    EXPECT_EQ(name(MicGainThumbOfNode(10)), "none");  // the microphone high-pass node
    EXPECT_EQ(name(MusicGainThumbOfNode(11)), "ImgMusic(2)");
    EXPECT_EQ(name(MusicGainThumbOfNode(20)), "ImgMusic(29)");
    EXPECT_EQ(name(MusicGainThumbOfNode(21)), "none");
    EXPECT_EQ(name(OutputPeqThumbOfNode(49)), "Image6(26)");  // CH2 Filter-4
    EXPECT_EQ(name(OutputPeqThumbOfNode(21)), "Image6(218)");
    EXPECT_EQ(name(OutputPeqThumbOfNode(37)), "Image6(11)");  // CH5 Filter-5
    EXPECT_EQ(name(OutputPeqThumbOfNode(24)), "none");        // a crossover node
    EXPECT_EQ(name(CrossoverThumbOfNode(24)), "Image7(1)");
    EXPECT_EQ(name(CrossoverThumbOfNode(64)), "Image7(31)");
    EXPECT_EQ(name(CrossoverThumbOfNode(65)), "Image7(10)");
    EXPECT_EQ(name(CrossoverThumbOfNode(21)), "none");
}

}  // namespace
}  // namespace kp
