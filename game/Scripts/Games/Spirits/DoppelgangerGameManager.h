#pragma once
// The doppelganger: no game logic of its own. Its Startup hooks no portal; the content decides the
// completion (the portal's onBanishCompleted bound to GameCompleted) and shows the figures after the
// Game1 cards. Tick, OnReset and OnScanComplete are the base's.

#include "game/Scripts/Games/GameManager.h"

namespace Tovik::Games {

class DoppelgangerGameManager : public GameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Nothing: no portal hook.
    void Startup() override {}
    /// Records the completion (base), then End and the end screen.
    void GameCompleted() override;
};

} // namespace Tovik::Games
