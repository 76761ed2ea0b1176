#pragma once
// A detected plane: a trackable under the session origin's "Trackables" object, made and grown by the
// plane manager. Its object stands at the plane's centre with no rotation; the plane's own 2D frame
// has x along world x and y along world z. It carries a box collider of the plane, 1 cm thick with its
// top on the surface, and a flat visual child "Visual": a translucent fill with a white edge (a mesh
// renderer and a line renderer; drawn only, no collider).

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {

class Material;
class TypeRegistry;

class ARPlane : public Behaviour {
public:
    static void Register(TypeRegistry& registry);
    ARPlane();
    ~ARPlane() override;

    enum class Alignment { HorizontalUp, Vertical };

    /// Unique in the engine's run, from 1.
    int trackableId() const { return id_; }
    /// The world surface it lies on.
    const std::string& surface() const { return surface_; }
    Alignment alignment() const { return Alignment::HorizontalUp; }
    /// Half-sizes in the plane's own frame, metres.
    Vector2 extents() const { return {(rect_.z - rect_.x) * 0.5f, (rect_.w - rect_.y) * 0.5f}; }
    Vector2 size() const { return extents() * 2.0f; }
    /// World centre.
    Vector3 center() const { return {(rect_.x + rect_.z) * 0.5f, height_, (rect_.y + rect_.w) * 0.5f}; }
    /// [xmin, zmin, xmax, zmax] in world metres.
    Vector4 rect() const { return rect_; }

    /// Places the plane (the plane manager's call): its object, collider and visual follow.
    void Set(int id, std::string surface, float height, Vector4 rect);

private:
    int id_ = 0;
    std::string surface_;
    float height_ = 0;
    Vector4 rect_;
    std::unique_ptr<Material> material_;
};

} // namespace engine
