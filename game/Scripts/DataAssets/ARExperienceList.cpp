/*
 * Chooses between the live and development catalogues, searches the chosen one for the nearest
 * experience, and works out from stored flags whether the boss is open. The search goes through
 * Experiences(), so it follows useDevExperiences, while the boss check depends on neither list.
 * Bad entries are logged and passed over, so one of them cannot end a search.
 */
#include "game/Scripts/DataAssets/ARExperienceList.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "game/Scripts/Utils/LatLngUtils.h"

#include <limits>
#include <stdexcept>

namespace Tovik::DataAssets {

void ARExperienceList::Register(engine::TypeRegistry& r) {
    r.Asset<ARExperienceList>("ARExperienceList")
        .Field("liveExperiences", &ARExperienceList::liveExperiences)
        .Field("live_startLocation", &ARExperienceList::live_startLocation)
        .Field("devExperiences", &ARExperienceList::devExperiences)
        .Field("dev_startLocation", &ARExperienceList::dev_startLocation)
        .Field("useDevExperiences", &ARExperienceList::useDevExperiences);
}

const std::vector<engine::Ref<ARExperience>>& ARExperienceList::Experiences() const {
    return useDevExperiences ? devExperiences : liveExperiences;
}

LatLng ARExperienceList::devLocation() const {
    return LatLng(dev_startLocation.x, dev_startLocation.y);
}

LatLng ARExperienceList::liveLocation() const {
    return LatLng(live_startLocation.x, live_startLocation.y);
}

ARExperience* ARExperienceList::GetNearestExperience(const LatLng& toLoaction, float& distance) const {
    double best = std::numeric_limits<double>::max();
    ARExperience* nearest = nullptr;
    const auto& list = Experiences();
    for (size_t i = 0; i < list.size(); ++i) {
        ARExperience* experience = list[i].Get();
        if (!experience) {
            engine::Log::Error("The catalogue's entry " + std::to_string(i) +
                               " is missing; the nearest search skips it.");
            continue;
        }
        // Declared outside the try so that it outlives the block; the position (0, 0) it starts
        // with is never measured, because a failed read skips the entry.
        LatLng position;
        try {
            position = experience->ExperienceLocation();
        } catch (const std::out_of_range& e) {
            // One bad entry must not stop the AR start or the map's guide card.
            engine::Log::Error(
                "The experience \"" + experience->experienceName +
                "\" has an invalid position and is skipped by the nearest search: " + e.what());
            continue;
        }
        const double d = LatLngUtils::GetLatitudeLongitudeDistance(
            toLoaction.latitude(), toLoaction.longitude(), position.latitude(), position.longitude());
        // Strictly less, so an equal distance does not displace an earlier entry: with 120, 80 and
        // 80 metres the second entry is returned.
        if (d < best) {
            best = d;
            nearest = experience;
        }
    }
    // Converting the largest double to float is undefined, so "nothing found" is the largest float.
    distance = nearest ? static_cast<float>(best) : std::numeric_limits<float>::max();
    return nearest;
}

bool ARExperienceList::IsBossUnlocked() const {
    // The flags are joined with "and", so this order affects the sequence of reads and not the
    // result.
    static constexpr int kOrder[] = {1, 2, 0, 3, 4, 6, 5, 7, 8, 9};
    bool unlocked = true;
    for (int id : kOrder) {
        // A flag that was never stored reads as "false", so a fresh store leaves the boss locked.
        const std::string text =
            engine::SettingsStore::GetString("experience:" + std::to_string(id), "false");
        bool completed = false;
        // Text that is neither "true" nor "false" reads as not completed; the stored text stays as it is.
        if (!engine::TextFormat::ParseBool(text, completed))
            completed = false;
        // There is no early exit: all ten flags are read even after one has failed, and a later
        // completed one cannot turn the result back to true.
        unlocked = unlocked && completed;
    }
    engine::Log::Message("Boss unlocked: " + engine::TextFormat::ToText(unlocked));
    return unlocked;
}

} // namespace Tovik::DataAssets
