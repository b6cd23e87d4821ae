#pragma once

#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "curves/node_index.h"
#include "base/lookup_tables.h"

namespace kp {

// Graph geometry in twips (15 to a pixel). Positions are floats; widgets are placed at
// round(twips / 15).
inline constexpr double kGraphWidthTwips = 8640, kGraphHeightTwips = 4110;
inline constexpr double kNodeSize = 225;
inline constexpr double kNodeTopFlat = 1920;     // GainCode 24, 0 dB
inline constexpr double kNodeTopHighest = 528;   // GainCode 48, +12 dB
inline constexpr double kNodeTopLowest = 3312;   // GainCode 0, -12 dB
inline constexpr double kNodeTwipsPerCode = 58;  // per half dB
inline constexpr double kLabelLeftOfNode = 45, kLabelAboveNode = 300;
inline constexpr double kValueLabelRightOfNode = 300;
inline constexpr int kGainCodeMax = 48;

struct NodePlace {
    double left = 0, top = 0;
};

// Rule 1: gain to node Top, and a dragged Top back to a GainCode.
double NodeTopOfGain(int gainCode);
int GainCodeOfNodeTop(double top);
// Rule 2: twips per decade of the graphs, width / log10(20500 / 20), and a frequency to the
// node's Left.
double NodeTwipsPerDecade(double graphWidth = kGraphWidthTwips);
double NodeLeftOfFreq(double hz, double twipsPerDecade);
// A band number's Left: node Left + 45, but never off the graph (a node at 20 Hz or 20 kHz
// stands half off it).
double NumberLabelLeft(double nodeLeft, double labelWidth, double graphWidth = kGraphWidthTwips);
// Rule 3: a dragged Left back to a FreqIndex, linear over the graph.
int FreqIndexOfNodeLeft(double left, double graphWidth = kGraphWidthTwips);

// A thumb's Top on a vertical track from Y1 (top end) to Y2 (bottom end) at v of 0..n.
struct TrackEnds {
    double y1 = 0, y2 = 0, thumbHeight = 0;
};
double TrackThumbTop(const TrackEnds& track, double v, double n);

// Where a Q handle pair stands: the Lefts of ImgLeft and ImgRight.
struct HandleLefts {
    double left = 0, right = 0;
};
// Rule 4, for QCode q with handle width w (105 microphone and music, 135 outputs).
HandleLefts QHandleLefts(double nodeLeft, int q, double handleWidth);

// QHandleOffsets: rows 0..255 of (node Left - left handle Left, right handle Left - node Left),
// whole twips. A row outside the table is neither read nor written.
class QHandleOffsetTable {
public:
    struct Row {
        long left = 0, right = 0;
    };
    static constexpr int kRows = 256;
    void write(int row, double nodeLeft, const HandleLefts& handles);
    Row read(int row) const;
    // The pair beside a node moved sideways, from the row.
    HandleLefts handlesBeside(int row, double nodeLeft) const;

private:
    std::array<Row, kRows> rows_{};
};

// PlaceFilterNodeBoost / PlaceFilterNodeCut: the node's Top for GainCode g and its handles'
// Top (node + 50). One operation under two names.
struct NodeTops {
    int node, handle;
    double nodeTop, handleTop;
};
NodeTops PlaceFilterNodeBoost(int node, int handle, int g);
NodeTops PlaceFilterNodeCut(int node, int handle, int g);

// Only the node's Top, for filter k (0..4 = Filter-1..5) of CH1 or CH2; nothing for another k.
struct NodeTop {
    int node;
    double top;
};
std::optional<NodeTop> PlaceCh1FilterNodeY(int k, int g);
std::optional<NodeTop> PlaceCh2FilterNodeY(int k, int g);

// An output filter's frequency shown from FreqIndex i: box text and code, node Left, fader Top
// at i of 120. An index outside the table is placed and shown as its nearest entry; the code
// keeps i.
struct NodeXPlacement {
    int box, node, freqFader;
    QString text;
    int code;
    double nodeLeft, faderTop;
};
NodeXPlacement PlaceFilterNodeX(const LookupTables& tables, int box, int node, int freqFader,
                                double twipsPerDecade, const TrackEnds& track, int i);

// An output filter's Q shown from QCode q: box text "0.0" and code, fader Top at q of 197, the
// handle pair's Lefts (Tops unchanged) and the offsets row to write (row = handle). A code
// outside 0..197 is shown and placed as its nearest entry; the code keeps q.
struct QHandlePlacement {
    int box, qFader, node, handle;
    QString text;
    int code;
    double faderTop;
    HandleLefts handles;
};
QHandlePlacement PlaceFilterQHandles(int box, int qFader, int node, int handle,
                                     const TrackEnds& track, int q, double nodeLeft);

// The number label of an output Filter-1..5 node at node Left + 45, Top - 300; nothing for any
// other node.
struct LabelPlacement {
    ControlRef label;
    double left, top;
};
std::optional<LabelPlacement> PlaceFilterNumberLabel(int node, const NodePlace& at);
// The same, the node found from its gain fader (Image6); nodeAt gives a node's place.
std::optional<LabelPlacement> PlaceFilterNumberLabelByFader(
    int gainFader, const std::function<NodePlace(int node)>& nodeAt);

// The value label LblPEQ: caption, then (with the size the caption gives it) its place: above
// the node while the gain text's value is 0 or below, else below; right of the node while the
// frequency's value is below 8000, else left of it.
QString ValueLabelCaption(const QString& freq, const QString& q, const QString& gain);
NodePlace PlaceValueLabel(const NodePlace& node, const QSizeF& labelSize, const QString& freq,
                          const QString& gain);
struct ValueLabelPlacement {
    int label;
    QString caption;
    NodePlace at;
};
// For an output filter node: the texts of boxes gainBox - 2 (frequency), gainBox - 1 (Q) and
// gainBox; measure gives the label's size for a caption.
ValueLabelPlacement ShowFilterValueLabel(int label, int gainBox, const NodePlace& node,
                                         const std::function<QString(int box)>& boxText,
                                         const std::function<QSizeF(const QString&)>& measure);

// The value of a text: the number it begins with (-?digits[.digits]), 0 when none.
double ValueOfText(const QString& text);

}  // namespace kp
