#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Camera::Register(TypeRegistry& r) {
    r.Component<Camera>("Camera")
        .Field("isMainCamera", &Camera::isMainCamera)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
}

Camera* Camera::main() {
    Camera* found = nullptr;
    Engine::ForEachGameObject(false, [&](GameObject& go) {
        for (Camera* c : go.GetComponents<Camera>())
            if (c->isMainCamera && c->enabled()) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

} // namespace engine
