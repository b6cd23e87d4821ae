#pragma once

#include <vector>

#include "params/param.h"

namespace kp {

class BoxTexts;
class ControlMap;
class ParamTable;
struct MainControls;
struct SavedTexts;

// The rows whose value boxes a control of this parameter puts back to their saved texts: the
// band's frequency, Q and gain for a band's switch, type option or gain thumb; every band of a
// PEQ block for its block switch; the corner frequency for a high-pass or low-pass switch, slope
// option or thumb. None for any other parameter.
std::vector<ParamId> SavedTextRows(const ParamTable& table, const Param& param);

// What becomes of the thumbs of the boxes that take a text back: a pressed thumb keeps its look
// while it is held; after a click the typed entry is over and the thumb looks normal again.
enum class TypedThumbs { Keep, Release };

// Puts the saved texts back into the value boxes of a parameter's rows, so that typing
// left in them without Enter is dropped; a box whose saved text is empty keeps what it shows.
class SavedTextRestore {
public:
    SavedTextRestore(MainControls& controls, const ControlMap& map, const ParamTable& table,
                     const SavedTexts& saved, BoxTexts& boxes)
        : controls_(controls), map_(map), table_(table), saved_(saved), boxes_(boxes) {}

    void putBack(ParamId param, TypedThumbs thumbs) const;

private:
    MainControls& controls_;
    const ControlMap& map_;
    const ParamTable& table_;
    const SavedTexts& saved_;
    BoxTexts& boxes_;
};

}  // namespace kp
