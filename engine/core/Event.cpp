/*
 * Carries out an event's content-bound calls, finding each target afresh at the time of the raise
 * and running its method under a guard with the argument its mode selects.
 */
#include "engine/core/Event.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void EventBase::InvokePersistent(const Value& eventArgument) const {
    // Copied, so that a call that loads content into this event does not disturb the walk.
    auto calls = persistent_;
    for (const PersistentCall& call : calls) {
        if (!call.method)
            continue;
        // A set type wins over the stored id, which is then not read.
        Object* target = call.targetType ? Engine::FindFirstObjectOfType(*call.targetType, false)
                                         : Object::Find(call.target);
        if (!target)
            continue;
        // NoArgument ends up passing an empty Value, just as an unset argument would.
        Guarded("Event listener " + call.method->name, target, [&] {
            if (call.mode == PersistentCall::Mode::Constant)
                call.method->Invoke(target, call.constants);
            else
                call.method->Invoke(target, call.mode == PersistentCall::Mode::EventArgument ? eventArgument
                                                                                             : Value());
        });
    }
}

} // namespace engine
