/*
 * Turns each driver call into one Event through Push and appends it to a single vector, so
 * touches, mouse, keys and text keep their relative order. Fields that a kind does not use stay
 * zero or empty. Finger and button ids are queued unchecked; InputState sorts them out when its
 * Apply calls Take.
 */
#include "engine/input/InputFeed.h"

#include "engine/core/TextFormat.h"

namespace engine {

void InputFeed::Push(Event::Kind kind, int id, Vector2 position, float amount, std::string text) {
    Event e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    e.amount = amount;
    e.text = std::move(text);
    events_.push_back(std::move(e));
}

void InputFeed::TouchDown(int fingerId, Vector2 position) {
    Push(Event::Kind::TouchDown, fingerId, position);
}

void InputFeed::TouchMove(int fingerId, Vector2 position) {
    Push(Event::Kind::TouchMove, fingerId, position);
}

void InputFeed::TouchUp(int fingerId, Vector2 position) {
    Push(Event::Kind::TouchUp, fingerId, position);
}

void InputFeed::TouchCancel(int fingerId) {
    Push(Event::Kind::TouchCancel, fingerId, {});
}

void InputFeed::MouseDown(int button, Vector2 position) {
    Push(Event::Kind::MouseDown, button, position);
}

void InputFeed::MouseUp(int button, Vector2 position) {
    Push(Event::Kind::MouseUp, button, position);
}

void InputFeed::MouseMove(Vector2 position) {
    Push(Event::Kind::MouseMove, 0, position);
}

void InputFeed::MouseLeave() {
    Push(Event::Kind::MouseLeave, 0, {});
}

void InputFeed::Scroll(float dy) {
    Push(Event::Kind::Scroll, 0, {}, dy);
}

void InputFeed::KeyDown(std::string_view name) {
    // Lower-cased on entry, so "Space" and "space" are stored as one key name.
    Push(Event::Kind::KeyDown, 0, {}, 0, TextFormat::ToLower(name));
}

void InputFeed::KeyUp(std::string_view name) {
    Push(Event::Kind::KeyUp, 0, {}, 0, TextFormat::ToLower(name));
}

void InputFeed::Text(std::string_view characters) {
    Push(Event::Kind::Text, 0, {}, 0, std::string(characters));
}

std::vector<InputFeed::Event> InputFeed::Take() {
    std::vector<Event> out;
    // Swapping with an empty local keeps the order and leaves the queue ready for the next frame's
    // events.
    out.swap(events_);
    return out;
}

} // namespace engine
