#pragma once
// gpsd's own replay tool, gpsfake, run for a test: it starts a private gpsd on a port and feeds it an
// NMEA log through a pseudo-terminal, as a receiver would. It runs in a process group of its own, so
// ending it ends its gpsd too.

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

/// One run of gpsfake.
class GpsFake {
public:
    /// The path of `program` in PATH (and `extra`), or none.
    static std::optional<std::string> Find(const std::string& program, const std::string& extra = "") {
        std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        if (!extra.empty())
            path += ":" + extra;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find(':', start), path.size());
            const std::string candidate = path.substr(start, end - start) + "/" + program;
            if (end > start && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            start = end + 1;
        }
        return std::nullopt;
    }
    /// Why gpsfake cannot run here, or none when it can: it needs gpsd, which it looks for in PATH and
    /// /usr/sbin.
    static std::optional<std::string> WhyNot() {
        if (!Find("gpsfake"))
            return "gpsfake is not installed (Debian package gpsd-clients)";
        if (!Find("gpsd", "/usr/sbin"))
            return "gpsd is not installed (Debian package gpsd)";
        return std::nullopt;
    }
    /// A TCP port on the loopback interface that nothing listens on now.
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    /// Starts `gpsfake -P port ARGS... log`, its output going to `outputFile`.
    GpsFake(int port, const std::vector<std::string>& args, const std::string& log,
            const std::string& outputFile) {
        std::vector<std::string> words = {*Find("gpsfake"), "-q", "-P", std::to_string(port)};
        words.insert(words.end(), args.begin(), args.end());
        words.push_back(log);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (::posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }
    /// Ends gpsfake and its gpsd if they still run.
    ~GpsFake() {
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GpsFake(const GpsFake&) = delete;
    GpsFake& operator=(const GpsFake&) = delete;

    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

} // namespace testing_support
