/*
 * Carries the flow shared by the games: a single live manager registers itself, hooks the portal's
 * arrival event, recomputes the play flag each frame and moves the phase on from scanning.
 * Subclasses add their rules by overriding the virtual steps, which the final OnEnable and Update
 * reach through Activate and Tick. Completion is recorded here, with the boss lock compared before
 * and after the save.
 */
#include "game/Scripts/Games/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Games/GamePortal.h"
#include "game/Scripts/Games/GameUI.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/UserManager.h"

namespace Tovik::Games {

namespace {
/// The catalogue the boss lock is read from; null when there are no settings or no catalogue.
const DataAssets::ARExperienceList* Catalogue() {
    if (!GlobalSettings::instance)
        return nullptr;
    return GlobalSettings::instance->aRExperienceList.Get();
}
} // namespace

void GameManager::Register(engine::TypeRegistry& r) {
    r.Component<GameManager>("GameManager")
        .Field("gamePhase", &GameManager::gamePhase)
        .Field("allowGameplay", &GameManager::allowGameplay)
        .Field("gameUI", &GameManager::gameUI)
        .Field("bossGameJustUnlocked", &GameManager::bossGameJustUnlocked)
        .Method("OnReset", &GameManager::OnReset)
        .Method("OnScanComplete", &GameManager::OnScanComplete)
        .Method("GameCompleted", &GameManager::GameCompleted)
        .Method("OnBanishCompleted", &GameManager::OnBanishCompleted);
}

void GameManager::OnEnable() {
    // Registration belongs to the manager's first enable: enabling the live instance again must not
    // read it as a duplicate of itself.
    if (activated_)
        return;
    activated_ = true;
    Activate();
}

void GameManager::Update() {
    Tick();
}

void GameManager::Activate() {
    // A manager from an earlier scene that has been destroyed reads as absent, so this test is
    // true only while another one is live.
    if (instance) {
        engine::Log::Message("Destory instance");
        engine::Engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::Log::Message("Set GameManager instance");
    Startup();
}

void GameManager::Startup() {
    GamePortal* portal = GamePortal::instance.Get();
    if (!portal)
        portal = engine::Engine::FindFirstObjectByType<GamePortal>(true);
    // A missing portal does not undo the registration: `instance` stays set and the phases still
    // work, but no arrival reaches OnBanishCompleted.
    if (!portal) {
        engine::Log::Error("There is no banish portal in the scene; the game gets no banish notices.");
        return;
    }
    // Owner-bound: the listener goes with this manager.
    portal->onBanishCompleted.AddListener(this, &GameManager::BanishCompletedHook);
}

void GameManager::OnBanishCompleted() {}

void GameManager::Tick() {
    const bool playing = gamePhase == GamePhase::Game1 || gamePhase == GamePhase::Game2;
    // In Game1 with a card open this gives false, and closing the card gives true on the next
    // Tick. Without a GameUI no card counts as shown, so the phase alone decides.
    allowGameplay = playing && !(gameUI && gameUI->instructionsActive());
}

void GameManager::OnReset() {
    // The phase changes before ResetUI is called, so the UI is reset with ScanArea already
    // current.
    gamePhase = GamePhase::ScanArea;
    if (gameUI)
        gameUI->ResetUI();
}

void GameManager::OnScanComplete() {
    if (gamePhase != GamePhase::ScanArea)
        return;
    // The step relies on the enum's consecutive values: ScanArea is 0, so adding 1 gives Game1.
    gamePhase = static_cast<GamePhase>(static_cast<int>(gamePhase) + 1);
    if (gameUI)
        gameUI->UpdateUI();
    engine::Log::Message("Scan Completed, moved game phase to:" + GamePhaseName(gamePhase));
}

void GameManager::GameCompleted() {
    const DataAssets::ARExperienceList* before = Catalogue();
    // This must be read before the progress is saved; afterwards, a boss unlocked by this
    // completion would look the same as one unlocked earlier. A missing catalogue counts as
    // locked.
    const bool unlockedBefore = before ? before->IsBossUnlocked() : false;

    ARRig* rig = engine::Engine::FindFirstObjectByType<ARRig>(true);
    const DataAssets::ARExperience* experience = rig ? rig->GetExperience() : nullptr;
    // The other branch also covers a scene without an ARRig or a rig without an experience, not
    // only an absent UserManager.
    if (User::UserManager::instance && experience)
        User::UserManager::instance->SetExperienceProgress(experience->experenceId, true);
    else
        engine::Log::Message("Could not find UserManger instance, progress not saved.");

    const DataAssets::ARExperienceList* after = Catalogue();
    // Replaying a game with the boss already unlocked does not set the flag, because
    // `unlockedBefore` is then true.
    if (after && after->IsBossUnlocked() && !unlockedBefore)
        bossGameJustUnlocked = true;
}

} // namespace Tovik::Games
