/*
 * Manages a renderer's material slots and computes its world box. Slots hold references only;
 * copies made for this renderer are owned by instances_, and both material() and materials()
 * obtain them through Instance. World bounds come from the virtual localBounds(), passed through
 * LocalToWorld.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

void Renderer::Register(TypeRegistry& r) {
    r.Component<Renderer>("Renderer").Field("sharedMaterials", &Renderer::sharedMaterials);
}

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Material* m) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(m);
    else
        sharedMaterials.front() = m;
}

// `slot` must be a valid index: material() adds slot 0 first, and materials() stays within the
// size.
Material* Renderer::Instance(size_t slot) {
    Material* current = sharedMaterials[slot].Get();
    // Ownership is decided by address, so repeated access returns the same copy instead of cloning
    // a clone.
    bool own = std::any_of(instances_.begin(), instances_.end(),
                           [&](const std::unique_ptr<Material>& i) { return i.get() == current; });
    if (own)
        return current;
    std::unique_ptr<Material> copy;
    if (current) {
        copy = current->Clone(current->name() + " (Instance)");
    } else {
        copy = std::make_unique<Material>();
        copy->SetName("Default (Instance)");
    }
    Material* raw = copy.get();
    instances_.push_back(std::move(copy));
    sharedMaterials[slot] = raw;
    return raw;
}

Material* Renderer::material() {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back();
    return Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i)
        out.push_back(sharedMaterials[i] ? Instance(i) : nullptr);
    return out;
}

Bounds Renderer::bounds() const {
    return LocalToWorld(localBounds());
}

Bounds Renderer::LocalToWorld(const Bounds& local) const {
    Matrix4x4 m = transform().localToWorldMatrix();
    // Starts as a point at the moved centre and grows over the corners. Bits 0, 1 and 2 of i
    // choose the signs of x, y and z: i = 5 gives (+x, -y, +z).
    Bounds out(m.MultiplyPoint3x4(local.center), Vector3::Zero());
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? local.extents.x : -local.extents.x, i & 2 ? local.extents.y : -local.extents.y,
                       i & 4 ? local.extents.z : -local.extents.z);
        out.Encapsulate(m.MultiplyPoint3x4(local.center + corner));
    }
    return out;
}

void Renderer::OnDestroy() {
    instances_.clear();
}

} // namespace engine
