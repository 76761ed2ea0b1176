#pragma once
// The burial-ground game: zombies rise at random spots around the player, wander, and must be returned
// to the portal: targetZombieCount of them, at most four out at once. One play phase (Game1).
//
// Order of events:
//   Activate       -> the base, then the continue step listens to the GameUI's onInstructionsContinue.
//                     Nothing is spawned yet.
//   continue step  -> in Game1 the toolbar shows and, the first time after each entry into Game1, the
//                     set-up runs; a help re-read continued again shows the toolbar only, so the
//                     zombies and the count stay. In the other phases the toolbar hides.
//   SetupGame      -> every spawned zombie destroyed, `ai` emptied, four spawns, counter at 0.
//   each arrival   -> the count is the zombies of `ai` that are Banished or Hidden (those still flying
//                     count); the counter shows it; at targetZombieCount the game completes (once),
//                     else one more zombie spawns unless targetZombieCount have been.
//   OnReset        -> the base, the counter at 0, and the next Game1 continue sets up again.
//   GameCompleted  -> the base records it, then End and the end screen.
// A spawn that finds no spot is skipped. Counter text: "Lost souls returned\n<count>/<target>".

#include "engine/core/Object.h"
#include "game/Scripts/Games/GameManager.h"

#include <vector>

class RandomInstantiateAwayFromPlayer;
class RoamingAI;

namespace engine {
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::Games {

class BurialgroundManager : public GameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Spawns the zombies.
    engine::Ref<RandomInstantiateAwayFromPlayer> aiSpawner;
    /// The counter on screen.
    engine::Ref<engine::UiText> collectedCounter;
    /// Zombies to return, and the most ever spawned for one set-up.
    int targetZombieCount = 8;
    /// The zombies of the current set-up, in order of spawning.
    std::vector<engine::Ref<RoamingAI>> ai;

    /// Zombies spawned by a set-up.
    static constexpr int kStartZombies = 4;

    void Activate() override;
    void OnBanishCompleted() override;
    void OnReset() override;
    void GameCompleted() override;

    /// The continue step (see the top of this file).
    void OnInstructionsContinue();
    /// Clears every zombie and spawns the first four.
    void SetupGame();
    /// The zombies of `ai` that are Banished or Hidden.
    int ReturnedCount() const;

private:
    void SpawnOne();
    void UpdateCounter(int count);

    bool game1SetUp_ = false; // the set-up of this entry into Game1 has run
};

} // namespace Tovik::Games
