/*
 * Turns the frame's pointer changes into calls on the handlers of the object pressed. Process runs
 * from the Input hook and hands each change to Down or Up. Down finds the target with a ray and
 * stores a press; Up takes that press out and tells the same target, without casting again.
 */
#include "engine/physics/WorldPointerEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WorldPointerHandler.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {
namespace {

template <class F>
void SendTo(GameObject* target, const WorldPointerEventData& data, const char* what, F&& call) {
    if (!target)
        return;
    for (WorldPointerHandler* h : target->GetComponents<WorldPointerHandler>()) {
        // The handler interface is not itself a Component, so this cast reaches the enabled state.
        // It is read just before each call: a handler that an earlier one disabled is passed over.
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled())
            continue;
        Guarded(what, c, [&] { call(*h, data); });
    }
}

} // namespace

WorldPointerEvents::WorldPointerEvents() : engine_(&Engine::Current()) {
    // Asked for before AddHook so that the input state's own Input hook comes first and Process
    // sees this frame's changes.
    engine_->Service<InputState>();
    hook_ = engine_->AddHook(Engine::Hook::Input, [this] { Process(); });
}

WorldPointerEvents::~WorldPointerEvents() {
    // The hook's lambda holds `this`, so it must not outlive the object.
    engine_->RemoveHook(hook_);
}

void WorldPointerEvents::Process() {
    // Copied: a handler may feed input or destroy objects, never change this frame's list.
    const std::vector<InputState::PointerChange> changes = engine_->Service<InputState>().PointerChanges();
    for (const InputState::PointerChange& change : changes) {
        using Kind = InputState::PointerChange::Kind;
        if (change.kind == Kind::Down)
            Down(change.pointerId, change.position);
        else if (change.kind == Kind::Up || change.kind == Kind::Cancel)
            Up(change.pointerId, change.position);
    }
}

void WorldPointerEvents::Down(int pointerId, Vector2 position) {
    Up(pointerId, position); // a press without the release of the one before
    // Tested after the Up above, so an earlier press still gets its release when the interface
    // takes the new one.
    if (engine_->Service<InputState>().IsOverInterface(position))
        return;
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    RaycastHit hit;
    if (!Physics::ScreenRaycast(*camera, position, hit, camera->farClipPlane))
        return;
    Press press{pointerId, position, hit, &hit.collider->gameObject()};
    presses_.push_back(press);
    const WorldPointerEventData data{pointerId, position, position, hit};
    SendTo(press.target.Get(), data, "OnPointerDown",
           [](WorldPointerHandler& h, const WorldPointerEventData& d) { h.OnPointerDown(d); });
}

void WorldPointerEvents::Up(int pointerId, Vector2 position) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    if (it == presses_.end())
        return;
    // Copied and erased before any handler runs: a call that comes back to presses_ finds this
    // press gone and cannot invalidate what is read here.
    const Press press = *it;
    presses_.erase(it);
    // A press at (100, 50) let go at (300, 80) reports position (300, 80) and pressPosition (100,
    // 50).
    const WorldPointerEventData data{pointerId, position, press.position, press.hit};
    SendTo(press.target.Get(), data, "OnPointerUp",
           [](WorldPointerHandler& h, const WorldPointerEventData& d) { h.OnPointerUp(d); });
}

} // namespace engine
