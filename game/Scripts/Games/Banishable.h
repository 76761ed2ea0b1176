#pragma once
// A creature that can be banished: Banish floats it up and hands it to the banish portal, which draws
// it in and reports its arrival. A tap on its collider banishes it when `clickBanish` is set (not gated
// by the game's allowGameplay).
//
// Banish, from the call (t = 0): OnBanishStart; at 1.5 s a 1 s rise by floatUpAmount from where it then
// is, at whose end the creature is handed to GamePortal::instance and OnBeforeBanish is raised; at
// 2.5 s a flight of moveToPortalDuration seconds to where the portal was at the call. The moves are
// tweens of the creature's transform, so they end with it.
//
// Health: each DoBanishDamage (a beam hit) adds damgeTaken to banishHealth, at most once per
// banishDamageCooldown seconds of game time; the hit sets the animator's trigger "damage". Once the
// health is gone the creature's RoamingAI is asked to banish it, on the hit and then each frame after
// the cool-down until `banished` is set; that request acts only while the creature roams, so one worn
// down while it was getting up goes in its first roaming frame. Health is never restored.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldPointerHandler.h"

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class Banishable : public engine::Behaviour, public engine::WorldPointerHandler {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Hidden 2 s after the creature arrives at the portal.
    engine::Ref<engine::GameObject> objectToDisable;
    /// Scale at and beyond the portal's banishShrinkStartDistance.
    engine::Vector3 startScale{1, 1, 1};
    /// Scale at the portal's banishShrinkEndDistance.
    engine::Vector3 endScale{0.1f, 0.1f, 0.1f};
    /// Spin about the creature's own z axis while the portal draws it in, degrees a second.
    float spinSpeed = 60;
    /// Rise at the start of the banish, metres.
    float floatUpAmount = 0.5f;
    /// Duration of the flight to the portal, seconds.
    float moveToPortalDuration = 7;
    /// Whether a tap on the creature banishes it.
    bool clickBanish = false;
    /// Set by the portal when the creature arrives; the games count this flag.
    bool banished = false;
    /// Distance to the portal, written each frame while the portal draws the creature in.
    float distance = 0;
    /// Health that beam hits wear down.
    float banishHealth = 100;
    /// Added to banishHealth per hit (four hits from 100).
    float damgeTaken = -25;
    /// Least time between two hits, seconds.
    float banishDamageCooldown = 1;
    /// Seconds left until the next hit counts; counted down each frame.
    float damageCooldown = 0;
    /// Raised when the banish begins.
    engine::Event<> OnBanishStart;
    /// Raised by the portal when the creature arrives.
    engine::Event<> OnBanish;
    /// Raised when the creature is handed to the portal, after the rise.
    engine::Event<> OnBeforeBanish;

    /// Starts the banish motion; without a live portal it logs an error and does not move.
    void Banish();
    /// Hides objectToDisable.
    void HideObject();
    /// One beam hit: only while the cool-down has run out and health is left. A creature without an
    /// animator or a RoamingAI logs an error for the step that needs it and skips that step.
    void DoBanishDamage();

    void Update() override;

    void OnPointerDown(const engine::WorldPointerEventData& data) override;

private:
    /// Asks the creature's RoamingAI to banish it now.
    void BanishWornDown();

    bool reportedNoRoamer_ = false; // the per-frame request logs its missing RoamingAI once
};

} // namespace Tovik::Games
