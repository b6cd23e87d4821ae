#include "params/output_index_maps.h"

#include "params/control_map.h"
#include "params/edit_road.h"

namespace kp {

namespace {

constexpr int kFreq = 0, kQ = 1, kGain = 2;
constexpr int kGainMax = 48;

bool filter45(int k) { return k == 3 || k == 4; }

}  // namespace

int Filter5IndexShift(int k) { return k == 4 ? 2 : 0; }

int Filter45IndexShift(int k) { return k == 3 ? 1 : k == 4 ? 2 : 0; }

int OutputFilterBoxIndex(int c, int k, int field) {
    if (c < 0 || c > 5 || k < 0 || k > 4 || field < 0 || field > 2) return -1;
    if (k < 3) return 11 * c + 1 + 3 * k + field;
    return 66 + 6 * (5 - c) + 3 * (k - 3) + field;
}

int GainThumbTextIndex(int thumb) {
    if (thumb >= 192 && thumb <= 197) return 52 + (thumb - 192);
    // Filter-4/5 faders: a box is its thumb + 66.
    if (thumb >= 0 && thumb <= 35) return thumb % 3 == 2 ? thumb + 66 : 0;
    const int rel = thumb - 218;
    if (rel < 0 || rel >= 6 * 9 || rel % 9 % 3 != 0) return 0;
    return OutputFilterBoxIndex(rel / 9, rel % 9 / 3, kGain);
}

void OutputIndexMaps::show(int box, int code) {
    if (const ControlBinding* b = map_.find(QStringLiteral("TxtOutput"), box))
        road_.present(b->param, code, Origin::Apply);
}

void OutputIndexMaps::send(int box, int code) {
    if (const ControlBinding* b = map_.find(QStringLiteral("TxtOutput"), box)) {
        road_.store(b->param, code);
        road_.send(b->param, code);
    }
}

void OutputIndexMaps::ShowSendCh1Filter45Freq(int k, int freqIndex) {
    if (!filter45(k)) return;
    show(OutputFilterBoxIndex(0, k, kFreq), freqIndex);
    send(OutputFilterBoxIndex(0, k, kFreq), freqIndex);
}

void OutputIndexMaps::ShowSendCh1Filter45Q(int k, int qCode) {
    if (!filter45(k)) return;
    show(OutputFilterBoxIndex(0, k, kQ), qCode);
    send(OutputFilterBoxIndex(0, k, kQ), qCode);
}

void OutputIndexMaps::ShowCh2Filter45Freq(int k, int freqIndex) {
    if (filter45(k)) show(OutputFilterBoxIndex(1, k, kFreq), freqIndex);
}

void OutputIndexMaps::ShowCh2Filter45Q(int k, int qCode) {
    if (filter45(k)) show(OutputFilterBoxIndex(1, k, kQ), qCode);
}

void OutputIndexMaps::SendCh2Filter45Freq(int k, int freqIndex) {
    if (filter45(k)) send(OutputFilterBoxIndex(1, k, kFreq), freqIndex);
}

void OutputIndexMaps::SendCh2Filter45Q(int k, int qCode) {
    if (filter45(k)) send(OutputFilterBoxIndex(1, k, kQ), qCode);
}

void OutputIndexMaps::ShowSendCh1FilterGain(int k, int gainCode) {
    const int box = OutputFilterBoxIndex(0, k, kGain);
    show(box, gainCode);
    send(box, gainCode);
}

void OutputIndexMaps::ShowSendCh2FilterGain(int k, int gainCode) {
    const int box = OutputFilterBoxIndex(1, k, kGain);
    show(box, gainCode);
    send(box, gainCode);
}

void OutputIndexMaps::ShowFilter45GainText(int thumb, int step) {
    if (thumb < 0 || thumb > 35 || thumb % 3 != 2) return;
    show(GainThumbTextIndex(thumb), kGainMax - step);
}

}  // namespace kp
