#pragma once

#include <QObject>
#include <QString>

#include <cassert>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/object_name.h"

namespace kp {

// A control array of a window: controls addressed by their index, with gaps where a window has
// no control of that index. The controls belong to their Qt parent; the array only finds them.
template <class T>
class ControlArray {
public:
    // The array's name gives every control its object name, "Image6(186)", by which tests, the
    // lock table and the caption tables find it. An array without a name leaves them unnamed.
    ControlArray() = default;
    explicit ControlArray(Ctl name) : name_(name) {}

    // Throws, naming the control, when the index already holds one or no control is given:
    // two page rows building one control would otherwise leave the first unreachable.
    void add(int index, T* control) {
        if (!control) throw std::logic_error(nameOf(index) + " added without a control");
        if (items_.count(index)) throw std::logic_error(nameOf(index) + " built twice");
        items_[index] = control;
        if (name_) static_cast<QObject*>(control)->setObjectName(ObjectName(*name_, index));
    }
    bool contains(int index) const { return items_.count(index) != 0; }
    // The control of that index, or nullptr.
    T* operator[](int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    // The control of that index, which must exist.
    T& at(int index) const {
        T* c = (*this)[index];
        assert(c);
        return *c;
    }
    int count() const { return static_cast<int>(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::string nameOf(int index) const {
        return name_ ? ObjectName(*name_, index).toStdString()
                     : "control " + std::to_string(index) + " of an unnamed array";
    }

    std::optional<Ctl> name_;
    std::map<int, T*> items_;
};

}  // namespace kp
