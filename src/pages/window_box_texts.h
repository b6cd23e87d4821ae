#pragma once

#include <QLineEdit>

#include "pages/main_controls.h"
#include "params/saved_texts.h"

namespace kp {

// The texts of the main window's value boxes, for the saved-text routines; "" for a box the
// window does not have (yet), and writing to one does nothing.
class WindowBoxTexts final : public BoxTexts {
public:
    explicit WindowBoxTexts(MainControls& w) : w_(w) {}
    QString boxText(Ctl array, int index) const override {
        const auto* box = qobject_cast<QLineEdit*>(w_.control(array, index));
        return box ? box->text() : QString();
    }
    void setBoxText(Ctl array, int index, const QString& text) override {
        if (auto* box = qobject_cast<QLineEdit*>(w_.control(array, index))) box->setText(text);
    }

private:
    MainControls& w_;
};

}  // namespace kp
