#pragma once
// Facing for a plain navigation agent, each frame: while the agent walks a path longer than its
// stopping distance it turns towards its velocity; once within the stopping distance, while it still
// moves, it turns away from `lookDirection` (towards the rotation that looks from lookDirection to the
// agent). Each turn takes the fraction frame time × lookRotationSpeed of the way.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
class Transform;
class TypeRegistry;
} // namespace engine

class SmoothLookAtDestination : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> lookDirection;
    float lookRotationSpeed = 1;

    void Update() override;
};
