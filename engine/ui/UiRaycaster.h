#pragma once
// Which interface objects lie under a screen point. Canvases are searched topmost first (see Canvas),
// and within a canvas later siblings and children before what they cover (they draw on top). An object
// is hit when it is active, laid out, holds an enabled Graphic with raycastTarget set whose rectangle
// contains the point inside the masks above it, and no applying CanvasGroup above it or on it has
// blocksRaycasts off. Rectangles are those of the last layout.

#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

class UiRaycaster {
public:
    /// The topmost object hit at `screenPosition` (pixels), or null.
    static GameObject* Topmost(Vector2 screenPosition);
    /// Every object hit at `screenPosition`, topmost first.
    static std::vector<GameObject*> All(Vector2 screenPosition);

private:
    /// Visits hits topmost first until `visit` returns false.
    static void Visit(Vector2 screenPosition, const std::function<bool(GameObject&)>& visit);
};

} // namespace engine
