/*
 * Ties each canvas to the engine's CanvasUpdater, which it joins when enabled and leaves when
 * disabled, and answers two questions about it: whether it is a root, and what scale its scaler
 * asks for.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdater.h"

namespace engine {

void Canvas::Register(TypeRegistry& r) {
    r.Component<Canvas, UiBehaviour>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::ForceUpdateCanvases() {
    Engine::Current().Service<CanvasUpdater>().UpdateAll();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so a second canvas on the same object does not stop this one from
    // being a root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->enabled())
                return false;
    return true;
}

float Canvas::ComputeScaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1;
    return scaler->ComputeScaleFactor(
        Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::OnEnable() {
    Engine::Current().Service<CanvasUpdater>().Add(*this);
}

void Canvas::OnDisable() {
    Engine::Current().Service<CanvasUpdater>().Remove(*this);
}

} // namespace engine
