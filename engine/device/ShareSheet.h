#pragma once
// The phone's share sheet, simulated on this desktop: the game hands it a title and a web address to
// share. Each request is logged ("Share: "<title>" <address>"), kept in the list of everything shared
// and becomes the pending sheet, the one the system shows until the player closes it; a new request
// replaces a sheet still pending. The address is passed on as it is, whatever its scheme. The device
// simulator shows the pending sheet as a dialog (in the desktop window); headless runs and tests read
// the log, Pending() and Shared(). The sheets belong to the current engine (a new engine has none);
// main thread only.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class ShareSheet {
public:
    /// One share request.
    struct Sheet {
        std::string title;
        std::string address;
        bool operator==(const Sheet&) const = default;
    };

    /// Asks the system to share `address` under `title`: logs it, records it and shows the sheet.
    static void Share(const std::string& title, const std::string& address);
    /// The sheet shown now; empty when none is.
    static const std::optional<Sheet>& Pending();
    /// Closes the sheet shown now (the player dismissed it, or picked what to share with).
    static void Close();
    /// Every request since the engine started, in order.
    static const std::vector<Sheet>& Shared();
};

} // namespace engine
