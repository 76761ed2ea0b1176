#pragma once
// An object that exists only in editor mode: in a player it stays as it is, in the editor it is hidden.

#include "engine/core/Behaviour.h"

class EditorOnly : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnEnable() override;
};
