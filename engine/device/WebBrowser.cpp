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

bool HasScheme(const std::string& address) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

/// True at the bytes of a control character: C0 (NUL, ESC, vertical tab, line breaks...), DEL, or C1
/// (U+0080..U+009F, which UTF-8 writes 0xC2 0x80..0x9F; U+009B acts as an escape on some terminals).
bool IsControlAt(const std::string& text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f)
        return true;
    return c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9f;
}

/// Why `address` is not opened, or "" when it is a web address. An address with a blank or a control
/// character is refused whole: the browser would read it otherwise than the log shows it (a NUL ends
/// the argument, an escape drives the terminal that shows the log).
std::string Refusal(const std::string& address) {
    if (!HasScheme(address))
        return "only http and https addresses are opened";
    for (std::size_t i = 0; i < address.size(); ++i)
        if (address[i] == ' ' || IsControlAt(address, i))
            return "a web address holds no blanks or control characters";
    return {};
}

/// The address as the log shows it: the bytes of control characters written as \xNN.
std::string Printable(const std::string& address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (!IsControlAt(address, i)) {
            text += address[i];
            continue;
        }
        const std::size_t end = address[i] == '\xc2' ? i + 2 : i + 1;
        for (; i < end; ++i) {
            const auto c = static_cast<unsigned char>(address[i]);
            text += "\\x";
            text += kHex[c >> 4];
            text += kHex[c & 0xf];
        }
        --i;
    }
    return text;
}

} // namespace

bool WebBrowser::Open(const std::string& address) {
    if (const std::string refusal = Refusal(address); !refusal.empty()) {
        Log::Warning("Not opening \"" + Printable(address) + "\": " + refusal + ".");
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
