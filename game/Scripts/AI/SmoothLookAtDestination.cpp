/*
 * Chooses one facing vector a frame from the agent's state, flattens it and turns the body part of
 * the way; a frame with no usable vector leaves the rotation alone.
 */
#include "game/Scripts/AI/SmoothLookAtDestination.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"

void SmoothLookAtDestination::Register(engine::TypeRegistry& r) {
    r.Component<SmoothLookAtDestination>("SmoothLookAtDestination")
        .Field("agent", &SmoothLookAtDestination::agent)
        .Field("lookDirection", &SmoothLookAtDestination::lookDirection)
        .Field("lookRotationSpeed", &SmoothLookAtDestination::lookRotationSpeed);
}

void SmoothLookAtDestination::Update() {
    if (!agent)
        return;
    // With 0.02 s a frame and a rate of 1 this is 0.02 of the angle still left, so the turn slows
    // as it nears its target.
    const float t = engine::Time::DeltaTime() * lookRotationSpeed;
    engine::Transform& body = transform();
    const engine::Vector3 velocity = agent->velocity();
    const bool moving = velocity.Magnitude() > 0;
    engine::Vector3 towards;
    if (agent->remainingDistance() > agent->stoppingDistance && moving)
        towards = velocity;
    else if (!agent->pathPending() && moving && lookDirection)
        towards = agent->nextPosition() - lookDirection->position();
    towards.y = 0;
    if (towards.Magnitude() < 1e-5f)
        return;
    body.SetRotation(
        engine::Quaternion::Slerp(body.rotation(), engine::Quaternion::LookRotation(towards), t));
}
