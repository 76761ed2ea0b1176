#pragma once
// The reward viewer of an experience's end screen: while it is enabled it shows, under `holder`, the
// collectable reward of the experience the AR scene shows (the first ARRig of the scene, active or
// not; without one the viewer does nothing).
//
// Enabling starts a load of the reward's template; disabling destroys the reward shown. Only the load
// of the latest enabling is shown: one that completes after the viewer was disabled, or after a newer
// enabling started another, is released and dropped. The reward shown holds its load until it is
// destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"

class CollectableRender : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Where the reward is shown, at local position and rotation zero (this object when unset).
    engine::Ref<engine::Transform> holder;
    /// The reward shown; null while none is (before its load completes, and once disabled).
    engine::Ref<engine::GameObject> loadedARAsset;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded(unsigned request, const Tovik::Utils::TemplateLoad& load);

    unsigned request_ = 0; // the load that may still be shown; raised by every enabling and disabling
};
