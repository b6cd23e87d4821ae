#pragma once

#include <QSizeF>
#include <QString>

#include <array>

namespace kp {

// Graph geometry in twips (15 to a pixel). Positions are floats; widgets are placed at
// round(twips / 15).
inline constexpr double kGraphWidthTwips = 8640;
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

// Rule 1: gain to node Top.
double NodeTopOfGain(int gainCode);
// Rule 2: twips per decade of the graphs, width / log10(20500 / 20), and a frequency to the
// node's Left.
double NodeTwipsPerDecade(double graphWidth = kGraphWidthTwips);
double NodeLeftOfFreq(double hz, double twipsPerDecade);
// A band number's Left: node Left + 45, but never off the graph (a node at 20 Hz or 20 kHz
// stands half off it).
double NumberLabelLeft(double nodeLeft, double labelWidth, double graphWidth = kGraphWidthTwips);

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

// The value label LblPEQ: caption, then (with the size the caption gives it) its place: above
// the node while the gain text's value is 0 or below, else below; right of the node while the
// frequency's value is below 8000, else left of it.
QString ValueLabelCaption(const QString& freq, const QString& q, const QString& gain);
NodePlace PlaceValueLabel(const NodePlace& node, const QSizeF& labelSize, const QString& freq,
                          const QString& gain);
// The value of a text: the number it begins with (-?digits[.digits]), 0 when none.
double ValueOfText(const QString& text);

}  // namespace kp
