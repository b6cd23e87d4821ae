#pragma once

#include "curves/eq_node.h"
#include "curves/node_index.h"

namespace kp {

struct MainControls;

// Makes the nodes of the EQ graphs (every node of the node table), their hidden Q handle pairs,
// their band numbers and the graphs' value labels, each in its control array. The Filter-5
// nodes and their numbers stay hidden in this model, as do all Q handles.
void BuildGraphNodes(MainControls& controls, const NodePictures& pictures);

// The band number label a node row names; nullptr when the window has none.
NodeLabel* NumberLabelOf(MainControls& controls, const ControlRef& ref);

// The picture a node rests with: the high-pass frame 3 for the high-pass corners and the
// microphone's low-pass corner, the low-pass frame 4 for the other low-pass corners, the first
// band frame otherwise.
NodeLook RestingLook(int node);

// The graph's left and right handle of a node row, nullptr when none.
struct HandlePair {
    QHandleMark* left = nullptr;
    QHandleMark* right = nullptr;
};
HandlePair HandlesOf(MainControls& controls, const NodeRow& row);

}  // namespace kp
