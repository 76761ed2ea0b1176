/*
 * Describes a panel's content fields to the type registry; the two pending flags and the load
 * counter are left out, as run-time state.
 */
#include "game/Scripts/Data/UIPanel.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::data {

void UIPanel::Register(engine::TypeRegistry& r) {
    r.Record<UIPanel>("UIPanel")
        .Field("panelName", &UIPanel::panelName)
        .Field("isAdditive", &UIPanel::isAdditive)
        .Field("panelObjectReference", &UIPanel::panelObjectReference)
        .Field("onSpawn", &UIPanel::onSpawn)
        .Field("onDestroy", &UIPanel::onDestroy)
        .Field("assetInScene", &UIPanel::assetInScene);
}

} // namespace Tovik::data
