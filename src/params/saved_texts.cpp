/*
 * Maps each typed-entry box of the microphone, music, effect and output arrays to one QString
 * entry of SavedTexts, and copies texts between those entries and a BoxTexts. Band boxes come in
 * threes (frequency, Q, gain): the InputControls band tables turn a box into a band and a field,
 * while OutputTextSlot and OutputHpLpTextSlot number the output boxes. slotOf and savedFor answer
 * a box with a pointer to its entry, or nullptr. The Save methods fill whole arrays or single
 * output entries, and the Restore methods write entries back into boxes.
 */
#include "params/saved_texts.h"

#include "params/input_controls.h"
#include "params/output_controls.h"

namespace kp {

namespace {

constexpr Ctl kMicBoxes = Ctl::TxtPEQMIC;
constexpr Ctl kMusicBoxes = Ctl::TxtPEQMus;
constexpr Ctl kEffectBoxes = Ctl::TxtEffect;
constexpr Ctl kOutputBoxes = Ctl::TxtOutput;

using OutputControls::kChannelBoxes;
// Shelf boxes take filter slots from 18 on, after the three slots of each of the six channels (3n
// + 0..2, so 0..17).
constexpr int kShelfSlot0 = 18;

// The frequency, Q and gain texts of one band from three boxes in a row.
void saveBand(QString& freq, QString& q, QString& gain, const BoxTexts& boxes,
              Ctl array, int firstBox) {
    // The three boxes from firstBox on are taken as frequency, Q and gain, in that order.
    freq = boxes.boxText(array, firstBox);
    q = boxes.boxText(array, firstBox + 1);
    gain = boxes.boxText(array, firstBox + 2);
}

// Bounds-checks the slot, so an out-of-range band or slot gives nullptr instead of indexing past
// the array.
template <std::size_t N>
QString* at(std::array<QString, N>& cache, int slot) {
    return slot >= 0 && slot < static_cast<int>(N) ? &cache[static_cast<std::size_t>(slot)]
                                                   : nullptr;
}

namespace IC = InputControls;

// Effect band box -> (slot, kind): echo band s -> s, reverb band s -> 3 + s.
bool effectSlot(int box, int& slot, int& kind) {
    // Echo bands are tried first; only a box that is no echo band box is tried as a reverb band
    // box.
    if (IC::kEchoBands.bandOfBox(box, slot, kind)) return true;
    if (!IC::kReverbBands.bandOfBox(box, slot, kind)) return false;
    slot += IC::kEchoBands.bands;
    return true;
}

// Writes the saved text back into each of the three boxes from first on that has a slot, an empty
// saved text included; a box without a slot is left as it is.
void restoreRange(const SavedTexts& saved, BoxTexts& boxes, Ctl array, int first) {
    for (int box = first; box < first + 3; ++box)
        if (const QString* slot = saved.slotOf(array, box)) boxes.setBoxText(array, box, *slot);
}

}  // namespace

// Shelf boxes are checked before the channel ranges: shelf offset k gives slot 18 + k / 3 and
// field k % 3, so k = 4 gives slot 19, Q.
OutputTextPlace OutputTextSlot(int box) {
    if (box >= OutputControls::kShelfBoxFirst && box <= OutputControls::kShelfBoxLast) {
        const int k = box - OutputControls::kShelfBoxFirst;
        return {kShelfSlot0 + k / 3, static_cast<OutputTextPlace::Field>(k % 3)};
    }
    if (box < 0 || box >= 6 * kChannelBoxes) return {};
    const int n = box / kChannelBoxes, r = box % kChannelBoxes;
    if (r < 1 || r > 9) return {};  // the crossover boxes
    // Remainders 1..9 hold three bands of three boxes each: channel n = 2 with r = 5 gives slot 6
    // + 1 = 7 and field (5 - 1) % 3 = 1, Q.
    return {3 * n + (r - 1) / 3, static_cast<OutputTextPlace::Field>((r - 1) % 3)};
}

// Channel n's crossover boxes land after the 30 filter slots: the false form of CrossoverBox gives
// 30 + 2n and the true form 31 + 2n, so n = 5 gives 40 and 41, the last two entries of the 42.
int OutputHpLpTextSlot(int box) {
    if (box < 0 || box >= 6 * kChannelBoxes) return -1;
    const int n = box / kChannelBoxes;
    if (box == OutputControls::CrossoverBox(n, false)) return 30 + 2 * n;
    if (box == OutputControls::CrossoverBox(n, true)) return 31 + 2 * n;
    return -1;
}

void SavedTexts::SaveMicPeqTexts(const BoxTexts& boxes) {
    for (std::size_t b = 0; b < 10; ++b)
        saveBand(SavedMicFreqTexts[b], SavedMicQTexts[b], SavedMicGainTexts[b], boxes, kMicBoxes,
                 IC::kMicBands.box(static_cast<int>(b), 0));
    // Entries 10 and 11 of the frequency array hold the two pass boxes, which have no Q or gain
    // entry.
    SavedMicFreqTexts[10] = boxes.boxText(kMicBoxes, IC::MicPassBox(false));
    SavedMicFreqTexts[11] = boxes.boxText(kMicBoxes, IC::MicPassBox(true));
}

void SavedTexts::SaveMusicPeqTexts(const BoxTexts& boxes) {
    for (std::size_t b = 0; b < 10; ++b)
        saveBand(SavedMusicFreqTexts[b], SavedMusicQTexts[b], SavedMusicGainTexts[b], boxes,
                 kMusicBoxes, IC::kMusicBands.box(static_cast<int>(b), 0));
}

void SavedTexts::SaveEffectPeqTexts(const BoxTexts& boxes) {
    // Echo bands first, then reverb bands.
    for (std::size_t i = 0; i < 6; ++i) {
        // Slot i < 3 reads echo band i and slot i >= 3 reads reverb band i % 3, so slot 4 reads
        // reverb band 1.
        const int b = static_cast<int>(i % 3);
        saveBand(SavedEffectFreqTexts[i], SavedEffectQTexts[i], SavedEffectGainTexts[i], boxes,
                 kEffectBoxes, (i < 3 ? IC::kEchoBands : IC::kReverbBands).box(b, 0));
    }
}

namespace {

// The text of a filter box into its slot, when the box shows this field.
template <std::size_t N>
void saveFilterText(std::array<QString, N>& texts, OutputTextPlace::Field field,
                    const BoxTexts& boxes, int box) {
    const OutputTextPlace place = OutputTextSlot(box);
    // A box whose place is of another field is skipped, so SaveOutputQText on a frequency box
    // saves nothing.
    if (place.slot >= 0 && place.field == field)
        texts[static_cast<std::size_t>(place.slot)] = boxes.boxText(kOutputBoxes, box);
}

}  // namespace

void SavedTexts::SaveOutputFreqText(const BoxTexts& boxes, int box) {
    saveFilterText(SavedOutputFreqTexts, OutputTextPlace::Freq, boxes, box);
}

void SavedTexts::SaveOutputQText(const BoxTexts& boxes, int box) {
    saveFilterText(SavedOutputQTexts, OutputTextPlace::Q, boxes, box);
}

void SavedTexts::SaveOutputGainText(const BoxTexts& boxes, int box) {
    saveFilterText(SavedOutputGainTexts, OutputTextPlace::Gain, boxes, box);
}

// Crossover texts go only into the frequency array, at 30..41; any box that is not a crossover box
// is ignored.
void SavedTexts::SaveOutputHpLpText(const BoxTexts& boxes, int box) {
    const int slot = OutputHpLpTextSlot(box);
    if (slot >= 0)
        SavedOutputFreqTexts[static_cast<std::size_t>(slot)] = boxes.boxText(kOutputBoxes, box);
}

void SavedTexts::clearOutputTexts() {
    // Default-constructed QStrings are empty, which marks every output entry as holding nothing.
    SavedOutputFreqTexts.fill({});
    SavedOutputQTexts.fill({});
    SavedOutputGainTexts.fill({});
}

void SavedTexts::clearMicPassTexts() {
    SavedMicFreqTexts[10].clear();
    SavedMicFreqTexts[11].clear();
}

QString* SavedTexts::slotOf(Ctl array, int box) {
    if (array == kMicBoxes || array == kMusicBoxes) {
        const bool mic = array == kMicBoxes;
        // The pass boxes are matched before the band lookup, which does not cover them.
        if (mic && box == IC::MicPassBox(false)) return &SavedMicFreqTexts[10];
        if (mic && box == IC::MicPassBox(true)) return &SavedMicFreqTexts[11];
        int band = 0, field = 0;
        if (!(mic ? IC::kMicBands : IC::kMusicBands).bandOfBox(box, band, field)) return nullptr;
        // Field 0 is frequency and 1 is Q; any other field is read as gain.
        switch (field) {
        case 0: return mic ? at(SavedMicFreqTexts, band) : at(SavedMusicFreqTexts, band);
        case 1: return mic ? at(SavedMicQTexts, band) : at(SavedMusicQTexts, band);
        default: return mic ? at(SavedMicGainTexts, band) : at(SavedMusicGainTexts, band);
        }
    }
    // Output boxes take their own lookup; every remaining array except the effect boxes falls
    // through to nullptr.
    if (array == kOutputBoxes) return outputSlotOf(box);
    int slot = 0, kind = 0;
    if (array == kEffectBoxes && effectSlot(box, slot, kind)) {
        if (kind == 0) return at(SavedEffectFreqTexts, slot);
        if (kind == 1) return at(SavedEffectQTexts, slot);
        return at(SavedEffectGainTexts, slot);
    }
    return nullptr;
}

QString* SavedTexts::outputSlotOf(int box) {
    // Crossover boxes are tried first and go to frequency entries 30..41; only then is the box
    // read as a filter box.
    if (const int hpLp = OutputHpLpTextSlot(box); hpLp >= 0) return at(SavedOutputFreqTexts, hpLp);
    const OutputTextPlace place = OutputTextSlot(box);
    if (place.slot < 0) return nullptr;
    switch (place.field) {
    case OutputTextPlace::Freq: return at(SavedOutputFreqTexts, place.slot);
    case OutputTextPlace::Q: return at(SavedOutputQTexts, place.slot);
    case OutputTextPlace::Gain: return at(SavedOutputGainTexts, place.slot);
    }
    return nullptr;
}

const QString* SavedTexts::slotOf(Ctl array, int box) const {
    // The non-const lookup never changes the object, so the const overload reuses it and hands
    // back the pointer as const.
    return const_cast<SavedTexts*>(this)->slotOf(array, box);
}

void SavedTexts::RestoreMicPeqBandTexts(BoxTexts& boxes, int firstBox) const {
    int band = 0, field = 0;
    // Only a band's frequency box (field 0) starts a restore; a Q or gain box, or a box outside
    // the bands, restores nothing.
    if (IC::kMicBands.bandOfBox(firstBox, band, field) && field == 0)
        restoreRange(*this, boxes, kMicBoxes, firstBox);
}

void SavedTexts::RestoreMusicPeqBandTexts(BoxTexts& boxes, int firstBox) const {
    int band = 0, field = 0;
    if (IC::kMusicBands.bandOfBox(firstBox, band, field) && field == 0)
        restoreRange(*this, boxes, kMusicBoxes, firstBox);
}

const QString* SavedTexts::savedFor(Ctl array, int box) const {
    // Inputs go through slotOf; output boxes are looked up the same way as in outputSlotOf,
    // crossovers first.
    if (array != kOutputBoxes) return slotOf(array, box);
    if (const int hpLp = OutputHpLpTextSlot(box); hpLp >= 0)
        return &SavedOutputFreqTexts[static_cast<std::size_t>(hpLp)];
    const OutputTextPlace place = OutputTextSlot(box);
    if (place.slot < 0) return nullptr;
    const auto slot = static_cast<std::size_t>(place.slot);
    switch (place.field) {
    case OutputTextPlace::Freq: return &SavedOutputFreqTexts[slot];
    case OutputTextPlace::Q: return &SavedOutputQTexts[slot];
    case OutputTextPlace::Gain: return &SavedOutputGainTexts[slot];
    }
    return nullptr;
}

}  // namespace kp
