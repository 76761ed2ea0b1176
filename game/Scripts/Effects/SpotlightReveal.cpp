/*
 * Feeds a camera-shaped cone of light to the materials of the listed renderers. Update writes the
 * cone each frame until FullReveal sets totalReveal, which hands the angle and range over to
 * AnimateReveal. The pulse methods touch only the minimum opacity, so they work before and after
 * that point. AlphaAt reads the same material values back to compute the opacity at a point.
 */
#include "game/Scripts/Effects/SpotlightReveal.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Tovik::Effects {

namespace {
engine::Vector4 Direction(engine::Vector3 v) {
    return engine::Vector4(v.x, v.y, v.z, 0);
}
float Fraction(float value) {
    return engine::Mathf::Clamp01(value);
}
} // namespace

void SpotlightReveal::Register(engine::TypeRegistry& r) {
    r.Component<SpotlightReveal>("SpotlightReveal")
        .Field("spotAreaAngle", &SpotlightReveal::spotAreaAngle)
        .Field("spotAreaRange", &SpotlightReveal::spotAreaRange)
        .Field("minAlpha", &SpotlightReveal::minAlpha)
        .Field("pulseAlpha", &SpotlightReveal::pulseAlpha)
        .Field("renderers", &SpotlightReveal::renderers)
        .Field("totalReveal", &SpotlightReveal::totalReveal)
        .Field("mainCam", &SpotlightReveal::mainCam)
        .Field("angleBeforeReveal", &SpotlightReveal::angleBeforeReveal)
        .Field("rangeBeforeReveal", &SpotlightReveal::rangeBeforeReveal)
        .Method("FullReveal", &SpotlightReveal::FullReveal)
        .Method("AnimateReveal", &SpotlightReveal::AnimateReveal)
        .Method("RevealPulseIn", &SpotlightReveal::RevealPulseIn)
        .Method("RevealPulseOut", &SpotlightReveal::RevealPulseOut);
}

// The one path by which the materials are written; empty renderer entries and empty material slots
// are skipped, so the list may have gaps.
template <class F>
void SpotlightReveal::ForEachMaterial(F&& f) {
    for (const auto& renderer : renderers)
        if (renderer)
            for (engine::Material* material : renderer->materials())
                if (material)
                    f(*material);
}

void SpotlightReveal::OnEnable() {
    // A source that is already set is kept. If there is no main camera either, mainCam stays null
    // and Update writes nothing until one is assigned or found on a later enable.
    if (!mainCam)
        if (engine::Camera* camera = engine::Camera::main())
            mainCam = &camera->transform();
    totalReveal = false;
}

void SpotlightReveal::Update() {
    if (totalReveal || !mainCam)
        return;
    const engine::Vector4 position = Direction(mainCam->position());
    const engine::Vector4 direction = Direction(mainCam->forward());
    ForEachMaterial([&](engine::Material& m) {
        m.SetVector("_SpotlightPosition", position);
        m.SetVector("_SpotlightDirection", direction);
        m.SetFloat("_SpotlightAngle", spotAreaAngle);
        m.SetFloat("_SpotlightRange", spotAreaRange);
    });
}

void SpotlightReveal::FullReveal() {
    // Stops Update from writing the angle and range each frame, which would otherwise overwrite
    // what AnimateReveal sets.
    totalReveal = true;
    // AnimateReveal starts from these two values, so FullReveal must run before it; without that
    // they keep their initial zeros and the cone would open from nothing.
    angleBeforeReveal = spotAreaAngle;
    rangeBeforeReveal = spotAreaRange;
    ForEachMaterial([](engine::Material& m) { m.EnableKeyword("_REVEAL"); });
}

void SpotlightReveal::AnimateReveal(float value) {
    const float v = Fraction(value);
    // With a frozen angle of 15 and range of 6, a value of 0.5 gives 507.5 degrees and 503 metres.
    // Each call computes from the frozen start, not from the last result, so calls do not build
    // up.
    const float angle = angleBeforeReveal + v * (kFullReveal - angleBeforeReveal);
    const float range = rangeBeforeReveal + v * (kFullReveal - rangeBeforeReveal);
    ForEachMaterial([&](engine::Material& m) {
        m.SetFloat("_SpotlightAngle", angle);
        m.SetFloat("_SpotlightRange", range);
    });
}

void SpotlightReveal::RevealPulseIn(float value) {
    // With the default 0.01 and 0.1, a value of 0.5 gives 0.055.
    const float alpha = minAlpha + Fraction(value) * (pulseAlpha - minAlpha);
    ForEachMaterial([&](engine::Material& m) { m.SetFloat("_MinimumAlpha", alpha); });
}

void SpotlightReveal::RevealPulseOut(float value) {
    // Runs the other way, so its value also goes from 0 to 1: 0 gives pulseAlpha, where
    // RevealPulseIn ended, and 1 gives minAlpha.
    const float alpha = pulseAlpha + Fraction(value) * (minAlpha - pulseAlpha);
    ForEachMaterial([&](engine::Material& m) { m.SetFloat("_MinimumAlpha", alpha); });
}

float SpotlightReveal::AlphaAt(const engine::Material& material, engine::Vector3 point) {
    const engine::Vector4 from = material.GetVector("_SpotlightPosition");
    const engine::Vector4 axis = material.GetVector("_SpotlightDirection");
    const engine::Vector3 toPoint = point - engine::Vector3(from.x, from.y, from.z);
    const float distance = toPoint.Magnitude();
    bool inside = distance <= material.GetFloat("_SpotlightRange");
    // A point practically at the source has no usable direction to measure an angle from, so it
    // counts as inside on range alone.
    if (inside && distance > 1e-5f) {
        const float off = engine::Vector3::Angle(engine::Vector3(axis.x, axis.y, axis.z), toPoint);
        inside = off <= material.GetFloat("_SpotlightAngle");
    }
    // The edge is hard: opacity jumps between 1 and the minimum with no falloff, and points
    // exactly at the range or angle limit are inside.
    return inside ? 1.0f : material.GetFloat("_MinimumAlpha");
}

} // namespace Tovik::Effects
