#pragma once
// A navigation-mesh surface: builds the walkable mesh of the content below its object, in world space,
// so that the mesh lies where the content was placed and however it is turned.
//
// When it builds: when it becomes enabled on an active object (OnEnable: so a content instanced and
// placed builds at its placed pose, and one switched off and on builds again), at BuildNavMesh, and at
// the navigation world's step after its object's transform (or a parent's) moved, turned or scaled
// since the last build, or after an obstacle over it changed (see NavMeshWorld.h). A change to the
// meshes below it (a child moved, a modifier switched) shows at the next of these builds only. Disabled
// or destroyed, its mesh is removed at once. A build of a 9 x 9 m content with a dozen obstacles takes
// about a millisecond (bench/NavMeshBench.cpp), so it runs on the main thread.
//
// What it builds from: the mesh renderers (their mesh asset, else their built-in shape; sphere,
// capsule and cylinder as twelve-sided prisms) of its own object and the active objects below it,
// enabled or not. With `collectObjects` MarkedWithModifier (the default) only objects that a
// NavMeshModifier marks are taken; with Children every renderer is, walkable unless a modifier says
// otherwise. Triangles are walkable by their slope, whichever way they face.
//
// The agent settings shape the mesh: it keeps `agentRadius` away from every edge and obstacle, needs
// `agentHeight` of head room, steps up at most `agentClimb` and walks slopes up to `agentSlope`
// degrees. The defaults suit the game's creatures (radius 0.25 m, up to 2 m tall).

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavMeshBuilder.h"

#include <vector>

namespace engine {

class NavMeshModifier;
class NavMeshWorld;
class TypeRegistry;

class NavMeshSurface : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    NavMeshSurface();
    ~NavMeshSurface() override;

    enum class CollectObjects {
        MarkedWithModifier = 0, ///< only objects a NavMeshModifier marks
        Children = 1,           ///< every mesh renderer of the object and below it
    };

    /// Metres.
    float agentRadius = 0.25f;
    float agentHeight = 2.0f;
    float agentClimb = 0.3f;
    /// Degrees from the horizontal.
    float agentSlope = 45.0f;
    /// Width of a voxel of the build, metres; smaller is finer and slower (half of it: four times the
    /// cells). Half the agent radius by default.
    float voxelSize = 0.125f;
    CollectObjects collectObjects = CollectObjects::MarkedWithModifier;

    /// Builds the mesh now and replaces the one this surface had; the old one stays when the build
    /// fails (logged as an error naming the object). Only while enabled on an active object: else an
    /// error is logged and false returned. True also when nothing walkable was found (no mesh then).
    bool BuildNavMesh();
    /// Removes this surface's mesh from the navigation world.
    void RemoveData();
    /// Whether this surface's mesh is in the navigation world, and its number of polygons.
    bool hasNavMesh() const;
    int polygonCount() const { return polygonCount_; }
    /// The world-space box around the mesh built last; empty without one.
    Vector3 navMeshMin() const { return boundsMin_; }
    Vector3 navMeshMax() const { return boundsMax_; }
    /// Number of builds so far (those that failed left out); for tests.
    int buildCount() const { return buildCount_; }

    void OnEnable() override;
    void OnDisable() override;

    /// The world-space triangles this surface builds from (see the top of this file).
    std::vector<NavMeshBuilder::Source> CollectSources() const;

private:
    friend class NavMeshWorld;
    NavMeshBuilder::Settings BuildSettings() const;
    void Collect(const Transform& at, const NavMeshModifier* inherited, bool isRoot,
                 std::vector<NavMeshBuilder::Source>& out) const;
    /// True when the object's world matrix differs from the one of the last build.
    bool MovedSinceBuild() const;

    NavMeshWorld* world_ = nullptr; // while enabled
    Matrix4x4 builtAt_;
    Vector3 boundsMin_, boundsMax_;
    // The box around the triangles of the last build, head room included; what obstacles are tested
    // against (a cut at the mesh's edge shrinks the mesh's own box).
    Vector3 sourceMin_, sourceMax_;
    bool hasSources_ = false;
    int polygonCount_ = 0;
    int buildCount_ = 0;
};

} // namespace engine
