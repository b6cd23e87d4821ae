#include "support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

#include <algorithm>
#include <optional>

#include "resources/look.h"
#include "sliders/slider_thumb.h"
#include "widgets/controls.h"
#include "widgets/panels.h"

namespace kp::test {

namespace {

QString nameOf(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                    : w.objectName();
}

QRect inWindow(const QWidget& window, const QWidget& w, const QRect& r) {
    return {w.mapTo(&window, r.topLeft()), r.size()};
}

bool onGraph(const QWidget& w, const QWidget& window) {
    for (const QWidget* up = w.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const GraphCanvas*>(up)) return true;
    return false;
}

bool opaque(const QWidget& w) {
    return qobject_cast<const PagePanel*>(&w) || qobject_cast<const GraphCanvas*>(&w) ||
           w.autoFillBackground();
}

// The part of the window that the containers of `w` let through, in the window; empty when
// `w` is not shown.
QRect openArea(const QWidget& window, const QWidget& w) {
    QRect open = window.rect();
    for (const QWidget* up = &w; up && up != &window; up = up->parentWidget()) {
        if (up->isHidden() || up->isWindow()) return {};
        if (up != &w) open &= inWindow(window, *up, up->rect());
    }
    return open;
}

// Whether a page, graph or filled panel raised over `w` (or over one of its containers) covers
// `shown` (in the window) whole.
bool hiddenBehind(const QWidget& window, const QWidget& w, const QRect& shown) {
    for (const QWidget* up = &w; up && up != &window; up = up->parentWidget()) {
        const QWidget* parent = up->parentWidget();
        if (!parent) break;
        const QObjectList& kids = parent->children();
        for (qsizetype i = kids.indexOf(const_cast<QWidget*>(up)) + 1; i < kids.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(kids[i]);
            if (!s || s->isHidden() || s->isWindow() || !opaque(*s)) continue;
            if (inWindow(window, *s, s->rect()).contains(shown)) return true;
        }
    }
    return false;
}

// A text, the room its widget gives it and the rectangle it takes, in the widget.
struct TextRoom {
    QString text;
    QRect room;
    QRect taken;
};

// The rectangle a text takes where `flags` lay it out in `room`: as wide as its widest line
// (glyphs a fallback face draws included), as high as the font's own lines.
QRect alignedText(const QFontMetrics& fm, const QRect& room, int flags, const QString& text) {
    QSize size;
    if (flags & Qt::TextWordWrap) {
        size = fm.boundingRect(room, flags, text).size();
    } else {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            size.setWidth(std::max(size.width(), fm.horizontalAdvance(line)));
        size.setHeight(fm.height() + (static_cast<int>(lines.size()) - 1) * fm.lineSpacing());
    }
    return QStyle::alignedRect(Qt::LeftToRight, static_cast<Qt::Alignment>(flags), size, room);
}

// Where a caption's text stands: laid out in the label's contents by its own alignment.
std::optional<TextRoom> labelText(const QLabel& label) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return std::nullopt;
    const QFontMetrics fm(label.font());
    const int m = label.margin();
    const QRect room = label.contentsRect().adjusted(m, m, -m, -m);
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    return TextRoom{label.text(), room, alignedText(fm, room, flags, label.text())};
}

// A line edit's text as QLineEdit lays it out: inside the style's contents, less the text
// margins and a 2-pixel margin each side; what does not fit scrolls partly out of sight.
std::optional<TextRoom> lineEditText(const QLineEdit& box) {
    QString text = box.displayText();
    if (text.isEmpty()) text = box.placeholderText();
    if (text.isEmpty()) return std::nullopt;
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = box.rect();
    opt.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box);
    r = r.marginsRemoved(box.textMargins());
    constexpr int kHorizontalMargin = 2;
    const QRect room = r.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
    // The text and the cursor after it; a box whose every text fits never scrolls any of them.
    const QFontMetrics fm(box.font());
    const int needed = fm.horizontalAdvance(text) + 1;
    const QRect taken(room.left() + (room.width() - needed) / 2,
                      room.top() + (room.height() - fm.height() + 1) / 2, needed, fm.height());
    return TextRoom{text, room, taken};
}

