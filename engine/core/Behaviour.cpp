#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive()) {
        Log::Error("A routine cannot start on a destroyed " + TypeName() + ".");
        return {};
    }
    if (!gameObject().activeInHierarchy()) {
        Log::Error("A routine of " + DescribeObject(this) + " cannot start: the object is inactive.");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Current().routines().StopAll(*this);
}

void Behaviour::Invoke(std::function<void()> call, float delay) {
    Engine::Current().invokes().Add(Id(), std::move(call), Time::GameTimeAsDouble() + delay, -1);
}

void Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    Engine::Current().invokes().Add(Id(), std::move(call), Time::GameTimeAsDouble() + delay,
                                    std::max(rate, 0.0f));
}

void Behaviour::CancelInvoke() {
    Engine::Current().invokes().Cancel(Id());
}

bool Behaviour::IsInvoking() const {
    return Engine::Current().invokes().Has(Id());
}

} // namespace engine
