#include "engine/ar/ARPlane.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kThickness = 0.01f;

} // namespace

void ARPlane::Register(TypeRegistry& r) {
    r.Component<ARPlane>("ARPlane");
}

void ARPlane::Set(int id, std::string surface, float height, Vector4 rect) {
    id_ = id;
    surface_ = std::move(surface);
    height_ = height;
    rect_ = rect;
    const Vector2 size = this->size();
    transform().SetPosition(center());
    transform().SetRotation(Quaternion::Identity());
    BoxCollider* box = gameObject().GetComponent<BoxCollider>();
    if (!box)
        box = gameObject().AddComponent<BoxCollider>();
    box->center = {0, -kThickness * 0.5f, 0};
    box->size = {size.x, kThickness, size.y};
    Transform* visual = transform().Find("Visual");
    if (!visual) {
        GameObject* made = Engine::Current().CreateGameObject("Visual");
        made->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Plane;
        visual = &made->transform();
        visual->SetParent(&transform(), false);
    }
    // The built-in plane is 10 x 10 metres.
    visual->SetLocalScale({size.x / 10, 1, size.y / 10});
}

} // namespace engine
