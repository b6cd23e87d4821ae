#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace kp::test {

// What a person sees of one control of a window, in the window's pixels: the text of a caption
// or a frame's title, the whole run of a slider thumb's track, the whole rectangle of the
// others.
struct SeenControl {
    QString name;   // object name (or class) and text, for a failing test's message
    QRect rect;     // in the window
    QWidget* widget;
    bool text;      // a caption, title, box, list or button: it has a text to read
    bool onGraph;   // a node, handle or number label on an EQ graph
};

// The controls a person sees on `window`: shown, not parked outside their containers, not
// hidden behind a page or graph raised over them.
std::vector<SeenControl> SeenControls(QWidget& window);

// Every text on `window` that is not shown whole: a caption, box, list, button or frame title
// whose text needs more room than its widget gives it (measured with the widget's own font and
// style), or whose text runs out of a container it sits in. One line per fault.
std::vector<QString> ClippedTexts(QWidget& window);

// Every pair of seen controls that overlap where one of them has a text. A control lying wholly
// on a picture (a caption on its button face, a mute switch on its tab) stands on it, not over
// it; the nodes and labels of a graph stand on their graph. One line per pair.
std::vector<QString> Overlaps(QWidget& window);

}  // namespace kp::test
