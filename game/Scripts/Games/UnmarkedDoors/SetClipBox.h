#pragma once
// Feeds a clipping box to the materials of a renderer each frame, for shaders that clip against it:
// the box is `targetTransform` (its world rotation as a matrix, its world position, its local scale as
// the size; vectors with a fourth component of 0). The renderer's own material copies are written.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Renderer;
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class SetClipBox : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Whose materials get the box.
    engine::Ref<engine::Renderer> targetRenderer;
    /// The box.
    engine::Ref<engine::Transform> targetTransform;
    std::string clipBoxPositionProperty = "_ClipBoxPosition";
    std::string clipBoxSizeProperty = "_ClipBoxSize";
    std::string clipBoxRotationMatrixProperty = "_ClipBoxRotationMatrix";

    void Update() override;
};

} // namespace Tovik::Games
