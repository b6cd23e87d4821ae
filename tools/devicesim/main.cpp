// devicesim: a simulated device on a pseudo-terminal; see simUsage() for the options.
#include <csignal>
#include <iostream>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "tools/devicesim/pty_simulator.h"
#include "tools/devicesim/sim_options.h"

namespace {

// Waits until stdin reaches its end or SIGINT / SIGTERM / SIGHUP arrives.
void waitForEnd(int signalFd) {
    char buf[256];
    while (true) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents & POLLIN) return;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) return;
        }
        if (fds[0].revents & POLLNVAL) {
            // No stdin at all: only a signal ends the run.
            pollfd s{signalFd, POLLIN, 0};
            while (::poll(&s, 1, -1) < 0) {}
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = kp::sim::parseSimOptions(args, error);
    if (!options) {
        std::cerr << "devicesim: " << error << "\n" << kp::sim::simUsage();
        return 2;
    }
    if (options->help) {
        std::cout << kp::sim::simUsage();
        return 0;
    }

    // Signals are taken through a descriptor, so every thread leaves them blocked.
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    const int signalFd = ::signalfd(-1, &set, SFD_CLOEXEC);

    kp::sim::PtySimulator sim;
    sim.setFaults(options->faults);
    sim.setPaced(options->paced);
    sim.withDevice([&](kp::sim::SimDevice& d) { d.keyClearAfterQueries = options->keyClearAfterQueries; });
    if (signalFd < 0 || !sim.start()) {
        std::cerr << "devicesim: cannot open a pseudo-terminal\n";
        return 1;
    }
    if (!options->link.empty()) {
        const auto slash = options->link.rfind('/');
        if (sim.linkInto(options->link.substr(0, slash), options->link.substr(slash + 1)).empty()) {
            std::cerr << "devicesim: cannot make the link " << options->link << "\n";
            return 1;
        }
    }
    std::cout << sim.path() << std::endl;

    waitForEnd(signalFd);
    std::cerr << "devicesim: " << sim.framesReceived() << " frames received\n";
    sim.stop();
    return 0;
}
