#pragma once
// The AR session controller of the AR scene. Its modes and load types are shared with the catalogue
// and the scene state.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik::DataAssets {
class ARExperience;
}

class ARRig : public engine::Behaviour {
public:
    /// How the AR session places an experience's content.
    enum class ARMode {
        PlanePlacement, ///< scan a horizontal plane, tap to place
        ARLoaction,     ///< content anchored to a known real-world location
        PlaceOnWater,   ///< scan a water surface, tap to place
        None,           ///< no tracking; content shown at once
    };
    /// What the AR scene shows.
    enum class ARType {
        Experience,  ///< play the experience
        Collectable, ///< view its collectable reward
    };

    static void RegisterEnums(engine::TypeRegistry& registry);
    /// Registers the component "ARRig" (its enums are registered by RegisterEnums).
    static void Register(engine::TypeRegistry& registry);

    /// Back to the map: the scene state becomes Map and the start scene (build index 0) replaces the
    /// AR scene, so that it downloads at once and opens "map".
    void ReturnToMap();

    /// The experience the scene shows (chosen at set-up); the placed game records completion for it
    /// and the collectable viewer shows its reward. Null before set-up chose one.
    Tovik::DataAssets::ARExperience* GetExperience() const;

    /// The beam effect object; deactivated when the controller is enabled, switched by the games.
    engine::Ref<engine::GameObject> beamWeapon;
    /// The experience being shown.
    engine::Ref<Tovik::DataAssets::ARExperience> nearest;
};
