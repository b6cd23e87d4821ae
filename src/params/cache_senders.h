#pragma once

#include "link/register_cache.h"

namespace kp {

class Senders;
struct EditorState;

// Main-window routines that change one byte of a cache group and send the whole group. They
// neither store into the image nor touch a control. An item that is not one of a routine's own
// does nothing, and so does a value that does not fit its byte.
class CacheSenders {
public:
    CacheSenders(Senders& senders, RegisterCache& cache, EditorState& outputLink)
        : senders_(senders), cache_(cache), outputLink_(outputLink) {}

    // Field of a band record that an item edits.
    enum Field { kFreq = 0, kQ = 1, kGain = 2 };

    // Output filter fields by value box (item: TxtOutput index; value: the new code).
    void SendOutputCh1FilterFreq(int item, int value) { filterField(1, kFreq, item, value); }
    void SendOutputCh1FilterQ(int item, int value) { filterField(1, kQ, item, value); }
    void SendOutputCh1FilterGain(int item, int value) { filterField(1, kGain, item, value); }
    void SendOutputCh2FilterFreq(int item, int value) { filterField(2, kFreq, item, value); }
    void SendOutputCh2FilterQ(int item, int value) { filterField(2, kQ, item, value); }
    void SendOutputCh2FilterGain(int item, int value) { filterField(2, kGain, item, value); }
    void SendOutputCh3FilterFreq(int item, int value) { filterField(3, kFreq, item, value); }
    void SendOutputCh3FilterQ(int item, int value) { filterField(3, kQ, item, value); }
    void SendOutputCh3FilterGain(int item, int value) { filterField(3, kGain, item, value); }
    void SendOutputCh4FilterFreq(int item, int value) { filterField(4, kFreq, item, value); }
    void SendOutputCh4FilterQ(int item, int value) { filterField(4, kQ, item, value); }
    void SendOutputCh4FilterGain(int item, int value) { filterField(4, kGain, item, value); }
    void SendOutputCh5FilterFreq(int item, int value) { filterField(5, kFreq, item, value); }
    void SendOutputCh5FilterQ(int item, int value) { filterField(5, kQ, item, value); }
    void SendOutputCh5FilterGain(int item, int value) { filterField(5, kGain, item, value); }

    // Output filter gain by fader (fader: Image6 index; step 0..48 from the top, which is
    // +12 dB; gainBox: the TxtOutput index handed on to the output link).
    void SendOutputCh1FilterGainFader(int fader, int step, int gainBox) {
        filterGainFader(1, fader, step, gainBox);
    }
    void SendOutputCh2FilterGainFader(int fader, int step, int gainBox) {
        filterGainFader(2, fader, step, gainBox);
    }
    void SendOutputCh3FilterGainFader(int fader, int step, int gainBox) {
        filterGainFader(3, fader, step, gainBox);
    }
    void SendOutputCh4FilterGainFader(int fader, int step, int gainBox) {
        filterGainFader(4, fader, step, gainBox);
    }
    void SendOutputCh5FilterGainFader(int fader, int step, int gainBox) {
        filterGainFader(5, fader, step, gainBox);
    }

    // Input PEQ band fields (microphone item: ImgMicrophone thumb; music item: TxtPEQMus box).
    void SendMicPeqFreq(int item, int value) { inputPeqField(false, kFreq, item, value); }
    void SendMicPeqQ(int item, int value) { inputPeqField(false, kQ, item, value); }
    void SendMicPeqGain(int item, int value) { inputPeqField(false, kGain, item, value); }
    void SendMusicPeqFreq(int item, int value) { inputPeqField(true, kFreq, item, value); }
    void SendMusicPeqQ(int item, int value) { inputPeqField(true, kQ, item, value); }
    void SendMusicPeqGain(int item, int value) { inputPeqField(true, kGain, item, value); }

    // Output delay in whole milliseconds (item: TxtLimiter delay box 34..38 of CH1..CH5).
    void SendOutputDelayCoarse(int item, int value);

    // --- the item maps, for the callers that need them ---
    // TxtOutput box of a field of CH channel (1..5) Filter-(filter+1) (0..4).
    static int outputFilterBox(int channel, int filter, Field field);
    // Image6 gain thumb of CH channel (1..5) Filter-(filter+1) (0..4).
    static int outputGainFader(int channel, int filter);
    // ImgMicrophone thumb / TxtPEQMus box of a field of band 0..9.
    static int micPeqItem(int band, Field field) { return 77 + 3 * band + field; }
    static int musicPeqItem(int band, Field field) { return 3 * band + field; }

private:
    void filterField(int channel, Field field, int item, int value);
    void filterGainFader(int channel, int fader, int step, int gainBox);
    void inputPeqField(bool music, Field field, int item, int value);

    Senders& senders_;
    RegisterCache& cache_;
    EditorState& outputLink_;
};

}  // namespace kp
