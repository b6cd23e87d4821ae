/*
 * Gives the whole application one look: the Fusion style, a dark palette and the interface font at
 * size 12. The palette takes most colours from the shared look values and adds a few fixed ones
 * for buttons, highlight and tooltips.
 */
#include "shell/editor_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "resources/look.h"

namespace kp {

void ApplyEditorStyle(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette pal;
    pal.setColor(QPalette::Window, look::kPageTop);
    pal.setColor(QPalette::WindowText, look::kText);
    pal.setColor(QPalette::Base, look::kValueBoxFill);
    pal.setColor(QPalette::AlternateBase, look::kPanelFill);
    pal.setColor(QPalette::Text, look::kText);
    pal.setColor(QPalette::Button, QColor(46, 54, 66));
    pal.setColor(QPalette::ButtonText, look::kText);
    pal.setColor(QPalette::Highlight, QColor(40, 110, 190));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(250, 250, 240));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    // setColor without a group sets every colour group. These three calls therefore have to come
    // after the ones above, so that only the disabled group is dimmed.
    pal.setColor(QPalette::Disabled, QPalette::Text, look::kDimText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, look::kDimText);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, look::kDimText);
    app.setPalette(pal);
    app.setFont(look::uiFont(12));
}

}  // namespace kp
