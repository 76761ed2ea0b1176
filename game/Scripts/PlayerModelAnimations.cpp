/*
 * Sorts a distance into one of the movement bands and cross-fades only when the band differs from
 * the current state, so calling it every frame does not restart a running animation. Below the
 * walking band it counts idle time and moves on to the happy state. Fade is the one place where
 * the animator and currentState change together.
 */
#include "game/Scripts/PlayerModelAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// The states' hashes, computed once for the class.
const int kIdle = engine::Animator::StringToHash("YetiIdle");
const int kHappy = engine::Animator::StringToHash("YetiHappy");
const int kWalk = engine::Animator::StringToHash("YetiWalk");
const int kRun = engine::Animator::StringToHash("YetiRun");
const int kSprint = engine::Animator::StringToHash("YetiSprint");

} // namespace

void PlayerModelAnimations::Register(engine::TypeRegistry& r) {
    r.Enum<PlayerModelState>("PlayerModelAnimations.PlayerModelState")
        .Value("Idle", PlayerModelState::Idle)
        .Value("Happy", PlayerModelState::Happy)
        .Value("Walk", PlayerModelState::Walk)
        .Value("Run", PlayerModelState::Run)
        .Value("Sprint", PlayerModelState::Sprint);
    r.Component<PlayerModelAnimations>("PlayerModelAnimations")
        .Field("animator", &PlayerModelAnimations::animator)
        .Field("idleTime", &PlayerModelAnimations::idleTime)
        .Field("currentState", &PlayerModelAnimations::currentState)
        .Method("UpdatePlayerState", &PlayerModelAnimations::UpdatePlayerState)
        .Method("ReturnIdle", &PlayerModelAnimations::ReturnIdle);
}

void PlayerModelAnimations::Fade(int stateHash, float normalizedLength, PlayerModelState state) {
    // The state is recorded even without an animator, so the choice of states and the idle count
    // go on as usual.
    if (animator)
        animator->CrossFade(stateHash, normalizedLength);
    currentState = state;
}

void PlayerModelAnimations::UpdatePlayerState(float distance) {
    using S = PlayerModelState;
    // The bands are tested from the fastest down and each returns, so 25 gives sprint and 12 gives
    // run. The idle count below is reached only when standing.
    if (distance > SprintThreshold) {
        if (currentState != S::Sprint)
            Fade(kSprint, 1, S::Sprint);
        return;
    }
    if (distance > RunThreshold) {
        if (currentState != S::Run)
            Fade(kRun, 1, S::Run);
        return;
    }
    if (distance > WalkThreshold) {
        // From a standing state the walk starts with a fade length of 0, so the legs move at once;
        // slowing down from a run or sprint blends with length 1.
        if (currentState == S::Idle || currentState == S::Happy)
            Fade(kWalk, 0, S::Walk);
        else if (currentState != S::Walk)
            Fade(kWalk, 1, S::Walk);
        return;
    }
    // Coming to rest restarts the count: after 5 seconds idle, a walk and a stop, happy is again a
    // full 8 seconds away.
    if (currentState == S::Walk || currentState == S::Run || currentState == S::Sprint) {
        Fade(kIdle, 1, S::Idle);
        idleTime = 0;
    }
    idleTime += engine::Time::DeltaTime();
    // idleTime keeps growing while happy, so the state test is what stops a new fade on each call.
    if (idleTime >= IdleToHappyThreshold && currentState != S::Happy)
        Fade(kHappy, 1, S::Happy);
}

void PlayerModelAnimations::ReturnIdle() {
    Fade(kIdle, 1, PlayerModelState::Idle);
    // Without this reset, a call made while happy would be undone by the next standing
    // UpdatePlayerState, which would find the time still past the threshold.
    idleTime = 0;
}
