#pragma once
// Spawns copies of object templates at random spots around its object: far enough from the player and
// from what it spawned before, and for creatures (`isAI`) on the navigation mesh, each creature given
// this spawner's point source for its wandering. It keeps what it spawned until
// DestroyAllSpawnedObjects.
//
// Spot: a candidate is the object's position plus (x, 0, z), x uniform in xRange and z in zRange; it is
// valid when it is at least minDistanceFromPlayer from the player (3D) and minDistanceBetweenObjects
// from every spawned object still alive (destroyed ones are skipped; hidden ones count). Up to 20 more
// draws replace an invalid candidate; the last is used even when invalid. For creatures the spot is the
// nearest mesh point within the larger of the ranges' maxima, or the zero vector when there is none.
// A spot at the zero vector spawns nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine

class RandomNavmeshPosition;

class RandomInstantiateAwayFromPlayer : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The player's position for the distance test; the main camera's transform, taken on first use.
    engine::Ref<engine::Transform> player;
    /// What to spawn (objects to copy; usually kept under an inactive container); one is chosen
    /// uniformly per spawn.
    std::vector<engine::Ref<engine::GameObject>> templateList;
    /// Parent of the spawned objects.
    engine::Ref<engine::Transform> parent;
    /// Spawns are creatures: snapped to the navigation mesh and handed the point source.
    bool isAI = true;
    /// Point source handed to each spawned creature.
    engine::Ref<RandomNavmeshPosition> randomNavmeshPosition;
    /// (min, max) of the x and z offsets from the object, metres.
    engine::Vector2 xRange{-50, 50};
    engine::Vector2 zRange{-50, 50};
    float minDistanceFromPlayer = 10;
    float minDistanceBetweenObjects = 5;
    /// Everything spawned and not yet cleared, in order of spawning.
    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;

    /// Draws after the first when a candidate is not valid.
    static constexpr int kMoreDraws = 20;

    /// One spawn (see the top of this file): the new object, or null when no spot was found or there is
    /// nothing to spawn (logged).
    engine::GameObject* InstantiateObject();
    /// The spot for the next spawn.
    engine::Vector3 GetPosition();
    /// Destroys every spawned object and empties the list.
    void DestroyAllSpawnedObjects();

private:
    engine::GameObject* GetTemplate() const;
    bool Valid(const engine::Vector3& candidate) const;
};
