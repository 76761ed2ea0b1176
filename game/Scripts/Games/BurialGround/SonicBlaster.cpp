/*
 * Turns the start of a touch into a shot: Update filters the input, moves the crosshair into
 * canvas space and passes the pixel position with a fixed depth to Fire. Fire converts that point
 * to world space and sends a copy of the pulse from the camera towards it. The crosshair is
 * optional, and a missing one does not stop the shot.
 */
#include "game/Scripts/Games/BurialGround/SonicBlaster.h"

#include "engine/anim/Animator.h"
#include "engine/content/ObjectCloner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Games/GameManager.h"

namespace Tovik::Games {

void SonicBlaster::Register(engine::TypeRegistry& r) {
    r.Component<SonicBlaster>("SonicBlaster")
        .Field("crosshairParent", &SonicBlaster::crosshairParent)
        .Field("crosshairAnim", &SonicBlaster::crosshairAnim)
        .Field("sonicPulseTemplate", &SonicBlaster::sonicPulseTemplate);
}

void SonicBlaster::Update() {
    if (engine::Input::touchCount() < 1 || !GameManager::instance || !GameManager::instance->allowGameplay)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began)
        return;
    if (crosshairParent && crosshairAnim) {
        // The parent's screen rectangle, in pixels, to a point relative to its pivot, in canvas units.
        const engine::Rect rect = crosshairParent->ScreenRect();
        // A scale factor of zero or less falls back to 1, which keeps the division below finite.
        const float scale = crosshairParent->scaleFactor() > 0 ? crosshairParent->scaleFactor() : 1;
        const engine::Vector2 pivot(rect.x + rect.width * crosshairParent->pivot.x,
                                    rect.y + rect.height * crosshairParent->pivot.y);
        // For a rectangle starting at x = 100, 200 wide with pivot 0.5, the pivot lies at 200
        // pixels; a touch at 260 with a scale factor of 2 gives a local x of 30.
        const engine::Vector2 local = (touch.position - pivot) * (1.0f / scale);
        if (auto* crosshair = crosshairAnim->gameObject().GetComponent<engine::RectTransform>())
            crosshair->anchoredPosition = local;
        crosshairAnim->transform().SetLocalPosition(engine::Vector3(local.x, local.y, 0));
    }
    Fire(engine::Vector3(touch.position.x, touch.position.y, kAimDepth));
}

engine::GameObject* SonicBlaster::Fire(engine::Vector3 screenPoint) {
    // The trigger is set before the checks, so the crosshair animates even when no pulse can be
    // launched.
    if (crosshairAnim)
        crosshairAnim->SetTrigger("fire");
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !sonicPulseTemplate) {
        engine::Log::Warning("The sonic blaster has no camera or no pulse to fire.");
        return nullptr;
    }
    const engine::Vector3 target = camera->ScreenToWorldPoint(screenPoint);
    engine::Transform& eye = camera->transform();
    engine::GameObject* pulse =
        engine::ObjectCloner::Clone(*sonicPulseTemplate, eye.position(), eye.rotation());
    if (!pulse)
        return nullptr;
    // The copy is aimed before it is activated, so a pulse from an inactive template does not
    // start out with the camera's own rotation.
    pulse->transform().LookAt(target);
    if (!pulse->activeSelf())
        pulse->SetActive(true);
    // Binding the call to the pulse protects the captured raw pointer if something else destroys
    // the pulse earlier.
    engine::Tweens::DelayedCall(kPulseLifetime, [pulse] { engine::Engine::Destroy(pulse); }).SetTarget(pulse);
    return pulse;
}

} // namespace Tovik::Games
