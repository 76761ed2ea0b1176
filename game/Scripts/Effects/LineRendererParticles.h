#pragma once
// Keeps a particle emitter's box around a drawn line, each frame: the emitter's shape becomes a box the
// size of the line's world-space bounding box (its points only, not the line's width) and the
// emitter's object moves to that box's centre. Needs both `lineRenderer` and `particleSystem`; a line
// with no points leaves the emitter as it is, with a warning once until the line has points again.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class TypeRegistry;
} // namespace engine

namespace Tovik::Effects {

class LineRendererParticles : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> particleSystem;

    /// Fits the emitter's box to the line.
    void UpdateToBounds();

    void Update() override;

private:
    bool warnedEmpty_ = false;
};

} // namespace Tovik::Effects
