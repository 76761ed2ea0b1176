#pragma once
// A component with an enabled flag that game code derives from: it can run routines and delayed or
// repeating calls.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {

class Behaviour : public Component {
public:
    /// Enables or disables the component. On an active object this runs OnEnable or OnDisable at
    /// once; setting the value it already has does nothing.
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    /// Starts a routine on this behaviour and runs it to its first wait. On an inactive object the
    /// routine is not started: an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends one routine of this behaviour; an empty or finished handle is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `call` after `delay` seconds of scaled game time, at the delayed-calls phase of the frame
    /// (a delay of 0 calls it later in the same frame when asked for before that phase). Delayed calls
    /// keep running while the behaviour is disabled or its object inactive, and end with its
    /// destruction.
    void Invoke(std::function<void()> call, float delay);
    /// The same, then again every `rate` seconds ("at once, then every second" is delay 0, rate 1).
    void InvokeRepeating(std::function<void()> call, float delay, float rate);
    /// Cancels every pending delayed and repeating call of this behaviour.
    void CancelInvoke();
    bool IsInvoking() const;
};

} // namespace engine
