#pragma once
// Routes pointers to the interface (a module service of one engine, made with the first canvas).
//
// In the Input phase, right after the input state has applied the frame's input, each press, move and
// release of mouse button 0 and of every touch (see InputState::PointerChange) is routed in order:
//   press    the topmost raycast target under the point (UiRaycaster) is the press target; the
//            selection moves (see Selectable) and the nearest down handler above it gets the down
//   move     once the pointer is dragThreshold pixels from the press point the drag begins, and the
//            drag handler gets each move
//   release  the down handler gets its up; the click handler found at the press gets the click when
//            the release point's nearest click handler is the same one (so a release over the button
//            pressed, or a child of it, clicks it); the drag ends
// then the wheel scrolls the nearest scroll handler under the mouse, the selectable under the mouse
// becomes the hovered one (see Selectable; none while no mouse is present), and the selected text
// input field takes the frame's typing. All of this happens before the frame's Update, so a click has been
// handled by then. Handlers are described in PointerHandler.h.

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;

class PointerEvents {
public:
    /// Adds the Input-phase hook (after the input state's own).
    PointerEvents();
    ~PointerEvents();
    PointerEvents(const PointerEvents&) = delete;
    PointerEvents& operator=(const PointerEvents&) = delete;

    /// The current engine's routing.
    static PointerEvents& Current();

    /// Whether any raycast target, on any canvas, lies under `screenPosition` (pixels).
    static bool IsPointerOverUI(Vector2 screenPosition);
    /// The same at the mouse position (which follows the first touch).
    static bool IsPointerOverUI();
    /// Every raycast target under `screenPosition`, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
    /// The nearest enabled selectable at or above the topmost raycast target under the mouse, while a
    /// mouse is present; null otherwise. Updated once a frame.
    static const Component* hovered();
    /// The current selection: the last interactable selectable pressed; null when none.
    static GameObject* currentSelected();
    /// Changes the selection (null clears it), calling OnDeselect on the old one's selectables and
    /// OnSelect on the new one's.
    static void SetSelected(GameObject* object);

    /// Pixels a pointer moves from its press point before a drag begins.
    float dragThreshold = 10;

    /// Routes this frame's pointer input; called by the Input hook.
    void Process();

private:
    struct Pointer {
        int id = 0;
        Vector2 pressPosition;
        Vector2 position;
        Ref<GameObject> pressTarget;
        Ref<Component> downHandler;
        Ref<Component> clickHandler;
        Ref<Component> dragHandler;
        bool dragging = false;
    };

    Pointer* Find(int id);
    void Press(int id, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position, bool canceled);
    void Select(GameObject* object);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<Pointer> pointers_;
    Ref<GameObject> selected_;
    Ref<Component> hovered_;
};

} // namespace engine
