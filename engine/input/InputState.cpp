/*
 * Applies queued input once per Input phase and keeps the result for polling. Apply ages the last
 * frame's state, replays deferred events ahead of new ones through ApplyOrDefer, builds the polled
 * touches and raises onFingerUp last. Real fingers and the simulated mouse touch go through the
 * same Finger methods, which edit touches_ and log matching entries in changes_. pressedThisFrame_
 * records this frame's presses, and a release that finds its press there stops the replay. The key
 * and button getters just read the flags Apply left.
 */
#include "engine/input/InputState.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Stored names are lower case, so only a query with a capital pays for a lowered copy; the
// transparent std::less<> lets other queries search by view without building a string.
bool Has(const std::set<std::string, std::less<>>& keys, std::string_view name) {
    for (char c : name)
        if (std::isupper(static_cast<unsigned char>(c)))
            return keys.count(TextFormat::ToLower(name)) > 0;
    return keys.find(name) != keys.end();
}

bool ValidButton(int button) {
    return button >= 0 && button < InputState::kMouseButtons;
}

} // namespace

InputState::InputState() : engine_(&Engine::Current()) {
    // The hook captures this, so the destructor must remove it, from the same engine that was
    // current here.
    hook_ = engine_->AddHook(Engine::Hook::Input, [this] { Apply(); });
}

InputState::~InputState() {
    engine_->RemoveHook(hook_);
}

bool InputState::MouseButton(int button) const {
    return ValidButton(button) && held_[static_cast<size_t>(button)];
}

bool InputState::MouseButtonDown(int button) const {
    return ValidButton(button) && down_[static_cast<size_t>(button)];
}

bool InputState::MouseButtonUp(int button) const {
    return ValidButton(button) && up_[static_cast<size_t>(button)];
}

bool InputState::Key(std::string_view name) const {
    return Has(keysHeld_, name);
}

bool InputState::KeyDown(std::string_view name) const {
    return Has(keysDown_, name);
}

bool InputState::KeyUp(std::string_view name) const {
    return Has(keysUp_, name);
}

float InputState::AxisRaw(std::string_view axis) {
    // Opposite keys cancel out: "right" and "a" held together give 1 - 1 = 0, while "right" and
    // "d" together still give 1.
    auto held = [this](const char* a, const char* b) { return Key(a) || Key(b); };
    if (axis == "Horizontal")
        return static_cast<float>(held("right", "d")) - static_cast<float>(held("left", "a"));
    if (axis == "Vertical")
        return static_cast<float>(held("up", "w")) - static_cast<float>(held("down", "s"));
    // insert reports true only for a name not seen before, which limits the log to one error per
    // name.
    if (unknownAxes_.insert(std::string(axis)).second)
        Log::Error("Input axis \"" + std::string(axis) + "\" is not set up (Horizontal and Vertical are)");
    return 0;
}

void InputState::RemoveTouchSimulationUser() {
    if (simulationUsers_ == 0) {
        Log::Warning("Touch simulation was switched off more often than on; the extra request is ignored");
        return;
    }
    --simulationUsers_;
}

// Skips touches that ended or were canceled this frame, since they stay listed until the next
// Apply; a finger id reused within the frame therefore gets a new entry. The result points into
// touches_, so adding a touch can invalidate it.
Touch* InputState::FindActive(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

bool InputState::PressedThisFrame(const PressKey& key) const {
    return std::find(pressedThisFrame_.begin(), pressedThisFrame_.end(), key) != pressedThisFrame_.end();
}

void InputState::FingerDown(int fingerId, Vector2 position) {
    if (FindActive(fingerId)) { // a second down for a finger already down reads as a move
        FingerMove(fingerId, position);
        return;
    }
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position, Vector2()});
    pressedThisFrame_.push_back({'t', fingerId, {}});
    changes_.push_back({fingerId, PointerChange::Kind::Down, position});
}

void InputState::FingerMove(int fingerId, Vector2 position) {
    Touch* t = FindActive(fingerId);
    if (!t)
        return;
    const Vector2 step = position - t->position;
    if (step.x == 0 && step.y == 0)
        return;
    // Steps add up over the frame: moves from x 10 to 14 and then 20 leave a delta of 10. A touch
    // that began this frame keeps Began however far it moves.
    t->deltaPosition += step;
    t->position = position;
    if (t->phase != TouchPhase::Began)
        t->phase = TouchPhase::Moved;
    changes_.push_back({fingerId, PointerChange::Kind::Move, position});
}

void InputState::FingerUp(int fingerId, Vector2 position, std::vector<Vector2>& fingerUps) {
    Touch* t = FindActive(fingerId);
    if (!t)
        return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
    changes_.push_back({fingerId, PointerChange::Kind::Up, position});
    fingerUps.push_back(position);
}

void InputState::FingerCancel(int fingerId) {
    Touch* t = FindActive(fingerId);
    if (!t)
        return;
    t->phase = TouchPhase::Canceled;
    // A cancel brings no position of its own, so the last known one is reported; nothing goes into
    // fingerUps, so onFingerUp stays silent.
    changes_.push_back({fingerId, PointerChange::Kind::Cancel, t->position});
}

