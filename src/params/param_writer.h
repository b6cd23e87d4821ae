#pragma once

#include <cstdint>

#include "params/param.h"

namespace kp {

class ParamImage;
class ParamTable;
class Senders;
struct RegisterCache;

// The byte of a parameter's register-cache group; nullptr for a parameter outside any group.
std::uint8_t* CacheByte(RegisterCache& cache, const Param& param);

// Stores a parameter's code in the image and its cache group, and sends its frame(s). The link
// itself drops frames while sends are suppressed or the link is down.
class ParamWriter {
public:
    ParamWriter(const ParamTable& table, ParamImage& image, RegisterCache& cache,
                Senders& senders)
        : table_(table), image_(image), cache_(cache), senders_(senders) {}

    // The image byte and the cache byte. A code that does not fit a byte is refused whole.
    void store(ParamId id, int code);
    // The frame(s) of the parameter as its group or value now stands.
    void send(ParamId id, int code);

    const ParamTable& table() const { return table_; }
    ParamImage& image() { return image_; }
    RegisterCache& cache() { return cache_; }

private:
    void sendGroup(const Param& param);

    const ParamTable& table_;
    ParamImage& image_;
    RegisterCache& cache_;
    Senders& senders_;
};

}  // namespace kp
