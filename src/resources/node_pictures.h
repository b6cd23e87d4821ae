#pragma once

#include <QPixmap>

#include <array>

namespace kp {

// Which picture a graph node shows: one of the corner frames ImgHLp(0..7) (high-pass 0..3,
// low-pass 4..7) or one of the band frames ImgDrag(0..3).
struct NodeLook {
    enum Set { HLp, Drag };
    Set set = Drag;
    int index = 0;
    bool operator==(const NodeLook&) const = default;
};

// The node pictures of the EQ graphs, 15 x 15 pixels (225 twips), drawn once.
class NodePictures {
public:
    NodePictures();
    const QPixmap& picture(NodeLook look) const;

private:
    std::array<QPixmap, 8> hlp_;
    std::array<QPixmap, 4> drag_;
};

}  // namespace kp
