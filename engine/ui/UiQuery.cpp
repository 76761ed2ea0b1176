/*
 * Answers both questions from the last layout, using the raycaster for the second.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

std::optional<Vector2> UiQuery::CenterOnScreen(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt || !object.activeInHierarchy() || !rt->IsLaidOut())
        return std::nullopt;
    // Masks and covering objects are not considered, so TopmostTargetAt may return another object
    // for this point.
    return rt->ScreenRect().center();
}

GameObject* UiQuery::TopmostTargetAt(Vector2 screenPosition) {
    return UiRaycaster::Topmost(screenPosition);
}

} // namespace engine
