/*
 * Looks widgets up by name in a hash that is rebuilt only when stale: a ChildAdded event seen by
 * the filter, or a hit on a deleted widget's entry, marks it so.
 */
#include "widgets/name_index.h"

#include <QEvent>

namespace kp {

QWidget* NameIndex::find(const QString& name) {
    if (root_.objectName() == name) return &root_;
    if (QWidget* w = indexed(name)) return w;
    // A deleted widget leaves its name behind: the window changed.
    const auto it = byName_.constFind(name);
    // A null QPointer means the named widget was deleted since the last build.
    if (it != byName_.constEnd() && it->isNull()) stale_ = true;
    if (!stale_) return nullptr;
    build();
    return indexed(name);
}

bool NameIndex::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) stale_ = true;
    return false;
}

QWidget* NameIndex::indexed(const QString& name) const {
    const auto it = byName_.constFind(name);
    // The name check drops a widget renamed since it was indexed.
    if (it == byName_.constEnd() || it->isNull() || (*it)->objectName() != name) return nullptr;
    return it->data();
}

void NameIndex::build() {
    ++builds_;
    stale_ = false;
    byName_.clear();
    root_.installEventFilter(this);
    for (QWidget* w : root_.findChildren<QWidget*>()) {
        // Installing again only moves the filter to the front.
        w->installEventFilter(this);
        const QString n = w->objectName();
        // The first widget findChildren returns under a name is kept; later ones with the same
        // name are not indexed.
        if (!n.isEmpty() && !byName_.contains(n)) byName_.insert(n, w);
    }
}

}  // namespace kp
