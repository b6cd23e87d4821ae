#pragma once

#include <map>
#include <utility>

#include "params/saved_texts.h"

namespace kp::test {

// Value box texts kept in a map, standing in for the window's boxes.
struct MapBoxTexts final : BoxTexts {
    QString boxText(Ctl array, int index) const override {
        const auto it = texts.find({array, index});
        return it == texts.end() ? QString() : it->second;
    }
    void setBoxText(Ctl array, int index, const QString& text) override {
        texts[{array, index}] = text;
    }
    std::map<std::pair<Ctl, int>, QString> texts;
};

}  // namespace kp::test
