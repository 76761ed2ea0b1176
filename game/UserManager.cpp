/*
 * Derives progress from two sources: the catalogue says which experiences exist, and the settings
 * store says which are completed. Each query rebuilds the map from both, so nothing is cached and
 * a flag written by SetExperienceProgress shows in the next query.
 */
#include "game/UserManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

#include <stdexcept>

namespace Tovik::User {

void UserManager::Register(engine::TypeRegistry& r) {
    r.Component<UserManager>("UserManager").Method("SetAvatar", &UserManager::SetAvatar);
}

void UserManager::Awake() {
    Utils::ClaimSingleton(instance, this, Utils::SingletonLifetime::Run,
                          Utils::SingletonCopy::RemovesComponent);
}

namespace {
// Reading and writing both build the key here, so they cannot drift apart; id 7 gives
// "experience:7".
std::string FlagKey(int id) {
    return "experience:" + std::to_string(id);
}
} // namespace

const DataAssets::ARExperienceList* UserManager::Catalogue() {
    if (GlobalSettings::instance && GlobalSettings::instance->aRExperienceList)
        return GlobalSettings::instance->aRExperienceList.Get();
    engine::Log::Error("There is no catalogue; no experience counts as completed.");
    return nullptr;
}

UserManager::ProgressMap UserManager::GetExperienceProgress() const {
    const DataAssets::ARExperienceList* list = Catalogue();
    return list ? ProgressOf(*list) : ProgressMap{};
}

UserManager::ProgressMap UserManager::ProgressOf(const DataAssets::ARExperienceList& list) {
    ProgressMap progress;
    for (const auto& experience : list.Experiences()) {
        const int id = experience->ExperienceID();
        // The map is a plain vector in catalogue order, so duplicates are found by scanning the
        // entries so far. The throw comes before the repeated id is added, but "False" flags
        // written for earlier entries stay in the store.
        for (auto& [existing, value] : progress)
            if (existing == id)
                throw std::invalid_argument("the catalogue lists experience id " + std::to_string(id) +
                                            " twice");
        const std::string key = FlagKey(id);
        bool completed = false;
        if (engine::SettingsStore::HasKey(key)) {
            if (!engine::TextFormat::ParseBool(engine::SettingsStore::GetString(key), completed))
                completed = false;
        } else {
            engine::SettingsStore::SetString(key, "False");
        }
        progress.emplace_back(id, completed);
    }
    return progress;
}

bool UserManager::IsExperiencecCompleted(int id) const {
    // Builds the whole map to answer for one id, so this query also writes missing flags and
    // throws on a duplicate id.
    for (auto& [experienceId, completed] : GetExperienceProgress())
        if (experienceId == id)
            return completed;
    return false;
}

void UserManager::SetExperienceProgress(int id, bool completed) {
    engine::SettingsStore::SetString(FlagKey(id), engine::TextFormat::ToText(completed));
}

bool UserManager::HasCompletedAll() const {
    // Fetches the catalogue itself because GetExperienceProgress returns an empty map both for an
    // empty catalogue and for none, and the two need opposite answers here.
    const DataAssets::ARExperienceList* list = Catalogue();
    if (!list)
        return false;
    for (auto& [id, completed] : ProgressOf(*list))
        if (!completed)
            return false;
    return true;
}

void UserManager::SetAvatar(int index) {
    engine::SettingsStore::SetInt("avatar", index);
}

// Tests for the key, not the value, because GetAvatar returns 0 both for a stored index 0 and for
// no choice.
bool UserManager::PreviouslySetAvatar() const {
    return engine::SettingsStore::HasKey("avatar");
}

int UserManager::GetAvatar() const {
    return engine::SettingsStore::GetInt("avatar", 0);
}

} // namespace Tovik::User
