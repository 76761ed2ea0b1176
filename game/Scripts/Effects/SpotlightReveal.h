#pragma once
// The camera as a spotlight that reveals hidden objects. Their materials' shader reads
// "_SpotlightPosition" and "_SpotlightDirection" (world, fourth component 0), "_SpotlightAngle"
// (degrees), "_SpotlightRange" (metres), "_MinimumAlpha" (the opacity outside the cone) and the keyword
// "_REVEAL" (everything lit). Each frame, unless the full reveal has begun, the spotlight follows
// `mainCam`; FullReveal freezes it where it is, and AnimateReveal then opens it towards 1000 degrees and
// metres. The pulse operations move "_MinimumAlpha" between minAlpha and pulseAlpha. Every write goes
// to each renderer's own copies of its materials (made on first use), so only the listed objects change.
// The fraction operations clamp their value to 0..1; content drives them from 0 to 1.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Effects {

class SpotlightReveal : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The angle reached by a full reveal, degrees; also the range, metres.
    static constexpr float kFullReveal = 1000;

    float spotAreaAngle = 15;
    float spotAreaRange = 6;
    /// "_MinimumAlpha" at rest.
    float minAlpha = 0.01f;
    /// "_MinimumAlpha" at the top of a pulse.
    float pulseAlpha = 0.1f;
    /// The hidden objects.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    /// The full reveal has begun: the spotlight no longer follows the camera.
    bool totalReveal = false;
    /// The spotlight's source; the main camera's transform when enabled without one.
    engine::Ref<engine::Transform> mainCam;
    /// Angle and range when the full reveal began.
    float angleBeforeReveal = 0;
    float rangeBeforeReveal = 0;

    /// Freezes the spotlight and switches on "_REVEAL" on every material.
    void FullReveal();
    /// Opens the spotlight by the fraction `value` from where the full reveal froze it.
    void AnimateReveal(float value);
    /// "_MinimumAlpha" from minAlpha towards pulseAlpha by the fraction `value`.
    void RevealPulseIn(float value);
    /// "_MinimumAlpha" from pulseAlpha towards minAlpha by the fraction `value`.
    void RevealPulseOut(float value);

    /// The opacity a reveal material gives at `point` (world): 1 inside its cone (no farther than
    /// "_SpotlightRange" from "_SpotlightPosition", and no more than "_SpotlightAngle" degrees off
    /// "_SpotlightDirection"), "_MinimumAlpha" outside it. The shaders of these materials follow it.
    static float AlphaAt(const engine::Material& material, engine::Vector3 point);

    void OnEnable() override;
    void Update() override;

private:
    template <class F>
    void ForEachMaterial(F&& f);
};

} // namespace Tovik::Effects
