#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kp {

// One hook of a hooks struct, by its name, and whether it has been set.
struct HookSlot {
    const char* name;
    bool wired;
};
#define KP_HOOK(member) ::kp::HookSlot{#member, static_cast<bool>(member)}

// Throws, naming the first hook left unset. Called where the program puts a part together, so a
// hook nobody wires stops the start instead of making a click do nothing. Every member of a
// hooks struct is a std::function, all of one size, so the struct's size also tells a hook
// added to the struct but not to its list.
inline void RequireWired(const char* owner, std::size_t structSize,
                         std::initializer_list<HookSlot> hooks) {
    if (structSize != hooks.size() * sizeof(std::function<void()>))
        throw std::logic_error(std::string(owner) + " hooks are not all listed");
    for (const HookSlot& hook : hooks)
        if (!hook.wired)
            throw std::logic_error(std::string(owner) + " hook " + hook.name + " is not wired");
}

}  // namespace kp
