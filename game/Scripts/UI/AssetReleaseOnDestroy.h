#pragma once
// Added by the panel manager to every panel instance: when the instance is destroyed, the load that
// made it is released, once.

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"

class AssetReleaseOnDestroy : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The content reference the instance was loaded from.
    engine::AssetReference assetReference;

    void SetReference(const engine::AssetReference& reference) { assetReference = reference; }
    /// The load to release; without one, the content reference's asset is released.
    void SetLoad(const Tovik::Utils::TemplateLoad& load) { load_ = load; }

    void OnDestroy() override;

private:
    Tovik::Utils::TemplateLoad load_;
};
