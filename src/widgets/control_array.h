#pragma once

#include <cassert>
#include <map>

namespace kp {

// A control array of a window: controls addressed by their index, with gaps where a window has
// no control of that index. The controls belong to their Qt parent; the array only finds them.
template <class T>
class ControlArray {
public:
    void add(int index, T* control) {
        assert(control && !items_.count(index));
        items_[index] = control;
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
    std::map<int, T*> items_;
};

}  // namespace kp
