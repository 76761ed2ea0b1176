#pragma once
// Turns its object to face the main camera each frame, with one local Euler angle held at zero (the
// x angle by default, so labels stay upright). Content that faces -z (3D text) sits under it turned
// half a turn.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}

class Billboard : public engine::Behaviour {
public:
    enum class LockAxis { X = 0, Y = 1, Z = 2 };

    static void Register(engine::TypeRegistry& registry);

    /// The main camera's transform, once found.
    engine::Ref<engine::Transform> mainCamera;
    LockAxis lockAxis = LockAxis::X;
    /// Face the camera once, then remove the component.
    bool runOnce = false;

    void OnEnable() override;
    void Update() override;
    /// mainCamera = the main camera's transform, when there is a main camera.
    void SetCam();
};
