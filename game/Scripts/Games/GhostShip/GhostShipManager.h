#pragma once
// The ghost ship: a skeleton pirate crew worn down with the beam and banished into the portal one by
// one. When the game is enabled, every Banishable active under aiContainer (the container included)
// joins the crew and is hidden, the counter shows "Skeleton pirates returned\n0/<crew>", and
// maxActiveCrew of them are released at once (while the scan card is still up). Each arrival at the
// portal counts the crew's `banished` flags, shows the count, and releases one more hidden member, until
// the whole crew has arrived and the experience completes. A released member is one of the hidden,
// unbanished ones, drawn uniformly from the engine's random generator; it is never released twice.
//
// The beam (ARRig::beamWeapon), each frame after the base's allowGameplay: while play is allowed it is
// on exactly while the primary mouse button is held or a touch is on the screen; in every other frame
// (cards, the end screen) it is off, so a beam held at the completion goes out with it.

#include "engine/core/Object.h"
#include "game/Scripts/Games/GameManager.h"

#include <vector>

class ARRig;

namespace engine {
class Transform;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::Games {

class Banishable;

class GhostShipManager : public GameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Crew released when the game is enabled.
    int maxActiveCrew = 3;
    /// Holds the crew.
    engine::Ref<engine::Transform> aiContainer;
    /// The crew, collected when the game is enabled.
    std::vector<engine::Ref<Banishable>> crew;
    /// The counter on screen.
    engine::Ref<engine::UiText> collectedCounter;
    /// The AR scene's controller, found when the game is enabled; null without one.
    engine::Ref<ARRig> aRRig;

    /// Base first, then the crew collected and hidden, the counter at 0, the first releases, the rig.
    void Activate() override;
    /// Counts the arrivals; all of them complete the game, otherwise one more is released.
    void OnBanishCompleted() override;
    /// Base first, then the beam.
    void Tick() override;
    /// Base first, then the counter at 0 of the crew; arrived members stay counted and shown ones shown.
    void OnReset() override;
    /// Records the completion, sets End and shows the end screen.
    void GameCompleted() override;

    /// Listener of GameUI::onInstructionsContinue: logs "Instructions continue"; the toolbar shows in
    /// Game1 and hides in the other phases.
    void OnInstructionsContinue();
    /// Activates one hidden, unbanished crew member; nothing when none is left.
    void ReleaseCrewMember();
    void UpdateCounter(int count, int total);
};

} // namespace Tovik::Games
