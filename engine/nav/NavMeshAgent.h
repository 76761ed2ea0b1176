#pragma once
// A navigation agent: plans paths over the navigation mesh (NavMesh.h) and walks them, each frame at
// the navigation world's step (the Input phase, before Update; see NavMeshWorld.h).
//
// Position: the agent simulates its own position on the mesh, `nextPosition`. With `updatePosition`
// (the default) every step also puts its object there; without, the object stays where its own code
// puts it and only `nextPosition` moves (a creature that places its body from the agent). With
// `updateRotation` the step also turns the object about the vertical towards its velocity, at most
// `angularSpeed` degrees a second.
//
// Placing: when the agent becomes enabled on an active object, it is placed at the mesh point nearest
// to its object (within NavMesh::kEndSearchDistance), without a path; with `updatePosition` the object
// moves onto that point. When there is no mesh there yet (its surface builds later), it tries again at
// each step until one is there (`isOnNavMesh` tells). When the mesh under it is rebuilt (its surface
// moved, an obstacle changed) it is placed again at the nearest point and plans its path again to the
// destination it was given.
//
// Paths: SetDestination plans at once (there is no path being computed in the background), so
// `pathPending` is false when it returns and `remainingDistance`, `hasPath` and `pathStatus` describe
// the new path. The destination is taken to the nearest mesh point within kEndSearchDistance; when it
// cannot be reached the path leads as near as it can (PathPartial). Moving: towards the next corner of
// its path at up to `speed`, changing velocity by at most `acceleration` per second, braking so that
// it stops once within `stoppingDistance` of the end; the path stays (`hasPath`) and the velocity falls
// to zero. `isStopped` brakes it to a stand on its path; cleared, it walks on.
//
// Disabled: while the agent is not enabled on an active object it has no path and does not move its
// object; `nextPosition` reads its object's own position (so code that places a body from the agent
// leaves it where other code moves it), `velocity` and `desiredVelocity` are zero, `remainingDistance`
// 0 and `pathStatus` PathInvalid; SetDestination and Warp log an error naming the object and return
// false. Enabled again,
// it is placed at its object's position.
//
// `radius` is the agent's own size for the game's code; the mesh keeps its surface's agent radius
// away from edges (NavMeshSurface::agentRadius), and agents do not avoid each other.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"

#include <memory>

namespace engine {

class NavMeshWorld;
class TypeRegistry;

class NavMeshAgent : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Metres.
    float radius = 0.5f;
    /// Top speed, metres per second.
    float speed = 3.5f;
    /// Fastest turn of the object with `updateRotation`, degrees per second.
    float angularSpeed = 120.0f;
    /// Largest change of velocity, metres per second per second.
    float acceleration = 8.0f;
    /// How near to the end of its path the agent stops, metres.
    float stoppingDistance = 0.0f;
    /// Whether each step moves the object to `nextPosition`.
    bool updatePosition = true;
    /// Whether each step turns the object towards its velocity.
    bool updateRotation = true;

    /// Plans a path from the agent's position to `target` (see the top of this file). True when a
    /// path was found (complete or partial). False, with the path cleared, when `target` is not near
    /// the mesh or the agent is not on it; an error is logged when the agent is disabled or not on the
    /// mesh.
    bool SetDestination(Vector3 target);
    /// The end of the current path (the mesh point the destination was taken to); the agent's
    /// position without a path.
    Vector3 destination() const;
    /// Drops the path: the agent brakes to a stand where it is.
    void ResetPath();
    /// Puts the agent at the mesh point nearest to `position` (within NavMesh::kEndSearchDistance)
    /// without a path, its velocity zero, and its object there with `updatePosition`. False when no mesh
    /// is that near (nothing changes then) or the agent is disabled (logged as an error).
    bool Warp(Vector3 position);

    /// Metres along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    /// Always false once SetDestination has returned: paths are planned at once.
    bool pathPending() const { return false; }
    NavMeshPath::Status pathStatus() const;
    bool hasPath() const;
    /// The corners of the path still ahead, from the agent's position to the end; empty without one.
    std::vector<Vector3> pathCorners() const;

    /// Metres per second, the agent's simulated motion of the last step; zero when disabled.
    Vector3 velocity() const;
    /// The velocity the agent steers towards (along its path at up to `speed`, braking at the end).
    Vector3 desiredVelocity() const;
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    /// True while the agent stands on a mesh (enabled, and placed).
    bool isOnNavMesh() const;

    /// The simulated position; the object's own position while the agent is disabled or off the mesh.
    Vector3 nextPosition() const;
    /// Moves the simulated position towards `position` over the mesh (it slides along edges and stays
    /// on the ground); the object too with `updatePosition`. Ignored while disabled or off the mesh.
    void SetNextPosition(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    struct State;

    /// One step of `delta` seconds (see the top of this file).
    void Step(float delta);
    /// Makes sure the agent is placed on the current mesh (again after a rebuild); false when no mesh is
    /// near enough.
    bool EnsurePlaced();
    /// Plans from the current position to the requested destination.
    bool Plan();
    void ClearPath();
    void ApplyToTransform(float delta);

    NavMeshWorld* world_ = nullptr; // while enabled
    std::unique_ptr<State> state_;
    bool isStopped_ = false;
};

} // namespace engine
