/*
 * Keeps the simulated device's pose and changes it either at once, by SetPose, Turn and Walk, or
 * over frames, by MoveTo and Track. The latter two only record a goal, which Update carries out
 * from the Input hook.
 */
#include "engine/ar/ARDevice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ARDevice::ARDevice() {
    engine_ = Engine::TryCurrent();
    // Unscaled time keeps moves running at the same pace whatever the time scale.
    if (engine_)
        hook_ = engine_->AddHook(Engine::Hook::Input, [this] { Update(Time::UnscaledDeltaTime()); });
}

ARDevice::~ARDevice() {
    // The stored pointer is used only while that engine is still the current one.
    if (engine_ && Engine::TryCurrent() == engine_)
        engine_->RemoveHook(hook_);
}

void ARDevice::Begin(const ARWorld* world) {
    world_ = Ref<const ARWorld>(world);
    ResetPose();
}

void ARDevice::ResetPose() {
    const ARWorld* world = world_.Get();
    const ARWorld::Pose start = world ? world->camera.start : ARWorld::Camera{}.start;
    SetPose(start.pos, start.yaw, start.pitch);
}

void ARDevice::Turn(float yaw, float pitch) {
    track_ = {};
    // The heading wraps into -180 to 180: 170 plus 20 becomes -170.
    yaw_ = std::remainder(yaw_ + yaw, 360.0f);
    pitch_ = std::clamp(pitch_ + pitch, -89.0f, 89.0f);
}

void ARDevice::Walk(float forward, float right) {
    // Update derives the position from the move's endpoints and would overwrite the walk.
    moving_ = false;
    const float rad = yaw_ * Mathf::Deg2Rad;
    const float s = std::sin(rad), c = std::cos(rad);
    // Heading yaw looks along (sin, 0, cos); its right is (cos, 0, -sin).
    position_.x += s * forward + c * right;
    // At yaw 90, one metre forward adds 1 to x, and one metre right takes 1 from z.
    position_.z += c * forward - s * right;
}

Quaternion ARDevice::rotation() const {
    return Quaternion::Euler(-pitch_, yaw_, 0);
}

void ARDevice::SetPose(Vector3 position, float yaw, float pitch) {
    position_ = position;
    yaw_ = yaw;
    pitch_ = std::clamp(pitch, -89.0f, 89.0f);
    track_ = {};
    moving_ = false;
}

void ARDevice::Track(GameObject* target) {
    track_ = Ref<GameObject>(target);
}

void ARDevice::MoveTo(Vector3 target, float seconds) {
    moving_ = true;
    moveFrom_ = position_;
    moveTo_ = target;
    moveSeconds_ = std::max(seconds, 0.0f);
    moveElapsed_ = 0;
}

void ARDevice::Update(float deltaTime) {
    if (moving_) {
        moveElapsed_ += deltaTime;
        // Progress is a share of the whole line: 0.5 s into a 2 s move gives 0.25. A move of 0
        // seconds skips the division and arrives at once.
        const float t = moveSeconds_ > 0 ? std::min(moveElapsed_ / moveSeconds_, 1.0f) : 1.0f;
        position_ = moveFrom_ + (moveTo_ - moveFrom_) * t;
        moving_ = t < 1;
    }
    // Aiming follows the move, so it uses this frame's position.
    if (GameObject* target = track_.Get()) {
        Collider* collider = target->GetComponent<Collider>();
        Aim(collider ? collider->bounds().center : target->transform().position());
    }
}

void ARDevice::Aim(Vector3 at) {
    const Vector3 d = at - position_;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // A target at the device's own position gives no direction, so the pose stays.
    if (flat < 1e-6f && std::abs(d.y) < 1e-6f)
        return;
    // Straight above or below, the heading is undefined and the old yaw is kept.
    if (flat > 1e-6f)
        yaw_ = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    pitch_ = std::clamp(std::atan2(d.y, flat) * Mathf::Rad2Deg, -89.0f, 89.0f);
}

} // namespace engine
