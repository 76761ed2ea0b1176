/*
 * Keeps share requests in a per-engine State: Share writes both the history and the pending sheet,
 * while Close clears only the latter, so a dismissed sheet stays in Shared().
 */
#include "engine/device/ShareSheet.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::optional<ShareSheet::Sheet> pending;
    std::vector<ShareSheet::Sheet> shared;
};

State& S() {
    return Engine::Current().Service<State>();
}

} // namespace

void ShareSheet::Share(const std::string& title, const std::string& address) {
    Log::Message("Share: \"" + title + "\" " + address);
    S().shared.push_back({title, address});
    S().pending = Sheet{title, address};
}

const std::optional<ShareSheet::Sheet>& ShareSheet::Pending() {
    return S().pending;
}

void ShareSheet::Close() {
    S().pending.reset();
}

// A later Share may reallocate this vector, invalidating references to its elements.
const std::vector<ShareSheet::Sheet>& ShareSheet::Shared() {
    return S().shared;
}

} // namespace engine
