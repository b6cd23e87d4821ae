#pragma once

#include <QWidget>
#include <functional>

namespace kp {

// Makes any widget clickable: it takes the press (so the press starts no window drag) and calls
// back when the left button is released over it.
void onClick(QWidget* widget, std::function<void()> handler);

}  // namespace kp
