#pragma once

#include <QObject>

#include "widgets/control_array.h"

class QCheckBox;

namespace kp {

struct EditorState;

// The "Output Linked" boxes CH1..CH6 and the flags they set. Ticking a box links the channel
// from the next edit on; it copies and sends nothing.
class OutLinkBoxes : public QObject {
public:
    OutLinkBoxes(const ControlArray<QCheckBox>& boxes, EditorState& state);

    // A click on box index 0..5: ticked turns it green and links the channel, clear turns it
    // light blue and unlinks it, a grey box changes nothing. Box 5 (CH6) only changes colour.
    void OutLink_Click(int index);
    // Disables the boxes and unlinks every channel; ticks and colours stay.
    void DisableOutputLinks();
    // Enables the boxes and links every ticked channel again.
    void EnableOutputLinks();

private:
    friend class SuspendedOutputLinks;
    const ControlArray<QCheckBox>& boxes_;
    EditorState& state_;
    int suspensions_ = 0;
};

// Holds the links off for a preset load or recall and gives them back on every way out. Nested
// holds give them back when the outermost ends.
class SuspendedOutputLinks {
public:
    explicit SuspendedOutputLinks(OutLinkBoxes& boxes);
    ~SuspendedOutputLinks();
    SuspendedOutputLinks(const SuspendedOutputLinks&) = delete;
    SuspendedOutputLinks& operator=(const SuspendedOutputLinks&) = delete;

private:
    OutLinkBoxes& boxes_;
};

}  // namespace kp
