#include "game/Scripts/UI/AssetReleaseOnDestroy.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/TypeRegistry.h"

void AssetReleaseOnDestroy::Register(engine::TypeRegistry& r) {
    r.Component<AssetReleaseOnDestroy>("AssetReleaseOnDestroy")
        .Field("assetReference", &AssetReleaseOnDestroy::assetReference);
}

void AssetReleaseOnDestroy::OnDestroy() {
    // One release per load: the load that made this instance when there is one, else the oldest load
    // of the reference.
    auto& bundles = Tovik::Utils::BackgroundDownloader::Bundles();
    if (load_)
        bundles.Release(load_);
    else if (assetReference.IsSet())
        bundles.Release(assetReference);
}
