#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kp {

// Finds the widgets under a root by object name. A search of the whole window per lookup made
// each refresh quadratic in the number of controls; the index is built once and again only after
// a widget was added under the root (every widget it holds reports its new children) or an
// indexed one was deleted. A widget renamed after a lookup of its new name is not seen.
class NameIndex : public QObject {
public:
    explicit NameIndex(QWidget& root) : root_(root) {}

    // The widget of that name under the root (the root included), or nullptr.
    QWidget* find(const QString& name);
    // How often the index was built.
    int builds() const { return builds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* indexed(const QString& name) const;
    void build();

    QWidget& root_;
    QHash<QString, QPointer<QWidget>> byName_;
    bool stale_ = true;
    int builds_ = 0;
};

}  // namespace kp
