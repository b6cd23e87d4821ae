#pragma once

#include <QObject>
#include <QString>

#include "curves/node_index.h"
#include "params/param.h"
#include "resources/node_pictures.h"

class QTimer;

namespace kp {

class ControlMap;
class EditRoad;
class EqNode;
class LookupTables;
class NodeLabel;
struct MainControls;
struct SavedTexts;

// The graphical EQ editor: pressing, dragging and releasing the graph nodes, and the drag
// animation. Every move with the left button alone is one whole edit through the edit road:
// a microphone or music band sends one frame with both codes, an output filter two (gain, then
// frequency), a corner one. The node stays where the pointer puts it; texts, codes, thumbs and
// the device take the quantised value.
class NodeEditor final : public QObject {
public:
    NodeEditor(MainControls& controls, EditRoad& road, const ControlMap& map,
               const LookupTables& tables, QTimer& animationTimer);
    ~NodeEditor() override;

    const NodePictures& pictures() const { return pictures_; }

    void Image3_MouseDown(int index, Qt::MouseButton button, float x, float y);
    void Image3_MouseMove(int index, Qt::MouseButtons buttons, float x, float y);
    void Image3_MouseUp(int index, Qt::MouseButton button);
    void AnimationTimer_Timer();
    // A microphone or music band gain thumb held: its node cycles the drag frames; let go, the
    // animation stops and every band node of that graph rests on the first frame.
    void AnimateBandNode(int node);
    void RestBandNodes(int graph);
    // The pointer over the empty part of a graph: the band frames of that graph go normal.
    void PicEQ_MouseMove(int graph);

    // --- form state ---
    int AnimatedNode = -1;
    int AnimationFrame = 0;  // the frame the next tick shows; never reset by a press
    float MusicNodeMinLeft = 0, MusicNodeMaxLeft = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Params {
        ParamId gain = kNoParam, freq = kNoParam, q = kNoParam, slope = kNoParam;
    };
    Params paramsOf(const NodeRow& row) const;
    QString textOf(const ControlRef& box, ParamId id) const;

    void followBandGainThumbs();
    void press(const NodeRow& row, bool left);
    void restoreBandTexts(const NodeRow& row);
    void restoreCornerText(const NodeRow& row);

    void dragBand(const NodeRow& row, EqNode& node, float x, float y);
    void dragCorner(const NodeRow& row, EqNode& node, float x);

    void showBandLabel(const NodeRow& row, const EqNode& node);
    void showCornerLabel(const NodeRow& row, const EqNode& node);
    NodeLabel* valueLabelOf(const NodeRow& row) const;
    void highlightBandFrames(int graph, int band);

    MainControls& w_;
    EditRoad& road_;
    const ControlMap& map_;
    const LookupTables& tables_;
    SavedTexts& saved_;
    QTimer& timer_;
    NodePictures pictures_;
};

}  // namespace kp
