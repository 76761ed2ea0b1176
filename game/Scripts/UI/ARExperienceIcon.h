#pragma once
// The experience marker on the map: a component of each instance of the marker template. It finds its
// experience by position (the marker's 32-bit longitude and latitude against the catalogue's, within
// a squared difference of 1e-10), shows the completed or not-completed look with the experience's name,
// and opens the experience's card on the map screen when tapped ("OnTapped", sent by the map's tap
// handling). Once bound it is never bound again; its look is refreshed on each enabling and after each
// scene load (completion may have changed in AR). A marker that matches no experience stays unbound,
// keeps the template's look (both icons hidden) and opens no card.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class MarkerManager;
class TextMesh;
class TypeRegistry;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

namespace Tovik::AR {

class ARExperienceIcon : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Squared difference of (longitude, latitude) below which a marker stands on an experience.
    static constexpr double kSameLocationTolerance = 1e-10;

    /// Shown when the experience is completed.
    engine::Ref<engine::GameObject> unlockedIcon;
    engine::Ref<engine::GameObject> unlockedTextCanvas;
    engine::Ref<engine::TextMesh> unlockedText;
    /// Shown when it is not.
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> lockedTextCanvas;
    engine::Ref<engine::TextMesh> lockedText;
    /// The bound experience; none until bound.
    engine::Ref<DataAssets::ARExperience> associatedExperience;
    /// The map's marker manager, found at the first binding attempt.
    engine::Ref<engine::MarkerManager> markerManager;

    void OnEnable() override;
    void OnDisable() override;

    /// Binds `experienceToAssign` and shows its look: completed, or with no progress keeper at all.
    void AssignAssociatedExperience(DataAssets::ARExperience* experienceToAssign);
    /// Opens the card of the bound experience on the map screen; unbound, or without a map screen,
    /// nothing happens.
    void OnTapped();

private:
    void Bind();
    engine::Connection sceneLoaded_;
};

} // namespace Tovik::AR
