#pragma once

#include <vector>

#include "params/param.h"

namespace kp {

class ParamTable;
class ParamWriter;
struct EditorState;

// Where an edit comes from; it decides whether the output link follows. Device: a value the
// device reports by itself.
enum class Origin { Drag, Node, Wheel, Typed, Click, Refresh, Apply, Link, Copy, Device };

// Whether an output parameter of this kind ever follows on the linked channels: mixers and
// mutes stay per channel.
bool OutputLinkable(OutKind kind);

// The widget half of an edit: everything the screen shows of a parameter.
class EditView {
public:
    virtual ~EditView() = default;
    // The value's text, the box code arrays, the saved text and the companions (thumb, node,
    // handles, labels, mirrors) of every control that shows the parameter.
    virtual void showParam(ParamId id, int code, Origin origin) = 0;
    // The graph element the parameter shapes, while its block draws.
    virtual void redrawGraph(ParamId id, int code, Origin origin) = 0;
    // Around a walk over many parameters: a view may gather its redraws and make them once.
    virtual void holdRedraws() {}
    virtual void releaseRedraws() {}
};

// The output link: repeats an output channel's edit on every other linked channel.
class EditLinker {
public:
    virtual ~EditLinker() = default;
    // After the source's own frame.
    virtual void linkEdit(ParamId id, int code, Origin origin) = 0;
    // After the source is shown and redrawn, before its byte and frame: what the linked
    // channels must show before the first frame goes out (a band switch's pictures and curves).
    virtual void linkBeforeSend(ParamId, int, Origin) {}
};

// The one road of every edit: show, redraw, store, send, link, in that order, once.
class EditRoad {
public:
    EditRoad(const ParamTable& table, ParamWriter& writer, EditorState& state);

    // Views are called in the order they were added; the linker is optional.
    void addView(EditView* view) { views_.push_back(view); }
    void setLinker(EditLinker* linker) { linker_ = linker; }
    // A linker that goes: the road forgets it, unless another linker has taken its place.
    void releaseLinker(const EditLinker* linker) {
        if (linker_ == linker) linker_ = nullptr;
    }

    // Between the two, the views may gather their redraws; they make them at the release.
    void holdRedraws() {
        for (EditView* v : views_) v->holdRedraws();
    }
    void releaseRedraws() {
        for (EditView* v : views_) v->releaseRedraws();
    }

    void edit(ParamId id, int code, Origin origin);
    // A filter node drag: the gain (sent with the frequency the group still holds), then the
    // frequency; the link follows the frequency and carries both.
    void editNode(ParamId gain, int gainCode, ParamId freq, int freqCode);

    // The steps of edit(), for the output link's two split cases (a band switch shown before
    // the source's frame and stored after it; a delay pair sent in one frame). The views are
    // handed the code they can show (NearestValidCode); the store and the send take the code
    // as it is, so an image's out-of-range byte stays in the image and the cache.
    void present(ParamId id, int code, Origin origin);  // every view's controls
    void redraw(ParamId id, int code, Origin origin);   // every view's graph
    void store(ParamId id, int code);                   // image byte and cache byte
    void send(ParamId id, int code);                    // the frame(s)

    // A value the device reports by itself: shown, redrawn and stored, never sent or linked.
    void refreshFromDevice(ParamId id, int code);
    // Sends a parameter's frame(s) again as its group now stands; shows and stores nothing.
    void resend(ParamId id);
    // Puts a byte into the parameter's cache group only: an image byte that names no state of
    // its switch or selector, or a band's type that no control shows, still rides in the
    // group's later frames. slot: another byte of the same group (-1: the row's own).
    void takeIntoCache(ParamId id, int byte, int slot = -1);

    // The committed code of a parameter: its image byte, or the last code of one that is
    // not stored.
    int code(ParamId id) const;
    // The code the controls show for it: the committed code, or the nearest one the parameter
    // takes. Views read other parameters' codes through this.
    int shownCode(ParamId id) const;

    // Whether an edit of this parameter from this origin reaches the linked channels now.
    bool linkWanted(ParamId id, Origin origin) const;

    const ParamTable& table() const { return table_; }
    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }

private:
    const ParamTable& table_;
    ParamWriter& writer_;
    EditorState& state_;
    std::vector<EditView*> views_;
    EditLinker* linker_ = nullptr;
    std::vector<int> unstored_;  // codes of parameters without an image byte
};

}  // namespace kp
