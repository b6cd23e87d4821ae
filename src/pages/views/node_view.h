#pragma once

#include <vector>

#include "curves/node_index.h"
#include "params/edit_road.h"

namespace kp {

class ControlMap;
class EqNode;
class LookupTables;
struct MainControls;
struct SavedTexts;

// The graph nodes' half of every edit: a band's gain sets its node's height, its frequency the
// node's place (a logarithmic axis), its Q the handle pair beside it; a crossover frequency
// sets its corner's place. Handles and band numbers follow their node. The node under the
// pointer follows the drag, not the code, and the same node of a linked channel goes where the
// dragged one stands. A node drag's texts become the boxes' saved texts.
class NodeView final : public EditView {
public:
    NodeView(MainControls& controls, const ControlMap& map, const EditRoad& road,
             const LookupTables& tables, SavedTexts& saved);

    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}

    // Every node, handle pair and band number from the committed codes.
    void placeAll();

private:
    enum class Field { Gain, Freq, Q, Corner };
    struct Bound {
        const NodeRow* row;
        Field field;
    };
    void place(const Bound& b, int code);
    void placeGain(const NodeRow& row, int code);
    void placeFreq(const NodeRow& row, int code);
    void placeQ(const NodeRow& row, int code);
    void placeTop(const NodeRow& row, EqNode& node, double top);
    void placeLeft(const NodeRow& row, EqNode& node, double left);
    // The row of the node under the pressed button, or nullptr.
    const NodeRow* heldRow() const;
    // Puts a linked channel's node where the dragged one stands; false for a field it does
    // not move.
    bool followDrag(const Bound& b, const NodeRow& dragged);
    void saveTexts(ParamId id);

    MainControls& controls_;
    const ControlMap& map_;
    const EditRoad& road_;
    const LookupTables& tables_;
    SavedTexts& saved_;
    std::vector<std::vector<Bound>> byParam_;
};

}  // namespace kp
