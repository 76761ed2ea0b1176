/*
 * Copies a rectangle's size, times a factor, into the local scale of its own transform on each
 * update. Two sources are possible: the laid-out rectangle, handled first with its own return, or
 * the size delta below it. Both paths skip the write when the current scale passes their unchanged
 * test.
 */
#include "game/Scripts/Utils/CameraSpaceMeshAutoSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void CameraSpaceMeshAutoSize::Register(engine::TypeRegistry& r) {
    r.Component<CameraSpaceMeshAutoSize>("CameraSpaceMeshAutoSize")
        .Field("rectTarget", &CameraSpaceMeshAutoSize::rectTarget)
        .Field("scaleFactor", &CameraSpaceMeshAutoSize::scaleFactor)
        .Field("applyX", &CameraSpaceMeshAutoSize::applyX)
        .Field("applyY", &CameraSpaceMeshAutoSize::applyY)
        .Field("applyZ", &CameraSpaceMeshAutoSize::applyZ)
        .Field("useRectWidthHeight", &CameraSpaceMeshAutoSize::useRectWidthHeight)
        .Field("calculatedScaleX", &CameraSpaceMeshAutoSize::calculatedScaleX)
        .Field("calculatedScaleY", &CameraSpaceMeshAutoSize::calculatedScaleY);
}

void CameraSpaceMeshAutoSize::Update() {
    if (!rectTarget)
        return;
    engine::Transform& t = transform();
    const engine::Vector3 current = t.localScale();
    if (useRectWidthHeight) {
        const engine::Rect rect = rectTarget->rect();
        const float w = rect.width * scaleFactor;
        const float h = rect.height * scaleFactor;
        // Exact comparison works because an earlier pass stored these same products. With an axis
        // switched off, its kept value normally differs, so the scale is simply written again.
        if (current.x == w && current.y == h)
            return;
        const float x = applyX ? w : current.x;
        const float y = applyY ? h : current.y;
        // Depth follows the y just chosen, not the depth of anything measured: a 200 by 100
        // rectangle with factor 0.5 gives (100, 50, 50).
        const float z = applyZ ? y : current.z;
        t.SetLocalScale(engine::Vector3(x, y, z));
        calculatedScaleX = x;
        calculatedScaleY = y;
        return;
    }
    const engine::Vector2 size = rectTarget->sizeDelta;
    // The unchanged test compares with the size delta itself, without the scale factor, as it always
    // has; the scale set below does use the factor.
    if (current.x == size.x && current.y == size.y)
        return;
    calculatedScaleX = applyX ? size.x * scaleFactor : current.x;
    calculatedScaleY = applyY ? size.y * scaleFactor : current.y;
    t.SetLocalScale(engine::Vector3(size.x * scaleFactor, size.y * scaleFactor, current.z));
}
