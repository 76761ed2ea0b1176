#pragma once
// An inert component of the map object: it keeps an empty list of placed experience pins, and on
// waking only checks that there is a catalogue to place, logging an error when there is none.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scripts/Data/LatLng.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace Tovik::DataAssets {
class ARExperience;
}

namespace Tovik::AR {

class ARExperiencePlacer : public engine::Behaviour {
public:
    struct SpawnedExperiencePin {
        std::vector<engine::Ref<engine::GameObject>> pooledObject;
        engine::Ref<DataAssets::ARExperience> experience;
    };

    static void Register(engine::TypeRegistry& registry);

    /// Created empty and never filled.
    std::vector<SpawnedExperiencePin> spawnedExperiences;

    void Awake() override;

    // Handlers nothing subscribes; they have no effect.
    void OnMapRadiusChanged(double radius) { (void)radius; }
    void OnMapOriginChanged(const LatLng& origin) { (void)origin; }
    void OnMapCenterChanged(const LatLng& centre) { (void)centre; }
    void RefreshExperiences() {}
};

} // namespace Tovik::AR
