#pragma once

#include "params/saved_texts.h"

namespace kp {

struct MainControls;

// The texts of the main window's value boxes, for the saved texts: "" for a control that is no
// value box or does not exist (yet), and writing to such a control does nothing.
class ControlBoxTexts final : public BoxTexts {
public:
    explicit ControlBoxTexts(const MainControls& controls) : controls_(controls) {}
    QString boxText(Ctl array, int index) const override;
    void setBoxText(Ctl array, int index, const QString& text) override;

private:
    const MainControls& controls_;
};

}  // namespace kp
