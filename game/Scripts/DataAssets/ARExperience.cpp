/*
 * Registers the fields of the experience asset under text names that repeat the members' own
 * spelling, experenceId and preferedARMode included. Latitude and longitude go in as two plain
 * numbers with no check here; the range check comes when ExperienceLocation builds a LatLng from
 * them, so a bad position surfaces at that read.
 */
#include "game/Scripts/DataAssets/ARExperience.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::DataAssets {

void ARExperience::Register(engine::TypeRegistry& r) {
    r.Asset<ARExperience>("ARExperience")
        .Field("experenceId", &ARExperience::experenceId)
        .Field("experienceName", &ARExperience::experienceName)
        .Field("experienceDescription", &ARExperience::experienceDescription)
        .Field("experienceImage", &ARExperience::experienceImage)
        .Field("latitude", &ARExperience::latitude)
        .Field("longitude", &ARExperience::longitude)
        .Field("_arAsset", &ARExperience::_arAsset)
        .Field("_arCollectableReward", &ARExperience::_arCollectableReward)
        .Field("_bossExtraCollectableReward", &ARExperience::_bossExtraCollectableReward)
        .Field("arPreviewWidth", &ARExperience::arPreviewWidth)
        .Field("arPreviewLength", &ARExperience::arPreviewLength)
        .Field("preferedARMode", &ARExperience::preferedARMode)
        .Field("isBossLevel", &ARExperience::isBossLevel);
}

} // namespace Tovik::DataAssets
