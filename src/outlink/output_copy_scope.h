#pragma once

#include "params/editor_state.h"

namespace kp {

// Holds CopyInProgress for an output copy and puts back what it found on every way out, so a
// copy that fails or returns early never leaves the links shut.
class OutputCopyScope {
public:
    explicit OutputCopyScope(EditorState& state) : state_(state), before_(state.CopyInProgress) {
        state_.CopyInProgress = true;
    }
    ~OutputCopyScope() { state_.CopyInProgress = before_; }
    OutputCopyScope(const OutputCopyScope&) = delete;
    OutputCopyScope& operator=(const OutputCopyScope&) = delete;

private:
    EditorState& state_;
    bool before_;
};

}  // namespace kp
