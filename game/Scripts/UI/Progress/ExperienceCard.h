#pragma once
// One card of the progress list: an experience's picture, name and description, its place in the list
// ("3/11"), a locked face or a completed one, and its buttons. The map button and the route button lead
// to the map (focused on the experience once an avatar has been chosen); a completed card opens its
// collectable reward in the AR scene, and the completed boss also its extra reward (the trophy). The boss
// card shows a lock warning, and neither the route nor the collectable button, while the boss is locked.
//
// The card's own listeners are added to its buttons by ApplyExperience and go with the card, which
// lives until the next rebuild of the list or until the screen closes.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RawImage;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

class ExperienceCard : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::UiText> title;
    engine::Ref<engine::UiText> description;
    /// The experience's picture.
    engine::Ref<engine::RawImage> backgroundImg;
    /// The counter on the locked face, and on the completed face ("3/11").
    engine::Ref<engine::UiText> lockIndexLocked;
    engine::Ref<engine::UiText> lockIndexUnlocked;
    engine::Ref<engine::GameObject> lockedLayout;
    engine::Ref<engine::GameObject> unlockedLayout;
    /// Leads to the map.
    engine::Ref<engine::Button> toMapButton;
    /// Leads to the map, or to the experience's place on it; its label (the first text among its
    /// children) is set by the card.
    engine::Ref<engine::Button> routeOrPlayButton;
    /// Opens the collectable reward in AR.
    engine::Ref<engine::Button> collectableButton;
    /// Shown while the boss experience is locked.
    engine::Ref<engine::GameObject> bossLockedWarning;
    /// Opens the boss's extra reward in AR; shown and hidden through its parent object.
    engine::Ref<engine::Button> extraBossCollectableButton;
    /// The experience of this card; set by ApplyExperience.
    engine::Ref<Tovik::DataAssets::ARExperience> aRExperience;

    /// Fills the card for `experience`, at `index` (from 0) of a list of `count`. The completed face
    /// needs the progress keeper (UserManager); without one the card shows its locked face.
    void ApplyExperience(Tovik::DataAssets::ARExperience* experience, int index, int count);
    /// The map and route buttons: with an avatar stored, the map opens focused on the experience (the
    /// map manager closes "progress" and opens "map"); without one, "progress" goes a frame later and
    /// "map" opens unless a map screen is live.
    void FindRoute();
    /// Opens the AR scene to show the experience's collectable reward.
    void StartARCollectable();
    /// Opens the AR scene to show the experience's extra reward (the boss trophy).
    void StartBossExtraCollectable();
    /// Nothing; kept for content that binds it.
    void StartGame() {}
    /// Nothing; kept for content that binds it.
    void GoToMap() {}

private:
    void OpenCollectable(bool extra);
};
