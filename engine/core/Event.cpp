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
        Object* target = call.targetType ? Engine::FindFirstObjectOfType(*call.targetType, false)
                                         : Object::Find(call.target);
        if (!target)
            continue;
        const Value& arg = call.mode == PersistentCall::Mode::Constant        ? call.constant
                           : call.mode == PersistentCall::Mode::EventArgument ? eventArgument
                                                                              : Value();
        Guarded("Event listener " + call.method->name, target, [&] { call.method->Invoke(target, arg); });
    }
}

} // namespace engine
