/*
 * Registers the phase names for content and turns a phase into log text; both use the same
 * spellings, so a new phase needs an entry in each.
 */
#include "game/Scripts/Games/GamePhase.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::Games {

void RegisterGamePhase(engine::TypeRegistry& r) {
    r.Enum<GamePhase>("GamePhase")
        .Value("ScanArea", GamePhase::ScanArea)
        .Value("Game1", GamePhase::Game1)
        .Value("Game2", GamePhase::Game2)
        .Value("End", GamePhase::End);
}

std::string GamePhaseName(GamePhase phase) {
    switch (phase) {
    case GamePhase::ScanArea:
        return "ScanArea";
    case GamePhase::Game1:
        return "Game1";
    case GamePhase::Game2:
        return "Game2";
    case GamePhase::End:
        return "End";
    }
    // Reached only by a value outside the enum, such as one made by a cast; 7 is returned as "7".
    return std::to_string(static_cast<int>(phase));
}

} // namespace Tovik::Games
