#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/devicesim/sim_device.h"

namespace kp::sim {

// The command line of the devicesim program.
struct SimOptions {
    Faults faults;
    bool paced = false;
    int keyClearAfterQueries = 0;
    std::string link;  // DIR/NAME: a symbolic link to the pseudo-terminal
    bool help = false;
};

std::string_view simUsage();

// Parses the arguments after the program name; nothing, with `error` set, on a bad one.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string_view>& args,
                                          std::string& error);

}  // namespace kp::sim