void InputState::Apply() {
    // End the previous frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    down_.fill(false);
    up_.fill(false);
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = Vector2();
    inputString_.clear();
    changes_.clear();
    pressedThisFrame_.clear();

    // Must follow the aging and clearing above, so that the Canceled phase and its change entry
    // last for this whole frame.
    if (simulatedTouchDown_ && !IsTouchSimulationOn()) {
        FingerCancel(kMousePointerId);
        simulatedTouchDown_ = false;
        mouseTouchCanceled_ = true; // a touch the system took away stays away until the next press
    }

    // Deferred events are older than the feed's and must go first to keep the input in order.
    std::vector<InputFeed::Event> events = std::move(deferred_);
    deferred_.clear();
    for (auto& e : feed_.Take())
        events.push_back(std::move(e));
    std::vector<Vector2> fingerUps;
    for (size_t i = 0; i < events.size(); ++i)
        if (!ApplyOrDefer(events[i], fingerUps)) {
            // The blocked release and everything behind it wait together. A tap queued whole, down
            // then up, shows Began in this frame; in the next, its press record is cleared and the
            // up yields Ended.
            deferred_.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i)),
                             std::make_move_iterator(events.end()));
            break;
        }

    // The first touch overrides the mouse position, even if it ended this frame; mousePointer_
    // still keeps the mouse's own place.
    if (!touches_.empty())
        mousePosition_ = touches_.front().position;
    PollMouseAsTouch();
    for (Vector2 p : fingerUps)
        onFingerUp.Invoke(p);
}

void InputState::PollMouseAsTouch() {
    polledTouches_ = touches_;
    const bool simulated = std::any_of(touches_.begin(), touches_.end(),
                                       [](const Touch& t) { return t.fingerId == kMousePointerId; });
    // up_ keeps the touch alive for the release frame, when held_ is already false.
    if (simulated || mouseTouchCanceled_ || !(held_[0] || up_[0]))
        return;
    Touch mouse{kMousePointerId, TouchPhase::Began, mousePointer_, Vector2()};
    // A press frame keeps Began with a zero delta and sets the baseline below; later frames
    // measure from it, so x 100 and then 103 gives a delta of 3 and Moved.
    if (!down_[0]) {
        mouse.deltaPosition = mousePointer_ - polledMousePrior_;
        mouse.phase = up_[0]                                                     ? TouchPhase::Ended
                      : mouse.deltaPosition.x != 0 || mouse.deltaPosition.y != 0 ? TouchPhase::Moved
                                                                                 : TouchPhase::Stationary;
    }
    polledMousePrior_ = mousePointer_;
    polledTouches_.insert(polledTouches_.begin(), mouse);
}

// Returns false, before changing any state, when the event must wait for the next frame; ignored
// events return true and are used up.
bool InputState::ApplyOrDefer(const InputFeed::Event& e, std::vector<Vector2>& fingerUps) {
    using Kind = InputFeed::Event::Kind;
    switch (e.kind) {
    case Kind::TouchDown:
        mousePresent_ = false;
        FingerDown(e.id, e.position);
        break;
    case Kind::TouchMove:
        FingerMove(e.id, e.position);
        break;
    case Kind::TouchUp:
    case Kind::TouchCancel:
        if (PressedThisFrame({'t', e.id, {}}))
            return false;
        if (e.kind == Kind::TouchUp)
            FingerUp(e.id, e.position, fingerUps);
        else
            FingerCancel(e.id);
        break;
    case Kind::MouseDown: {
        if (!ValidButton(e.id))
            break;
        mousePosition_ = mousePointer_ = e.position;
        mousePresent_ = true;
        auto b = static_cast<size_t>(e.id);
        if (held_[b])
            break;
        held_[b] = down_[b] = true;
        pressedThisFrame_.push_back({'m', e.id, {}});
        if (e.id == 0) {
            mouseTouchCanceled_ = false;
            if (IsTouchSimulationOn()) {
                simulatedTouchDown_ = true;
                FingerDown(kMousePointerId, e.position);
            } else {
                changes_.push_back({kMousePointerId, PointerChange::Kind::Down, e.position});
            }
        }
        break;
    }
    case Kind::MouseUp: {
        if (!ValidButton(e.id))
            break;
        if (PressedThisFrame({'m', e.id, {}}))
            return false;
        mousePosition_ = mousePointer_ = e.position;
        mousePresent_ = true;
        auto b = static_cast<size_t>(e.id);
        if (!held_[b])
            break;
        held_[b] = false;
        up_[b] = true;
        if (e.id == 0) {
            // Goes by how the press began, not by whether simulation is on now: a press made
            // before simulation was switched on ends as a plain pointer Up.
            if (simulatedTouchDown_) {
                simulatedTouchDown_ = false;
                FingerUp(kMousePointerId, e.position, fingerUps);
            } else {
                changes_.push_back({kMousePointerId, PointerChange::Kind::Up, e.position});
            }
        }
        break;
    }
    case Kind::MouseMove:
        mousePresent_ = true;
        mousePointer_ = e.position;
        if (e.position.x == mousePosition_.x && e.position.y == mousePosition_.y)
            break;
        mousePosition_ = e.position;
        if (held_[0]) {
            if (simulatedTouchDown_)
                FingerMove(kMousePointerId, e.position);
            else
                changes_.push_back({kMousePointerId, PointerChange::Kind::Move, e.position});
        }
        break;
    case Kind::MouseLeave:
        mousePresent_ = false;
        break;
    case Kind::Scroll:
        scroll_.y += e.amount;
        break;
    case Kind::KeyDown:
        // A repeated down for a held key inserts nothing, so KeyDown reports only the first press.
        if (keysHeld_.insert(e.text).second) {
            keysDown_.insert(e.text);
            pressedThisFrame_.push_back({'k', 0, e.text});
        }
        break;
    case Kind::KeyUp:
        if (PressedThisFrame({'k', 0, e.text}))
            return false;
        if (keysHeld_.erase(e.text) > 0)
            keysUp_.insert(e.text);
        break;
    case Kind::Text:
        inputString_ += e.text;
        break;
    }
    return true;
}

} // namespace engine