// The field a drop-down list shows its choice in, and its widest item there.
std::optional<TextRoom> comboText(const QComboBox& list) {
    QStyleOptionComboBox opt;
    opt.initFrom(&list);
    opt.rect = list.rect();
    opt.editable = list.isEditable();
    opt.frame = list.hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                     QStyle::SC_ComboBoxEditField, &list);
    const QRect room = field.adjusted(1, 0, -1, 0);
    const QFontMetrics fm(list.font());
    QString widest;
    for (int i = 0; i < list.count(); ++i)
        if (fm.horizontalAdvance(list.itemText(i)) > fm.horizontalAdvance(widest))
            widest = list.itemText(i);
    if (widest.isEmpty()) return std::nullopt;
    return TextRoom{widest, room,
                    alignedText(fm, room, Qt::AlignLeft | Qt::AlignVCenter, widest)};
}

// A push button's caption in its contents; a radio or check button's beside its indicator.
std::optional<TextRoom> buttonText(const QAbstractButton& button) {
    if (button.text().isEmpty()) return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.rect = button.rect();
    opt.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter;
    if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QRect room = button.style()->subElementRect(contents, &opt, &button);
    const QFontMetrics fm(button.font());
    QString shown = button.text();
    shown.remove(QLatin1Char('&'));
    return TextRoom{shown, room, alignedText(fm, room, flags, shown)};
}

// A frame's title, drawn from 8 pixels in along its header.
std::optional<TextRoom> frameTitle(const FramePanel& frame) {
    if (frame.caption().isEmpty()) return std::nullopt;
    const QFontMetrics fm(look::uiFont(11, true));
    const QRect room(8, 0, frame.width() - 16, fm.height() + 4);
    return TextRoom{frame.caption(), room,
                    alignedText(fm, room, Qt::AlignLeft | Qt::AlignVCenter, frame.caption())};
}

std::optional<TextRoom> groupTitle(const QGroupBox& group) {
    if (group.title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(&group);
    opt.rect = group.rect();
    opt.text = group.title();
    opt.textAlignment = group.alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.lineWidth = 1;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                      QStyle::SC_GroupBoxLabel, &group);
    const QFontMetrics fm(group.font());
    return TextRoom{group.title(), group.rect(),
                    alignedText(fm, label, Qt::AlignLeft | Qt::AlignVCenter, group.title())};
}

std::optional<TextRoom> textOf(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w)) return labelText(*label);
    if (auto* box = qobject_cast<const QLineEdit*>(&w)) return lineEditText(*box);
    if (auto* list = qobject_cast<const QComboBox*>(&w)) return comboText(*list);
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return buttonText(*button);
    if (auto* frame = qobject_cast<const FramePanel*>(&w)) return frameTitle(*frame);
    if (auto* group = qobject_cast<const QGroupBox*>(&w)) return groupTitle(*group);
    return std::nullopt;
}

// Where a control stands for the eye: a caption or title by its text, a thumb by its whole run,
// a radio or check button by its indicator and text, other controls by their rectangle.
std::optional<QRect> seenRect(const QWidget& w) {
    if (qobject_cast<const QLabel*>(&w) || qobject_cast<const FramePanel*>(&w) ||
        qobject_cast<const QGroupBox*>(&w)) {
        const auto text = textOf(w);
        if (!text) return std::nullopt;
        return text->taken;
    }
    if (auto* thumb = qobject_cast<const SliderThumb*>(&w)) {
        const SliderTrack& t = thumb->track();
        const int start = twipsToPixels(t.start), run = twipsToPixels(t.end - t.start);
        return t.axis == Axis::Vertical ? QRect(0, start - w.y(), w.width(), run)
                                        : QRect(start - w.x(), 0, run, w.height());
    }
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(&w);
        opt.rect = w.rect();
        const bool radio = qobject_cast<const QRadioButton*>(&w);
        QRect r = w.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, &w);
        if (const auto text = textOf(w)) r |= text->taken;
        return r;
    }
    if (auto* image = qobject_cast<const ImageControl*>(&w))
        return image->picture().isNull() ? std::nullopt : std::optional<QRect>(w.rect());
    if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
        qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w) ||
        qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const GraphCanvas*>(&w) ||
        qobject_cast<const LedShape*>(&w))
        return w.rect();
    // Nodes and handles of a graph: seen, checked only against their graph.
    if (w.parentWidget() && qobject_cast<const GraphCanvas*>(w.parentWidget())) return w.rect();
    return std::nullopt;
}

