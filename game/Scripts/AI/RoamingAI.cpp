/*
 * Couples a navigation agent that walks ahead with the body and its animation. Update runs the
 * state machine; while Roaming, Move reads the gap between agent and body, derives a speed from
 * it, feeds the animator and asks for the next wander point. PlaceBody closes the gap after the
 * pose, so Move has to read it first. BanishNow ends this loop by changing the state, which both
 * Update and PlaceBody test.
 */
#include "game/Scripts/AI/RoamingAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Scripts/AI/RandomNavmeshPosition.h"
#include "game/Scripts/Games/Banishable.h"

#include <algorithm>

namespace {
/// Seconds over which the body-to-agent offset is smoothed.
constexpr float kOffsetSmoothing = 0.15f;
/// Frame times at or below this leave the derived velocity as it was.
constexpr float kMinFrameTime = 0.00001f;
/// Share of the body-to-agent offset kept by the root-motion pull.
constexpr float kPullShare = 0.9f;

engine::Random& Dice() {
    return engine::Engine::Current().Service<engine::Random>();
}
} // namespace

void RoamingAI::Register(engine::TypeRegistry& r) {
    r.Enum<State>("RoamingAI.State")
        .Value("Inactive", State::Inactive)
        .Value("GettingUp", State::GettingUp)
        .Value("Roaming", State::Roaming)
        .Value("Banished", State::Banished)
        .Value("Hidden", State::Hidden);
    r.Enum<MotionCorrection>("RoamingAI.MotionCorrection")
        .Value("PullCharacterTowardsAgent", MotionCorrection::PullCharacterTowardsAgent)
        .Value("PullAgentTowardsCharacter", MotionCorrection::PullAgentTowardsCharacter);
    r.Component<RoamingAI>("RoamingAI")
        .Field("agent", &RoamingAI::agent)
        .Field("animator", &RoamingAI::animator)
        .Field("randomNavmeshPosition", &RoamingAI::randomNavmeshPosition)
        .Field("useRootMotion", &RoamingAI::useRootMotion)
        .Field("motionCorrection", &RoamingAI::motionCorrection)
        .Field("correctionSmoothing", &RoamingAI::correctionSmoothing)
        .Field("minDelayedStartTime", &RoamingAI::minDelayedStartTime)
        .Field("maxDelayedStartTime", &RoamingAI::maxDelayedStartTime)
        .Field("startGetUpWait", &RoamingAI::startGetUpWait)
        .Field("stopMovingDistance", &RoamingAI::stopMovingDistance)
        .Field("waitWonderTimerMin", &RoamingAI::waitWonderTimerMin)
        .Field("waitWonderTimerMax", &RoamingAI::waitWonderTimerMax)
        .Field("velocityAnimSmoothing", &RoamingAI::velocityAnimSmoothing)
        .Field("moveVelocity", &RoamingAI::moveVelocity)
        .Field("maxIdles", &RoamingAI::maxIdles)
        .Field("lookDirection", &RoamingAI::lookDirection)
        .Field("lookRotationSpeed", &RoamingAI::lookRotationSpeed)
        .Field("startLookingDistance", &RoamingAI::startLookingDistance)
        .Field("smoothedVelocity", &RoamingAI::smoothedVelocity)
        .Field("banishable", &RoamingAI::banishable)
        .Field("allowClickBanish", &RoamingAI::allowClickBanish)
        .Field("onGettingUp", &RoamingAI::onGettingUp)
        .Field("idleSound", &RoamingAI::idleSound)
        .Field("state", &RoamingAI::state)
        .Method("BanishNow", &RoamingAI::BanishNow);
}

void RoamingAI::OnEnable() {
    if (!agent)
        agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!animator)
        animator = gameObject().GetComponent<engine::Animator>();
    if (!banishable)
        banishable = gameObject().GetComponent<Tovik::Games::Banishable>();
    if (animator) {
        animator->SetMoveStep([this] { PlaceBody(); });
        // Remembered apart from `animator`, which is public and can be changed while enabled:
        // OnDisable must unhook the one that holds the lambda, since that lambda uses this
        // component.
        hookedAnimator_ = animator;
    }
    if (banishable)
        banishable->OnBanish.AddListener(this, &RoamingAI::OnBanished);
}

