#include "engine/device/PermissionService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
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
    std::optional<PermissionService::Answer> nextAnswer;
};

/// The simulated system. `generation` grows on every reset, so that answers posted before a reset
/// neither call back nor change the state after it.
struct SystemState {
    std::mutex mutex;
    std::map<std::string, Permission> permissions;
    std::vector<Waiting> waiting;
    unsigned generation = 0;
};

SystemState& System() {
    static SystemState s;
    return s;
}

/// Applies `answer` to the system state and runs the matching callback, at the completion point.
void PostAnswer(Waiting request, PermissionService::Answer answer, unsigned generation) {
    auto shared = std::make_shared<Waiting>(std::move(request));
    Engine::Post([shared, answer, generation] {
        SystemState& s = System();
        {
            std::lock_guard lock(s.mutex);
            if (s.generation != generation)
                return;
            Permission& p = s.permissions[shared->name];
            if (answer == PermissionService::Answer::Granted) {
                p.granted = true;
                p.deniedForGood = false;
            } else if (answer == PermissionService::Answer::DeniedForGood) {
                p.deniedForGood = true;
            }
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
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    auto it = s.permissions.find(name);
    return it != s.permissions.end() && it->second.granted;
}

bool PermissionService::IsDeniedForGood(const std::string& name) {
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    auto it = s.permissions.find(name);
    return it != s.permissions.end() && it->second.deniedForGood;
}

void PermissionService::Request(const std::string& name, Callback onGranted, Callback onDenied,
                                Callback onDeniedForGood) {
    Waiting request{name, std::move(onGranted), std::move(onDenied), std::move(onDeniedForGood)};
    SystemState& s = System();
    std::optional<Answer> answer;
    unsigned generation = 0;
    {
        std::lock_guard lock(s.mutex);
        generation = s.generation;
        Permission& p = s.permissions[name];
        if (p.granted)
            answer = Answer::Granted;
        else if (p.deniedForGood)
            answer = Answer::DeniedForGood;
        else if (p.nextAnswer) {
            answer = p.nextAnswer;
            p.nextAnswer.reset();
        } else {
            s.waiting.push_back(std::move(request));
        }
    }
    if (answer)
        PostAnswer(std::move(request), *answer, generation);
    else
        Log::Message("Permission " + name + " requested; waiting for an answer.");
}

void PermissionService::SetState(const std::string& name, bool granted) {
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    Permission& p = s.permissions[name];
    p.granted = granted;
    if (granted)
        p.deniedForGood = false;
}

void PermissionService::SetNextAnswer(const std::string& name, Answer answer) {
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    s.permissions[name].nextAnswer = answer;
}

bool PermissionService::AnswerPending(const std::string& name, Answer answer) {
    SystemState& s = System();
    std::vector<Waiting> answered;
    unsigned generation = 0;
    {
        std::lock_guard lock(s.mutex);
        generation = s.generation;
        std::erase_if(s.waiting, [&](Waiting& w) {
            if (w.name != name)
                return false;
            answered.push_back(std::move(w));
            return true;
        });
    }
    for (Waiting& w : answered)
        PostAnswer(std::move(w), answer, generation);
    return !answered.empty();
}

std::vector<std::string> PermissionService::PendingRequests() {
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> names;
    for (const Waiting& w : s.waiting)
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

void PermissionService::ResetForTests() {
    std::vector<Waiting> dropped; // callbacks are destroyed outside the lock
    SystemState& s = System();
    std::lock_guard lock(s.mutex);
    s.permissions.clear();
    dropped.swap(s.waiting);
    ++s.generation;
}

} // namespace engine
