/*
 * Runs the shared loop of a spirit game over a creature list that the derived class supplies
 * through Creatures(). No separate score is stored: an object's active flag and `banished` tell
 * whether a creature is hidden, out or arrived, and both the release draw and the counter are
 * worked out from these afresh. Activation therefore hides the list before the first release, and
 * each later arrival either completes the set or asks for the next creature.
 */
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/GameUI.h"

namespace Tovik::Games {

void BanishingGameManager::Register(engine::TypeRegistry& r) {
    r.Component<BanishingGameManager, GameManager>("BanishingGameManager")
        .Field("collectedCounter", &BanishingGameManager::collectedCounter)
        .Method("ReleaseCreature", &BanishingGameManager::ReleaseCreature)
        .Method("OnInstructionsContinue", &BanishingGameManager::OnInstructionsContinue);
}

void BanishingGameManager::Activate() {
    GameManager::Activate();
    if (!IsInstance())
        return; // a duplicate, removed by the base
    if (gameUI)
        // Owner-bound: the listener goes with this manager.
        gameUI->onInstructionsContinue.AddListener(this, &BanishingGameManager::OnInstructionsContinue);
    else
        engine::Log::Warning(gameObject().name() + " has no GameUI; its toolbar never shows.");
    std::vector<engine::Ref<Banishable>>& creatures = Creatures();
    for (const engine::Ref<Banishable>& creature : creatures)
        if (creature)
            creature->gameObject().SetActive(false);
    UpdateCounter(0, static_cast<int>(creatures.size()));
    // Each pass activates its pick, so the next pass cannot draw the same one; with two hidden
    // creatures and a start count of 3, the third pass does nothing.
    for (int i = 0; i < ReleaseAtStart(); ++i)
        ReleaseCreature();
}

void BanishingGameManager::ReleaseCreature() {
    std::vector<Banishable*> hidden;
    // `banished` is tested besides the active flag so that an arrived creature whose object has
    // gone inactive is not brought out again.
    for (const engine::Ref<Banishable>& creature : Creatures())
        if (creature && !creature->gameObject().activeSelf() && !creature->banished)
            hidden.push_back(creature.Get());
    // Reached in normal play: with six creatures and two out at the start, the fifth arrival finds
    // nobody hidden. The return also keeps the draw below from indexing an empty list.
    if (hidden.empty())
        return;
    engine::Random& dice = engine::Engine::Current().Service<engine::Random>();
    Banishable* chosen = hidden[static_cast<size_t>(dice.Range(0, static_cast<int>(hidden.size())))];
    chosen->gameObject().SetActive(true);
}

int BanishingGameManager::ArrivedCount() const {
    int count = 0;
    // The cast is needed only because Creatures() is non-const; the loop reads the list and
    // changes nothing.
    for (const engine::Ref<Banishable>& creature : const_cast<BanishingGameManager*>(this)->Creatures())
        count += creature && creature->banished ? 1 : 0;
    return count;
}

void BanishingGameManager::OnBanishCompleted() {
    // Recounted rather than incremented, so an arrival reported twice is not counted twice;
    // `banished` must already be set on the creature for its arrival to show.
    const int arrived = ArrivedCount();
    const int total = static_cast<int>(Creatures().size());
    UpdateCounter(arrived, total);
    if (arrived >= total)
        OnAllArrived();
    else
        ReleaseCreature();
}

void BanishingGameManager::OnReset() {
    GameManager::OnReset();
    UpdateCounter(0, ResetTotal());
}

void BanishingGameManager::GameCompleted() {
    GameManager::GameCompleted();
    gamePhase = GamePhase::End;
    if (gameUI)
        gameUI->UpdateUI();
}

void BanishingGameManager::UpdateCounter(int count, int total) {
    if (collectedCounter)
        collectedCounter->SetText(CounterLabel() + "\n" + std::to_string(count) + "/" +
                                  std::to_string(total));
}

void BanishingGameManager::OnInstructionsContinue() {
    if (!gameUI || !gameUI->bottomToolbar)
        return;
    gameUI->bottomToolbar->SetActive(gamePhase == GamePhase::Game1);
}

int BanishingGameManager::ChildCount(const engine::Ref<engine::Transform>& container) {
    return container ? container->childCount() : 0;
}

} // namespace Tovik::Games
