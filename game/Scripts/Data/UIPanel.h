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
    /// Counts the loads asked for; a load that lands when this has moved on was cancelled (not
    /// content).
    unsigned loadRequest = 0;
    /// An unload with a one-frame wait was asked for and not taken back (not content).
    bool unloadPending = false;
};

} // namespace Tovik::data
