#pragma once

#include <QString>

#include <vector>

#include "base/control_names.h"
#include "resources/twips.h"

class QWidget;

namespace kp {

class BoxTexts;
class ControlMap;
class EditRoad;
class PictureSet;
struct MainControls;
struct SliderTrack;
struct ValueBoxServices;
class SwitchClicks;

// What a row of a page makes.
enum class RowKind {
    Thumb,    // a slider thumb; `place` gives its place across the track (left of a vertical
              // thumb, top of a horizontal one); the code places it along the track
    Box,      // a value box in `place`
    Caption,  // the control `array`(index) showing `text` in `place`
    Text,     // a caption `text` in `place` that only names what lies around it; no control
    Switch,   // a block switch (ImgActive) or an ON/OFF switch at `place`; a click toggles it
    Lamp,     // the lamp of a selector option at `place`; a click chooses the option
    Option,   // the caption of a selector option: `text` in `place`; a click chooses it
};

// One control of a page: its array and index (-1 for a single control), its place in twips
// inside its block, and for a thumb its track. A factory takes only the arrays it can hold: a
// row naming another, or a thumb without a track or a parameter, is a fault in the page's rows
// and stops the build of the window.
struct PageRow {
    RowKind kind;
    Ctl array;
    int index = -1;
    TwipsRect place;
    const SliderTrack* track = nullptr;
    QString text{};  // an option's or caption's text
};

inline PageRow TextRow(QString text, TwipsRect place) {
    return {RowKind::Text, Ctl{}, -1, place, nullptr, std::move(text)};
}

// A slider container (RangePic) with the rows inside it.
struct PageBlock {
    TwipsRect place;  // in its parent
    std::vector<PageRow> rows;
    bool grooves = true;  // draw the grooves of its thumbs' tracks
};

// What the factories need to make and wire the controls.
struct RowServices {
    MainControls& controls;
    const PictureSet& pictures;
    EditRoad& road;
    const ControlMap& map;
    ValueBoxServices& boxes;
    SwitchClicks* clicks = nullptr;  // the handlers of switches and options
    BoxTexts* texts = nullptr;       // the boxes' texts, for the rows that put saved texts back
};

// Makes the block's container in `parent` and every row's control in it, each added to its
// control array and, where the control map binds it, wired to the edit road. Returns the
// container.
QWidget* BuildBlock(QWidget& parent, const PageBlock& block, RowServices& services);

}  // namespace kp
