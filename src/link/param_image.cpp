/*
 * Builds the start-up contents of the 768-byte parameter image once and guards single-byte reads
 * and writes by index. buildDefaults walks a cursor through the array with DefaultsWriter, mixing
 * literal runs, repeated values and 5-byte band records. The final assert checks that exactly
 * kSize bytes were written. defaults() keeps the result in a function-local static, so the build
 * runs on the first call and fillDefaults copies from it afterwards.
 */
#include "link/param_image.h"

#include <cassert>
#include <initializer_list>
#include <vector>

namespace kp {

namespace {

// Writes runs of values; {v, n} pairs expand to n copies of v.
class DefaultsWriter {
public:
    // Holds a reference to the caller's array, which must outlive the writer; the cursor starts at
    // index 0.
    explicit DefaultsWriter(ParamImage::Bytes& bytes) : bytes_(bytes) {}
    DefaultsWriter& values(std::initializer_list<int> list) {
        // Each value is narrowed to one byte.
        for (int v : list) bytes_[at_++] = static_cast<std::uint8_t>(v);
        return *this;
    }
    DefaultsWriter& repeat(int value, int count) {
        for (int i = 0; i < count; ++i) bytes_[at_++] = static_cast<std::uint8_t>(value);
        return *this;
    }
    // One band record in the kBandBypass..kBandGain order: bypass 0, type 0, then frequency, Q and
    // gain.
    DefaultsWriter& band(int freq, int q, int gain) { return values({0, 0, freq, q, gain}); }
    int at() const { return at_; }

private:
    ParamImage::Bytes& bytes_;
    int at_ = 0;
};

ParamImage::Bytes buildDefaults() {
    ParamImage::Bytes b{};
    DefaultsWriter w(b);
    // 0..23 microphone
    w.values({100, 100, 0, 60, 0, 0, 19, 11, 0, 1, 70, 0, 80, 75, 65, 30, 30, 0, 0, 100})
        .repeat(0, 4);
    // 24..73 microphone PEQ bands at frequency indexes 0, 8 .. 72
    for (int k = 0; k < 10; ++k) w.band(8 * k, 47, 24);
    // 74..95
    w.repeat(0, 4).values({1, 1, 0, 120, 1, 1, 0, 1, 1, 3, 15}).repeat(0, 5).values({100, 0});
    // 96..119 echo
    w.values({19, 50, 100, 0, 20, 45, 30, 30, 23, 40, 0, 100, 0, 120, 0, 0})
        .repeat(255, 5)
        .values({60, 100, 0});
    // 120..135 echo pre-EQ
    for (int k = 0; k < 3; ++k) w.band(68, 20, 24);
    // Three bands fill 120..134, so this byte lands on 135, kEchoPreEqBlock.
    w.values({0});
    // 136..143
    w.repeat(255, 8);
    // 144..167 reverb
    w.values({72, 30, 40, 12, 116, 118, 12, 10}).repeat(0, 8).repeat(255, 5).values({50, 70, 0});
    // 168..183 reverb pre-EQ
    for (int k = 0; k < 3; ++k) w.band(68, 20, 24);
    // As with the echo: bands at 168..182, and this byte lands on 183, kReverbPreEqBlock.
    w.values({0});
    // 184..191 effects gains
    w.repeat(255, 3).values({0, 50, 0, 100, 0});
    // 192..215 music
    w.repeat(0, 3).values({50}).repeat(0, 7).values({255, 255, 0, 100, 0, 0, 1, 1, 6, 30, 0, 255,
                                                     255});
    // 216..265 music PEQ bands at frequency indexes 10, 20 .. 100
    for (int k = 0; k < 10; ++k) w.band(10 * (k + 1), 47, 24);
    // 266..303
    w.repeat(255, 20).repeat(0, 5).values({1, 80, 75, 65, 30, 30}).repeat(0, 7);
    // 304..687 six output blocks alike
    for (int ch = 0; ch < 6; ++ch) {
        // Each block is 16 + 6×5 + 7 + 11 = 64 bytes, kOutputBlockSize, so its six bands start at
        // offset 16, kOutFilter0.
        w.values({0, 0, 1, 1, 0, 120, 1, 1}).repeat(0, 3).values({60, 0, 1, 6, 30});
        for (int f = 0; f < 6; ++f) w.band(68, 27, 24);
        w.values({0, 0, 255, 255}).repeat(0, 3);
        w.values({10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 0});
    }
    // 688..719 AUX buses
    w.repeat(255, 5).values({11, 0, 22, 0, 33, 0, 44, 0, 55, 0, 0});
    // AUX2 starts at 704, and its five 255s put the mixer at 709, kAux2Mixer0.
    w.repeat(255, 5).values({12, 0, 34, 0, 56, 0, 78, 0, 99, 0, 0});
    // 720..735 start gains, master volume, mute all
    w.repeat(0, 6).repeat(255, 4).values({0, 100}).repeat(255, 3).values({0});
    // 736..767 the codes of "0123456789:;<=>?" and zeros
    for (int c = 48; c <= 63; ++c) w.values({c});
    // The 16 codes fill 736..751, and these zeros fill 752..767.
    w.repeat(0, 16);
    // Only checked in debug builds; the total must come to 768.
    assert(w.at() == ImageMap::kSize);
    return b;
}

// Valid indexes are 0..767.
bool inRange(int index) { return index >= 0 && index < ImageMap::kSize; }

}  // namespace

const ParamImage::Bytes& ParamImage::defaults() {
    // Built on the first call only; later calls return the same array.
    static const Bytes kDefaults = buildDefaults();
    return kDefaults;
}

void ParamImage::SetImageByte(int index, std::uint8_t value) {
    // The assert fires in debug builds; the check below still guards builds where the assert is
    // compiled out.
    assert(inRange(index) && "image index out of range");
    if (!inRange(index)) return;
    bytes_[index] = value;
}

std::uint8_t ParamImage::GetImageByte(int index) const {
    assert(inRange(index) && "image index out of range");
    // A bad index reads as 0, the same as a stored 0.
    if (!inRange(index)) return 0;
    return bytes_[index];
}

}  // namespace kp
