#include "engine/device/WebBrowser.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {
namespace {

struct State {
    bool recording = false;
    std::vector<std::string> opened;
};

State& S() {
    return Engine::Current().Service<State>();
}

bool IsWebAddress(const std::string& address) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0)
            return address.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

} // namespace

bool WebBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"" + address + "\": only http and https addresses are opened.");
        return false;
    }
    if (S().recording) {
        S().opened.push_back(address);
        return true;
    }
    char program[] = "xdg-open";
    std::string argument = address;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Cannot start the browser for " + address);
        return false;
    }
    // Reaped off the main thread, so that the game never waits for the browser to start.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    S().opened.push_back(address);
    return true;
}

void WebBrowser::SetRecording(bool recording) {
    S().recording = recording;
}
const std::vector<std::string>& WebBrowser::Opened() {
    return S().opened;
}

} // namespace engine
