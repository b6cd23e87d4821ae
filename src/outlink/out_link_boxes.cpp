/*
 * Keeps the output-link check boxes and the link flags in EditorState in step. A click colours its
 * box and sets the flag of indices 0..4. SuspendedOutputLinks counts nested holds: the first hold
 * disables every box and clears every flag, and the last one re-enables the boxes and relinks the
 * ticked ones.
 */
#include "outlink/out_link_boxes.h"

#include <QCheckBox>

#include "params/editor_state.h"
#include "resources/look.h"
#include "widgets/controls.h"

namespace kp {

namespace {
constexpr int kLinkedChannels = 5;  // CH6 has a box but no link
}

OutLinkBoxes::OutLinkBoxes(const ControlArray<QCheckBox>& boxes, EditorState& state)
    : boxes_(boxes), state_(state) {
    // The init-capture copies each box's index, so every lambda reports its own box.
    for (const auto& [index, box] : boxes_)
        connect(box, &QCheckBox::clicked, this, [this, i = index] { OutLink_Click(i); });
}

void OutLinkBoxes::OutLink_Click(int index) {
    QCheckBox* box = boxes_[index];
    if (!box) return;
    // A copy cut short must not keep the links shut for good.
    state_.CopyInProgress = false;
    const Qt::CheckState tick = box->checkState();
    // A partly checked box stops after CopyInProgress is cleared, leaving its colour and flag
    // unchanged.
    if (tick == Qt::PartiallyChecked) return;
    const bool ticked = tick == Qt::Checked;
    SetBackColor(*box, ticked ? look::kLinkBoxTicked : look::kLinkBoxClear);
    if (index >= 0 && index < kLinkedChannels)
        state_.OutputLinked[static_cast<std::size_t>(index)] = ticked;
}

void OutLinkBoxes::DisableOutputLinks() {
    for (const auto& [index, box] : boxes_) box->setEnabled(false);
    state_.OutputLinked.fill(false);
}

void OutLinkBoxes::EnableOutputLinks() {
    for (const auto& [index, box] : boxes_) {
        box->setEnabled(true);
        // An unticked box's flag is left as it stands, which after DisableOutputLinks is false.
        if (index >= 0 && index < kLinkedChannels && box->checkState() == Qt::Checked)
            state_.OutputLinked[static_cast<std::size_t>(index)] = true;
    }
}

SuspendedOutputLinks::SuspendedOutputLinks(OutLinkBoxes& boxes) : boxes_(boxes) {
    // Two nested holds: count 0→1 disables, 1→2 does nothing; unwinding, 2→1 does nothing, 1→0
    // enables.
    if (boxes_.suspensions_++ == 0) boxes_.DisableOutputLinks();
}

SuspendedOutputLinks::~SuspendedOutputLinks() {
    if (--boxes_.suspensions_ == 0) boxes_.EnableOutputLinks();
}

}  // namespace kp
