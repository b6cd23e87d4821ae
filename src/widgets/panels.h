#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace kp {

// A page or sub-page container (PicTap, PicPost): dark ground, thin rim. A press on its own
// ground is taken here, so it never drags the window. While a page has none of its controls yet
// it can show a quiet note in its middle.
class PagePanel : public QWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);
    void setNote(const QString& note);
    const QString& note() const { return note_; }
    void setRim(bool rim);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString note_;
    bool rim_ = true;
};

// A captioned group frame (the Frame control): the caption sits in the rim's top left.
class FramePanel : public QWidget {
    Q_OBJECT
public:
    explicit FramePanel(const QString& caption = {}, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // A band frame's caption: red and bold while its band's node is under the pointer, light
    // blue and regular otherwise. Frames never set keep the plain caption look.
    void setHighlighted(bool on);
    bool highlighted() const { return highlighted_.value_or(false); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString caption_;
    std::optional<bool> highlighted_;
};

// An EQ graph picture (PicEQ): 576 x 274 pixels over the grid picture, with a persistent layer
// the curve code draws into; clearing empties the layer and leaves the grid. A plotted curve is
// drawn into the layer when it is next painted or asked for: a whole-screen refresh replots
// every graph many times, most of them on hidden pages.
class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    GraphCanvas(const QPixmap& grid, QWidget* parent = nullptr);
    QImage& layer();
    void clear();
    // Clears the layer and draws one curve: the pen moves to the first point and draws a line to
    // each later one; nothing is clipped to the picture.
    void plotPath(const std::vector<QPoint>& path, const QColor& colour, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawPending();

    QPixmap grid_;
    QImage layer_;
    struct Plot {
        std::vector<QPoint> path;
        QColor colour;
        int width = 1;
    };
    std::optional<Plot> pending_;
};

}  // namespace kp
