#pragma once
// The banish portal of an experience. It tests once a second whether the player looks at it (the end
// screen's look-at step reads the result), draws the creatures handed to it in (shrinking and spinning
// them as they near it), and raises onBanishCompleted once per creature that arrives.
//
// Each frame (Update), in list order, for every listed creature not yet banished: its distance is
// stored; beyond banishShrinkEndDistance it is scaled between endScale and startScale by where it is
// between the two distances and spun about its own z axis; within it, it has arrived: `banished` is
// set, its OnBanish and then the portal's onBanishCompleted are raised, and the explosion starts. A
// listed creature whose object is gone is dropped from the list, with no arrival for it.
// The explosion's 2 s hide of the creature and its 12 s destruction are delayed calls (unscaled time)
// of the portal: they end with it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class Banishable;

class GamePortal : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The first portal enabled while none was live; later portals stay but do not replace it. Never
    /// cleared; a destroyed portal reads as absent.
    static inline engine::Ref<GamePortal> instance;

    /// Result of the latest look test.
    bool isLookedAt = false;
    /// Reach of the look test, metres.
    float spherecastDistance = 10;
    /// Radius of the look test, metres.
    float spherecastRadius = 0.3f;
    /// Layers the look test sees; the first thing it touches must be the portal's own collider.
    engine::LayerMask raycastLayer;
    /// Distance from the portal (metres) at which a creature starts to shrink.
    float banishShrinkStartDistance = 0;
    /// Distance (metres) at which a creature counts as arrived.
    float banishShrinkEndDistance = 8;
    /// Every creature handed over, in order of hand-over (those whose object is gone are dropped).
    std::vector<engine::Ref<Banishable>> banishables;
    /// Raised once per arriving creature.
    engine::Event<> onBanishCompleted;
    /// The effect shown at each arrival: a copy of it is made under the portal and shown.
    engine::Ref<engine::GameObject> explosionEffect;

    /// Lists the creature; from the next frame on the portal draws it in.
    void Banish(Banishable* newBanishable);
    /// Shows a copy of the explosion (destroyed 12 s later); with an index other than -1 also hides
    /// the listed creature at that index 2 s later.
    void StartPortalExplosion(int banishableIndex);
    /// Casts the look test now.
    void LookTest();

    void OnEnable() override;
    void Update() override;
};

} // namespace Tovik::Games
