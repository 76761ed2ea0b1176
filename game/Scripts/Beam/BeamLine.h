#pragma once
// The beam's visible ray: keeps the line renderer on its object running from `startOffset` (a point in
// the object's own space) to `end`, in world space, two points, each frame after the beam has aimed
// (LateUpdate). The beam aims along the camera's own forward ray, which the camera sees end-on as a
// single point, so the drawn ray starts a little below and beside it and runs into the view. Without
// a line renderer or an end, nothing is drawn and a warning says so once.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Beam {

class BeamLine : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Where the line starts, in the object's own space (metres).
    engine::Vector3 startOffset;
    /// Where the line ends (the beam's end point).
    engine::Ref<engine::Transform> end;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::LineRenderer> line_;
    bool warned_ = false;
};

} // namespace Tovik::Beam
