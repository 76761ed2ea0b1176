/*
 * Loads a reward template asynchronously and shows an instance of it, guarding against answers
 * that come too late. OnEnable takes a new request number and hands it to the completion callback;
 * OnLoaded compares it with the current one and drops a stale load. A load that is shown passes to
 * a component on the instance, so a successful load is either released here or held by the reward.
 */
#include "game/Scripts/Collectables/CollectableRender.h"

#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"

using Tovik::Utils::BackgroundDownloader;
using Tovik::Utils::TemplateLoad;

namespace {

/// Gives back what a load that will not be shown holds (a failed one holds nothing).
void Drop(const TemplateLoad& load) {
    if (load.succeeded())
        BackgroundDownloader::Bundles().Release(load);
}

} // namespace

void CollectableRender::Register(engine::TypeRegistry& r) {
    r.Component<CollectableRender>("CollectableRender")
        .Field("holder", &CollectableRender::holder)
        .Field("loadedARAsset", &CollectableRender::loadedARAsset);
}

void CollectableRender::OnEnable() {
    // Enabling raises the number from 0 to 1 and disabling to 2, so load 1 finishing after that is
    // stale even with no newer load running.
    const unsigned request = ++request_;
    // Inactive ones count: the viewer needs only the experience the controller holds.
    const ARRig* rig = engine::Engine::FindFirstObjectByType<ARRig>(true);
    if (!rig)
        return;
    const Tovik::DataAssets::ARExperience* experience = rig->GetExperience();
    if (!experience) {
        engine::Log::Error("Cannot download asset, Error: the AR scene shows no experience");
        return;
    }
    // The callback may run after this object is destroyed, so it captures a reference that then
    // reads as null, not a bare this.
    engine::Ref<CollectableRender> self = this;
    BackgroundDownloader::Bundles()
        .LoadTemplate(experience->arCollectableRewardAsset())
        .OnCompleted([self, request](const TemplateLoad& load) {
            if (!self) {
                Drop(load); // the viewer went with its scene
                return;
            }
            self->OnLoaded(request, load);
        });
}

void CollectableRender::OnLoaded(unsigned request, const TemplateLoad& load) {
    if (request != request_) {
        Drop(load); // disabled, or enabled again, since this load started
        return;
    }
    if (!load.succeeded() || !load.Result()) {
        engine::Log::Error("Cannot download asset, Error: " + load.error());
        // Matters for a load that succeeded without a template: it is still held and has to be
        // released.
        Drop(load);
        return;
    }
    engine::Transform* parent = holder ? holder.Get() : &transform();
    engine::GameObject* reward = load.Result()->Instantiate(parent);
    if (!reward) {
        Drop(load);
        return;
    }
    reward->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    reward->transform().SetLocalRotation(engine::Quaternion::Identity());
    // From here on the reward holds the load; releasing it in this method as well would give it
    // back twice.
    auto* release = reward->AddComponent<AssetReleaseOnDestroy>();
    release->SetLoad(load);
    loadedARAsset = reward;
}

void CollectableRender::OnDisable() {
    // Makes a load still in flight stale; one already shown is given back when the reward below is
    // destroyed.
    ++request_;
    if (loadedARAsset)
        engine::Engine::Destroy(loadedARAsset.Get());
    loadedARAsset = nullptr;
}
