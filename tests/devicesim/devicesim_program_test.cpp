// The devicesim program as a user runs it: path on stdout, running until stdin closes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix_serial_port.h"

namespace kp {
namespace {

using namespace std::chrono;

struct Child {
    pid_t pid = -1;
    int in = -1;   // its stdin
    int out = -1;  // its stdout
    int err = -1;  // its stderr
};

Child spawn(const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        std::vector<char*> argv{const_cast<char*>(DEVICESIM_PROGRAM)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DEVICESIM_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    return {pid, in[1], out[0], err[0]};
}

// Everything the descriptor gives until a newline or its end, waiting at most 30 s.
std::string readFrom(int fd, bool oneLine) {
    std::string text;
    const auto deadline = steady_clock::now() + seconds(30);
    char c;
    while (steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        if (::read(fd, &c, 1) != 1) break;
        if (oneLine && c == '\n') break;
        text += c;
    }
    return text;
}

// The exit status, or -1 if it has not ended within 30 s (then it is killed).
int exitStatus(pid_t pid) {
    const auto deadline = steady_clock::now() + seconds(30);
    int status = 0;
    while (steady_clock::now() < deadline) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(5000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

TEST(DevicesimProgramTest, PrintsItsPathAnswersAndEndsWithStdin) {
    const Child child = spawn({"--split-echo", "--split-gap", "0"});
    ASSERT_GT(child.pid, 0);
    const std::string path = readFrom(child.out, true);
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;

    auto port = PosixSerialPort::open(path);
    ASSERT_TRUE(port);
    PortTimeouts patient;
    patient.readTotalConstant = 30'000;  // the echo ends the read; this only bounds a fault
    ASSERT_TRUE(port->setTimeouts(patient));
    const std::uint8_t frame[11] = {0xF0, 0xE6, 0x09, 0xFF, 0, 0, 0, 0, 0, 1, 0xF7};
    ASSERT_EQ(port->write(frame, 11), 11);
    std::uint8_t echo[11] = {};
    ASSERT_EQ(port->read(echo, 11), 11);
    EXPECT_EQ(0, std::memcmp(echo, frame, 11));

    ::close(child.in);
    EXPECT_EQ(exitStatus(child.pid), 0);
    EXPECT_NE(readFrom(child.err, false).find("1 frames received"), std::string::npos);
    ::close(child.out);
    ::close(child.err);
}

TEST(DevicesimProgramTest, RefusesABadSwitch) {
    const Child child = spawn({"--silent-after", "many"});
    ASSERT_GT(child.pid, 0);
    EXPECT_EQ(exitStatus(child.pid), 2);
    EXPECT_NE(readFrom(child.err, false).find("bad value for --silent-after: many"),
              std::string::npos);
    EXPECT_EQ(readFrom(child.out, false), "");
    for (int fd : {child.in, child.out, child.err}) ::close(fd);
}

}  // namespace
}  // namespace kp
