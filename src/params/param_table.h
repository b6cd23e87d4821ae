#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "params/param.h"

namespace kp {

// Every device parameter the editor shows or sends, one row each. Built once; rows never move,
// so a ParamId stays valid for the program's life.
class ParamTable {
public:
    ParamTable();

    const Param& operator[](ParamId id) const { return rows_.at(id); }
    int size() const { return static_cast<int>(rows_.size()); }
    const std::vector<Param>& rows() const { return rows_; }

    // The row that stores into an image byte; none for a byte no parameter uses.
    std::optional<ParamId> byImage(int address) const;
    // The parameter of an output channel (0..4) by its kind and unit (filter or source; -1
    // where the kind has none).
    ParamId Out(int channel, OutKind kind, int unit = -1) const;
    // The same parameter on another output channel; kNoParam for one that is not an output
    // parameter.
    ParamId sameOnChannel(ParamId id, int channel) const;

    // --- named rows the pages reach directly ---
    ParamId MasterVolume() const { return master_; }
    ParamId MuteAll() const { return muteAll_; }
    ParamId PinkNoiseLevel() const { return pinkLevel_; }
    ParamId Ch6Gain() const { return ch6Gain_; }
    ParamId MicVolume(int input) const;  // MIC-1..MIC-3 as 0..2
    ParamId MicPeq(int band, OutKind field) const;    // FilterSwitch/FilterFreq/FilterQ/FilterGain
    ParamId MusicPeq(int band, OutKind field) const;
    ParamId EchoPreEq(int band, OutKind field) const;
    ParamId ReverbPreEq(int band, OutKind field) const;
    ParamId AuxLevel(int bus, int slot) const;        // bus 0 "L" / 1 "R", slot 0..3
    ParamId AuxPolarity(int bus, int slot) const;
    ParamId KeyShift(int item) const;                 // 0 key, 1 auto clear, 2 time, 3 threshold

    // The row that fills one byte of a cache group (slot: a CacheSlot constant); the row a
    // sender carries alone, by its send kind and arguments. kNoParam where none does.
    ParamId InGroup(Group group, int index, int slot) const;
    ParamId SentBy(Send send, int arg = 0, int arg2 = 0) const;
    // Another field (FilterSwitch/FilterFreq/FilterQ/FilterGain) of the band or filter a row
    // belongs to: a node bound to the gain finds its frequency here. kNoParam for other rows.
    ParamId BandPartner(ParamId id, OutKind field) const;

protected:
    // Refuses a row whose image byte, output setting (channel, kind, unit) or frame slot another
    // row has already. Protected so a test can extend the built table by one row.
    ParamId add(Param row);

private:
    // The switch, frequency, Q and gain rows of an EQ band or output filter from image byte
    // `base`; an output filter (channel >= 0) is linked by its field and filter `unit`.
    std::array<ParamId, 4> addBand(const std::string& name, int base, Section section,
                                   Group group, int index, int unit, int channel = -1);
    void addStrip();
    void addMicrophone();
    // The exciter's six rows of an input, from `base`.
    void addExciter(const std::string& name, int base, Section section, Group group);
    void addEffects();
    void addMusic();
    void addOutputs();
    void addAuxAndGlobal();

    std::vector<Param> rows_;
    std::vector<ParamId> byImage_;  // 768 entries, kNoParam where no row stores
    ParamId master_ = kNoParam, muteAll_ = kNoParam, pinkLevel_ = kNoParam, ch6Gain_ = kNoParam;
    ParamId micVolume_[3]{};
    ParamId keyShift_[4]{};
    // [mic, music, echo, reverb][band][switch, freq, Q, gain]
    std::array<ParamId, 4> bandRows_[4][10]{};
    ParamId auxLevel_[2][4]{}, auxPolarity_[2][4]{};
    std::map<std::tuple<int, OutKind, int>, ParamId> outRows_;
    std::map<std::tuple<Group, int, int>, ParamId> groupRows_;
    std::map<std::tuple<Send, int, int>, ParamId> sendRows_;
};

// Field index of a band row: switch, frequency, Q, gain.
int BandField(OutKind field);

}  // namespace kp
