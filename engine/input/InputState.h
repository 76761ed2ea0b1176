#pragma once
// The input state of one engine (a module service, see Engine::Service): the current touches, mouse
// buttons, wheel and keys as the frame reads them, and the queue the driver fills between frames.
//
// In the engine's Input phase (Engine::Hook::Input) Apply() first ends the previous frame (touches
// that ended or were canceled leave the list, the others become Stationary with a zero delta, the
// per-frame flags are cleared), then applies the queued events in order. A press and its release never
// land in the same frame: a release (touch up or cancel, mouse button up, key up) queued in the frame
// its press was applied waits, with every event queued after it, for the next Input phase, so each
// press is seen for at least one whole frame by code polling Began, GetMouseButtonDown or GetKeyDown.
//
// Touch simulation: while at least one user has asked for it, mouse button 0 acts as a touch with
// finger id kMousePointerId. Asking is counted: each AddTouchSimulationUser needs its own
// RemoveTouchSimulationUser. Turning it off while the simulated touch is down cancels that touch.
//
// Two lists of touches: touches() is the finger-tracking layer (real touches, and the simulated one
// while simulation is on); only it raises onFingerUp. polledTouches() is what touch-polling code reads:
// the same list, and on this desktop build mouse button 0 as the touch at index 0 whenever it is not
// already the simulated touch (Began in the frame it goes down, Moved or Stationary while it is held,
// Ended in the frame it goes up; finger id kMousePointerId). So code that polls touches works with a
// mouse, and code that listens for finger-ups never sees one click twice. A simulated touch canceled
// by switching simulation off is not polled again until the button is pressed anew.

#include "engine/core/Event.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Touch.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class InputState {
public:
    /// Mouse buttons 0..5.
    static constexpr int kMouseButtons = 6;
    /// Pointer id of the mouse's button 0, and finger id of the simulated touch.
    static constexpr int kMousePointerId = -1;

    /// A press, move or release of one pointer (a finger, or mouse button 0 when it is not simulating
    /// a touch), in the order applied this frame; read by the interface's pointer routing.
    struct PointerChange {
        enum class Kind { Down, Move, Up, Cancel };
        int pointerId = 0;
        Kind kind = Kind::Down;
        /// Pixels from the lower-left corner of the screen.
        Vector2 position;
    };

    /// Adds the Input-phase hook to the current engine.
    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    /// The queue the driver fills; applied in the next Input phase.
    InputFeed& feed() { return feed_; }
    /// Ends the previous frame and applies the queued events; called by the Input hook.
    void Apply();

    /// Current touches of the finger-tracking layer, earliest first.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Current touches as touch polling reads them: the mouse's polled touch first, when there is one,
    /// then touches().
    const std::vector<Touch>& polledTouches() const { return polledTouches_; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    /// Pixels; follows the first touch while there is one.
    Vector2 mousePosition() const { return mousePosition_; }
    /// Whether a mouse points at the screen: since its last press, release or move, until it leaves
    /// or a finger touches the screen (touch screens have no pointer hovering over them).
    bool mousePresent() const { return mousePresent_; }
    /// Wheel notches this frame, (0, up positive).
    Vector2 mouseScrollDelta() const { return scroll_; }
    /// Key state by lower-case-insensitive name.
    bool Key(std::string_view name) const;
    bool KeyDown(std::string_view name) const;
    bool KeyUp(std::string_view name) const;
    /// -1, 0 or 1 from the arrow keys and WASD for "Horizontal" and "Vertical"; 0 with one error per
    /// engine for any other name.
    float AxisRaw(std::string_view axis);
    /// Characters typed this frame.
    const std::string& inputString() const { return inputString_; }
    /// Pointer presses, moves and releases of this frame in order.
    const std::vector<PointerChange>& PointerChanges() const { return changes_; }

    /// Raised in the Input phase for each touch that ends (a simulated one included), with its last
    /// position in pixels, after the frame's input has been applied.
    Event<Vector2> onFingerUp;

    /// Whether the interface takes a press at `position` (pixels): the interface's pointer routing sets
    /// the test, and the routing of presses to the world asks it first, so that what the interface
    /// draws on top takes the pointer. False while no interface routing is set.
    bool IsOverInterface(Vector2 position) const { return interfaceHitTest_ && interfaceHitTest_(position); }
    void SetInterfaceHitTest(std::function<bool(Vector2)> test) { interfaceHitTest_ = std::move(test); }

    void AddTouchSimulationUser() { ++simulationUsers_; }
    /// Removes one user; a removal with no user left is ignored with a warning.
    void RemoveTouchSimulationUser();
    bool IsTouchSimulationOn() const { return simulationUsers_ > 0; }

private:
    struct PressKey {
        char kind; // 't' finger, 'm' mouse button, 'k' key
        int id;
        std::string name;
        friend bool operator==(const PressKey&, const PressKey&) = default;
    };

    bool ApplyOrDefer(const InputFeed::Event& e, std::vector<Vector2>& fingerUps);
    Touch* FindActive(int fingerId);
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position, std::vector<Vector2>& fingerUps);
    void FingerCancel(int fingerId);
    bool PressedThisFrame(const PressKey& key) const;
    void PollMouseAsTouch();

    Engine* engine_ = nullptr;
    int hook_ = 0;
    InputFeed feed_;
    std::vector<InputFeed::Event> deferred_;
    std::vector<PressKey> pressedThisFrame_;
    std::vector<Touch> touches_;
    std::vector<Touch> polledTouches_;
    /// The mouse's own position (mousePosition_ follows the first touch) and where its polled touch
    /// was in the previous frame.
    Vector2 mousePointer_, polledMousePrior_;
    std::array<bool, kMouseButtons> held_{}, down_{}, up_{};
    Vector2 mousePosition_;
    bool mousePresent_ = false;
    Vector2 scroll_;
    std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
    std::set<std::string, std::less<>> unknownAxes_;
    std::string inputString_;
    std::vector<PointerChange> changes_;
    int simulationUsers_ = 0;
    bool simulatedTouchDown_ = false;
    std::function<bool(Vector2)> interfaceHitTest_;
    bool mouseTouchCanceled_ = false;
};

} // namespace engine
