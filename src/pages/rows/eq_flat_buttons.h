#pragma once

#include <functional>

namespace kp {

class PictureSet;
struct MainControls;

// The EQ flat buttons EQ_FlatImage(0) in the microphone "PEQ" frame and EQ_FlatImage(1) in the
// music one, in each frame's header left of its block switch; a click runs click(index).
void BuildEqFlatButtons(MainControls& controls, const PictureSet& pictures,
                        const std::function<void(int index)>& click);

}  // namespace kp
