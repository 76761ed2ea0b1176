/*
 * Draws points by rejection: a draw that breaks a rule is thrown away and made again, up to a
 * fixed limit. GetRandomPositionInBox is the one place that draws, and the mesh query and the set
 * builder both start from it, so box, offset and excluded centre shape the results of both. The
 * limits make both loops end even when no draw can pass.
 */
#include "game/Scripts/AI/RandomNavmeshPosition.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"

#include <algorithm>

void RandomNavmeshPosition::Register(engine::TypeRegistry& r) {
    r.Component<RandomNavmeshPosition>("RandomNavmeshPosition")
        .Field("excludeArea", &RandomNavmeshPosition::excludeArea)
        .Field("excludeAreaX", &RandomNavmeshPosition::excludeAreaX)
        .Field("excludeAreaZ", &RandomNavmeshPosition::excludeAreaZ)
        .Field("boxSizeX", &RandomNavmeshPosition::boxSizeX)
        .Field("boxSizeZ", &RandomNavmeshPosition::boxSizeZ)
        .Field("offset", &RandomNavmeshPosition::offset)
        .Field("minDistanceFromPositions", &RandomNavmeshPosition::minDistanceFromPositions);
}

engine::Vector3 RandomNavmeshPosition::GetRandomPositionInBox() const {
    engine::Random& dice = engine::Engine::Current().Service<engine::Random>();
    float x = 0, z = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        x = dice.Range(-boxSizeX / 2, boxSizeX / 2);
        z = dice.Range(-boxSizeZ / 2, boxSizeZ / 2);
        // Halves are used because the box is centred on 0: with a box 4 wide and a rectangle 2
        // wide, x = 0.5 with z = 0.5 is drawn again, while x = 1.5 passes whatever z is.
        const bool inside = x >= -excludeAreaX / 2 && x <= excludeAreaX / 2 && z >= -excludeAreaZ / 2 &&
                            z <= excludeAreaZ / 2;
        if (!excludeArea || !inside)
            break;
    }
    return transform().position() + offset + engine::Vector3(x, 0, z);
}

engine::Vector3 RandomNavmeshPosition::GetPositionOnNavmesh() const {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(GetRandomPositionInBox(), hit, std::max(boxSizeX, boxSizeZ),
                                        engine::NavMesh::AllAreas))
        return hit.position;
    return engine::Vector3::Zero();
}

std::vector<engine::Vector3> RandomNavmeshPosition::GetRandomPositionsInBox(int amount) const {
    std::vector<engine::Vector3> points;
    int rejections = 0;
    while (static_cast<int>(points.size()) < amount && rejections < kMaxRejections) {
        const engine::Vector3 candidate = GetRandomPositionInBox();
        const bool apart = std::all_of(points.begin(), points.end(), [&](const engine::Vector3& p) {
            return engine::Vector3::Distance(p, candidate) > minDistanceFromPositions;
        });
        if (apart) {
            points.push_back(candidate);
            // The count covers rejections in a row, so an accepted point gives the next one a full
            // set of tries.
            rejections = 0;
        } else {
            ++rejections;
        }
    }
    return points;
}
