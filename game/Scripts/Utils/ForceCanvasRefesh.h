#pragma once
// One frame after it is enabled, lays out every interface canvas at once.

#include "engine/core/Behaviour.h"

class ForceCanvasRefesh : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnEnable() override;

private:
    engine::Routine Refresh();
};
