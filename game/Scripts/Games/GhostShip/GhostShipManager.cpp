/*
 * Runs a release-and-count loop over a fixed crew list. Activate fills the list, hides the members
 * and lets the first few out; each arrival then comes back through OnBanishCompleted, which either
 * lets out another or ends the game. Progress is held in the members' own `banished` flags and
 * active states, not in a counter here. Tick handles the beam separately, and the GameUI event
 * decides when the toolbar appears.
 */
#include "game/Scripts/Games/GhostShip/GhostShipManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/GameUI.h"

#include <string>

namespace Tovik::Games {

void GhostShipManager::Register(engine::TypeRegistry& r) {
    r.Component<GhostShipManager, GameManager>("GhostShipManager")
        .Field("maxActiveCrew", &GhostShipManager::maxActiveCrew)
        .Field("aiContainer", &GhostShipManager::aiContainer)
        .Field("crew", &GhostShipManager::crew)
        .Field("collectedCounter", &GhostShipManager::collectedCounter)
        .Field("aRRig", &GhostShipManager::aRRig)
        .Method("OnInstructionsContinue", &GhostShipManager::OnInstructionsContinue);
}

void GhostShipManager::Activate() {
    GameManager::Activate();
    if (!IsInstance())
        return; // a duplicate, removed by the base
    if (gameUI)
        gameUI->onInstructionsContinue.AddListener(this, &GhostShipManager::OnInstructionsContinue);
    else
        engine::Log::Warning("The ghost ship has no GameUI; its cards never start play.");

    crew.clear();
    if (aiContainer)
        for (Banishable* member : aiContainer->gameObject().GetComponentsInChildren<Banishable>())
            crew.emplace_back(member);
    else
        engine::Log::Warning("The ghost ship has no crew container; there is nobody to banish.");
    // Hiding waits until the list is complete, because the search above takes in active members
    // only.
    for (const auto& member : crew)
        member->gameObject().SetActive(false);
    UpdateCounter(0, static_cast<int>(crew.size()));
    // Asking for more than the crew holds does no harm: with two members and maxActiveCrew at 3,
    // the third call finds nobody hidden and returns.
    for (int i = 0; i < maxActiveCrew; ++i)
        ReleaseCrewMember();
    aRRig = engine::Engine::FindFirstObjectByType<ARRig>(true);
}

void GhostShipManager::ReleaseCrewMember() {
    std::vector<Banishable*> hidden;
    // The `banished` test matters because the portal hides a creature 2 s after its arrival; by
    // its active state alone it would look ready for release again.
    for (const auto& member : crew)
        if (member && !member->gameObject().activeSelf() && !member->banished)
            hidden.push_back(member.Get());
    if (hidden.empty())
        return;
    engine::Random& dice = engine::Engine::Current().Service<engine::Random>();
    hidden[static_cast<size_t>(dice.Range(0, static_cast<int>(hidden.size())))]->gameObject().SetActive(true);
}

void GhostShipManager::OnBanishCompleted() {
    int arrived = 0;
    // Recounted from the flags, which the portal sets before it raises its event, so the newest
    // arrival is included. With a crew of five and three out, the first arrival shows 1/5 and
    // releases the fourth member, the second releases the fifth, and later ones find nobody left
    // to release.
    for (const auto& member : crew)
        arrived += member && member->banished ? 1 : 0;
    const int total = static_cast<int>(crew.size());
    UpdateCounter(arrived, total);
    if (arrived == total)
        GameCompleted();
    else
        ReleaseCrewMember();
}

void GhostShipManager::Tick() {
    GameManager::Tick();
    engine::GameObject* beam = aRRig ? aRRig->beamWeapon.Get() : nullptr;
    if (!beam)
        return;
    const bool held = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
    beam->SetActive(allowGameplay && held);
}

void GhostShipManager::OnReset() {
    GameManager::OnReset();
    UpdateCounter(0, static_cast<int>(crew.size()));
}

void GhostShipManager::GameCompleted() {
    GameManager::GameCompleted();
    // Set before UpdateUI, which shows the end screen only when it reads End as the phase.
    gamePhase = GamePhase::End;
    if (gameUI)
        gameUI->UpdateUI();
}

void GhostShipManager::OnInstructionsContinue() {
    engine::Log::Message("Instructions continue");
    if (!gameUI || !gameUI->bottomToolbar)
        return;
    // UpdateUI hides the toolbar with every card, so this is where it returns once the last Game1
    // card is passed.
    gameUI->bottomToolbar->SetActive(gamePhase == GamePhase::Game1);
}

void GhostShipManager::UpdateCounter(int count, int total) {
    if (collectedCounter)
        collectedCounter->SetText("Skeleton pirates returned\n" + std::to_string(count) + "/" +
                                  std::to_string(total));
}

} // namespace Tovik::Games
