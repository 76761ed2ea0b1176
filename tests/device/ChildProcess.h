#pragma once
// Runs part of a test in a forked child, the way a second run of the game or a killed one behaves.
// The child reports through a pipe, since its own test assertions would never reach the parent.

#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

/// The end of a child run: how it ended and what it reported.
class ChildProcess {
public:
    /// Runs `body` in a child. `body` gets a function that reports a failed check (kept in order) and
    /// ends the child however it likes (`_exit`, a signal); returning from it means `_exit(0)`.
    static ChildProcess Run(const std::function<void(const std::function<void(const std::string&)>&)>& body) {
        ChildProcess result;
        int fds[2];
        if (::pipe(fds) != 0)
            return result;
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            int out = fds[1];
            body([out](const std::string& failure) {
                std::string line = failure + "\n";
                (void)!::write(out, line.data(), line.size());
            });
            ::_exit(0);
        }
        ::close(fds[1]);
        char buffer[512];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
            result.failures_.append(buffer, static_cast<std::size_t>(n));
        ::close(fds[0]);
        if (pid > 0)
            ::waitpid(pid, &result.status_, 0);
        return result;
    }

    /// The failed checks the child reported, one a line; empty when all passed.
    const std::string& Failures() const { return failures_; }
    /// True when the child ended with `_exit(code)`.
    bool Exited(int code) const { return WIFEXITED(status_) && WEXITSTATUS(status_) == code; }
    /// True when the child was ended by `signal`.
    bool Signaled(int signal) const { return WIFSIGNALED(status_) && WTERMSIG(status_) == signal; }

private:
    int status_ = -1;
    std::string failures_;
};

} // namespace engine
