#pragma once

#include <QTimer>

#include <memory>

#include "pages/rows/page_rows.h"
#include "params/edit_road.h"

namespace kp {

// The output mutes on the strip: the toggles "CH1".."CH5" (caption Label3 and lamp Image2,
// 4..8, lit while audible), their "MUTE" labels Label1(320..324), and "MuteALL" (ImgMuteAll with
// its caption Label1(12)). Mute all leaves the channels' own bytes alone; un-muting all puts
// each channel's own mute back. It also blinks every shown "MUTE" label on the window's
// MuteTimer: one tick black, three red.
class StripMutes final : public EditView {
public:
    StripMutes(QWidget& window, RowServices& services, QTimer& muteTimer);

    void Label3_Click(int index);
    void ImgMuteAll_Click();
    void MuteTimer_Timer();
    bool allMuted() const;
    // Mute all shows on the toggles, their captions and every channel's "MUTE" labels.
    void showParam(ParamId id, int code, Origin origin) override;
    void redrawGraph(ParamId, int, Origin) override {}

private:
    void showMuteAll(bool muted);

    MainControls& controls_;
    EditRoad& road_;
    int blinkTick_ = 0;
};

}  // namespace kp
