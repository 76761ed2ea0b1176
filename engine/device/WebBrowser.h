#pragma once
// Opens a web address in the desktop's browser. Only http and https addresses without blanks or
// control characters are opened; anything else is refused with a log line. The browser is started with xdg-open directly (no shell), so
// nothing in the address is interpreted. While recording (tests and headless runs) nothing is
// started: the addresses are kept instead. Recording and the addresses opened belong to the current
// engine (a new engine opens for real and has opened nothing); main thread only.

#include <string>
#include <vector>

namespace engine {

class WebBrowser {
public:
    /// Opens `address`; false when it is refused or the browser could not be started.
    static bool Open(const std::string& address);
    /// Keep addresses instead of opening them.
    static void SetRecording(bool recording);
    /// Every address opened (or kept) since the engine started, in order.
    static const std::vector<std::string>& Opened();
};

} // namespace engine
