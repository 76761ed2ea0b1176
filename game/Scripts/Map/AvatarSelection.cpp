/*
 * Lets the player choose an avatar from a carousel, stores its index and flies the avatar camera
 * over to the orbit camera. OnEnable shows a stored avatar straight away and opens the choice
 * through SetUpChoice when nothing is stored. Step moves selectedAvatar, scales the old avatar out
 * and then the selected one in; AnimateToOrbit saves the index and hands the view over. The
 * flight's tween handles are kept so that SetUpChoice can end a flight before it puts the camera
 * back.
 */
#include "game/Scripts/Map/AvatarSelection.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/CopyTransform.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"

#include <cmath>

void AvatarSelection::Register(engine::TypeRegistry& r) {
    r.Component<AvatarSelection>("AvatarSelection")
        .Field("playerOrbitCam", &AvatarSelection::playerOrbitCam)
        .Field("playerOrbitController", &AvatarSelection::playerOrbitController)
        .Field("avatarCam", &AvatarSelection::avatarCam)
        .Field("avatarCamStartPosition", &AvatarSelection::avatarCamStartPosition)
        .Field("avatarCamStartRotation", &AvatarSelection::avatarCamStartRotation)
        .Field("avatarCamStartFOV", &AvatarSelection::avatarCamStartFOV)
        .Field("avatars", &AvatarSelection::avatars)
        .Field("selectedAvatar", &AvatarSelection::selectedAvatar)
        .Method("NextAvatar", &AvatarSelection::NextAvatar)
        .Method("PreviousAvatar", &AvatarSelection::PreviousAvatar)
        .Method("AnimateToOrbit", &AvatarSelection::AnimateToOrbit);
}

// The listener is switched together with its camera, so sound is heard from the view that is on.
void AvatarSelection::SwitchCamera(const engine::Ref<engine::Camera>& camera, bool on) {
    if (!camera)
        return;
    camera->SetEnabled(on);
    if (auto* listener = camera->gameObject().GetComponent<engine::AudioListener>())
        listener->SetEnabled(on);
}

void AvatarSelection::SwitchAvatarCamFollow(bool on) {
    if (avatarCam)
        if (auto* follow = avatarCam->gameObject().GetComponent<CopyTransform>())
            follow->SetEnabled(on);
}

void AvatarSelection::OnEnable() {
    if (!engine::SettingsStore::HasKey("avatar")) {
        SetUpChoice();
        return;
    }
    // With 4 avatars, a stored 3 is used as it is, while 4 or -1 becomes 0.
    const int stored = engine::SettingsStore::GetInt("avatar");
    // An index the carousel no longer has shows the first avatar; the stored value stays until a
    // confirm.
    selectedAvatar = stored >= 0 && static_cast<size_t>(stored) < avatars.size() ? stored : 0;
    HideAll();
    if (engine::GameObject* shown = GetSelectedAvatar())
        AnimateIn(shown->transform());
    SwitchCamera(avatarCam, false);
    SwitchCamera(playerOrbitCam, true);
}

void AvatarSelection::SetUpChoice() {
    SwitchCamera(playerOrbitCam, false);
    if (playerOrbitController) {
        playerOrbitController->SetStartPosition();
        playerOrbitController->SetEnabled(false); // no gesture moves the map camera during the choice
    }
    SwitchCamera(avatarCam, true);
    // A flight still running would go on writing the camera's pose and field of view over the
    // start values set below.
    StopAnimations();
    if (avatarCam) {
        engine::Transform& cam = avatarCam->transform();
        cam.SetLocalPosition(avatarCamStartPosition);
        cam.SetLocalEulerAngles(avatarCamStartRotation);
        avatarCam->fieldOfView = static_cast<float>(avatarCamStartFOV);
    }
    selectedAvatar = 0;
    HideAll();
    if (engine::GameObject* shown = GetSelectedAvatar())
        AnimateIn(shown->transform());
}

void AvatarSelection::StopAnimations() {
    move_.Kill();
    rotate_.Kill();
    fieldOfView_.Kill();
}

// Callers switch everything off first and then bring in the selected avatar, so no earlier choice
// stays visible beside it.
void AvatarSelection::HideAll() {
    for (auto& avatar : avatars)
        if (avatar)
            avatar->gameObject().SetActive(false);
}

void AvatarSelection::AnimateIn(engine::Transform& avatar) {
    avatar.gameObject().SetActive(true);
    // Growth starts from nothing, whatever scale an earlier animation left behind.
    avatar.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tweens::Scale(avatar, 1, 1);
}

