/*
 * Answers one-off questions about the current world's navigation mesh: the nearest point to a
 * position, and a path between two positions. Both functions first snap their input to a polygon
 * through NavMeshWorld::FindNearest; CalculatePath then has Detour find the chain of polygons and
 * pull it tight into corners.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshWorld.h"

#include <DetourNavMeshQuery.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kMaxPath = 256;
constexpr int kMaxStraight = 256;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

} // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit();
    hit.position = sourcePosition;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(maxDistance >= 0))
        return false;
    unsigned int ref = 0;
    Vector3 nearest;
    if (!NavMeshWorld::Current().FindNearest(sourcePosition, {maxDistance, maxDistance, maxDistance},
                                             areaMask, ref, nearest))
        return false;
    // The search box holds the sphere; what lies in its corners is too far.
    const float distance = Vector3::Distance(sourcePosition, nearest);
    // With maxDistance 1 a corner of the box is about 1.73 away.
    if (distance > maxDistance)
        return false;
    hit.position = nearest;
    hit.normal = Vector3::Up();
    hit.distance = distance;
    hit.mask = 1 << WalkableArea;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    // Corners are appended at the end, so the old ones must go first, also for calls that return
    // early.
    path.ClearCorners();
    NavMeshWorld& world = NavMeshWorld::Current();
    const Vector3 search(kEndSearchDistance, 2 * kEndSearchDistance, kEndSearchDistance);
    unsigned int startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!world.FindNearest(sourcePosition, search, areaMask, startRef, start) ||
        !world.FindNearest(targetPosition, search, areaMask, endRef, end))
        return false;
    dtNavMeshQuery& query = world.Query();
    const dtQueryFilter& filter = world.Filter(areaMask);
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    dtPolyRef polys[kMaxPath];
    int count = 0;
    if (dtStatusFailed(query.findPath(startRef, endRef, s, e, &filter, polys, &count, kMaxPath)) ||
        count == 0)
        return false;
    NavMeshPath::Status status = NavMeshPath::Status::PathComplete;
    // When the end cannot be reached, or the buffer fills up, findPath still succeeds with a chain
    // that stops short. The end then moves to the point of the last polygon closest to it, because
    // findStraightPath needs an end that belongs to the chain.
    if (polys[count - 1] != endRef) {
        float closest[3];
        query.closestPointOnPoly(polys[count - 1], e, closest, nullptr);
        e[0] = closest[0];
        e[1] = closest[1];
        e[2] = closest[2];
        status = NavMeshPath::Status::PathPartial;
    }
    float straight[kMaxStraight * 3];
    int corners = 0;
    if (dtStatusFailed(
            query.findStraightPath(s, e, polys, count, straight, nullptr, nullptr, &corners, kMaxStraight)) ||
        corners == 0)
        return false;
    // Corners are packed as x, y, z triples, so corner 2 starts at index 6.
    for (int i = 0; i < corners; ++i)
        path.corners.push_back(V(&straight[i * 3]));
    path.status = status;
    return true;
}

} // namespace engine
