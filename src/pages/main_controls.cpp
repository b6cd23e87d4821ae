/*
 * Finds a window control through the name index, by array and index.
 */
#include "pages/main_controls.h"

namespace kp {

QWidget* MainControls::control(Ctl name, int index) const {
    return names_->find(ObjectName(name, index));
}

}  // namespace kp
