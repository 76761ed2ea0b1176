#pragma once
// Shared by the benchmarks of the burial ground: the game played by its own play-through script
// (tests/app/scripts/burial-ground.txt) from launch to the start of the game (the place recognised, the
// content placed under its anchor, the cards closed, the first four zombies spawned), then more zombies
// spawned by the game's own spawner, and frames run until every zombie is on its feet and roaming.

#include "bench/GameRoad.h"

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"
#include "game/Scripts/AI/RoamingAI.h"

#include <string>
#include <vector>

namespace bench_support {

/// Plays the burial ground to the start of its game with `zombies` zombies roaming; false, with the
/// reason in `why`, when it could not. The zombies are the children of World/Zombies.
inline bool PlayBurialGround(GameRoad& game, bool inWindow, int zombies, std::string& why) {
    if (!game.PlayTo({"expect-text", "BottomToolbar/Counter"}, inWindow, "burial-ground.txt")) {
        why = game.Error();
        return false;
    }
    engine::GameObject* spawnerObject = ScriptRunner::FindObject("World/ZombieSpawner", false);
    engine::GameObject* container = ScriptRunner::FindObject("World/Zombies", false);
    auto* spawner = spawnerObject ? spawnerObject->GetComponent<RandomInstantiateAwayFromPlayer>() : nullptr;
    if (!spawner || !container) {
        why = "the burial ground has no World/ZombieSpawner or World/Zombies";
        return false;
    }
    for (int guard = 0; container->transform().childCount() < zombies && guard < 4 * zombies; ++guard)
        spawner->InstantiateObject();
    // Up to 1.5 s before a zombie gets up, 2.5 s getting up.
    for (int frame = 0; frame < 600; ++frame) {
        int roaming = 0;
        for (RoamingAI* ai : container->GetComponentsInChildren<RoamingAI>())
            roaming += ai->state == RoamingAI::State::Roaming;
        if (roaming >= zombies)
            return true;
        game.GetEngine().Step(1.0f / 60.0f);
    }
    why = "the zombies did not all get up (" + std::to_string(container->transform().childCount()) +
          " spawned)";
    return false;
}

} // namespace bench_support
