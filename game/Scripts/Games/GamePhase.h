#pragma once
// The phases every experience's game runs through. The value indexes the per-phase card lists and card
// indexes of GameUI; End has no cards.

#include <string>

namespace engine {
class TypeRegistry;
}

namespace Tovik::Games {

enum class GamePhase {
    ScanArea = 0, ///< the content is placed and the scan stage runs; the content ends it
    Game1 = 1,    ///< the first stage of play
    Game2 = 2,    ///< the second stage, for the games that have one
    End = 3,      ///< won: the end screen
};

/// Registers the enum "GamePhase".
void RegisterGamePhase(engine::TypeRegistry& registry);
/// The phase's name as logs show it ("Game1").
std::string GamePhaseName(GamePhase phase);

} // namespace Tovik::Games
