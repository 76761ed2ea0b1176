#pragma once
// Routes pointer presses to the colliders of the world (a module service of one engine, made with the
// physics world).
//
// In the Input phase, after the input state has applied the frame's input, each press and release of
// mouse button 0 and of every touch (InputState::PointerChange) is routed in order:
//   press    unless the interface takes it (an interface raycast target lies under the point, see
//            InputState::IsOverInterface), a ray from the main camera through the point, up to the
//            camera's far plane, against every layer but "Ignore Raycast", hitting triggers as the
//            engine-wide switch says (Physics::queriesHitTriggers); the object of the collider hit
//            first gets OnPointerDown on its enabled WorldPointerHandler components
//   release  (or cancel) that object's handlers get OnPointerUp, wherever the pointer is now; a
//            press that hit nothing, or that the interface took, gets no release
// The camera is the main camera at the moment of the press; without one, presses reach nothing.

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

class Engine;
class GameObject;

class WorldPointerEvents {
public:
    /// Adds the Input-phase hook (after the input state's own).
    WorldPointerEvents();
    ~WorldPointerEvents();
    WorldPointerEvents(const WorldPointerEvents&) = delete;
    WorldPointerEvents& operator=(const WorldPointerEvents&) = delete;

    /// Routes this frame's pointer input; called by the Input hook.
    void Process();

private:
    struct Press {
        int pointerId = 0;
        Vector2 position;
        RaycastHit hit;
        Ref<GameObject> target;
    };

    void Down(int pointerId, Vector2 position);
    void Up(int pointerId, Vector2 position);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<Press> presses_;
};

} // namespace engine
