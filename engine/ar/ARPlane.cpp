#include "engine/ar/ARPlane.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kThickness = 0.01f;
constexpr float kLift = 0.003f;
constexpr float kEdgeWidth = 0.02f;

} // namespace

ARPlane::ARPlane() = default;
ARPlane::~ARPlane() = default;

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
        if (!material_) {
            material_ = std::make_unique<Material>();
            material_->SetName("AR plane");
            // Light enough to show on the camera image whatever the scene's light.
            material_->SetColor(Color(0.9f, 0.97f, 1, 0.35f));
            material_->SetColor("_EmissionColor", Color(0.6f, 0.65f, 0.7f, 1));
            material_->EnableKeyword("_EMISSION");
        }
        GameObject* made = Engine::Current().CreateGameObject("Visual");
        MeshRenderer* fill = made->AddComponent<MeshRenderer>();
        fill->mesh = MeshRenderer::Mesh::Plane;
        fill->sharedMaterials = {Ref<Material>(material_.get())};
        LineRenderer* edge = made->AddComponent<LineRenderer>();
        edge->useWorldSpace = false;
        edge->startWidth = edge->endWidth = kEdgeWidth;
        edge->startColor = edge->endColor = Color(1, 1, 1, 0.85f);
        visual = &made->transform();
        visual->SetParent(&transform(), false);
        // A hair above the surface, so that a mesh chunk lying on it does not flicker through.
        visual->SetLocalPosition({0, kLift, 0});
    }
    // The built-in plane is 10 x 10 metres; the edge runs round it in the visual's own space.
    visual->SetLocalScale({size.x / 10, 1, size.y / 10});
    if (auto* edge = visual->gameObject().GetComponent<LineRenderer>())
        edge->SetPositions({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}});
}

} // namespace engine
