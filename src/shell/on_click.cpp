/*
 * Makes any widget clickable by installing a ClickFilter parented to that widget, so the filter is
 * deleted along with it. The filter consumes presses and double clicks so they travel no further.
 * A release is always consumed and calls the handler only if the left button was released inside
 * the widget while it is enabled.
 */
#include "shell/on_click.h"

#include <QEvent>
#include <QMouseEvent>

namespace kp {

namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is only installed on its own widget, so this check only shields against other
        // objects.
        if (watched != widget_) return false;
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            // Double clicks are consumed too, so the second click of a pair triggers the handler
            // only on its release.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Releasing outside the widget cancels the click, as a button does.
            if (e->button() == Qt::LeftButton && widget_->rect().contains(e->position().toPoint()) &&
                widget_->isEnabled())
                handler_();
            return true;
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> handler_;
};

}  // namespace

void onClick(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new ClickFilter(widget, std::move(handler)));
}

}  // namespace kp
