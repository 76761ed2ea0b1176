/*
 * Passes static input queries to the current engine's InputState and keeps nothing itself. Events
 * enter through Feed(), and the queries read what that state makes of them. GetTouch is the one
 * call that checks its argument here; the others hand theirs on.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

#include <stdexcept>

namespace engine {

InputState& Input::State() {
    return Engine::Current().Service<InputState>();
}

InputFeed& Input::Feed() {
    return State().feed();
}

// Counts the same list GetTouch indexes, so an index below this count is valid until the state
// changes.
int Input::touchCount() {
    return static_cast<int>(State().polledTouches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().polledTouches();
    // Comparing as int keeps a negative index from turning into a huge unsigned one: with 2
    // touches, 0 and 1 pass while -1 and 2 throw.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Touch index " + std::to_string(index) + " is outside the " +
                                std::to_string(touches.size()) + " current touches");
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return State().MouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().MouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().MouseButtonUp(button);
}

Vector2 Input::mousePosition() {
    return State().mousePosition();
}

Vector2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}

bool Input::GetKey(std::string_view name) {
    return State().Key(name);
}

bool Input::GetKeyDown(std::string_view name) {
    return State().KeyDown(name);
}

bool Input::GetKeyUp(std::string_view name) {
    return State().KeyUp(name);
}

float Input::GetAxisRaw(std::string_view axis) {
    return State().AxisRaw(axis);
}

const std::string& Input::inputString() {
    return State().inputString();
}

Event<Vector2>& Input::onFingerUp() {
    return State().onFingerUp;
}

// Not a plain switch: after two calls with true, one with false leaves simulation on, so each
// caller must take back exactly the requests it added.
void Input::SetTouchSimulation(bool on) {
    if (on)
        State().AddTouchSimulationUser();
    else
        State().RemoveTouchSimulationUser();
}

void Input::AddTouchSimulationUser() {
    State().AddTouchSimulationUser();
}

void Input::RemoveTouchSimulationUser() {
    State().RemoveTouchSimulationUser();
}

bool Input::IsTouchSimulationOn() {
    return State().IsTouchSimulationOn();
}

} // namespace engine
