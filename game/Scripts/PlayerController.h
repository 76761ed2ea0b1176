#pragma once
// The older map player mover: an object that eases towards a target position, turns to face its way,
// gives its animators the distance left ("movementDistance"), points an arrow, and can fly a camera
// focus back to the player. Nothing sets its target but its own enable step, so it holds still where it
// was enabled; the map's player marker is PlayerControllerMap. Distances are world units.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

class PlayerController : public engine::Behaviour {
public:
    static constexpr float WalkThreshold = 0.5f;
    /// A target farther than this is jumped to.
    static constexpr float TeleportThreshold = 200;

    static void Register(engine::TypeRegistry& registry);

    std::vector<engine::Ref<engine::Animator>> models;
    engine::Ref<engine::Transform> player;
    /// Carries a CopyTransform, switched on when a return to the player completes.
    engine::Ref<engine::Transform> cameraFocusObj;
    engine::Vector3 focusCamStartPos;
    engine::Ref<engine::Transform> arrowObject;
    engine::Ref<engine::GameObject> youAreHere;
    engine::Vector3 _targetMapPosition;
    engine::Vector3 _currentMapPosition;
    /// Where the arrow points; zero is none.
    engine::Vector3 arrowTarget;

    void OnEnable() override;
    void Update() override;

    /// Flies the camera focus to the player over 6 seconds, then lets it follow again.
    void ReturnToPlayer();
};
