/*
 * Copies the pose of one transform into three named shader properties on the materials of a
 * renderer every frame, so a moving box is followed without any call from outside.
 */
#include "game/Scripts/Games/UnmarkedDoors/SetClipBox.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tovik::Games {

void SetClipBox::Register(engine::TypeRegistry& r) {
    r.Component<SetClipBox>("SetClipBox")
        .Field("targetRenderer", &SetClipBox::targetRenderer)
        .Field("targetTransform", &SetClipBox::targetTransform)
        .Field("clipBoxPositionProperty", &SetClipBox::clipBoxPositionProperty)
        .Field("clipBoxSizeProperty", &SetClipBox::clipBoxSizeProperty)
        .Field("clipBoxRotationMatrixProperty", &SetClipBox::clipBoxRotationMatrixProperty);
}

void SetClipBox::Update() {
    // With either reference unset nothing is written, and the materials keep the values they had.
    if (!targetRenderer || !targetTransform)
        return;
    const engine::Transform& box = *targetTransform;
    const engine::Matrix4x4 rotation = engine::Matrix4x4::Rotate(box.rotation());
    const engine::Vector4 position(box.position(), 0);
    // The size is the transform's own local scale; scaling on its parents does not enter it, while
    // position and rotation are taken in world space.
    const engine::Vector4 size(box.localScale(), 0);
    for (engine::Material* material : targetRenderer->materials()) {
        // An empty material slot is skipped, and the slots after it still get the box.
        if (!material)
            continue;
        material->SetMatrix(clipBoxRotationMatrixProperty, rotation);
        material->SetVector(clipBoxPositionProperty, position);
        material->SetVector(clipBoxSizeProperty, size);
    }
}

} // namespace Tovik::Games
