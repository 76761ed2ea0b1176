/*
 * Closes the game when its completion is called: the base records it, then the phase becomes End
 * before the UI is refreshed.
 */
#include "game/Scripts/Games/Spirits/DoppelgangerGameManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Games/GameUI.h"

namespace Tovik::Games {

void DoppelgangerGameManager::Register(engine::TypeRegistry& r) {
    r.Component<DoppelgangerGameManager, GameManager>("DoppelgangerGameManager");
}

void DoppelgangerGameManager::GameCompleted() {
    GameManager::GameCompleted();
    gamePhase = GamePhase::End;
    if (gameUI)
        gameUI->UpdateUI();
}

} // namespace Tovik::Games
