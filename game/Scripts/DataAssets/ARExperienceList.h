#pragma once
// The catalogue: the live trail's experiences and a development trail for testing on other sites, with
// their start positions. Array order is significant: it is the download order and the tie-break of the
// nearest search.

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/Scripts/Data/LatLng.h"
#include "game/Scripts/DataAssets/ARExperience.h"

#include <vector>

namespace Tovik::DataAssets {

class ARExperienceList : public engine::DataAsset {
public:
    static void Register(engine::TypeRegistry& registry);

    std::vector<engine::Ref<ARExperience>> liveExperiences;
    /// Start of the live trail: x latitude, y longitude, degrees.
    engine::Vector2 live_startLocation;
    std::vector<engine::Ref<ARExperience>> devExperiences;
    /// Start of the development trail: x latitude, y longitude, degrees.
    engine::Vector2 dev_startLocation;
    /// Selects the development catalogue and its start position.
    bool useDevExperiences = false;

    /// The catalogue in use: devExperiences when useDevExperiences is set, else liveExperiences. Every
    /// reader of the catalogue goes through this choice.
    const std::vector<engine::Ref<ARExperience>>& Experiences() const;
    bool useDevLocations() const { return useDevExperiences; }
    /// The start positions, widened to 64 bits; they throw std::out_of_range like any LatLng.
    LatLng devLocation() const;
    LatLng liveLocation() const;

    /// The experience of Experiences() nearest to `toLoaction`, writing its great-circle distance in
    /// metres to `distance`. Of equal distances the earlier entry wins. An entry whose position is out
    /// of range, or that is missing, is skipped with an error in the log. With no usable entry it
    /// returns null and writes the largest float distance, which callers treat as nothing in range.
    ARExperience* GetNearestExperience(const LatLng& toLoaction, float& distance) const;

    /// True when the completion flags of experience ids 0 to 9 are all set, whatever this list holds.
    /// Reads the settings store only, and logs "Boss unlocked: " with "True" or "False".
    bool IsBossUnlocked() const;
};

} // namespace Tovik::DataAssets
