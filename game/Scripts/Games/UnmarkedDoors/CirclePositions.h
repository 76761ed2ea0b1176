#pragma once
// A marker without behaviour: the object the doors' layout circle is centred on.

#include "engine/core/Behaviour.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik::Games {

class CirclePositions : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);
};

} // namespace Tovik::Games
