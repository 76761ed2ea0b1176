/*
 * Keeps a round of wandering creatures going: it fills `ai` from the spawner, recounts that list
 * at each portal arrival, then either adds a replacement or completes the game. Progress is never
 * stored; it is derived from the roamers' states, so the counter text and the win test in an
 * arrival use the same number. Control enters through the GameUI's continue event and through the
 * base manager's portal hook, and `game1SetUp_` keeps a later continue from restarting a round in
 * progress.
 */
#include "game/Scripts/Games/BurialGround/BurialgroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/GameUI.h"

#include <string>

namespace Tovik::Games {

void BurialgroundManager::Register(engine::TypeRegistry& r) {
    r.Component<BurialgroundManager, GameManager>("BurialgroundManager")
        .Field("aiSpawner", &BurialgroundManager::aiSpawner)
        .Field("collectedCounter", &BurialgroundManager::collectedCounter)
        .Field("targetZombieCount", &BurialgroundManager::targetZombieCount)
        .Field("ai", &BurialgroundManager::ai)
        .Method("OnInstructionsContinue", &BurialgroundManager::OnInstructionsContinue)
        .Method("SetupGame", &BurialgroundManager::SetupGame);
}

void BurialgroundManager::Activate() {
    GameManager::Activate();
    if (!IsInstance())
        return; // a duplicate, removed by the base
    if (gameUI)
        gameUI->onInstructionsContinue.AddListener(this, &BurialgroundManager::OnInstructionsContinue);
    else
        engine::Log::Warning("The burial ground has no GameUI; its cards never start play.");
}

void BurialgroundManager::OnInstructionsContinue() {
    const bool game1 = gamePhase == GamePhase::Game1;
    if (gameUI && gameUI->bottomToolbar)
        gameUI->bottomToolbar->SetActive(game1);
    if (game1 && !game1SetUp_) {
        game1SetUp_ = true;
        SetupGame();
    }
}

void BurialgroundManager::SetupGame() {
    if (!aiSpawner) {
        engine::Log::Error("The burial ground has no zombie spawner.");
        return;
    }
    // `ai` is emptied together with the spawned objects because its size limits later spawns;
    // leftover entries would use up the new round's allowance.
    aiSpawner->DestroyAllSpawnedObjects();
    ai.clear();
    for (int i = 0; i < kStartZombies; ++i)
        SpawnOne();
    UpdateCounter(0);
}

void BurialgroundManager::SpawnOne() {
    if (!aiSpawner)
        return;
    // Only a spawned object with a RoamingAI enters `ai`. A failed spawn leaves the list short, so
    // a later arrival below the target tries again.
    if (engine::GameObject* zombie = aiSpawner->InstantiateObject())
        if (auto* roamer = zombie->GetComponent<RoamingAI>())
            ai.emplace_back(roamer);
}

int BurialgroundManager::ReturnedCount() const {
    int count = 0;
    for (const auto& zombie : ai)
        if (zombie &&
            (zombie->state == RoamingAI::State::Banished || zombie->state == RoamingAI::State::Hidden))
            ++count;
    return count;
}

void BurialgroundManager::OnBanishCompleted() {
    GameManager::OnBanishCompleted();
    const int count = ReturnedCount();
    UpdateCounter(count);
    if (count >= targetZombieCount) {
        // Zombies still flying when the count was reached arrive later: the game completes once.
        if (gamePhase != GamePhase::End)
            GameCompleted();
        return;
    }
    // The limit is on entries in `ai`, not on returns. With 4 at the start and a target of 8,
    // arrivals 1 to 4 each add one, giving 8 entries, and arrivals 5 to 7 add none.
    if (static_cast<int>(ai.size()) < targetZombieCount)
        SpawnOne();
}

void BurialgroundManager::OnReset() {
    GameManager::OnReset();
    game1SetUp_ = false;
    UpdateCounter(0);
}

void BurialgroundManager::GameCompleted() {
    // The base runs first because it sets `bossGameJustUnlocked`, which has to be settled before
    // UpdateUI shows the end screen.
    GameManager::GameCompleted();
    gamePhase = GamePhase::End;
    if (gameUI)
        gameUI->UpdateUI();
}

void BurialgroundManager::UpdateCounter(int count) {
    if (collectedCounter)
        collectedCounter->SetText("Lost souls returned\n" + std::to_string(count) + "/" +
                                  std::to_string(targetZombieCount));
}

} // namespace Tovik::Games
