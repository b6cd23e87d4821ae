#pragma once

#include <QPixmap>
#include <QWidget>

namespace kp {

// A box that shows part of a larger picture: the picture sits at (Left, Top) twips inside the box,
// so moving it selects which part is seen (LED looks, lamp states).
class PictureWindow : public QWidget {
public:
    PictureWindow(const QPixmap& picture, QWidget* parent = nullptr);

    void setPictureLeft(double twips);
    void setPictureTop(double twips);
    double pictureLeft() const { return left_; }
    double pictureTop() const { return top_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
    double left_ = 0;
    double top_ = 0;
};

}  // namespace kp
