/*
 * Keeps permission flags, scripted answers and waiting requests in one state object per engine,
 * and delivers every answer through a posted task. Request either settles on an answer at once and
 * posts it, or queues the request until AnswerPending posts one. The posted task first updates the
 * flags and then runs one callback, so a callback already sees the new state.
 */
#include "engine/device/PermissionService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace engine {
namespace {

struct Waiting {
    std::string name;
    PermissionService::Callback onGranted, onDenied, onDeniedForGood;
};

struct Permission {
    bool granted = false;
    bool deniedForGood = false;
    // Set by SetNextAnswer and emptied by the first request that takes it.
    std::optional<PermissionService::Answer> nextAnswer;
};

/// The simulated system of one engine.
struct SystemState {
    std::map<std::string, Permission> permissions;
    std::vector<Waiting> waiting;
};

SystemState& System() {
    return Engine::Current().Service<SystemState>();
}

/// Applies `answer` to the system state and runs the matching callback, at the completion point. The
/// engine drops what is posted when it ends, so an answer never reaches the state of a later engine.
void PostAnswer(Waiting request, PermissionService::Answer answer) {
    // Copies of the posted lambda share this one request, callbacks included.
    auto shared = std::make_shared<Waiting>(std::move(request));
    Engine::Post([shared, answer] {
        // The entry is looked up when the task runs, so the answer overrides changes made since it
        // was posted: after SetState(name, false), a Granted answer still on its way sets granted
        // again.
        Permission& p = System().permissions[shared->name];
        if (answer == PermissionService::Answer::Granted) {
            p.granted = true;
            p.deniedForGood = false;
        } else if (answer == PermissionService::Answer::DeniedForGood) {
            p.deniedForGood = true;
        }
        const PermissionService::Callback& callback =
            answer == PermissionService::Answer::Granted  ? shared->onGranted
            : answer == PermissionService::Answer::Denied ? shared->onDenied
                                                          : shared->onDeniedForGood;
        if (callback)
            callback(shared->name);
    });
}

} // namespace

bool PermissionService::IsGranted(const std::string& name) {
    // Uses find, since operator[] would add an entry for a name that was merely queried.
    const auto& permissions = System().permissions;
    auto it = permissions.find(name);
    return it != permissions.end() && it->second.granted;
}

bool PermissionService::IsDeniedForGood(const std::string& name) {
    const auto& permissions = System().permissions;
    auto it = permissions.find(name);
    return it != permissions.end() && it->second.deniedForGood;
}

void PermissionService::Request(const std::string& name, Callback onGranted, Callback onDenied,
                                Callback onDeniedForGood) {
    Waiting request{name, std::move(onGranted), std::move(onDenied), std::move(onDeniedForGood)};
    SystemState& s = System();
    std::optional<Answer> answer;
    // Creates the entry on first use, neither granted nor denied. The order of the tests matters:
    // granted wins over denied for good, and a scripted answer is left unused when either applies.
    Permission& p = s.permissions[name];
    if (p.granted)
        answer = Answer::Granted;
    else if (p.deniedForGood)
        answer = Answer::DeniedForGood;
    else if (p.nextAnswer) {
        // Used up here, not when the posted task runs: with one scripted answer and two requests
        // in a row, the first takes it and the second waits.
        answer = p.nextAnswer;
        p.nextAnswer.reset();
    }
    if (answer) {
        PostAnswer(std::move(request), *answer);
        return;
    }
    s.waiting.push_back(std::move(request));
    Log::Message("Permission " + name + " requested; waiting for an answer.");
}

void PermissionService::SetState(const std::string& name, bool granted) {
    Permission& p = System().permissions[name];
    p.granted = granted;
    // Revoking leaves deniedForGood as it was.
    if (granted)
        p.deniedForGood = false;
}

void PermissionService::SetNextAnswer(const std::string& name, Answer answer) {
    System().permissions[name].nextAnswer = answer;
}

bool PermissionService::AnswerPending(const std::string& name, Answer answer) {
    // Matches leave the waiting list before anything is posted, keeping their order. With camera,
    // location, camera waiting, answering camera posts two answers and leaves location queued.
    std::vector<Waiting> answered;
    std::erase_if(System().waiting, [&](Waiting& w) {
        if (w.name != name)
            return false;
        answered.push_back(std::move(w));
        return true;
    });
    for (Waiting& w : answered)
        PostAnswer(std::move(w), answer);
    // True means answers were posted; flags and callbacks follow later.
    return !answered.empty();
}

std::vector<std::string> PermissionService::PendingRequests() {
    std::vector<std::string> names;
    for (const Waiting& w : System().waiting)
        if (std::find(names.begin(), names.end(), w.name) == names.end())
            names.push_back(w.name);
    return names;
}

const char* PermissionService::Name(Answer answer) {
    switch (answer) {
    case Answer::Granted:
        return "Granted";
    case Answer::Denied:
        return "Denied";
    case Answer::DeniedForGood:
        return "DeniedForGood";
    }
    return "Denied";
}

} // namespace engine