// The parts of a composite control (a table's viewport and headers, a list's own buttons) are
// the control's business.
bool insideComposite(const QWidget& w, const QWidget& window) {
    for (const QWidget* up = w.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractSlider*>(up))
            return true;
    return false;
}

bool isAncestor(const QWidget* up, const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == up) return true;
    return false;
}

QString describe(const QWidget& w, const QString& text) {
    return text.isEmpty() ? nameOf(w) : nameOf(w) + QStringLiteral(" \"") + text + '"';
}

// The cells of a table whose text the column cuts short.
void clippedCells(const QTableWidget& table, std::vector<QString>& out) {
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.columnCount(); ++col) {
            const QTableWidgetItem* item = table.item(row, col);
            if (!item || item->text().isEmpty() || table.isColumnHidden(col)) continue;
            const QFontMetrics fm(item->font());
            const int needed = fm.horizontalAdvance(item->text()) + 2 * margin;
            if (needed > table.columnWidth(col))
                out.push_back(QStringLiteral("%1 cell (%2, %3) \"%4\": needs %5 px, has %6")
                                  .arg(nameOf(table))
                                  .arg(row)
                                  .arg(col)
                                  .arg(item->text())
                                  .arg(needed)
                                  .arg(table.columnWidth(col)));
        }
}

}  // namespace

std::vector<SeenControl> SeenControls(QWidget& window) {
    std::vector<SeenControl> seen;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (insideComposite(*w, window)) continue;
        const QRect open = openArea(window, *w);
        if (open.isEmpty()) continue;
        const auto rect = seenRect(*w);
        if (!rect || rect->isEmpty()) continue;
        const QRect r = inWindow(window, *w, *rect);
        if (!open.intersects(r) || hiddenBehind(window, *w, r)) continue;  // parked or covered
        const auto text = textOf(*w);
        seen.push_back({describe(*w, text ? text->text : QString()), r, w, text.has_value(),
                        onGraph(*w, window)});
    }
    return seen;
}

std::vector<QString> ClippedTexts(QWidget& window) {
    std::vector<QString> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (insideComposite(*w, window)) continue;
        const QRect open = openArea(window, *w);
        if (open.isEmpty()) continue;
        const QRect own = inWindow(window, *w, w->rect());
        if (!open.intersects(own) || hiddenBehind(window, *w, own & open)) continue;
        if (auto* table = qobject_cast<QTableWidget*>(w)) clippedCells(*table, out);
        const auto text = textOf(*w);
        if (!text) continue;
        // A box, list or button is cut where it is; a caption where its text is.
        if (!text->room.contains(text->taken))
            out.push_back(QStringLiteral("%1: text %2x%3 in room %4x%5")
                              .arg(describe(*w, text->text))
                              .arg(text->taken.width())
                              .arg(text->taken.height())
                              .arg(text->room.width())
                              .arg(text->room.height()));
        const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<FramePanel*>(w) ||
                             qobject_cast<QGroupBox*>(w);
        const QRect shown = caption ? inWindow(window, *w, text->taken) : own;
        if (!open.contains(shown))
            out.push_back(QStringLiteral("%1: cut by its container (%2 px out)")
                              .arg(describe(*w, text->text))
                              .arg(std::max({open.left() - shown.left(),
                                             shown.right() - open.right(), open.top() - shown.top(),
                                             shown.bottom() - open.bottom()})));
    }
    return out;
}

std::vector<QString> Overlaps(QWidget& window) {
    const std::vector<SeenControl> seen = SeenControls(window);
    std::vector<QString> out;
    const auto onPicture = [](const SeenControl& a, const SeenControl& b) {
        return qobject_cast<ImageControl*>(b.widget) && b.rect.contains(a.rect);
    };
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const SeenControl& a = seen[i];
            const SeenControl& b = seen[j];
            if (!a.rect.intersects(b.rect) || !(a.text || b.text)) continue;
            if (a.onGraph || b.onGraph) continue;
            if (isAncestor(a.widget, b.widget) || isAncestor(b.widget, a.widget)) continue;
            if (onPicture(a, b) || onPicture(b, a)) continue;
            const QRect both = a.rect & b.rect;
            out.push_back(QStringLiteral("%1 overlaps %2 (%3x%4 px)")
                              .arg(a.name, b.name)
                              .arg(both.width())
                              .arg(both.height()));
        }
    return out;
}

}  // namespace kp::test
