/*
 * Spawns copies of random templates around this object, away from the player and from earlier
 * spawns. InstantiateObject asks GetPosition for a spot, GetTemplate for an original, clones it
 * and records the copy in spawnedObjects. That list feeds back into Valid, which spaces later
 * spawns from the earlier ones, and tells DestroyAllSpawnedObjects what to remove. A zero position
 * serves as the sign between GetPosition and InstantiateObject that no place was found.
 */
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "game/Scripts/AI/RandomNavmeshPosition.h"
#include "game/Scripts/AI/RoamingAI.h"

#include <algorithm>

namespace {
engine::Random& Dice() {
    return engine::Engine::Current().Service<engine::Random>();
}
} // namespace

void RandomInstantiateAwayFromPlayer::Register(engine::TypeRegistry& r) {
    r.Component<RandomInstantiateAwayFromPlayer>("RandomInstantiateAwayFromPlayer")
        .Field("player", &RandomInstantiateAwayFromPlayer::player)
        .Field("templateList", &RandomInstantiateAwayFromPlayer::templateList)
        .Field("parent", &RandomInstantiateAwayFromPlayer::parent)
        .Field("isAI", &RandomInstantiateAwayFromPlayer::isAI)
        .Field("randomNavmeshPosition", &RandomInstantiateAwayFromPlayer::randomNavmeshPosition)
        .Field("xRange", &RandomInstantiateAwayFromPlayer::xRange)
        .Field("zRange", &RandomInstantiateAwayFromPlayer::zRange)
        .Field("minDistanceFromPlayer", &RandomInstantiateAwayFromPlayer::minDistanceFromPlayer)
        .Field("minDistanceBetweenObjects", &RandomInstantiateAwayFromPlayer::minDistanceBetweenObjects)
        .Field("spawnedObjects", &RandomInstantiateAwayFromPlayer::spawnedObjects)
        .Method("InstantiateObject", &RandomInstantiateAwayFromPlayer::InstantiateObject)
        .Method("DestroyAllSpawnedObjects", &RandomInstantiateAwayFromPlayer::DestroyAllSpawnedObjects);
}

bool RandomInstantiateAwayFromPlayer::Valid(const engine::Vector3& candidate) const {
    // Without a player this distance is not tested, and just the spacing between spawned objects
    // counts.
    if (player && engine::Vector3::Distance(candidate, player->position()) < minDistanceFromPlayer)
        return false;
    // Entries whose object is gone are passed over, so they do not block a place. An empty list
    // accepts the candidate.
    return std::none_of(spawnedObjects.begin(), spawnedObjects.end(),
                        [&](const engine::Ref<engine::GameObject>& o) {
                            return o && engine::Vector3::Distance(candidate, o->transform().position()) <
                                            minDistanceBetweenObjects;
                        });
}

engine::Vector3 RandomInstantiateAwayFromPlayer::GetPosition() {
    // The main camera stands in for a missing player and is stored in the field, so later calls
    // measure from it as well.
    if (!player)
        if (engine::Camera* camera = engine::Camera::main())
            player = &camera->transform();
    engine::Random& dice = Dice();
    const engine::Vector3 centre = transform().position();
    engine::Vector3 candidate;
    // Makes up to kMoreDraws + 1 draws. If none is valid the last candidate is used all the same,
    // so the distances are a preference and the loop cannot run forever.
    for (int draw = 0; draw <= kMoreDraws; ++draw) {
        // The ranges are offsets from the spawner, not from the player: a spawner at x = 10 with
        // an xRange of -5 to 5 draws x between 5 and 15. The height stays the spawner's own.
        candidate =
            centre + engine::Vector3(dice.Range(xRange.x, xRange.y), 0, dice.Range(zRange.x, zRange.y));
        if (Valid(candidate))
            break;
    }
    if (!isAI)
        return candidate;
    engine::NavMeshHit hit;
    // Creatures need a spot on the navigation mesh, so the candidate moves to one found within the
    // larger of the two upper range limits.
    if (engine::NavMesh::SamplePosition(candidate, hit, std::max(xRange.y, zRange.y),
                                        engine::NavMesh::AllAreas))
        return hit.position;
    return engine::Vector3::Zero();
}

engine::GameObject* RandomInstantiateAwayFromPlayer::GetTemplate() const {
    if (templateList.empty())
        return nullptr;
    // As the size is passed for the upper bound, the index stays in the list only if the integer
    // Range excludes that bound.
    return templateList[static_cast<size_t>(Dice().Range(0, static_cast<int>(templateList.size())))].Get();
}

engine::GameObject* RandomInstantiateAwayFromPlayer::InstantiateObject() {
    const engine::Vector3 spot = GetPosition();
    // Catches the zero vector that GetPosition returns when no mesh is near. The test applies to
    // every spot, so one at the world's origin also counts as no place, whether or not isAI is
    // set.
    if (spot.Magnitude() < 0.00001f)
        return nullptr;
    engine::GameObject* original = GetTemplate();
    if (!original) {
        engine::Log::Error("The spawner on " + gameObject().name() + " has no template to spawn.");
        return nullptr;
    }
    engine::GameObject* spawned =
        engine::ObjectCloner::Clone(*original, spot, engine::Quaternion::Identity(), parent.Get());
    if (!spawned)
        return nullptr;
    // A copy that comes out inactive is switched on, so an inactive object can serve as a
    // template.
    if (!spawned->activeSelf())
        spawned->SetActive(true);
    // The roaming component gets its source of destinations from the spawner; a copy without that
    // component is still kept.
    if (isAI)
        if (auto* ai = spawned->GetComponentInChildren<RoamingAI>(true))
            ai->randomNavmeshPosition = randomNavmeshPosition;
    // Recorded last, so a failed attempt leaves no entry behind.
    spawnedObjects.emplace_back(spawned);
    return spawned;
}

void RandomInstantiateAwayFromPlayer::DestroyAllSpawnedObjects() {
    for (const auto& spawned : spawnedObjects)
        if (spawned)
            engine::Engine::Destroy(spawned.Get());
    // Emptying the list also lifts the spacing rule at once, so the next spawn may take the place
    // of a removed object.
    spawnedObjects.clear();
}
