#pragma once
// One named screen of the panel table: its template in a content bundle, whether it lies over the
// screen beneath, and its live instance.

#include "engine/core/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace Tovik::data {

struct UIPanel {
    static void Register(engine::TypeRegistry& registry);

    /// The name code and buttons ask for; compared exactly.
    std::string panelName;
    /// Lies over the current panel: opening it leaves the panel beneath, going back from it reloads
    /// nothing.
    bool isAdditive = false;
    /// The panel's template.
    engine::AssetReference panelObjectReference;
    engine::Event<> onSpawn;
    engine::Event<> onDestroy;
    /// The live instance; none while the panel is not loaded.
    engine::Ref<engine::GameObject> assetInScene;
    /// A load of the panel is on its way (not content).
    bool loadPending = false;
    /// Its instance is to go at the end of a one-frame wait (not content).
    bool unloadPending = false;
};

} // namespace Tovik::data
