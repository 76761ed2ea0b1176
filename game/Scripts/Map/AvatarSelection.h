#pragma once
// The avatar choice, on the map object's root: it stages the carousel of avatar models in front of the
// avatar camera, shows the chosen avatar, stores the choice under "avatar" and flies the avatar camera
// into the map's orbit camera when the choice is confirmed. The map screen holds the buttons.
//
// Each time it is enabled (each time the map object is shown): with no "avatar" stored it sets the
// choice up (orbit camera and its controller off, avatar camera on at its start pose, avatar 0 shown);
// with one stored it shows that avatar (avatar 0 when the index is out of range; the stored value is
// kept) and the orbit camera renders. A camera is always switched together with the audio listener on
// its object, so that exactly one camera renders and listens.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class TypeRegistry;
} // namespace engine

namespace Tovik::Maps::Cameras {
class OrbitCameraController;
}

class AvatarSelection : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Seconds of the flight from the avatar camera to the orbit camera, and of its field of view.
    static constexpr float kFlightSeconds = 2;
    static constexpr float kFieldOfViewSeconds = 1.5f;

    /// The map orbit camera (with an audio listener).
    engine::Ref<engine::Camera> playerOrbitCam;
    engine::Ref<Tovik::Maps::Cameras::OrbitCameraController> playerOrbitController;
    /// The camera of the choice (with an audio listener and a CopyTransform).
    engine::Ref<engine::Camera> avatarCam;
    /// The avatar camera's local pose and field of view while choosing (Euler angles in degrees).
    engine::Vector3 avatarCamStartPosition;
    engine::Vector3 avatarCamStartRotation;
    int avatarCamStartFOV = 35;
    /// The avatar models in carousel order; the index is what "avatar" stores.
    std::vector<engine::Ref<engine::Transform>> avatars;
    int selectedAvatar = 0;
    /// The avatar camera's world pose when the flight starts.
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::Identity();

    void OnEnable() override;

    /// Shows the next avatar, wrapping from the last to the first; the selection moves at once, the
    /// model once the one on show has scaled out.
    void NextAvatar();
    /// Shows the previous avatar, wrapping from the first to the last.
    void PreviousAvatar();
    /// The object of the avatar selected; null without avatars.
    engine::GameObject* GetSelectedAvatar() const;
    /// Stores the choice and flies the view from the avatar camera to the orbit camera.
    void AnimateToOrbit();

private:
    void SetUpChoice();
    void Step(int by);
    void StopAnimations();
    void AnimateIn(engine::Transform& avatar);
    void AnimateOut(engine::Transform& avatar, std::function<void()> then);
    void HideAll();
    /// Switches a camera and the audio listener on its object.
    static void SwitchCamera(const engine::Ref<engine::Camera>& camera, bool on);
    void SwitchAvatarCamFollow(bool on);

    engine::Tween move_, rotate_, fieldOfView_;
};
