/*
 * Turns the frame's pointer changes into calls on interface components. Process, run from the
 * Input hook, hands each change to Press, Move or Release, which share one Pointer record per held
 * pointer, carrying the handlers found at the press. Handlers may call back into the routing, so
 * Move looks its record up again by id after sending, and Send checks its handler just before the
 * call. Scroll, hover and typing follow once the changes are done.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/input/InputState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// The nearest component at or above `from` that takes `event`, enabled on an active object.
Component* FindHandler(GameObject* from, unsigned event) {
    // A disabled handler, or one that does not list the event, does not stop the climb; one
    // further up can still take it.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (PointerHandler* h : t->gameObject().GetComponents<PointerHandler>())
            if (h->HandledPointerEvents() & event)
                if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled())
                    return c;
    return nullptr;
}

template <class F>
void Send(const Ref<Component>& handler, PointerEventData& data, F&& call) {
    // The component may have been destroyed or disabled since it was found, for instance between
    // press and release; it then gets nothing.
    Component* c = handler.Get();
    if (!c || !c->isActiveAndEnabled())
        return;
    auto* h = dynamic_cast<PointerHandler*>(c);
    Guarded("Pointer event", c, [&] { call(*h, data); });
}

PointerEventData DataFor(int id, Vector2 position, Vector2 pressPosition, Vector2 delta,
                         GameObject* pressTarget, GameObject* currentTarget, bool dragging) {
    PointerEventData d;
    d.pointerId = id;
    d.position = position;
    d.pressPosition = pressPosition;
    d.delta = delta;
    d.pressTarget = pressTarget;
    d.currentTarget = currentTarget;
    d.dragging = dragging;
    return d;
}

/// The nearest enabled selectable on `hit` or above it.
Selectable* SelectableAbove(GameObject* hit) {
    // Interactability is not tested here: a selectable that is not interactable still ends the
    // climb, and Press then clears the selection instead of trying one further up.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().GetComponents<Selectable>())
            if (s->isActiveAndEnabled())
                return s;
    return nullptr;
}

} // namespace

PointerEvents::PointerEvents() : engine_(&Engine::Current()) {
    // Presses over a raycast target are the interface's, not the world's behind it.
    engine_->Service<InputState>().SetInterfaceHitTest(
        [](Vector2 position) { return UiRaycaster::Topmost(position) != nullptr; });
    hook_ = engine_->AddHook(Engine::Hook::Input, [this] { Process(); });
}

// The hook's lambda holds `this`, so it must not outlive this object.
PointerEvents::~PointerEvents() {
    engine_->RemoveHook(hook_);
}

PointerEvents& PointerEvents::Current() {
    return Engine::Current().Service<PointerEvents>();
}

bool PointerEvents::IsPointerOverUI(Vector2 screenPosition) {
    return UiRaycaster::Topmost(screenPosition) != nullptr;
}

bool PointerEvents::IsPointerOverUI() {
    return IsPointerOverUI(Engine::Current().Service<InputState>().mousePosition());
}

std::vector<GameObject*> PointerEvents::RaycastAll(Vector2 screenPosition) {
    return UiRaycaster::All(screenPosition);
}

const Component* PointerEvents::hovered() {
    return Current().hovered_.Get();
}

GameObject* PointerEvents::currentSelected() {
    return Current().selected_.Get();
}

void PointerEvents::SetSelected(GameObject* object) {
    Current().Select(object);
}

void PointerEvents::Select(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    // Set before the callbacks, so one that reads the selection already sees the new object, and
    // selecting that object again returns at once.
    selected_ = object;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>())
            Guarded("OnDeselect", s, [s] { s->OnDeselect(); });
    if (object)
        for (Selectable* s : object->GetComponents<Selectable>())
            Guarded("OnSelect", s, [s] { s->OnSelect(); });
}

// The result points into pointers_ and can go bad when a press adds a record or a release erases
// one, so don't keep it across a Send.
PointerEvents::Pointer* PointerEvents::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id)
            return &p;
    return nullptr;
}

void PointerEvents::Press(int id, Vector2 position) {
    if (Pointer* stale = Find(id)) // a press without the release of the one before
        Release(*stale, stale->position, true);
    GameObject* hit = UiRaycaster::Topmost(position);

    Selectable* selectable = SelectableAbove(hit);
    Select(selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr);

    Pointer p;
    p.id = id;
    p.pressPosition = p.position = position;
    p.pressTarget = hit;
    // Each handler is searched for separately, so one press can have its down on a button and its
    // drag on a scroll view further up.
    p.downHandler = FindHandler(hit, PointerHandler::kPointerDown);
    p.clickHandler = FindHandler(hit, PointerHandler::kPointerClick);
    p.dragHandler = FindHandler(hit, PointerHandler::kDrag);
    // Recorded before the down goes out, so a handler that routes more input finds this press; the
    // send uses the local copy, since pointers_ may change meanwhile.
    pointers_.push_back(p);
    PointerEventData data = DataFor(id, position, position, {}, hit, hit, false);
    Send(p.downHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}

void PointerEvents::Move(Pointer& p, Vector2 position) {
    const Vector2 delta = position - p.position;
    p.position = position;
    if (!p.dragHandler)
        return;
    const int id = p.id;
    // Straight-line distance, limit included: with a threshold of 10, moving (6, 8) from the press
    // point is exactly 10 and begins the drag. Unless a handler ends the press, that same move
    // also sends OnDrag below, with the same delta.
    if (!p.dragging && (position - p.pressPosition).Magnitude() >= dragThreshold) {
        p.dragging = true;
        PointerEventData data = DataFor(id, position, p.pressPosition, delta, p.pressTarget.Get(),
                                        UiRaycaster::Topmost(position), true);
        Send(p.dragHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // A drag taken by another object ends the press: it is a scroll, not a click.
        Pointer* again = Find(id);
        // Objects are compared, not components, so a down handler and a drag handler on one object
        // keep the press and can still click.
        if (again && again->downHandler.Get() && again->dragHandler.Get() &&
            &again->downHandler->gameObject() != &again->dragHandler->gameObject()) {
            // Both are cleared before the up is sent so that Release finds neither: no second up,
            // and no click.
            Ref<Component> down = again->downHandler;
            again->downHandler = nullptr;
            again->clickHandler = nullptr;
            Send(down, data, [](PointerHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        }
    }
    // Looked up once more because OnBeginDrag or OnPointerUp may have ended this press.
    Pointer* again = Find(id);
    if (again && again->dragging) {
        PointerEventData data = DataFor(id, position, again->pressPosition, delta, again->pressTarget.Get(),
                                        UiRaycaster::Topmost(position), true);
        Send(again->dragHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnDrag(d); });
    }
}

void PointerEvents::Release(Pointer& p, Vector2 position, bool canceled) {
    const Pointer done = p; // handlers may route more; work on a copy
    // This destroys the record `p` refers to, so everything below reads `done`. With the record
    // gone before handlers run, a nested press with the same id starts fresh instead of releasing
    // this one again.
    std::erase_if(pointers_, [&](const Pointer& q) { return q.id == done.id; });
    GameObject* hit = UiRaycaster::Topmost(position);
    PointerEventData data = DataFor(done.id, position, done.pressPosition, position - done.position,
                                    done.pressTarget.Get(), hit, done.dragging);
    Send(done.downHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    if (!canceled && done.clickHandler &&
        FindHandler(hit, PointerHandler::kPointerClick) == done.clickHandler.Get())
        Send(done.clickHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    if (done.dragging)
        Send(done.dragHandler, data, [](PointerHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
}

void PointerEvents::Process() {
    InputState& input = engine_->Service<InputState>();
    // Copied: a handler may feed input or destroy objects, never change this frame's list.
    const std::vector<InputState::PointerChange> changes = input.PointerChanges();
    for (const InputState::PointerChange& change : changes) {
        using Kind = InputState::PointerChange::Kind;
        if (change.kind == Kind::Down) {
            Press(change.pointerId, change.position);
            continue;
        }
        Pointer* p = Find(change.pointerId);
        // A change for a pointer with no held press, including one whose press a handler ended
        // earlier in this loop, is dropped.
        if (!p)
            continue;
        if (change.kind == Kind::Move)
            Move(*p, change.position);
        else
            Release(*p, change.position, change.kind == Kind::Cancel);
    }

    const Vector2 scroll = input.mouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        GameObject* hit = UiRaycaster::Topmost(input.mousePosition());
        PointerEventData data = DataFor(InputState::kMousePointerId, input.mousePosition(),
                                        input.mousePosition(), {}, nullptr, hit, false);
        data.scrollDelta = scroll;
        Send(FindHandler(hit, PointerHandler::kScroll), data,
             [](PointerHandler& h, PointerEventData& d) { h.OnScroll(d); });
    }

    // Worked out after the events, so it reflects what handlers have just shown, hidden or
    // destroyed.
    hovered_ = input.mousePresent() ? SelectableAbove(UiRaycaster::Topmost(input.mousePosition())) : nullptr;

    // Read after the presses, so a field selected by a press this frame already takes this frame's
    // typing.
    if (GameObject* selected = selected_.Get())
        if (InputField* field = selected->GetComponent<InputField>())
            Guarded("Text input", field, [field] { field->ProcessKeyboard(); });
}

} // namespace engine
