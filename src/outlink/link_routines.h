#pragma once

#include "outlink/link_tuples.h"

namespace kp {

class OutputLinker;
class ParamTable;
class EditRoad;
struct EditorState;

// The gates, dispatchers and link routines by their names, for handlers that work with control
// indexes. Each finds its row of the link table, takes the parameter of the source's column and
// hands the source's value to the output linker; none calls another. An index or tuple outside
// a routine's rows, or a value outside the parameter's range, does nothing.
class LinkRoutines {
public:
    // Also answers the gain-fader senders' dispatch (EditorState::DispatchPeqGainFaderLink)
    // until it is destroyed.
    explicit LinkRoutines(OutputLinker& linker);
    ~LinkRoutines();
    LinkRoutines(const LinkRoutines&) = delete;
    LinkRoutines& operator=(const LinkRoutines&) = delete;

    // --- gates: whether the channel owning the control is linked ---
    bool IsHpLpLinked(int box) const { return gate(LinkFamily::HpLpBox, box); }
    bool IsPeqFreqLinked(int box) const { return gate(LinkFamily::PeqFreqBox, box); }
    bool IsPeqQLinked(int box) const { return gate(LinkFamily::PeqQBox, box); }
    bool IsPeqGainLinked(int box) const { return gate(LinkFamily::PeqGainBox, box); }
    bool IsBandSwitchLinked(int bandSwitch) const;

    // --- dispatchers: the index of the control just changed ---
    void DispatchXoverSliderLink(int slider) { dispatch(LinkFamily::XoverSlider, slider); }
    void DispatchGraphNodeLink(int node) { dispatch(LinkFamily::GraphNode, node); }
    void DispatchPeqGainFaderLink(int fader, int gainBox, int step);
    void DispatchHpSlopeLink(int option) { dispatch(LinkFamily::HpSlope, option); }
    void DispatchLpSlopeLink(int option) { dispatch(LinkFamily::LpSlope, option); }
    void DispatchFilterTypeLink(int option) { dispatch(LinkFamily::FilterType, option); }
    void DispatchActiveLink(int blockSwitch) { dispatch(LinkFamily::ActiveSwitch, blockSwitch); }
    void CHKBypass(int bandSwitch) { dispatch(LinkFamily::BandSwitch, bandSwitch); }
    void CHKPhase(int button) { dispatch(LinkFamily::Phase, button); }
    void DispatchLimiterLink(int thumb) { dispatch(LinkFamily::LimiterFader, thumb); }

    // --- crossover frequency ---
    void LinkHpFreqSlider(const LinkTuple& t, int source);
    void LinkLpFreqSlider(const LinkTuple& t, int source);
    void LinkHpFreqValue(int code, int sourceBox);
    void LinkLpFreqValue(int code, int sourceBox);

    // --- filter values from the wheel and typing ---
    void LinkPeqFreqValue(const LinkTuple& t, int code, int sourceBox);
    void LinkPeqQValue(const LinkTuple& t, int code, int sourceBox);
    void LinkPeqGainValue(const LinkTuple& t, int code, int sourceBox);
    // The filter (0..4) of a frequency or gain box becomes LinkedBandNumber; others leave it.
    void SetLinkedBandNumber(int box);
    int LinkedBandNumber = 0;

    // --- filter gain thumbs (step 0..48 from the top) ---
    void LinkPeqGainFader1(const LinkTuple& t, int source, int gainBox, int step);
    void LinkPeqGainFader2(const LinkTuple& t, int source, int gainBox, int step);
    void LinkPeqGainFader3(const LinkTuple& t, int source, int gainBox, int step);
    void LinkPeqGainFader45(const LinkTuple& t, int source, int gainBox, int step);
    // The band switch of a gain thumb; 0 for any other index.
    static int CHKOFFNum(int fader);

    // --- graph nodes ---
    void LinkPeqNode123(const LinkTuple& t, int source) { linkNode(t, source); }
    void LinkPeqNode45(const LinkTuple& t, int source) { linkNode(t, source); }
    void LinkHpNode(const LinkTuple& t, int source);
    void LinkLpNode(const LinkTuple& t, int source);

    // --- slopes and filter types (the option's own code) ---
    void LinkHpSlope(const LinkTuple& t, int clicked);
    void LinkLpSlope(const LinkTuple& t, int clicked);
    void LinkFilterType(const LinkTuple& t, int clicked);

    // --- block and band switches ---
    void LinkLimiterActive(const LinkTuple& t, int source);
    void LinkPeqActive(const LinkTuple& t, int source);
    void LinkHpActive(const LinkTuple& t, int source);
    void LinkLpActive(const LinkTuple& t, int source);
    // First stage, before the source's frame: code is the source switch's new state (1 off).
    void MirrorBandSwitch(int bandSwitch, int code);
    void SetLinkedBandSwitchesOff(const LinkTuple& t, int source) { mirror(t, source, 1); }
    void SetLinkedBandSwitchesOn(const LinkTuple& t, int source) { mirror(t, source, 0); }
    // Second stage, after the source's frame.
    void LinkBypass(const LinkTuple& t, int PicIdx);

    // --- polarity, gain and delay ---
    void LinkPhase(const LinkTuple& t, int PhIdx) { linkOption(LinkFamily::Phase, t, PhIdx); }
    void LinkGainFader(const LinkTuple& t, int source, int step);
    void LinkDelayCoarseFader(const LinkTuple& t, int source, int step);
    void LinkDelayFineFader(const LinkTuple& t, int source, int step);
    void LinkGainValue(const LinkTuple& t, int code, int sourceBox);
    // The source's whole delay: coarse code and fine byte.
    void LinkDelayValue(const LinkTuple& t, int coarse, int sourceBox, int fine);

    // --- limiter ---
    void LinkLimiterThresholdFader(const LinkTuple& t, int source);
    void LinkLimiterAttackFader(const LinkTuple& t, int source);
    void LinkLimiterReleaseFader(const LinkTuple& t, int source);
    void LinkLimiterThresholdValue(const LinkTuple& t, int code, int sourceBox);
    void LinkLimiterAttackValue(const LinkTuple& t, int code, int sourceBox);
    void LinkLimiterReleaseValue(const LinkTuple& t, int code, int sourceBox);

private:
    bool gate(LinkFamily family, int index) const;
    void dispatch(LinkFamily family, int index);
    // The parameter of the source's column of the family's row holding this tuple.
    ParamId sourceParam(LinkFamily family, const LinkTuple& t, int source) const;
    // The value the source's own edit has just stored.
    void linkStored(LinkFamily family, const LinkTuple& t, int source);
    void linkValue(LinkFamily family, const LinkTuple& t, int code, int source);
    // A thumb step counted from the top: the code is the parameter's largest minus the step.
    void linkStep(LinkFamily family, const LinkTuple& t, int source, int step);
    void linkOption(LinkFamily family, const LinkTuple& t, int clicked);
    void linkNode(const LinkTuple& t, int source);
    void mirror(const LinkTuple& t, int source, int code);

    OutputLinker& linker_;
    const ParamTable& table_;
    EditRoad& road_;
    EditorState& state_;
};

}  // namespace kp
