#pragma once

#include "params/edit_road.h"

namespace kp {

class ParamTable;
struct EditorState;

// Repeats an edit of a linked output channel on every other linked channel, CH1..CH5 upwards,
// each through the edit road with Origin::Link: its own controls, graph, image byte, cache group
// and frame. The value is the source's, never a difference; nothing it does is linked again.
class OutputLinker final : public EditLinker {
public:
    // Becomes the road's linker until it is destroyed or another linker takes the road.
    explicit OutputLinker(EditRoad& road);
    ~OutputLinker() override;
    OutputLinker(const OutputLinker&) = delete;
    OutputLinker& operator=(const OutputLinker&) = delete;

    void linkEdit(ParamId id, int code, Origin origin) override;
    // A band switch's first stage: the linked channels' switches and curves, nothing stored.
    void linkBeforeSend(ParamId id, int code, Origin origin) override;

private:
    // The same code on every other linked channel through the whole road.
    void follow(ParamId source, int code);
    // A filter node: gain, then frequency, two frames per channel.
    void followNode(ParamId sourceGain, int gainCode, ParamId sourceFreq, int freqCode);
    // A delay from a value: both halves, one frame per channel.
    void followDelay(ParamId sourceCoarse, int coarse, int fine);
    // A band switch: first stage (pictures and curves) and second stage (bytes and frames).
    void mirrorBandSwitch(ParamId source, int code);
    void storeBandSwitch(ParamId source, int code);

    // Calls visit(parameter on channel k) for every other linked channel of the source's,
    // CH1..CH5; nothing when the source itself is not a linked output channel's.
    template <typename Visit>
    void forEachLinked(ParamId source, Visit visit);

    EditRoad& road_;
    const ParamTable& table_;
    EditorState& state_;
};

}  // namespace kp
