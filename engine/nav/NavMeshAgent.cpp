/*
 * Walks an object over the navigation mesh. State holds the agent's mesh position, its velocity
 * and a Detour corridor, the chain of polygons from the agent to the path's end. OnEnable joins
 * the NavMeshWorld and places the agent, SetDestination has Plan fill the corridor, and Step
 * steers along it and passes the result to ApplyToTransform. EnsurePlaced comes before work on the
 * corridor in SetDestination, SetNextPosition and Step, because a changed mesh can invalidate its
 * polygons. The agent's own position leads and the transform follows it, if updatePosition is set.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both the corridor's capacity and the size of Plan's polygon buffer; setCorridor needs the list
// to fit, so the two must stay equal.
constexpr int kMaxPath = 256;
constexpr int kMaxStraight = 64;
const Vector3 kSearch(NavMesh::kEndSearchDistance, 2 * NavMesh::kEndSearchDistance,
                      NavMesh::kEndSearchDistance);

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// Drops the height, so steering and turning work in the horizontal plane.
Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

// Replaced as a whole by OnEnable and OnDisable, so no path or speed survives a disabled spell.
struct NavMeshAgent::State {
    State() { corridor.init(kMaxPath); }
    dtPathCorridor corridor;
    bool placed = false;
    unsigned long long meshVersion = 0; // of the mesh the corridor's polygons belong to
    Vector3 position;
    Vector3 velocity;
    Vector3 desired;
    bool hasPath = false;
    // Kept apart from `end` so that Plan can search again from the original wish after the mesh
    // has changed.
    Vector3 requested; // the destination as given
    Vector3 end;       // where the path ends
    NavMeshPath::Status status = NavMeshPath::Status::PathInvalid;
    // Cache for remainingDistance(), mutable because that method is const. Code that changes the
    // position or the path must reset it.
    mutable bool remainingKnown = false;
    mutable float remaining = 0;
};

void NavMeshAgent::Register(TypeRegistry& r) {
    r.Component<NavMeshAgent>("NavMeshAgent")
        .Field("radius", &NavMeshAgent::radius)
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {}

NavMeshAgent::~NavMeshAgent() {
    // OnDisable clears world_, so this runs only for an agent destroyed while still registered;
    // the world must not keep a reference to it.
    if (world_)
        world_->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    world_ = &Engine::Current().Service<NavMeshWorld>();
    world_->AddAgent(*this);
    state_ = std::make_unique<State>();
    // EnsurePlaced does not move the transform on a first placement, so the snap to the mesh is
    // done here.
    if (EnsurePlaced() && updatePosition)
        transform().SetPosition(state_->position);
}

void NavMeshAgent::OnDisable() {
    if (world_)
        world_->RemoveAgent(*this);
    world_ = nullptr;
    state_ = std::make_unique<State>();
}

// Makes the corridor valid for the current mesh and returns whether the agent stands on it. With
// an unchanged mesh version this is only a comparison. After a change it keeps the agent where it
// is if its polygon still exists, and otherwise searches around its last position. A true result
// does not promise a path, since replanning may have dropped it.
bool NavMeshAgent::EnsurePlaced() {
    if (!world_)
        return false;
    State& s = *state_;
    NavMeshWorld& world = *world_;
    if (s.placed && s.meshVersion == world.meshVersion())
        return true;
    dtNavMeshQuery& query = world.Query();
    const dtQueryFilter& filter = world.Filter(NavMesh::AllAreas);
    if (s.placed && query.isValidPolyRef(s.corridor.getFirstPoly(), &filter)) {
        // Another surface's tile came or went: this one stands, but the path may have crossed it.
        s.meshVersion = world.meshVersion();
        if (s.hasPath && !s.corridor.isValid(s.corridor.getPathCount(), &query, &filter))
            Plan();
        return true;
    }
    const bool wasPlaced = s.placed;
    // An agent placed before is looked up from its mesh position, as the transform may be
    // elsewhere when updatePosition is off.
    const Vector3 from = wasPlaced ? s.position : transform().position();
    s.placed = false;
    unsigned int ref = 0;
    Vector3 nearest;
    // With no mesh in reach the path is given up. The agent counts as unplaced, so the next call
    // searches again from the transform.
    if (!world.FindNearest(from, kSearch, NavMesh::AllAreas, ref, nearest)) {
        s.hasPath = false;
        s.status = NavMeshPath::Status::PathInvalid;
        return false;
    }
    const float at[3] = {nearest.x, nearest.y, nearest.z};
    s.corridor.reset(ref, at);
    s.position = nearest;
    s.placed = true;
    s.meshVersion = world.meshVersion();
    s.remainingKnown = false;
    // The reset left the corridor with a single polygon, so an existing path has to be planned
    // anew.
    if (s.hasPath)
        Plan();
    if (wasPlaced && updatePosition)
        transform().SetPosition(nearest);
    return true;
}

// Searches a path from the agent's position to `requested` and loads it into the corridor. The
// agent must be placed, since the search starts at the corridor's first polygon. A path that stops
// short still returns true, with PathPartial; on failure the old path is cleared.
bool NavMeshAgent::Plan() {
    State& s = *state_;
    dtNavMeshQuery& query = world_->Query();
    const dtQueryFilter& filter = world_->Filter(NavMesh::AllAreas);
    s.remainingKnown = false;
    unsigned int endRef = 0;
    Vector3 end;
    dtPolyRef polys[kMaxPath];
    int count = 0;
    const float start[3] = {s.position.x, s.position.y, s.position.z};
    if (!world_->FindNearest(s.requested, kSearch, NavMesh::AllAreas, endRef, end)) {
        ClearPath();
        return false;
    }
    const float endAt[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(query.findPath(s.corridor.getFirstPoly(), endRef, start, endAt, &filter, polys, &count,
                                      kMaxPath)) ||
        count == 0) {
        ClearPath();
        return false;
    }
    s.status = NavMeshPath::Status::PathComplete;
    // The chain ends before the wanted polygon, so the path's end becomes the nearest point on the
    // last polygon reached.
    if (polys[count - 1] != endRef) {
        float closest[3];
        query.closestPointOnPoly(polys[count - 1], endAt, closest, nullptr);
        end = V(closest);
        s.status = NavMeshPath::Status::PathPartial;
    }
    const float target[3] = {end.x, end.y, end.z};
    s.corridor.setCorridor(target, polys, count);
    s.end = end;
    s.hasPath = true;
    return true;
}

void NavMeshAgent::ClearPath() {
    State& s = *state_;
    s.hasPath = false;
    s.status = NavMeshPath::Status::PathInvalid;
    s.remainingKnown = false;
    // Shrinks the corridor to the polygon under the agent, which EnsurePlaced and Plan go on
    // reading as its first one.
    if (s.placed) {
        const float at[3] = {s.position.x, s.position.y, s.position.z};
        s.corridor.reset(s.corridor.getFirstPoly(), at);
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!world_) {
        Log::Error("NavMeshAgent.SetDestination of " + DescribeObject(this) + ": the agent is not enabled");
        return false;
    }
    if (!EnsurePlaced()) {
        Log::Error("NavMeshAgent.SetDestination of " + DescribeObject(this) +
                   ": the agent is not on a navigation mesh");
        return false;
    }
    State& s = *state_;
    // The same destination every frame keeps the path it has (and the shortcuts found along it).
    if (s.hasPath && (target - s.requested).SqrMagnitude() < 1e-8f)
        return true;
    // Stored before planning because Plan reads it. The repeat test uses this point and not `end`,
    // which may have been moved onto the mesh.
    s.requested = target;
    return Plan();
}

Vector3 NavMeshAgent::destination() const {
    // The path's end on the mesh, which can differ from the point passed to SetDestination;
    // without a path, the agent's own position.
    return state_->hasPath ? state_->end : nextPosition();
}

void NavMeshAgent::ResetPath() {
    // The velocity stays, so a moving agent brakes over the next steps instead of stopping dead.
    ClearPath();
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!world_) {
        Log::Error("NavMeshAgent.Warp of " + DescribeObject(this) + ": the agent is not enabled");
        return false;
    }
    unsigned int ref = 0;
    Vector3 nearest;
    // Nothing has been changed yet, so a failed warp leaves the position and path as they were.
    if (!world_->FindNearest(position, kSearch, NavMesh::AllAreas, ref, nearest))
        return false;
    State& s = *state_;
    const float at[3] = {nearest.x, nearest.y, nearest.z};
    s.corridor.reset(ref, at);
    s.position = nearest;
    s.placed = true;
    s.meshVersion = world_->meshVersion();
    s.velocity = s.desired = Vector3::Zero();
    // Must follow the corridor reset and the new position, as it reads both.
    ClearPath();
    if (updatePosition)
        transform().SetPosition(nearest);
    return true;
}

float NavMeshAgent::remainingDistance() const {
    const State& s = *state_;
    // Zero also stands for having no path; hasPath() tells that apart from arrival.
    if (!world_ || !s.placed || !s.hasPath)
        return 0;
    if (!s.remainingKnown) {
        const std::vector<Vector3> corners = pathCorners();
        float length = 0;
        // The first corner is the agent's position, so corners (0, 0, 0), (3, 0, 4) and (3, 0, 10)
        // add up to 5 + 6 = 11.
        for (size_t i = 1; i < corners.size(); ++i)
            length += Vector3::Distance(corners[i - 1], corners[i]);
        s.remaining = length;
        s.remainingKnown = true;
    }
    return s.remaining;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    const State& s = *state_;
    std::vector<Vector3> out;
    if (!world_ || !s.placed || !s.hasPath)
        return out;
    float straight[kMaxStraight * 3];
    int count = 0;
    const float start[3] = {s.position.x, s.position.y, s.position.z};
    const float end[3] = {s.end.x, s.end.y, s.end.z};
    if (dtStatusFailed(world_->Query().findStraightPath(start, end, s.corridor.getPath(),
                                                        s.corridor.getPathCount(), straight, nullptr, nullptr,
                                                        &count, kMaxStraight)))
        return out;
    for (int i = 0; i < count; ++i)
        out.push_back(V(&straight[i * 3]));
    if (count == kMaxStraight && (out.back() - s.end).SqrMagnitude() > 1e-8f)
        out.push_back(s.end); // more corners than kept: the rest counted as a straight line
    return out;
}

NavMeshPath::Status NavMeshAgent::pathStatus() const {
    return world_ && state_->hasPath ? state_->status : NavMeshPath::Status::PathInvalid;
}

bool NavMeshAgent::hasPath() const {
    return world_ && state_->hasPath;
}

Vector3 NavMeshAgent::velocity() const {
    return world_ ? state_->velocity : Vector3::Zero();
}

Vector3 NavMeshAgent::desiredVelocity() const {
    return world_ ? state_->desired : Vector3::Zero();
}

bool NavMeshAgent::isOnNavMesh() const {
    return world_ && state_->placed;
}

Vector3 NavMeshAgent::nextPosition() const {
    return world_ && state_->placed ? state_->position : transform().position();
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
    if (!EnsurePlaced())
        return;
    State& s = *state_;
    const float to[3] = {position.x, position.y, position.z};
    // Detour slides the move along the surface and stops it at the mesh's edges, so the position
    // is read back instead of taken from the argument.
    s.corridor.movePosition(to, &world_->Query(), &world_->Filter(NavMesh::AllAreas));
    s.position = V(s.corridor.getPos());
    s.remainingKnown = false;
    if (updatePosition)
        transform().SetPosition(s.position);
}

// Advances the agent by `delta` seconds: choose a desired velocity, bring the current one towards
// it within the acceleration, move along the mesh, then update the transform. An agent without a
// path or with isStopped_ set wants zero velocity and so brakes by the same rule.
void NavMeshAgent::Step(float delta) {
    State& s = *state_;
    if (!EnsurePlaced()) {
        s.velocity = s.desired = Vector3::Zero();
        return;
    }
    // The velocity is found by dividing by delta further down.
    if (delta <= 0)
        return;
    dtNavMeshQuery& query = world_->Query();
    const dtQueryFilter& filter = world_->Filter(NavMesh::AllAreas);

    // Steering: towards the first corner ahead; braking when the end is among the corners in sight.
    s.desired = Vector3::Zero();
    // Infinity means the end is not in sight: neither braking nor the limit on the step applies.
    float toEnd = Mathf::Infinity;
    if (s.hasPath && !isStopped_) {
        float corners[3 * 3];
        unsigned char flags[3];
        dtPolyRef polys[3];
        int count = s.corridor.findCorners(corners, flags, polys, 3, &query, &filter);
        if (count > 1) {
            // A straighter way to the corner after next, where the polygons allow it.
            s.corridor.optimizePathVisibility(&corners[3], std::max(1.0f, radius) * 30.0f, &query, &filter);
            // The shortcut may have changed the corridor, so the corners are read again.
            count = s.corridor.findCorners(corners, flags, polys, 3, &query, &filter);
        }
        if (count > 0) {
            // The flag marks the path's end. Only then do the legs from the agent through the
            // corners add up to the whole remaining way.
            if (flags[count - 1] & DT_STRAIGHTPATH_END) {
                toEnd = Vector3::Distance(s.position, V(corners));
                for (int i = 1; i < count; ++i)
                    toEnd += Vector3::Distance(V(&corners[(i - 1) * 3]), V(&corners[i * 3]));
            }
            const Vector3 direction = Flat(V(corners) - s.position).Normalized();
            float want = std::max(0.0f, speed);
            if (toEnd < Mathf::Infinity) {
                const float slack = toEnd - std::max(0.0f, stoppingDistance);
                // sqrt(2 * a * d) is the highest speed that deceleration a can bring to zero
                // within d. With acceleration 8 and slack 1 that is 4, however high `speed` is.
                want = slack <= 0 ? 0 : std::min(want, std::sqrt(2 * std::max(0.01f, acceleration) * slack));
            }
            s.desired = direction * want;
        } else {
            // findCorners leaves out corners the agent is practically standing on, so none left is
            // taken as arrival, and the limit below cuts the step to nothing.
            toEnd = 0;
        }
    }

    const Vector3 flatVelocity = Flat(s.velocity);
    // Limits the change, not the speed: from 2 towards 4 with acceleration 8 and delta 0.1 the
    // velocity gains 0.8 and becomes 2.8.
    Vector3 velocity = flatVelocity + Vector3::ClampMagnitude(s.desired - flatVelocity,
                                                              std::max(0.0f, acceleration) * delta);
    if (s.desired.SqrMagnitude() == 0 && velocity.SqrMagnitude() < 1e-8f)
        velocity = Vector3::Zero();
    Vector3 step = velocity * delta;
    if (step.Magnitude() > toEnd)
        step = step.Normalized() * toEnd; // never past the end of the path
    const Vector3 before = s.position;
    if (step.SqrMagnitude() > 0) {
        const Vector3 to = s.position + step;
        const float target[3] = {to.x, to.y, to.z};
        s.corridor.movePosition(target, &query, &filter);
        s.position = V(s.corridor.getPos());
        s.remainingKnown = false;
    }
    // Taken from the distance really covered, so an agent held by an edge of the mesh does not
    // build up speed against it. It can include height, which is why the next step flattens it.
    s.velocity = (s.position - before) * (1.0f / delta);
    ApplyToTransform(delta);
}

void NavMeshAgent::ApplyToTransform(float delta) {
    const State& s = *state_;
    if (updatePosition)
        transform().SetPosition(s.position);
    const Vector3 heading = Flat(s.velocity);
    // Below 0.001 units per second the direction means little, so the agent keeps its rotation.
    if (updateRotation && heading.SqrMagnitude() > 1e-6f) {
        const Quaternion want = Quaternion::LookRotation(heading);
        transform().SetRotation(
            Quaternion::RotateTowards(transform().rotation(), want, std::max(0.0f, angularSpeed) * delta));
    }
}

} // namespace engine
