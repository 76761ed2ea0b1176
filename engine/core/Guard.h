#pragma once
// Failure containment. Every callback the engine makes into game code (a lifecycle callback, a
// listener, a routine step, a tween callback, an asynchronous completion) runs inside Guarded: a fault
// raised in it ends that callback only, is logged as an error that says where it happened, and the
// frame goes on with the next callback.

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// Logs the fault in flight as an error: "<what> of <context> failed: <reason>". Call from a catch block.
void ReportCallbackFault(std::string_view what, const Object* context);

/// The description of an object used in fault reports: its type and its path of names.
std::string DescribeObject(const Object* object);

/// Runs `f`, containing any exception it raises. Returns false when it raised one.
template <class F>
bool Guarded(std::string_view what, const Object* context, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        ReportCallbackFault(what, context);
        return false;
    }
}

} // namespace engine
