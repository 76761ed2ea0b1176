#pragma once
// A roaming creature: it lies still, gets up after a random delay, wanders between random points of
// the navigation mesh with pauses and idles, and can be banished into the portal. The navigation agent
// plans and simulates the walk; the animation state machine shows it; this component couples the two.
//
// Lifecycle:
//   OnEnable  -> takes its agent, animator and Banishable where unset, hooks the animator's move step,
//                and adds its own listener to the Banishable's OnBanish (arrival: Hidden). OnDisable
//                removes that listener, so a creature switched off and on keeps it exactly once.
//   Start     -> the point source where unset (the first RandomNavmeshPosition of the scene; a spawner
//                hands its own over before Start), the agent no longer moves the object itself, the
//                start delay drawn from minDelayedStartTime..maxDelayedStartTime, state Inactive.
//   Update    -> Inactive: the delay counts down; at 0 the animator trigger "start", onGettingUp, and
//                GettingUp. GettingUp: startGetUpWait counts down; at 0 Roaming. Roaming: the movement
//                step (the animator's "move", "velx", "vely" and "idle"; a new wander point whenever the
//                creature has stood for its pause), then the turn towards lookDirection near the end of
//                a path. Banished, Hidden: nothing.
//   move step -> (the animator's, after its pose; LateUpdate without an animator) the body is placed
//                from the agent: at its next position, or with root motion at the root's x and z and the
//                agent's height. Once Banished or Hidden the body is left where the banish moves it.
//
// BanishNow acts only while Roaming: "Banishing now!!!!", state Banished, the agent off, the animator
// boolean "banished", Banishable::Banish. A tap on the creature's collider (not gated by the game's
// play flag) logs "AI tapped!" and calls BanishNow when allowClickBanish is set. A frame time of 0 or
// less leaves the derived velocity as it was.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldPointerHandler.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {
class Banishable;
}

class RandomNavmeshPosition;

class RoamingAI : public engine::Behaviour, public engine::WorldPointerHandler {
public:
    static void Register(engine::TypeRegistry& registry);

    enum class State { Inactive = 0, GettingUp = 1, Roaming = 2, Banished = 3, Hidden = 4 };
    enum class MotionCorrection { PullCharacterTowardsAgent = 0, PullAgentTowardsCharacter = 1 };

    /// Plans the path; the object's own when unset. Its position is never applied to the object by
    /// the navigation layer.
    engine::Ref<engine::NavMeshAgent> agent;
    /// Drives the body; the object's own when unset.
    engine::Ref<engine::Animator> animator;
    /// Source of wander points: a spawner hands one over, else the first of the scene.
    engine::Ref<RandomNavmeshPosition> randomNavmeshPosition;
    /// Whether the animation's root moves the body (x and z), the agent giving the height.
    bool useRootMotion = false;
    /// With root motion: which side is pulled when body and agent drift apart by more than the agent's
    /// radius.
    MotionCorrection motionCorrection = MotionCorrection::PullCharacterTowardsAgent;
    /// Smoothing time of that pull, seconds.
    float correctionSmoothing = 1;
    /// Range of the random wait before getting up, seconds.
    float minDelayedStartTime = 0;
    float maxDelayedStartTime = 0;
    /// Length of the getting-up state, seconds; counted down.
    float startGetUpWait = 8;
    /// Remaining path (metres) below which the creature counts as stopped.
    float stopMovingDistance = 0.2f;
    /// Range of the pause between two wander points, seconds.
    float waitWonderTimerMin = 6;
    float waitWonderTimerMax = 8;
    /// Rate (per second) at which the animation's direction values follow the movement.
    float velocityAnimSmoothing = 1;
    /// Speed (metres per second) above which the creature counts as moving.
    float moveVelocity = 0.05f;
    /// Number of idle animations; "idle" is drawn from 0..maxIdles-1 when the creature stops.
    int maxIdles = 0;
    /// Point to face when close to the end of a path; may be unset.
    engine::Ref<engine::Transform> lookDirection;
    /// Turning rate towards lookDirection (fraction per second).
    float lookRotationSpeed = 1;
    /// Remaining path (metres) below which the creature turns towards lookDirection.
    float startLookingDistance = 0;
    /// Smoothed movement direction in the body's frame (x right, y forward), fed to "velx", "vely".
    engine::Vector2 smoothedVelocity;
    /// The creature's banish behaviour; the object's own when unset.
    engine::Ref<Tovik::Games::Banishable> banishable;
    /// Whether a tap banishes the creature.
    bool allowClickBanish = true;
    /// Raised when the creature starts to get up.
    engine::Event<> onGettingUp;
    /// Played with idle animation number 2; may be unset.
    engine::Ref<engine::AudioSource> idleSound;
    /// Current state; the games count creatures in Banished or Hidden.
    State state = State::Inactive;

    /// Banishes the creature when it is roaming (see the top of this file); otherwise nothing.
    void BanishNow();

    /// Start delay left, wander pause left (seconds), and whether it moved in the last frame.
    float startDelayLeft() const { return startDelay_; }
    float wanderPauseLeft() const { return wanderPause_; }
    bool moving() const { return moved_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const engine::WorldPointerEventData& data) override;

private:
    void Move(float dt);
    void LookTowardsDirection(float dt);
    /// Places the body from the agent (see the top of this file).
    void PlaceBody();
    void OnBanished() { state = State::Hidden; }

    float startDelay_ = 0;
    float wanderPause_ = 0;
    engine::Vector2 smoothedOffset_;
    engine::Vector2 velocity_;
    engine::Vector3 correctionVelocity_;
    bool moved_ = false;
    bool warnedNoSource_ = false;
    engine::Ref<engine::Animator> hookedAnimator_; // the animator whose move step places the body
};
