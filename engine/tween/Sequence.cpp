/*
 * Builds a sequence by checking each request and then passing it to the SequenceState behind the
 * handle. Editable checks the sequence, and CanHold checks a tween about to be added. A refused
 * request logs a warning and changes nothing, and the methods return *this either way so that
 * chained calls continue.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

bool HasStarted(const TweenState& t) {
    // A tween still in the Waiting phase counts as started once its time has moved past 0.
    return t.CurrentPhase() != TweenState::Phase::Waiting || t.Time() > 0;
}

void Refuse(const char* operation, const char* reason) {
    Log::Warning(std::string("Sequence ") + operation + ": " + reason + "; nothing was added.");
}

} // namespace

SequenceState* Sequence::Editable(const char* operation) const {
    if (!state_) {
        Refuse(operation, "the sequence handle is empty");
        return nullptr;
    }
    // Walks outwards through the owners: a nested sequence is also locked once a sequence around
    // it has started or ended.
    for (const TweenState* s = state_.get(); s; s = s->owner)
        if (!s->IsActive() || HasStarted(*s)) {
            Refuse(operation, "the sequence has already started or ended");
            return nullptr;
        }
    return static_cast<SequenceState*>(state_.get());
}

bool Sequence::CanHold(const Tween& tween, const char* operation) const {
    const TweenState* t = tween.state_.get();
    if (!t) {
        Refuse(operation, "the tween handle is empty");
        return false;
    }
    // Checking the owners as well prevents a cycle: if A holds B, appending A to B is refused.
    for (const TweenState* s = state_.get(); s; s = s->owner)
        if (s == t) {
            Refuse(operation, "a sequence cannot hold itself");
            return false;
        }
    // A tween can have one owner only, so it cannot be added twice.
    if (t->nested) {
        Refuse(operation, "the tween already belongs to a sequence");
        return false;
    }
    if (!t->IsActive() || HasStarted(*t)) {
        Refuse(operation, "the tween has already started or ended");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Editable runs first, so an uneditable sequence gives one warning and the tween is not
    // examined. The current duration is the start time, which places the tween after everything
    // added so far.
    if (SequenceState* s = Editable("Append"); s && CanHold(tween, "Append"))
        s->Add(s->Duration(), tween.state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval counts as 0, so it cannot shorten the sequence.
    if (SequenceState* s = Editable("AppendInterval"))
        s->ExtendTo(s->Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (SequenceState* s = Editable("Insert"); s && CanHold(tween, "Insert"))
        s->Add(atTime, tween.state_);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceState* s = Editable("Join"); s && CanHold(tween, "Join"))
        s->Add(s->LastStart(), tween.state_);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceState* s = Editable("InsertCallback"))
        s->AddCallback(atTime, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceState* s = Editable("AppendCallback"))
        s->AddCallback(s->Duration(), std::move(callback));
    return *this;
}

} // namespace engine
