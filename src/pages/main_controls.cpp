#include "pages/main_controls.h"

namespace kp {

QWidget* MainControls::control(const QString& name, int index) const {
    const QString objectName = ObjectName(name, index);
    if (root_.objectName() == objectName) return &root_;
    if (QWidget* w = indexed(objectName)) return w;
    // Controls are added while the pages are built and may be renamed; index them all again.
    ++misses_;
    byName_.clear();
    for (QWidget* w : root_.findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (!n.isEmpty() && !byName_.contains(n)) byName_.insert(n, w);
    }
    return indexed(objectName);
}

QWidget* MainControls::indexed(const QString& objectName) const {
    const auto it = byName_.constFind(objectName);
    if (it == byName_.constEnd() || it->isNull() || (*it)->objectName() != objectName) return nullptr;
    return it->data();
}

}  // namespace kp
