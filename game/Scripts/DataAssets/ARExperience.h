#pragma once
// One experience of the trail: where it is, what it shows and how the AR session places it. Authored in
// content and never written at run time.

#include "engine/core/AssetReference.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/Data/LatLng.h"

#include <cstdint>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace Tovik::DataAssets {

class ARExperience : public engine::DataAsset {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Identity for progress: the completion flag is the settings key "experience:" + this id. Ids 0 to
    /// 9 are the ten regular experiences whose completion unlocks the boss.
    int32_t experenceId = 0;
    std::string experienceName;
    std::string experienceDescription;
    engine::Ref<engine::Texture> experienceImage;
    /// Real-world position in degrees.
    double latitude = 0;
    double longitude = 0;
    /// The experience's AR content: the template that carries its game.
    engine::AssetReference _arAsset;
    /// The collectable model placed in AR as the reward; may be unset.
    engine::AssetReference _arCollectableReward;
    /// Models extra to finishing the game (the boss experience's extra reward); may be unset.
    engine::AssetReference _bossExtraCollectableReward;
    /// Size of the placement preview on a plane, in world units.
    float arPreviewWidth = 1;
    float arPreviewLength = 1;
    ARRig::ARMode preferedARMode = ARRig::ARMode::PlanePlacement;
    /// The boss experience, locked until the ten regular ones are completed.
    bool isBossLevel = false;

    int32_t ExperienceID() const { return experenceId; }
    const std::string& ExperienceName() const { return experienceName; }
    const std::string& ExperienceDescription() const { return experienceDescription; }
    engine::Texture* ExperienceImage() const { return experienceImage.Get(); }
    /// A new LatLng of (latitude, longitude); throws std::out_of_range on every read of a position
    /// outside the valid ranges.
    LatLng ExperienceLocation() const { return LatLng(latitude, longitude); }
    const engine::AssetReference& arAsset() const { return _arAsset; }
    const engine::AssetReference& arCollectableRewardAsset() const { return _arCollectableReward; }
    const engine::AssetReference& arExtraCollectableRewardAsset() const {
        return _bossExtraCollectableReward;
    }
    /// (arPreviewWidth, arPreviewLength).
    engine::Vector2 GetPreviewSize() const { return {arPreviewWidth, arPreviewLength}; }
    ARRig::ARMode GetPreferedARMode() const { return preferedARMode; }
    bool IsBossLevel() const { return isBossLevel; }
};

} // namespace Tovik::DataAssets
