#pragma once
// The operating system's run-time permissions (location, camera, notifications, any name), simulated
// on the desktop. The simulated system keeps, per permission name, whether it is granted now and
// whether the player denied it for good; a name never set is not granted.
//
// A request is answered later, on the main thread at a frame's completion point (Engine::Post), never
// inside the call that made it:
//   - a permission granted now is answered Granted without asking;
//   - one denied for good is answered DeniedForGood without asking;
//   - otherwise the simulated dialog asks: the answer scripted with SetNextAnswer is given (and used
//     up); without one the request waits, listed in PendingRequests(), until AnswerPending gives it.
// Granted also makes the permission granted; DeniedForGood marks it denied for good; Denied changes
// nothing, so the next request asks again. State changes take effect when the answer is applied.
// Callbacks run on the main thread, in the order of the requests. The simulated system belongs to the
// current engine: a new engine has nothing granted, nothing scripted and no request waiting, and an
// answer never outlives the engine it was asked in. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The current engine's simulated run-time permissions.
class PermissionService {
public:
    enum class Answer { Granted, Denied, DeniedForGood };
    /// Gets the permission's name.
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* kFineLocation = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    /// True when the system reports `name` granted now.
    static bool IsGranted(const std::string& name);
    /// Asks for `name`; exactly one of the callbacks (any may be empty) runs when the answer comes.
    static void Request(const std::string& name, Callback onGranted = {}, Callback onDenied = {},
                        Callback onDeniedForGood = {});

    // ---- the simulated system
    /// What the system reports from now on, as after a change in the system settings. Granting also
    /// clears a denial for good. Waiting requests keep waiting.
    static void SetState(const std::string& name, bool granted);
    /// The answer the dialog gives the next request of `name` that asks; replaces one set before.
    static void SetNextAnswer(const std::string& name, Answer answer);
    /// Answers every waiting request of `name` with `answer`; false when none was waiting.
    static bool AnswerPending(const std::string& name, Answer answer);
    /// Names with requests waiting for an answer, in the order they were first asked for, each once.
    static std::vector<std::string> PendingRequests();
    /// True once `name` was denied for good.
    static bool IsDeniedForGood(const std::string& name);
    /// "Granted", "Denied" or "DeniedForGood".
    static const char* Name(Answer answer);
};

} // namespace engine
