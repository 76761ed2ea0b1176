#pragma once
// Keeps a world-space label readable from wherever the main camera stands: scales its object so a line
// `lineHeight` world units high covers between `minScreenHeight` and `maxScreenHeight` of the screen's
// height (fractions), and leaves it at its own size while that size is within the range. It sizes the
// object after every LateUpdate, once the cameras are placed.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class TypeRegistry;

class LabelSize : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The label's line height at scale 1, in world units.
    float lineHeight = 1;
    /// The smallest and largest part of the screen's height one line may cover; 0 for no limit.
    float minScreenHeight = 0;
    float maxScreenHeight = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// The part of the screen's height that `height` world units at `point` cover, seen from `camera`.
    static float ScreenHeight(const Camera& camera, const Vector3& point, float height);
    /// The uniform scale that brings a line `height` high at `point` into [minFraction, maxFraction] of
    /// the screen seen from `camera` (a limit of 0 is no limit); 1 when it already is.
    static float Fit(const Camera& camera, const Vector3& point, float height, float minFraction,
                     float maxFraction);

private:
    void Resize();

    Engine::HookId hook_ = 0;
};

} // namespace engine
