/*
 * Fetches content bundles one after another and reports when none is left. A start probes the
 * network first. Online, the assets are queued and DownloadAndNotifyCoroutine works on the front
 * one; once that item is settled it leaves the queue, and DownloadQueuedItems starts the next or
 * completes. Offline, finding the screen bundles in the cache completes the start instead. The
 * queue and isDownloadingPackage are the shared state, and an item stays queued while it is worked
 * on. Failures share one picture, whose text is set by the cause.
 */
#include "game/Scripts/Utils/BackgroundDownloader.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/Managers/BundleCacheManager.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Utils/NetworkChecker.h"

#include <algorithm>

namespace Tovik::Utils {

using Managers::OnSceneLoadedState;

void BackgroundDownloader::Register(engine::TypeRegistry& r) {
    r.Component<BackgroundDownloader>("BackgroundDownloader")
        .Field("downloadExperienceData", &BackgroundDownloader::downloadExperienceData)
        .Field("uiDataToDownload", &BackgroundDownloader::uiDataToDownload)
        .Field("mapAsset", &BackgroundDownloader::mapAsset)
        .Field("preloadLabels", &BackgroundDownloader::preloadLabels)
        .Field("loadingScreen", &BackgroundDownloader::loadingScreen)
        .Field("onExperienceDataDownloadComplete", &BackgroundDownloader::onExperienceDataDownloadComplete)
        .Field("downloadProgressSlider", &BackgroundDownloader::downloadProgressSlider)
        .Field("noInternetImage", &BackgroundDownloader::noInternetImage)
        .Field("startButton", &BackgroundDownloader::startButton)
        .Field("progressBar", &BackgroundDownloader::progressBar)
        .Field("cacheManager", &BackgroundDownloader::cacheManager)
        .Field("autoAddReleaseScript", &BackgroundDownloader::autoAddReleaseScript)
        .Method("StartDownload", &BackgroundDownloader::StartDownload)
        .Method("Retry", &BackgroundDownloader::Retry)
        .Method("DownloadAssets", &BackgroundDownloader::DownloadAssets);
}

engine::ContentBundles& BackgroundDownloader::Bundles() {
    return engine::Engine::Current().Service<engine::ContentBundles>();
}

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

// Does two separate things: a probe that can only bring up the no-connection picture, and a choice
// by scene state. In the Map state the download starts by itself; in another state, or without a
// scene state, it waits for StartDownload.
void BackgroundDownloader::Awake() {
    // The probe answers later, when this component may be gone. The callback therefore holds a
    // reference and tests it first, as the other callbacks of this class do.
    engine::Ref<BackgroundDownloader> self = this;
    StartRoutine(NetworkChecker::CheckInternet([self](bool connected) {
        if (self)
            self->ShowNoConnectionError(connected);
    }));
    SetShown(progressBar, false);
    auto state = OnSceneLoadedState::GameStates::Start;
    if (OnSceneLoadedState::instance)
        state = OnSceneLoadedState::instance->onSceneLoadState;
    else
        engine::Log::Error("There is no scene state; the start scene waits for its start button.");
    if (state == OnSceneLoadedState::GameStates::Map) {
        SetShown(progressBar, false);
        SetShown(startButton, false);
        DownloadAssets();
    }
}

// With `start` false the app quits instead of downloading.
void BackgroundDownloader::StartDownload(bool start) {
    SetShown(startButton, false);
    SetShown(progressBar, true);
    if (start)
        DownloadAssets();
    else
        engine::AppInfo::Quit();
}

// Loads scene 0 again instead of resuming the queue where it stopped.
void BackgroundDownloader::Retry() {
    // A catalogue that could not be fetched is asked for again, so that the new start finds it.
    Bundles().FetchCatalogueAgain();
    engine::Engine::Current().LoadScene(0);
}

void BackgroundDownloader::DownloadAssets() {
    Bundles().FetchCatalogueAgain(); // a start after a failed fetch asks again, during the probe
    engine::Ref<BackgroundDownloader> self = this;
    StartRoutine(NetworkChecker::CheckInternet([self](bool connected) {
        if (self)
            self->OnDownloadProbe(connected);
    }));
}

// The second half of DownloadAssets, run with the probe's answer. The whole queue is filled before
// its first item is started.
void BackgroundDownloader::OnDownloadProbe(bool connected) {
    if (!connected) {
        if (!cacheManager) {
            engine::Log::Error("Bundles not cached and no internet connection. Cannot load!");
            return;
        }
        // Without a connection the screens still open when every screen bundle is cached.
        engine::Ref<BackgroundDownloader> self = this;
        // The routine runs on the cache manager, not on this component, so the answer can arrive
        // after this component is gone. When the screens are not all cached, the completion event
        // is not raised.
        cacheManager->StartRoutine(cacheManager->CheckCacheForAssets(uiDataToDownload, [self](bool cached) {
            if (self && cached)
                self->Complete();
        }));
        return;
    }
    engine::Log::Message("Device is connected...");
    // The queue is worked from the front, so the screens come first, then the map asset, then the
    // content of the experiences.
    for (const auto& reference : uiDataToDownload)
        TryAddPackageToQueue(reference);
    TryAddPackageToQueue(mapAsset);
    // Label content is fetched beside the queue and not through it, so Complete does not wait for
    // it.
    StartRoutine(DownloadLabelAssets());
    if (downloadExperienceData) {
        if (!GlobalSettings::instance || !GlobalSettings::instance->aRExperienceList) {
            engine::Log::Error("There is no catalogue; no experience content is queued.");
        } else {
            for (const auto& experience : GlobalSettings::instance->aRExperienceList->Experiences()) {
                if (!experience)
                    continue;
                TryAddPackageToQueue(experience->arAsset());
                // The extra reward is looked at only when the plain one is set. An experience with
                // both queues three references, one with neither queues just its arAsset.
                if (experience->arCollectableRewardAsset().IsSet()) {
                    TryAddPackageToQueue(experience->arCollectableRewardAsset());
                    if (experience->arExtraCollectableRewardAsset().IsSet())
                        TryAddPackageToQueue(experience->arExtraCollectableRewardAsset());
                }
            }
        }
    }
    // Starts the chain only when no download is marked as running; a running one reaches the new
    // items by itself through DownloadQueuedItems.
    if (!isDownloadingPackage && !downloadQueue.empty())
        StartRoutine(DownloadAndNotifyCoroutine(downloadQueue.front()));
}

// The queue holds pointers, and duplicates are found by address, not by content: two separate
// references to one asset are both queued. The references passed in must stay alive and in place
// until their item has left the queue.
void BackgroundDownloader::TryAddPackageToQueue(const engine::AssetReference& reference) {
    if (std::find(downloadQueue.begin(), downloadQueue.end(), &reference) != downloadQueue.end()) {
        engine::Log::Message("Package is already in the Queue not adding again.");
        return;
    }
    downloadQueue.push_back(&reference);
}

void BackgroundDownloader::RemoveFromQueue(const engine::AssetReference* reference) {
    auto it = std::find(downloadQueue.begin(), downloadQueue.end(), reference);
    if (it != downloadQueue.end())
        downloadQueue.erase(it);
}

// Takes one queue item from the size query to the end of its download. Every path has to end in
// DownloadQueuedItems, here directly or through CleanUpDependancies, or the queue would stop and
// Complete would not be reached.
engine::Routine BackgroundDownloader::DownloadAndNotifyCoroutine(const engine::AssetReference* reference) {
    SetShown(loadingScreen, true);
    co_await engine::WaitForSeconds(0.2f);
    engine::Log::Message("Attempting download of asset: " + reference->ToString());

    auto size = Bundles().GetDownloadSize(*reference);
    co_await engine::WaitForOperation(size.Operation());
    const bool sizeKnown = size.succeeded();
    if (!sizeKnown) {
        // A failed query is not "nothing to download": the download below reports what is wrong.
        engine::Log::Error("Cannot download asset, Error: " + size.error());
        ShowDownloadFailure(size.failure());
    }
    // Bytes to MiB: 1048576 is 1024 times 1024, so 5242880 bytes give 5.
    const float sizeMiB = static_cast<float>(size.Result()) * (1.0f / 1048576.0f);
    engine::Log::Message("Download Size: " + engine::TextFormat::ToText(sizeMiB));

    engine::Ref<BackgroundDownloader> self = this;
    StartRoutine(NetworkChecker::CheckInternet([self](bool connected) {
        if (self)
            self->ShowNoConnectionError(connected);
    }));

    // Zero bytes to fetch means there is nothing left to load for this item. It must leave the
    // queue before the next one is picked, or the same front item would be started again.
    if (sizeKnown && size.Result() < 1) {
        engine::Log::Message("Nothing to download moving to next one");
        RemoveFromQueue(reference);
        DownloadQueuedItems();
        co_return;
    }

    engine::Log::Message("still downloading");
    // The operation is read for its progress and its error until the code below is done with it,
    // so its release is left to CleanUpDependancies.
    auto download = Bundles().DownloadDependencies(*reference, false);
    isDownloadingPackage = true;
    while (!download.isDone()) {
        // The bar shows this item only; without a known size it follows the download's own total.
        const float totalMiB =
            sizeKnown ? sizeMiB : static_cast<float>(download.totalBytes()) * (1.0f / 1048576.0f);
        const float doneMiB = static_cast<float>(download.downloadedBytes()) * (1.0f / 1048576.0f);
        // With 2 of 8 MiB done the bar stands at 0.25. A total of 0 gives 0 instead of a division
        // by zero, and the clamp keeps the bar within its range if more arrives than was
        // announced.
        if (downloadProgressSlider)
            downloadProgressSlider->SetValue(totalMiB > 0 ? engine::Mathf::Clamp01(doneMiB / totalMiB)
                                                          : 0.0f);
        co_await engine::WaitForNextFrame();
    }
    if (!download.succeeded()) {
        engine::Log::Error("Cannot download asset, Error: " + download.error());
        ShowDownloadFailure(download.failure());
    }
    // Runs after a failed download as well, so that one failing item does not hold up those behind
    // it.
    StartRoutine(CleanUpDependancies(download, reference));
}

// The operation is taken by value because the routine that started this one ends at once, and its
// locals with it. The flag is cleared and the item removed before DownloadQueuedItems runs;
// otherwise the finished item would still be in front and start again.
engine::Routine BackgroundDownloader::CleanUpDependancies(engine::ContentOperation<int64_t> download,
                                                          const engine::AssetReference* reference) {
    engine::Log::Message("Unloading Dependancies");
    Bundles().Release(download);
    co_await engine::WaitForSeconds(0.1f);
    isDownloadingPackage = false;
    RemoveFromQueue(reference);
    DownloadQueuedItems();
}

// The front item is read but not taken out, so TryAddPackageToQueue still recognises it as a
// duplicate while it is being downloaded.
void BackgroundDownloader::DownloadQueuedItems() {
    if (!downloadQueue.empty()) {
        engine::Log::Message("Loading next file.");
        StartRoutine(DownloadAndNotifyCoroutine(downloadQueue.front()));
        return;
    }
    engine::Log::Message("Nothing in Queue to download");
    Complete();
}

// Reached from two sides: the queue has run empty, or the offline check has found every screen
// bundle in the cache.
void BackgroundDownloader::Complete() {
    SetShown(loadingScreen, false);
    onExperienceDataDownloadComplete.Invoke();
}

engine::Routine BackgroundDownloader::DownloadLabelAssets() {
    // The loop suspends between labels, and a change to preloadLabels in that time would
    // invalidate its iterators, so it walks a copy.
    const std::vector<std::string> labels = preloadLabels;
    for (const std::string& label : labels) {
        auto download = Bundles().DownloadDependencies(label, true);
        // The next label is asked for only once this operation has ended.
        co_await engine::WaitForOperation(download.Operation());
    }
}

void BackgroundDownloader::ShowDownloadFailure(engine::ContentFailure failure) {
    SetShown(noInternetImage, true);
    engine::UiText* text =
        noInternetImage ? noInternetImage->GetComponentInChildren<engine::UiText>(true) : nullptr;
    if (!text)
        return;
    // The screen's own wording is saved before a case below can overwrite it. After a damaged
    // download, a later failure of another kind can then bring that wording back.
    if (noInternetText_.empty())
        noInternetText_ = text->text;
    // The picture says what went wrong: a damaged download or a full device is not a lost connection.
    switch (failure) {
    case engine::ContentFailure::Damaged:
        text->SetText("The download was damaged on its way. Tap Retry to fetch it again.");
        break;
    case engine::ContentFailure::Storage:
        text->SetText("The trail cannot be stored on this device: its storage is full or cannot be written.");
        break;
    default:
        text->SetText(noInternetText_);
        break;
    }
}

// Can only show the picture. A good answer does not hide it, so a failure already on display stays
// there, with its text unchanged.
void BackgroundDownloader::ShowNoConnectionError(bool connected) {
    engine::Log::Message("connected:" + engine::TextFormat::ToText(connected));
    if (!connected)
        SetShown(noInternetImage, true);
}

// Loads one template outside the queue. `onAssetLoaded` runs after a failure too, and even when
// this component is gone, so the caller has to test the load before using it.
void BackgroundDownloader::LoadAsset(const engine::AssetReference& referenceToDownload,
                                     std::function<void(const TemplateLoad&)> onAssetLoaded) {
    // A screen that cannot be loaded shows the picture the queue's failures show.
    engine::Ref<BackgroundDownloader> self = this;
    Bundles()
        .LoadTemplate(referenceToDownload)
        .OnCompleted([self, onAssetLoaded = std::move(onAssetLoaded)](const TemplateLoad& load) {
            if (!load.succeeded() && self)
                self->ShowDownloadFailure(load.failure());
            if (onAssetLoaded)
                onAssetLoaded(load);
        });
}

} // namespace Tovik::Utils
