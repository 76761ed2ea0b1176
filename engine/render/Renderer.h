#pragma once
// Base of everything that draws on an object: its materials and its world bounds. A renderer is drawn
// while it is enabled on an object active in the hierarchy and its bounds are in view of the camera.
//
// Materials: `sharedMaterials` are the assets content names, shared by every renderer that names them.
// material() and materials() give this renderer's own copies instead, made on first access (one per
// slot, named "<asset name> (Instance)") and put in the slot in place of the asset, so that a change to
// them shows on this renderer only. The copies belong to the renderer and are destroyed with it (every
// Ref to them reads as null from then on).

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

class TypeRegistry;

class Renderer : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    ~Renderer() override;

    /// One material per slot; slots may be null.
    std::vector<Ref<Material>> sharedMaterials;

    /// The material of slot 0; null when there is none.
    Material* sharedMaterial() const;
    /// Sets slot 0 (adding it when there are no slots); `material` may be null.
    void SetSharedMaterial(Material* material);

    /// This renderer's own copy of slot 0, made on first access (an empty material when the slot is
    /// empty). Never null.
    Material* material();
    /// This renderer's own copies of every slot, made on first access. Empty slots stay null.
    std::vector<Material*> materials();

    /// The box around what the renderer draws, in world space.
    virtual Bounds bounds() const;
    /// The box around what the renderer draws, in the object's own space.
    virtual Bounds localBounds() const { return {}; }

    void OnDestroy() override;

protected:
    /// The box `local` moved into world space by the object's transform (all eight corners).
    Bounds LocalToWorld(const Bounds& local) const;

private:
    Material* Instance(size_t slot);

    std::vector<std::unique_ptr<Material>> instances_;
};

} // namespace engine
