#pragma once

#include "link/reply_reader.h"
#include "pages/keyshift/keyshift_screen.h"
#include "sliders/drag_state.h"

namespace kp {

class DeviceLink;
class EditRoad;

// One tick of the KeyShift poll (TimerKey, 100 ms). An answer the device still owes to an earlier
// query is its key whenever it comes: each tick takes one that has come (or that another read
// met) and shows it, whatever AutoClear says. While AutoClear is on and a key other than 0 is
// shown, the tick also asks the device for its key. Keys are taken over the road as the
// device's own value (shown and stored, never sent). The device clears its key by itself after
// a silence; the poll lets the screen see it.
class KeyShiftPoll {
public:
    static constexpr int kTickMs = 100;  // TimerKey's interval

    // `drag` says which thumb or node the user holds.
    KeyShiftPoll(DeviceLink& link, EditRoad& road, KeyShiftScreen& screen, KeyShiftFlags& flags,
                 bool& keyShiftEdited, const DragState& drag);

    void TimerKey_Timer();

private:
    // Whether this tick may write a query: not while the user drags (every frame of the drag
    // would wait behind the answer), nor within a tick of the last answer, nor while a query is
    // owed its answer and the patience has not passed since it was asked.
    bool mayAsk() const;
    void show(int key);

    DeviceLink& link_;
    EditRoad& road_;
    KeyShiftScreen& screen_;
    KeyShiftFlags& flags_;
    bool& edited_;
    const DragState& drag_;
    double lastAskMs_ = -1e18;  // when this poll last wrote a query (the link's clock)
};

}  // namespace kp
