#pragma once
// Random spots around its object: points in a box centred on the object (plus `offset`), optionally
// leaving a centre rectangle out; such points snapped to the navigation mesh (the wander targets of
// roaming creatures); and sets of points kept apart. The box and the rectangle are aligned with the
// world axes (the object's rotation is not applied) and lie at the height of the object plus
// `offset`. Keeps no state between calls: every call draws afresh from the engine's random generator.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class RandomNavmeshPosition : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Whether the centre rectangle is left out.
    bool excludeArea = false;
    /// Width (x) and depth (z) of the centre rectangle, metres.
    float excludeAreaX = 2;
    float excludeAreaZ = 2;
    /// Width (x) and depth (z) of the box, metres.
    float boxSizeX = 4;
    float boxSizeZ = 4;
    /// Added to the object's position to give the box centre, metres.
    engine::Vector3 offset;
    /// Least 3D spacing within a set of points, metres.
    float minDistanceFromPositions = 0;

    /// Most draws for one box point: with excludeArea the last is used even when it lies inside.
    static constexpr int kMaxDraws = 100;
    /// Rejections in a row after which GetRandomPositionsInBox gives up.
    static constexpr int kMaxRejections = 100;

    /// One box point: x and z uniform in the box; with excludeArea drawn again while both lie within
    /// the centre rectangle (bounds included), kMaxDraws draws at most.
    engine::Vector3 GetRandomPositionInBox() const;
    /// A box point taken to the nearest point of the navigation mesh within the larger box size, over
    /// every area; the zero vector (the world origin) when none is that near.
    engine::Vector3 GetPositionOnNavmesh() const;
    /// Up to `amount` box points, each farther than minDistanceFromPositions from those before it; stops
    /// short after kMaxRejections rejections in a row. Not snapped to the mesh.
    std::vector<engine::Vector3> GetRandomPositionsInBox(int amount) const;
};
