#pragma once
// Picks the avatar model's animation state from how far it has yet to move: idle, walk, run or sprint,
// and happy after 8 seconds of standing still. Whatever moves the avatar calls UpdatePlayerState once
// a frame; nothing in the map does yet, so the avatars stand idle.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

class PlayerModelAnimations : public engine::Behaviour {
public:
    enum class PlayerModelState { Idle = 0, Happy = 1, Walk = 2, Run = 3, Sprint = 4 };

    /// World units (strictly above: exactly 0.5 is idle, 10 walk, 20 run).
    static constexpr float WalkThreshold = 0.5f;
    static constexpr float RunThreshold = 10;
    static constexpr float SprintThreshold = 20;
    /// Seconds of standing still before the happy state.
    static constexpr float IdleToHappyThreshold = 8;

    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Animator> animator;
    /// Seconds of idle calls, counted by UpdatePlayerState (one call a frame assumed).
    float idleTime = 0;
    PlayerModelState currentState = PlayerModelState::Idle;

    /// Chooses the state for a movement distance of `distance` world units.
    void UpdatePlayerState(float distance);
    /// Back to idle at once, with the idle time from 0.
    void ReturnIdle();

private:
    void Fade(int stateHash, float normalizedLength, PlayerModelState state);
};
