#pragma once
// The persistent keeper of the player's progress: one completion flag per experience in the settings
// store ("experience:" + id, the text "True" or "False"), and the chosen avatar ("avatar"). The same
// component holds the player's account state.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace Tovik::DataAssets {
class ARExperienceList;
}

namespace Tovik::User {

class UserManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The live keeper; absent before the first wakes or once it is destroyed.
    static inline engine::Ref<UserManager> instance;

    // Account state.
    bool isLoggedIn = false;
    std::string accessToken;
    std::string email;
    std::string password;
    std::string signupPasswordConfirm;

    /// Experience id to completed, one entry per experience of the current catalogue, in its order.
    using ProgressMap = std::vector<std::pair<int, bool>>;

    void Awake() override;

    /// The progress map of the current catalogue. A listed experience without a flag gets "False"
    /// written for it; a flag that reads as neither true nor false (in any case, blanks around it
    /// allowed) counts as not completed and is left as it is. Two experiences with one id make the
    /// query fail with an error. Without a catalogue (no GlobalSettings, or none set on it) an error is
    /// logged and the map is empty: nothing counts as completed.
    ProgressMap GetExperienceProgress() const;
    /// False for an id that is not in the current catalogue, whatever its flag says.
    bool IsExperiencecCompleted(int id) const;
    /// Writes "True" or "False" under "experience:" + id.
    void SetExperienceProgress(int id, bool completed);
    /// True when every experience of the current catalogue is completed; true for an empty one, false
    /// without one.
    bool HasCompletedAll() const;

    void SetAvatar(int index);
    bool PreviouslySetAvatar() const;
    /// The stored avatar index, 0 when none is stored.
    int GetAvatar() const;

private:
    /// The current catalogue; null, with an error logged, when there is none.
    static const DataAssets::ARExperienceList* Catalogue();
    static ProgressMap ProgressOf(const DataAssets::ARExperienceList& list);
};

} // namespace Tovik::User
