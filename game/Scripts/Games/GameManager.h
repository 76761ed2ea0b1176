#pragma once
// The base of every experience's game manager: the phase, the per-frame play flag, the portal hook and
// the recording of completion. The experience content carries exactly one manager (a subclass) and
// one GameUI.
//
// Order of events, per manager:
//   OnEnable  -> Activate (the first enable only): registration as `instance`, then Startup, the
//                portal hook. A game that overrides Activate calls the base first and returns at once
//                when the base did not register it.
//   Update    -> Tick: allowGameplay is rewritten every frame.
//   content   -> OnScanComplete (the Begin button), OnReset (a reset control), GameCompleted (two
//                games bind it; the others call their override when won).
//   portal    -> OnBanishCompleted, once per creature arriving at the portal.
// A game's GameCompleted override calls the base (which records the completion), then sets End and
// calls GameUI::UpdateUI for the end screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Scripts/Games/GamePhase.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik::Games {

class GameUI;

class GameManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The live game manager of the AR scene: set by the first manager enabled while none is live,
    /// never cleared; the next AR scene's manager takes over because a destroyed one reads as absent.
    static inline engine::Ref<GameManager> instance;

    /// The current phase.
    GamePhase gamePhase = GamePhase::ScanArea;
    /// Whether the player may play now: in Game1 or Game2 while no card is shown. Rewritten every
    /// frame by Tick, so a value a game writes lasts until the next frame.
    bool allowGameplay = false;
    /// The experience's GameUI, set in the content.
    engine::Ref<GameUI> gameUI;
    /// Set by GameCompleted when this completion unlocked the boss experience; read by the end screen.
    bool bossGameJustUnlocked = false;

    /// Registration, then Startup. A second manager while one is live logs "Destory instance" and
    /// removes itself at once.
    virtual void Activate();
    /// Adds OnBanishCompleted to the portal's onBanishCompleted (GamePortal::instance, else the first
    /// portal of the scene, inactive ones included); an error in the log when there is none.
    virtual void Startup();
    /// Called once per creature that reaches the portal. Nothing in the base.
    virtual void OnBanishCompleted();
    /// Rewrites allowGameplay.
    virtual void Tick();
    /// Back to ScanArea, then GameUI::ResetUI.
    virtual void OnReset();
    /// From ScanArea only: the next phase, its first card, and the log line
    /// "Scan Completed, moved game phase to:<phase>". In any other phase it does nothing, so that a
    /// second press of a one-shot Begin button is harmless.
    virtual void OnScanComplete();
    /// Records the completion of the experience the scene's ARRig plays (UserManager) and notes
    /// whether that unlocked the boss experience. Neither sets End nor shows the end screen.
    virtual void GameCompleted();

    void OnEnable() final;
    void Update() final;

    /// True when this manager is GameManager::instance.
    bool IsInstance() const { return instance.Get() == this; }

private:
    void BanishCompletedHook() { OnBanishCompleted(); }

    bool activated_ = false;
};

} // namespace Tovik::Games
