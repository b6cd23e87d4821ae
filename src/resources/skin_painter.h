#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <span>

#include "resources/picture_kinds.h"

namespace kp {

// The colours of one skin.
struct SkinTone {
    QColor groundTop, groundBottom;  // window background
    QColor plateTop, plateBottom;    // title bar plate
    QColor plateText;
    QColor panel, panelBorder, panelHeader;
    QColor accent;
    bool brushed = false;  // fine horizontal streaks (metal look)
};

// Skins 0..3 (SkinIndex); any other value gives skin 2, the look of the window's own layout.
SkinTone skinTone(int skin);

// The full-window background of a skin: title plate with painted title buttons, the panels of
// the strip above the pages, the tab rail, the page bezel and the strip below the pages.
QPixmap paintSkin(int skin);

// One page tab face.
QPixmap paintTab(TabLook look);

// The Outputs page's channel tab strip with channel `selected` raised (none raised outside 0..4).
QPixmap paintPostStrip(int selected);

// Background of a small window of the program (message box, input box, and later the option
// and welcome windows): dark ground, rim and, when asked, the three painted title buttons at the
// given places.
QPixmap paintDialogBackground(QSize size, std::span<const QRect> titleButtons = {});

// The three title buttons (Close, Minimize, the third without action) painted into a background.
void paintTitleButton(class QPainter& p, const QRect& r, int which, const SkinTone& tone);

}  // namespace kp
