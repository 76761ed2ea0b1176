#pragma once
// An inert component of the map object: a choice of map colours that changes nothing.

#include "engine/core/Behaviour.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik::Maps {

class ThemeSelector : public engine::Behaviour {
public:
    enum class MAP_THEME { PURPLE = 0, WHITE = 1, BLUE = 2 };

    static void Register(engine::TypeRegistry& registry);

    /// Has no effect.
    void SetTheme(MAP_THEME theme) { (void)theme; }
};

} // namespace Tovik::Maps
