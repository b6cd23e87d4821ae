#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

namespace kp::look {

// The colours of the editor's own look. The colours of individual captions that the device's
// manual names (tab captions, status texts, clock) are set where those captions are made.
inline const QColor kPageTop{32, 38, 46};
inline const QColor kPageBottom{22, 26, 32};
inline const QColor kPageBorder{70, 82, 96};
inline const QColor kPanelFill{26, 31, 38};
inline const QColor kPanelBorder{64, 76, 90};
inline const QColor kCaption{150, 196, 236};      // section captions on dark panels
inline const QColor kText{222, 228, 236};         // ordinary text on dark panels
inline const QColor kDimText{124, 136, 150};
inline const QColor kAccent{255, 150, 40};        // pressed thumbs, selected output tab rim
inline const QColor kMuteRed{255, 40, 40};        // "MUTE" labels
inline const QColor kValueBoxFill{3, 28, 46};
inline const QColor kLinkBoxClear{125, 169, 234};  // "Output Linked" box, not ticked
inline const QColor kLinkBoxTicked{0, 192, 0};     // "Output Linked" box, ticked
inline const QColor kGraphGround{20, 20, 20};

// The interface font at a pixel size (the window is laid out in pixels, not points).
inline QFont uiFont(int pixelSize, bool bold = false) {
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace kp::look
