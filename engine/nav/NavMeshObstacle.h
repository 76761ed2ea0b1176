#pragma once
// A volume the agents keep out of while it is enabled on an active object: it is cut out of the mesh of
// every surface it overlaps (carving), so paths lead around it and positions are never sampled inside
// it; the agents keep the surface's agent radius away from it. Enabling, disabling or moving it (by
// more than a centimetre at any corner, checked at each navigation step) rebuilds the surfaces under it
// at the next step (see NavMeshWorld.h); an agent whose path crossed it plans again.
//
// The shapes, in the object's own space and scaled with it: a box of `size` around `center`, or an
// upright cylinder of `radius` and `height` around `center` (cut out as a twelve-sided prism).

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshWorld;
class TypeRegistry;

class NavMeshObstacle : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    NavMeshObstacle();
    ~NavMeshObstacle() override;

    enum class Shape {
        Capsule = 0, ///< an upright cylinder
        Box = 1,
    };

    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2.0f;

    /// The world-space volume cut out, as the transform has it now.
    NavMeshBuilder::CarveVolume Volume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    /// True when the pose or the shape changed since the volume was last handed to the surfaces; then
    /// records the new one. `min`, `max` get the box around the old and the new volume.
    bool Changed(Vector3& min, Vector3& max);

    NavMeshWorld* world_ = nullptr; // while enabled
    NavMeshBuilder::CarveVolume carved_;
};

} // namespace engine
