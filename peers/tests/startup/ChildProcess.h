#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>

#include "backend/log/ServerLogSink.h"

namespace fox::peers::testing {

// One message of a child process to the test: a kind and a number, and for some kinds an id.
struct ChildReport {
    char kind = 0;
    std::int32_t value = 0;
    std::array<std::uint8_t, 16> id{};
};

// A function run in a forked process that tells the test what it does through a pipe, as the
// storage kill test does. The test process must have no other thread when it forks. The child ends
// with _exit: it runs none of the test process's exit work.
class ChildProcess {
public:
    using Report = std::function<void(const ChildReport&)>;

    explicit ChildProcess(const std::function<void(const Report&)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(fds[0]);
            int code = 0;
            try {
                body([fd = fds[1]](const ChildReport& report) {
                    if (::write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
                        ::_exit(3);
                });
            } catch (const std::exception& e) {
                std::fprintf(stderr, "child process: %s\n", e.what());
                code = 4;
            }
            ::_exit(code);
        }
        ::close(fds[1]);
        read_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (read_ >= 0) ::close(read_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next report; false once the child has ended (or was killed).
    bool Next(ChildReport& report) {
        for (;;) {
            const ssize_t r = ::read(read_, &report, sizeof report);
            if (r < 0 && errno == EINTR) continue;
            return r == static_cast<ssize_t>(sizeof report);
        }
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    // The child's wait status.
    int Wait() {
        if (!waited_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            waited_ = true;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int read_ = -1;
    int status_ = 0;
    bool waited_ = false;
};

}  // namespace fox::peers::testing
