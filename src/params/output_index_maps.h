#pragma once

namespace kp {

class ControlMap;
class EditRoad;

// Filter-4 and Filter-5 break the index pattern of Filter-1..3: their boxes sit in TxtOutput
// 66..101 and their faders in Image6 0..35, each channel's block of six counted from CH6
// upwards. These name the irregular indexes for the callers that walk a channel's filters by
// k = 0..4 (Filter-1..5).

// 2 for Filter-5 (k = 4), 0 otherwise.
int Filter5IndexShift(int k);
// 1 for Filter-4 (k = 3), 2 for Filter-5, 0 otherwise.
int Filter45IndexShift(int k);
// The gain box of a gain fader: an output filter's TxtOutput box, or for the output gain
// faders 192..197 the TxtLimiter box 52..57; 0 for any other thumb.
int GainThumbTextIndex(int thumb);
// TxtOutput box of CH c+1 (c = 0..5) filter k, field 0 frequency, 1 Q, 2 gain.
int OutputFilterBoxIndex(int c, int k, int field);

// The Filter-4/5 entries of CH1 and CH2 and the filter gains, over the edit road: showing is
// every view's part (box text and code, thumb, node, handles), sending stores the byte and
// sends the channel's filter frame. Nothing here redraws a curve or reaches a linked channel.
// A k the entry does not serve does nothing.
class OutputIndexMaps {
public:
    OutputIndexMaps(EditRoad& road, const ControlMap& map) : road_(road), map_(map) {}

    void ShowSendCh1Filter45Freq(int k, int freqIndex);
    void ShowSendCh1Filter45Q(int k, int qCode);
    void ShowCh2Filter45Freq(int k, int freqIndex);
    void ShowCh2Filter45Q(int k, int qCode);
    void SendCh2Filter45Freq(int k, int freqIndex);
    void SendCh2Filter45Q(int k, int qCode);
    void ShowSendCh1FilterGain(int k, int gainCode);
    void ShowSendCh2FilterGain(int k, int gainCode);
    // A Filter-4/5 gain fader t at step v (0 at the top): its box shows GainCode 48 - v.
    // Nothing is stored or sent.
    void ShowFilter45GainText(int thumb, int step);

private:
    void show(int box, int code);
    void send(int box, int code);

    EditRoad& road_;
    const ControlMap& map_;
};

}  // namespace kp
