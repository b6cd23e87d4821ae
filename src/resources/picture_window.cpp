/*
 * Draws one stored picture at an adjustable offset, in twips, inside the widget. Each setter
 * stores its offset and schedules a repaint, and paintEvent converts both offsets to pixels.
 */
#include "resources/picture_window.h"

#include <QPainter>

#include "resources/twips.h"

namespace kp {

PictureWindow::PictureWindow(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureWindow::setPictureLeft(double twips) {
    left_ = twips;
    update();
}

void PictureWindow::setPictureTop(double twips) {
    top_ = twips;
    update();
}

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.drawPixmap(twipsToPixels(left_), twipsToPixels(top_), picture_);
}

}  // namespace kp