void RoamingAI::OnDisable() {
    if (hookedAnimator_)
        hookedAnimator_->SetMoveStep(nullptr);
    hookedAnimator_ = nullptr;
    if (banishable)
        banishable->OnBanish.RemoveListener(this, &RoamingAI::OnBanished);
}

void RoamingAI::Start() {
    if (!randomNavmeshPosition)
        randomNavmeshPosition = engine::Engine::FindFirstObjectByType<RandomNavmeshPosition>();
    if (agent) {
        // With this off the agent's simulated position runs free of the object, and the gap
        // between the two is what Move turns into a speed.
        agent->updatePosition = false;
    } else {
        engine::Log::Error("RoamingAI on " + gameObject().name() +
                           " has no navigation agent; it cannot walk.");
    }
    startDelay_ = Dice().Range(minDelayedStartTime, maxDelayedStartTime);
    state = State::Inactive;
}

void RoamingAI::Update() {
    const float dt = engine::Time::DeltaTime();
    switch (state) {
    case State::Inactive:
        startDelay_ -= dt;
        // At most one state is passed per frame: a delay of 0 leaves Inactive on the first Update,
        // and the getting-up wait starts on the next. The state changes before the event, so
        // listeners already see GettingUp.
        if (startDelay_ <= 0) {
            if (animator)
                animator->SetTrigger("start");
            state = State::GettingUp;
            onGettingUp.Invoke();
        }
        break;
    case State::GettingUp:
        startGetUpWait -= dt;
        if (startGetUpWait <= 0)
            state = State::Roaming;
        break;
    case State::Roaming:
        Move(dt);
        if (state == State::Roaming && lookDirection && agent &&
            agent->remainingDistance() < startLookingDistance)
            LookTowardsDirection(dt);
        break;
    case State::Banished:
    case State::Hidden:
        break;
    }
}

void RoamingAI::LateUpdate() {
    if (!hookedAnimator_)
        PlaceBody();
}

