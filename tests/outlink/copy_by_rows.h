#pragma once

#include <string>
#include <vector>

#include "link/param_image.h"
#include "params/param_table.h"

namespace kp::test {

// What the output copy carries, read from the rows rather than listed again: every setting of
// an output channel but its routing mixer. A byte a new row adds to a channel is covered here
// the moment the row exists, so a copy that leaves it behind fails.
inline bool CopyCovers(const Param& p) {
    return p.channel >= 0 && p.out != OutKind::MixerLevel && p.out != OutKind::MixerPolarity;
}

// Gives every row of channel s the copy covers a code unlike channel d's, one its controls show
// (the row's lowest or highest), so a row the copy misses shows in d's block.
inline void MakeUnlike(const ParamTable& table, ParamImage& image, int s, int d) {
    for (ParamId id = 0; id < table.size(); ++id) {
        const Param& p = table[id];
        if (p.channel != s || !CopyCovers(p)) continue;
        const int theirs = image.GetImageByte(table[table.sameOnChannel(id, d)].image);
        image.SetImageByte(p.image, theirs == p.max ? p.min : p.max);
    }
}

// Each byte of `after` that is not what a copy of channel s onto d leaves, named by its row: a
// row of d the copy covers holds s's byte as `source` (the editor's image) has it, every other
// byte is as `before` had it.
inline std::vector<std::string> CopyMisses(const ParamTable& table,
                                           const ParamImage::Bytes& source,
                                           const ParamImage::Bytes& before,
                                           const ParamImage::Bytes& after, int s, int d) {
    auto expected = before;
    for (ParamId id = 0; id < table.size(); ++id) {
        const Param& p = table[id];
        if (p.channel != s || !CopyCovers(p)) continue;
        const auto from = static_cast<std::size_t>(p.image);
        expected.at(static_cast<std::size_t>(table[table.sameOnChannel(id, d)].image)) =
            source.at(from);
    }
    std::vector<std::string> misses;
    for (int a = 0; a < ImageMap::kSize; ++a) {
        const auto at = static_cast<std::size_t>(a);
        if (after[at] == expected[at]) continue;
        const auto row = table.byImage(a);
        misses.push_back((row ? table[*row].name : "byte " + std::to_string(a)) + ": " +
                         std::to_string(after[at]) + ", not " + std::to_string(expected[at]));
    }
    return misses;
}

}  // namespace kp::test