void AvatarSelection::AnimateOut(engine::Transform& avatar, std::function<void()> then) {
    engine::GameObject* object = &avatar.gameObject();
    // The object is switched off before the follow-up runs. After a quick next and previous, the
    // follow-up may bring in this same avatar, and the reverse order would hide it again.
    engine::Tweens::Scale(avatar, 0, 0.25f).OnComplete([object, then = std::move(then)] {
        object->SetActive(false);
        if (then)
            then();
    });
}

// An index out of range or an empty slot gives null, and the callers then skip the animation.
engine::GameObject* AvatarSelection::GetSelectedAvatar() const {
    if (selectedAvatar < 0 || static_cast<size_t>(selectedAvatar) >= avatars.size() ||
        !avatars[selectedAvatar])
        return nullptr;
    return &avatars[static_cast<size_t>(selectedAvatar)]->gameObject();
}

void AvatarSelection::Step(int by) {
    const int n = static_cast<int>(avatars.size());
    if (n == 0)
        return;
    const int old = selectedAvatar;
    // Wraps at both ends: with n = 4, going on from 3 gives 8 % 4 = 0, and going back from 0 gives
    // 3 % 4 = 3. The second + n covers a negative remainder: old = -10 and by = 1 give -5 % 4 =
    // -1, which becomes 3.
    selectedAvatar = ((old + n + by) % n + n) % n;
    if (old < 0 || old >= n || !avatars[static_cast<size_t>(old)])
        return;
    // The avatar brought in is the one selected when the scale-out ends, so quick presses land on the
    // last choice. The avatars are children of this object: the tween ends with them.
    AnimateOut(*avatars[static_cast<size_t>(old)], [this] {
        if (engine::GameObject* shown = GetSelectedAvatar())
            AnimateIn(shown->transform());
    });
}

void AvatarSelection::NextAvatar() {
    Step(+1);
}

void AvatarSelection::PreviousAvatar() {
    Step(-1);
}

void AvatarSelection::AnimateToOrbit() {
    // Stored before the camera checks, so the choice is kept even when there is no flight.
    engine::SettingsStore::SetInt("avatar", selectedAvatar);
    if (playerOrbitController)
        playerOrbitController->SetEnabled(false);
    if (!avatarCam || !playerOrbitCam)
        return;
    // The start pose is fixed once, since the tween moves this same camera and must not blend from
    // its own last step.
    startPosition = avatarCam->transform().position();
    startRotation = avatarCam->transform().rotation();
    // Switched off before the tween starts to write the avatar camera's transform.
    SwitchAvatarCamFollow(false);
    // Tweens on this component end with it; the cameras are objects of the same map object.
    engine::Camera* from = avatarCam.Get();
    engine::Camera* to = playerOrbitCam.Get();
    move_ = engine::Tweens::Value(
                0, 1, kFlightSeconds,
                [this, from, to](float t) {
                    // The orbit camera's pose is read afresh on every step.
                    const float k = std::fmin(std::fmax(t, 0.0f), 1.0f);
                    engine::Transform& cam = from->transform();
                    // At k = 0 the camera is at its start, at 0.5 halfway, and at 1 on the orbit
                    // camera's current pose, so the switch at the end happens between two matching
                    // views.
                    cam.SetPosition(engine::Vector3::Lerp(startPosition, to->transform().position(), k));
                    cam.SetRotation(engine::Quaternion::Lerp(startRotation, to->transform().rotation(), k));
                })
                .SetTarget(this)
                .OnComplete([this] {
                    SwitchCamera(avatarCam, false);
                    SwitchCamera(playerOrbitCam, true);
                    // Gestures come back only once the orbit camera is the one in view.
                    if (playerOrbitController)
                        playerOrbitController->SetEnabled(true);
                    // By then the avatar camera is off, so the pose the follow gives it is not
                    // seen.
                    engine::Tweens::DelayedCall(1, [this] { SwitchAvatarCamFollow(true); }).SetTarget(this);
                });
    // The target is read once, when the flight starts, unlike the pose, which follows the orbit
    // camera throughout.
    fieldOfView_ =
        engine::Tweens::To([from] { return from->fieldOfView; }, [from](float v) { from->fieldOfView = v; },
                           to->fieldOfView, kFieldOfViewSeconds)
            .SetTarget(this);
}
