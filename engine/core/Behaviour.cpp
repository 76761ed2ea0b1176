/*
 * Forwards a behaviour's routines and timed calls to the current engine's two schedulers. Timed
 * calls are filed under the behaviour's id, so cancelling and querying cover them all at once.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Comes first because the next check goes through gameObject(), which is valid only during the
    // component's life.
    if (!IsAlive()) {
        Log::Error("A routine cannot start on a destroyed " + TypeName() + ".");
        return {};
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Error("A routine of " + DescribeObject(this) + " cannot start: the object is inactive.");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().Routines().StopAll(*this);
}

void Behaviour::Invoke(std::function<void()> call, float delay) {
    Engine::Current().Invokes().Add(Id(), std::move(call), Engine::Current().GameTimeNow() + delay, -1);
}

void Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    // A rate of -1 marks a call that runs once, so a negative rate is raised to 0 to keep this one
    // repeating.
    Engine::Current().Invokes().Add(Id(), std::move(call), Engine::Current().GameTimeNow() + delay,
                                    std::max(rate, 0.0f));
}

void Behaviour::CancelInvoke() {
    Engine::Current().Invokes().Cancel(Id());
}

bool Behaviour::IsInvoking() const {
    return Engine::Current().Invokes().Has(Id());
}

} // namespace engine
