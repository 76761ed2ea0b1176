/*
 * Recomputes the emitter's box from the line's points on every Update; content can also ask for it
 * through the registered UpdateToBounds. The only state kept between calls is the flag that limits
 * the empty-line warning.
 */
#include "game/Scripts/Effects/LineRendererParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Tovik::Effects {

void LineRendererParticles::Register(engine::TypeRegistry& r) {
    r.Component<LineRendererParticles>("LineRendererParticles")
        .Field("lineRenderer", &LineRendererParticles::lineRenderer)
        .Field("particleSystem", &LineRendererParticles::particleSystem)
        .Method("UpdateToBounds", &LineRendererParticles::UpdateToBounds);
}

void LineRendererParticles::Update() {
    UpdateToBounds();
}

void LineRendererParticles::UpdateToBounds() {
    if (!lineRenderer || !particleSystem)
        return;
    const std::vector<engine::Vector3> points = lineRenderer->WorldPositions();
    if (points.empty()) {
        if (!warnedEmpty_)
            engine::Log::Warning(lineRenderer->gameObject().name() +
                                 " has no points; its particles keep their box.");
        warnedEmpty_ = true;
        return;
    }
    warnedEmpty_ = false;
    // Seeded from a real point, not from zero, so that the box does not stretch to the world
    // origin when the line lies far from it.
    engine::Vector3 min = points.front();
    engine::Vector3 max = points.front();
    for (const engine::Vector3& p : points) {
        min = engine::Vector3(engine::Mathf::Min(min.x, p.x), engine::Mathf::Min(min.y, p.y),
                              engine::Mathf::Min(min.z, p.z));
        max = engine::Vector3(engine::Mathf::Max(max.x, p.x), engine::Mathf::Max(max.y, p.y),
                              engine::Mathf::Max(max.z, p.z));
    }
    particleSystem->shape = engine::ParticleSystem::Shape::Box;
    // For points (0, 0, 0) and (2, 4, 0) the size is (2, 4, 0) and the centre below is (1, 2, 0);
    // a flat line gives a box with no depth.
    particleSystem->shapeSize = max - min;
    particleSystem->transform().SetPosition((min + max) * 0.5f);
}

} // namespace Tovik::Effects
