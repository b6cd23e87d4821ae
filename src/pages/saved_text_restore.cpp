/*
 * Works out which parameter rows hold saved box texts for a given parameter, then writes those
 * texts back into the boxes bound to each row. SavedTextRows picks the rows from the parameter's
 * group, or, for a PEQ block sender, from its section. putBack walks those rows through the
 * control map and the saved-text store, and can return each box's thumb to its normal look.
 */
#include "pages/saved_text_restore.h"

#include <array>

#include "link/command_codes.h"
#include "link/register_cache.h"
#include "pages/main_controls.h"
#include "params/control_map.h"
#include "params/param_table.h"
#include "params/saved_texts.h"
#include "widgets/value_box.h"

namespace kp {

namespace {

// Frequency, Q and gain in the same order as kBandSlots. These address an output channel's filters
// by OutKind, since those are not reached by cache slot.
constexpr std::array<OutKind, 3> kBandFields{OutKind::FilterFreq, OutKind::FilterQ,
                                             OutKind::FilterGain};
constexpr std::array<int, 3> kBandSlots{CacheSlot::kBandFreq, CacheSlot::kBandQ,
                                        CacheSlot::kBandGain};

}  // namespace

std::vector<ParamId> SavedTextRows(const ParamTable& t, const Param& p) {
    std::vector<ParamId> rows;
    // Adds one band's three rows in the order frequency, Q, gain. Any row equal to kNoParam is
    // skipped later by putBack.
    auto bandOf = [&](Group group, int index) {
        for (int slot : kBandSlots) rows.push_back(t.InGroup(group, index, slot));
    };
    switch (p.group) {
    case Group::OutputFilter:
    case Group::EchoPreEq:
    case Group::ReverbPreEq:
    case Group::MicPeq:
    case Group::MusicPeq:
        bandOf(p.group, p.groupIndex);
        return rows;
    case Group::MicHighpass:
    case Group::MicLowpass:
    case Group::OutputHighpass:
    case Group::OutputLowpass:
        // High-pass and low-pass groups give only their corner frequency row, not the slope.
        rows.push_back(t.InGroup(p.group, p.groupIndex, CacheSlot::kPassFreq));
        return rows;
    default:
        break;
    }
    // Outside the listed groups, only a PEQ block switch has rows; any other parameter returns an
    // empty list.
    if (p.send != Send::PeqActive) return rows;
    if (p.arg == SectionMic || p.arg == SectionMusic) {
        const Group group = p.arg == SectionMic ? Group::MicPeq : Group::MusicPeq;
        // A mic or music block gives all 10 bands, so 30 rows.
        for (int b = 0; b < 10; ++b) bandOf(group, b);
    } else if (p.arg == SectionEffect) {
        // A nonzero arg2 picks the reverb pre-EQ and zero picks the echo pre-EQ; either way 3
        // bands, so 9 rows.
        for (int b = 0; b < 3; ++b) bandOf(p.arg2 ? Group::ReverbPreEq : Group::EchoPreEq, b);
    } else if (p.channel >= 0) {
        // An output channel's block gives 5 filters times frequency, Q and gain, 15 rows in filter
        // order.
        for (int f = 0; f < 5; ++f)
            for (OutKind field : kBandFields) rows.push_back(t.Out(p.channel, field, f));
    }
    return rows;
}

void SavedTextRestore::putBack(ParamId param, TypedThumbs thumbs) const {
    for (ParamId row : SavedTextRows(table_, table_[param])) {
        if (row == kNoParam) continue;
        for (const auto& [key, binding] : map_.controlsOf(row)) {
            const QString* text = saved_.savedFor(key.array, key.index);
            // A missing or empty saved text leaves the box showing what it has.
            if (!text || text->isEmpty()) continue;
            boxes_.setBoxText(key.array, key.index, *text);
            // Only Release clears the pressed look. The cast skips any control that is not a
            // ValueBox.
            if (thumbs == TypedThumbs::Release)
                if (auto* box = qobject_cast<ValueBox*>(controls_.control(key.array, key.index)))
                    box->showThumb(ThumbLook::Normal);
        }
    }
}

}  // namespace kp
