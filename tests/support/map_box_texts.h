#pragma once

#include <map>
#include <utility>

#include "params/saved_texts.h"

namespace kp::test {

// Value box texts kept in a map, standing in for the window's boxes.
struct MapBoxTexts final : BoxTexts {
    QString boxText(const QString& array, int index) const override {
        const auto it = texts.find({array, index});
        return it == texts.end() ? QString() : it->second;
    }
    void setBoxText(const QString& array, int index, const QString& text) override {
        texts[{array, index}] = text;
    }
    std::map<std::pair<QString, int>, QString> texts;
};

}  // namespace kp::test
