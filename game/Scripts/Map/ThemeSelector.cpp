/*
 * Publishes the map colour enum and its component to the type registry, so that both can be found
 * by their registered names.
 */
#include "game/Scripts/Map/ThemeSelector.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::Maps {

void ThemeSelector::Register(engine::TypeRegistry& r) {
    r.Enum<MAP_THEME>("ThemeSelector.MAP_THEME")
        .Value("PURPLE", MAP_THEME::PURPLE)
        .Value("WHITE", MAP_THEME::WHITE)
        .Value("BLUE", MAP_THEME::BLUE);
    r.Component<ThemeSelector>("ThemeSelector").Method("SetTheme", &ThemeSelector::SetTheme);
}

} // namespace Tovik::Maps
