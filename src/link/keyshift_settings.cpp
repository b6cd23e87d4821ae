/*
 * Keeps the KeyShift controls, the parameter image and the device in step for the key, AutoClear,
 * silence time and silence threshold. The user's handlers send each new value. Sync fills the
 * controls from the device's key and the image's other bytes; Apply shows and sends all four from
 * the image. Both run under KeyShiftGuard, which the handlers check, so controls they set are not
 * sent again.
 */
#include "link/keyshift_settings.h"

#include <array>

#include "link/keyshift_query.h"
#include "link/param_image.h"

namespace kp {

namespace {
// Largest value of each item: key, AutoClear, silence time, silence threshold.
constexpr std::array<int, 4> kItemMax{24, 1, 12, 25};
// Indexed by Item, like kItemMax.
constexpr std::array<int, 4> kItemByte{ImageMap::kKeyShiftKey, ImageMap::kKeyShiftAutoClear,
                                       ImageMap::kKeyShiftSilenceTime,
                                       ImageMap::kKeyShiftSilenceThreshold};
enum Item { kKey, kAutoClear, kTime, kThreshold };

// Sets the guard for one routine and clears it on every way out.
class Guarded {
public:
    explicit Guarded(KeyShiftFlags& flags) : flags_(flags) { flags_.KeyShiftGuard = true; }
    ~Guarded() { flags_.KeyShiftGuard = false; }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

private:
    KeyShiftFlags& flags_;
};
}  // namespace

KeyShiftSettings::KeyShiftSettings(DeviceLink& link, ParamImage& image, Senders& senders,
                                   KeyShiftScreen& screen, KeyShiftFlags& flags,
                                   bool& keyShiftEdited)
    : link_(link), image_(image), senders_(senders), screen_(screen), flags_(flags),
      edited_(keyShiftEdited) {}

bool KeyShiftSettings::inRange(int item, int value) {
    // kTime takes 0..12, so 13 or -1 is refused; an item outside 0..3 is refused too.
    return item >= 0 && item < 4 && value >= 0 && value <= kItemMax[static_cast<std::size_t>(item)];
}

void KeyShiftSettings::HScroll2_Change() {
    if (flags_.KeyShiftGuard) return;
    senders_.SendKeyShiftKey(screen_, image_);
    // The poll's next tick sees this flag, clears it and skips its query.
    edited_ = true;
}

void KeyShiftSettings::Option1_Click(int index) {
    if (flags_.KeyShiftGuard || !inRange(kAutoClear, index)) return;
    image_.SetImageByte(ImageMap::kKeyShiftAutoClear, static_cast<std::uint8_t>(index));
    senders_.SendKeyShiftAutoClear(index);
}

void KeyShiftSettings::TimeCombo_Click(int index) {
    if (flags_.KeyShiftGuard || !inRange(kTime, index)) return;
    image_.SetImageByte(ImageMap::kKeyShiftSilenceTime, static_cast<std::uint8_t>(index));
    senders_.SendKeyShiftSilenceTime(index);
}

void KeyShiftSettings::ThrCombo_Click(int index) {
    if (flags_.KeyShiftGuard || !inRange(kThreshold, index)) return;
    image_.SetImageByte(ImageMap::kKeyShiftSilenceThreshold, static_cast<std::uint8_t>(index));
    senders_.SendKeyShiftSilenceThreshold(index);
}

void KeyShiftSettings::showAutoClear(int value) {
    if (inRange(kAutoClear, value)) screen_.selectOption1(value);
}

void KeyShiftSettings::SyncKeyShiftFromDevice() {
    // Read before the guard is set; a device that never answers gives 12, shown as "0".
    const int key = ReadDeviceKeyShift(link_);
    Guarded guard(flags_);
    screen_.setHScroll2(key);
    // Key 15 shows as "3"; the device's key is not written into the image here.
    screen_.showText14(QString::number(key - 12));
    // The other three items come from the image, not the device; an out-of-range byte leaves its
    // control as it was.
    showAutoClear(image_.GetImageByte(kItemByte[kAutoClear]));
    if (const int time = image_.GetImageByte(kItemByte[kTime]); inRange(kTime, time))
        screen_.setTimeComboIndex(time);
    if (const int thr = image_.GetImageByte(kItemByte[kThreshold]); inRange(kThreshold, thr))
        screen_.setThrComboIndex(thr);
}

void KeyShiftSettings::ApplyKeyShiftFromImage() {
    Guarded guard(flags_);
    const auto byte = [this](Item item) { return image_.GetImageByte(kItemByte[item]); };
    // The guard blocks the handlers, so each item is sent here explicitly; a byte out of range is
    // neither shown nor sent.
    if (const int on = byte(kAutoClear); inRange(kAutoClear, on)) {
        screen_.selectOption1(on);
        senders_.SendKeyShiftAutoClear(on);
    }
    if (const int key = byte(kKey); inRange(kKey, key)) {
        screen_.setHScroll2(key);
        senders_.SendKeyShiftKey(screen_, image_);
    }
    if (const int time = byte(kTime); inRange(kTime, time)) {
        screen_.setTimeComboIndex(time);
        senders_.SendKeyShiftSilenceTime(time);
    }
    if (const int thr = byte(kThreshold); inRange(kThreshold, thr)) {
        screen_.setThrComboIndex(thr);
        senders_.SendKeyShiftSilenceThreshold(thr);
    }
}

}  // namespace kp
