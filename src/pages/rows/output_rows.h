#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "input/typed_entry.h"
#include "pages/rows/page_rows.h"
#include "resources/picture_kinds.h"

namespace kp {

class LookupTables;
class SliderThumb;

// The blocks of output channel c (0..4) on its sub-page PicPost(c), beside its graph and its
// delay: high-pass and low-pass crossovers with their slope lists, the five filters with their
// gain faders, boxes, band switches and Filter-1/-3 types, the limiter, the output gain and the
// polarity pair.
std::vector<PageBlock> OutputChannelBlocks(int channel);

// The caption of slope code 1..8 in the crossover lists.
QString SlopeCaption(int code);

// The Outputs page's own handlers beyond the common road: the crossover partner rule of a drag,
// the typed commits of the TxtOutput boxes with their text guards, and the "OutputCopy" button.
class OutputsPage final : public EditView {
public:
    struct Hooks {
        std::function<bool()> demo;           // LinkDown: the editor runs without a device
        std::function<void()> refuseInDemo;   // "Demo mode, This function disabled!"
        std::function<void()> openCopyDialog;  // "OutputCopy" outside the demo state
    };

    // `entry` is the screen's one typed entry.
    OutputsPage(MainControls& controls, EditRoad& road, const ControlMap& map,
                const LookupTables& tables, TypedEntry& entry, Hooks hooks);

    // Builds every channel's blocks and wires the special cases.
    void build(RowServices& services);

    // The crossover drag rule: a high-pass thumb never right of its low-pass thumb, the low-pass
    // never left of its high-pass; each is clamped at its own free end only.
    static float DragOutputCrossoverThumb(bool highpass, float raw, float partner, float min,
                                          float max);

    // The high-pass box 11c takes the low-pass box's text when its number is above it, the
    // low-pass box the high-pass's when below; none when a text is not a number.
    std::optional<QString> KeepHighpassBelowLowpass(int box, const QString& text) const {
        return entry_.KeepHighpassBelowLowpass(box, text);
    }
    // The three boxes of a filter from its frequency box: numbers within range, snapped to the
    // codes they stand for. Stores and sends nothing.
    void NormalizePeqBandTexts(int freqBox);

    // After the screen view: the texts the output boxes now show become their saved texts,
    // which LostFocus and the switch and option clicks put back.
    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}

    void ImgOutCopy_Click();

private:
    void wireCrossover(int channel);
    void wireBoxes();
    void wireGainFaders(int channel);
    void setThumbLook(int box, ThumbLook look);

    MainControls& controls_;
    EditRoad& road_;
    const ControlMap& map_;
    const LookupTables& tables_;
    TypedEntry& entry_;
    Hooks hooks_;
};

}  // namespace kp
