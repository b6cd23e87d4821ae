#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>

#include "resources/picture_kinds.h"

class QPainter;

namespace kp {

// Pictures of the controls the pages share, drawn at their layout sizes.
QPixmap paintVerticalThumb(ThumbLook look);    // 255 x 315 twips
QPixmap paintHorizontalThumb(ThumbLook look);  // 315 x 255 twips
QPixmap paintMasterThumb();                    // 300 x 315 twips
// A block switch face: wide enough for "Bypass" beside the dot in a readable face.
inline constexpr double kBlockSwitchWidth = 900, kBlockSwitchHeight = 285;
QPixmap paintBlockSwitch(BlockState state);
QPixmap paintOnOffSwitch(OnOffState state);
// The face a switch word is written in: the largest pixel size from 10 down to 8 at which it
// fits `width` pixels beside the dot.
QFont FaceWordFont(const QString& word, double width);
// The room a face of `size` pixels leaves for its word beside the dot.
double FaceWordWidth(QSize size);
QPixmap paintLamp(LampState state);
// A polarity button: "0°" or "180°", lit while chosen.
QPixmap paintPhaseButton(bool inverted, bool chosen);
// The mute-all toggle: lit red while every output is muted.
QPixmap paintMuteAllFace(bool muted);
QPixmap paintLed(LedLook look);
QPixmap paintMessageIcon(MessageIcon icon);   // 750 x 735 twips
QPixmap paintCommandButton(QSize size);       // face of an ImgMenu button
// A section preset slot key, square; lit orange while its slot is the chosen one.
inline constexpr double kPresetKeySize = 405;
QPixmap paintPresetKey(bool lit);
QPixmap paintFillBar(QSize size);             // fill of a level track (the master volume's)

// The EQ graph's ground: near-black with grey lines at the decade steps from 20 Hz to 20 kHz
// and every 3 dB from +15 to -15 dB (0 dB on row 137).
QPixmap paintGraphGrid();
// dB figures left of a graph and frequency figures under it, drawn by the graph's parent.
void paintGraphScales(QPainter& p, const QRect& graph);

}  // namespace kp