void RoamingAI::Move(float dt) {
    if (!agent)
        return;
    engine::Transform& body = transform();
    const engine::Vector3 offset3 = agent->nextPosition() - body.position();
    // The gap is projected on the body's own axes, so "velx" and "vely" mean sideways and ahead
    // whichever way the body faces.
    const engine::Vector2 offset(engine::Vector3::Dot(offset3, body.right()),
                                 engine::Vector3::Dot(offset3, body.forward()));
    // At 0.03 s a frame this is 0.2 of the difference; from 0.15 s up it is 1 and the smoothed gap
    // jumps to the new one. Divided by the frame time, a steady gap of 0.03 m then settles at 1
    // m/s.
    const float follow = std::clamp(std::min(1.0f, dt / kOffsetSmoothing), 0.0f, 1.0f);
    smoothedOffset_ = smoothedOffset_ + (offset - smoothedOffset_) * follow;
    if (dt > kMinFrameTime)
        velocity_ = smoothedOffset_ * (1.0f / dt);

    const bool moving =
        velocity_.Magnitude() > moveVelocity && agent->remainingDistance() > stopMovingDistance;
    // True just in the frame of the stop, since moved_ still holds the last frame's answer; the
    // idle is thus drawn once per stop. With maxIdles at 3 the draw gives 0, 1 or 2; with 1 or
    // less it is 0 without a draw.
    if (moved_ && !moving) {
        const int idle = maxIdles > 1 ? Dice().Range(0, maxIdles) : 0;
        if (animator)
            animator->SetFloat("idle", static_cast<float>(idle));
        if (idle == 2 && idleSound)
            idleSound->Play();
    }

    // The target lies a tenth of the gap away from the side that moves: with a gap of 1 m, the
    // body is drawn to a point 0.1 m nearer the agent, or the agent to one 0.1 m nearer the body.
    // Gaps within the radius are left alone. correctionVelocity_ carries the SmoothDamp speed from
    // frame to frame.
    if (useRootMotion && offset3.Magnitude() > agent->radius) {
        if (motionCorrection == MotionCorrection::PullCharacterTowardsAgent)
            body.SetPosition(engine::Vector3::SmoothDamp(body.position(),
                                                         agent->nextPosition() - offset3 * kPullShare,
                                                         correctionVelocity_, correctionSmoothing, dt));
        else
            agent->SetNextPosition(engine::Vector3::SmoothDamp(agent->nextPosition(),
                                                               body.position() + offset3 * kPullShare,
                                                               correctionVelocity_, correctionSmoothing, dt));
    }

    const engine::Vector2 direction =
        velocity_.Magnitude() > kMinFrameTime ? velocity_.Normalized() : engine::Vector2::Zero();
    smoothedVelocity = smoothedVelocity +
                       (direction - smoothedVelocity) * std::clamp(dt * velocityAnimSmoothing, 0.0f, 1.0f);

    if (animator) {
        animator->SetBool("move", moving);
        animator->SetFloat("velx", smoothedVelocity.x);
        animator->SetFloat("vely", smoothedVelocity.y);
    }

    // The pause is drawn together with the destination and counts down just while standing. Of a
    // pause of 7 s, the few frames before the walk starts use a little and the rest passes after
    // arrival. If the creature does not set off, the pause still runs out and another point is
    // drawn.
    if (!moving) {
        if (wanderPause_ <= 0) {
            wanderPause_ = Dice().Range(waitWonderTimerMin, waitWonderTimerMax);
            if (randomNavmeshPosition) {
                agent->SetDestination(randomNavmeshPosition->GetPositionOnNavmesh());
            } else if (!warnedNoSource_) {
                warnedNoSource_ = true;
                engine::Log::Error("RoamingAI on " + gameObject().name() +
                                   " has no RandomNavmeshPosition to take wander points from.");
            }
        } else {
            wanderPause_ -= dt;
        }
    }
    moved_ = moving;
}

// Relies on Update having checked agent and lookDirection. Height is dropped so that the target
// rotation is level, and a target directly above or below the agent is skipped because it gives no
// direction.
void RoamingAI::LookTowardsDirection(float dt) {
    if (agent->velocity().Magnitude() <= 0)
        return;
    engine::Vector3 towards = lookDirection->position() - agent->nextPosition();
    towards.y = 0;
    if (towards.Magnitude() < kMinFrameTime)
        return;
    engine::Transform& body = transform();
    body.SetRotation(engine::Quaternion::Slerp(body.rotation(), engine::Quaternion::LookRotation(towards),
                                               dt * lookRotationSpeed));
}

void RoamingAI::PlaceBody() {
    if (state == State::Banished || state == State::Hidden || !agent)
        return; // the banish motion moves the body now
    engine::Transform& body = transform();
    const engine::Vector3 next = agent->nextPosition();
    if (useRootMotion)
        body.SetPosition(engine::Vector3(body.position().x, next.y, body.position().z));
    else
        body.SetPosition(next);
}

// The test for Roaming makes a second call do nothing. The state is set before Banish because
// OnBanish leads to Hidden: set afterwards, Banished could overwrite it.
void RoamingAI::BanishNow() {
    if (state != State::Roaming)
        return;
    engine::Log::Message("Banishing now!!!!");
    state = State::Banished;
    if (agent)
        agent->SetEnabled(false);
    if (animator)
        animator->SetBool("banished", true);
    if (banishable)
        banishable->Banish();
    else
        engine::Log::Error("RoamingAI on " + gameObject().name() + " has no Banishable to banish.");
}

void RoamingAI::OnPointerDown(const engine::WorldPointerEventData&) {
    if (!allowClickBanish)
        return;
    engine::Log::Message("AI tapped!");
    BanishNow();
}
