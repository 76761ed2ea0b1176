/*
 * Fires the animator trigger and starts the voice on each enable; the two are independent, so a
 * missing animator is warned about without keeping the voice silent.
 */
#include "game/Scripts/Collectables/CollectableWakeup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/AI/AISounds.h"

void CollectableWakeup::Register(engine::TypeRegistry& r) {
    r.Component<CollectableWakeup>("CollectableWakeup")
        .Field("animator", &CollectableWakeup::animator)
        .Field("aISounds", &CollectableWakeup::aISounds);
}

void CollectableWakeup::OnEnable() {
    if (animator)
        animator->SetTrigger("start");
    else
        engine::Log::Warning("CollectableWakeup on " + gameObject().name() + " has no animator to wake");
    if (aISounds)
        aISounds->Awaken();
}
