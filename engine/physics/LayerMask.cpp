#include "engine/physics/LayerMask.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LayerNames.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// The names the current engine's content uses: its content library's, when that is its scene source.
const LayerNames& Names() {
    static const LayerNames kBuiltIn; // immutable: the same built-in names for every engine
    if (Engine* engine = Engine::TryCurrent())
        if (auto* library = dynamic_cast<ContentLibrary*>(engine->SceneSource()))
            return library->Layers();
    return kBuiltIn;
}

} // namespace

void LayerMask::Register(TypeRegistry& r) {
    r.Record<LayerMask>("LayerMask").Field("value", &LayerMask::value).Field("layers", &LayerMask::layers);
}

int LayerMask::bits() const {
    int mask = value;
    const LayerNames& names = Names();
    for (const std::string& name : layers)
        if (int layer = names.IndexOf(name); layer >= 0)
            mask |= static_cast<int>(1u << layer);
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    return Names().IndexOf(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Names().NameOf(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= static_cast<int>(1u << layer);
    return mask;
}

} // namespace engine
