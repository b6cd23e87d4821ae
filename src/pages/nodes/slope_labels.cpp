/*
 * Holds the slope caption texts and writes the output corners' value labels for slopes 7 and 8.
 * For those, the frequency is read straight from the corner's TxtOutput box. Node numbers give
 * both the label index and the channel, for example node 40 gives label 4 and channel 2.
 */
#include "pages/nodes/slope_labels.h"

#include <QLineEdit>

#include <array>

#include "curves/eq_node.h"
#include "pages/main_controls.h"
#include "params/output_controls.h"

namespace kp {

namespace {

// Indexed by slope code; entry 0 is null, and the range check in SlopeLabelText keeps it from ever
// being read.
const std::array<const char*, 9> kSlopeTexts = {
    nullptr,           "Slope: -12dB Bw", "Slope: -12dB Lz", "Slope: -12dB Bs", "Slope: -18dB Bw",
    "Slope: -24dB Bw", "Slope: -24dB Lz", "Slope: -36dB Lz", "Slope: -48dB Lz"};

bool hiddenSlope(int slope) { return slope == 7 || slope == 8; }

// The label LblPEQ(label) takes the corner caption with the text of TxtOutput(box).
void showCaption(MainControls& w, int slope, int label, int box) {
    // A missing label is left alone; a missing box gives an empty frequency, so the caption begins
    // "Fc:Hz".
    NodeLabel* target = w.LblPEQ[label];
    if (!target) return;
    const auto* edit = qobject_cast<QLineEdit*>(w.control(Ctl::TxtOutput, box));
    const QString text = edit ? edit->text() : QString();
    target->setCaption(QStringLiteral("Fc:") + text + QStringLiteral("Hz\r\n") + SlopeLabelText(slope));
}

}  // namespace

QString SlopeLabelText(int slope) {
    if (slope < 1 || slope > 8) return {};
    return QString::fromLatin1(kSlopeTexts[static_cast<std::size_t>(slope)]);
}

void ShowHighpassSlopeLabel(MainControls& w, int slope, int node) {
    // Only high-pass nodes 30, 40, 50 and 60 pass; node 40 gives channel 2 and label 4, which is
    // the channel + 2 label used for corners.
    if (!hiddenSlope(slope) || node < 30 || node > 60 || node % 10 != 0) return;
    const int channel = node / 10 - 2;  // CH2..CH5 as 1..4
    showCaption(w, slope, node / 10, OutputControls::CrossoverBox(channel, false));
}

void ShowLowpassSlopeLabel(MainControls& w, int slope, int node) {
    // Only low-pass nodes 25..65 that end in 5 pass; node 25 gives channel 0 and label 2, and node
    // 45 gives channel 2 and label 4.
    if (!hiddenSlope(slope) || node < 25 || node > 65 || node % 10 != 5) return;
    const int channel = (node - 5) / 10 - 2;  // CH1..CH5 as 0..4
    showCaption(w, slope, (node - 5) / 10, OutputControls::CrossoverBox(channel, true));
}

}  // namespace kp
