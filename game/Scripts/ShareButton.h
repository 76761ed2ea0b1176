#pragma once
// Marks the share button of a screen; the share action itself belongs to the map screen.

#include "engine/core/Behaviour.h"

class ShareButton : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);
};
