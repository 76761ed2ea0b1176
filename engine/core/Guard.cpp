/*
 * Turns a caught exception into one logged error line that names the failed action and, when
 * given, the object it concerned.
 */
#include "engine/core/Guard.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    // Walks up to the root, prepending each name: C under B under A gives "A/B/C".
    for (Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}
} // namespace

std::string DescribeObject(const Object* object) {
    if (!object)
        return {};
    if (auto* c = dynamic_cast<const Component*>(object))
        return c->TypeName() + " on \"" + PathOf(c->gameObject()) + "\"";
    if (auto* go = dynamic_cast<const GameObject*>(object))
        return "\"" + PathOf(*go) + "\"";
    return object->TypeName() + " \"" + object->name() + "\"";
}

void ReportCallbackFault(std::string_view what, const Object* context) {
    std::string reason;
    try {
        // Rethrows the exception being handled, so this function must be called from within a
        // catch block; with none in flight, the program terminates.
        throw;
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "an unknown fault";
    }
    std::string line(what);
    if (context)
        line += " of " + DescribeObject(context);
    line += " failed: " + reason;
    Log::Error(line);
}

} // namespace engine
