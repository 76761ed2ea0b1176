#include "game/UserManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "game/Scripts/Managers/GlobalSettings.h"

#include <stdexcept>

namespace Tovik::User {

void UserManager::Register(engine::TypeRegistry& r) {
    r.Component<UserManager>("UserManager").Method("SetAvatar", &UserManager::SetAvatar);
}

void UserManager::Awake() {
    if (instance) {
        engine::Engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::Engine::DontDestroyOnLoad(&gameObject());
}

namespace {
std::string FlagKey(int id) {
    return "experience:" + std::to_string(id);
}
} // namespace

UserManager::ProgressMap UserManager::GetExperienceProgress() const {
    ProgressMap progress;
    const auto& experiences = GlobalSettings::instance->aRExperienceList->Experiences();
    for (const auto& experience : experiences) {
        const int id = experience->ExperienceID();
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
    for (auto& [experienceId, completed] : GetExperienceProgress())
        if (experienceId == id)
            return completed;
    return false;
}

void UserManager::SetExperienceProgress(int id, bool completed) {
    engine::SettingsStore::SetString(FlagKey(id), engine::TextFormat::ToText(completed));
}

bool UserManager::HasCompletedAll() const {
    for (auto& [id, completed] : GetExperienceProgress())
        if (!completed)
            return false;
    return true;
}

void UserManager::SetAvatar(int index) {
    engine::SettingsStore::SetInt("avatar", index);
}

bool UserManager::PreviouslySetAvatar() const {
    return engine::SettingsStore::HasKey("avatar");
}

int UserManager::GetAvatar() const {
    return engine::SettingsStore::GetInt("avatar", 0);
}

} // namespace Tovik::User
