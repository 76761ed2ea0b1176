#pragma once
// The download controller of the start scene: it probes the connection, downloads every content bundle
// the game needs (the screens, the map object and each experience's content and rewards) one at a time
// behind a progress bar, preloads the bundles of a few labels alongside, and raises a download-complete
// event on which the panel manager opens the first screen. It is also the one way screens and the map
// load an object template from a content reference.
//
// A size query, a download or a screen's load that fails is logged as an error and shows the
// no-connection image, with words for what failed; the queue still moves on and the completion event still
// follows the last item, so that what is cached still opens. Without a connection the screen bundles are
// checked in the cache, and when all of them are there the screens open from it.

#include "engine/content/ContentOperation.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class ContentBundles;
class ContentTemplate;
class Slider;
} // namespace engine

namespace Tovik::Content {
class BundleCacheManager;
}

namespace Tovik::Utils {

/// The finished load of an object template: status, result and error.
using TemplateLoad = engine::ContentOperation<const engine::ContentTemplate*>;

class BackgroundDownloader : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The content-bundle service of the running engine.
    static engine::ContentBundles& Bundles();

    /// Also queue every experience's content and rewards.
    bool downloadExperienceData = false;
    /// The screen bundles; the first is downloaded first.
    std::vector<engine::AssetReference> uiDataToDownload;
    /// The map object's bundle.
    engine::AssetReference mapAsset;
    /// Labels whose bundles are fetched alongside the queue.
    std::vector<std::string> preloadLabels{"map"};
    /// Shown while a queued item is being handled.
    engine::Ref<engine::GameObject> loadingScreen;
    /// Raised when the queue is empty.
    engine::Event<> onExperienceDataDownloadComplete;
    /// True from the start of a bundle download until its clean-up.
    bool isDownloadingPackage = false;
    /// The queue, head first; the same reference (by identity) is never queued twice.
    std::deque<const engine::AssetReference*> downloadQueue;
    /// Progress of the item being downloaded, 0 to 1.
    engine::Ref<engine::Slider> downloadProgressSlider;
    /// Shown when a probe reports no connection; never hidden again.
    engine::Ref<engine::GameObject> noInternetImage;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> progressBar;
    /// Checks the cache when there is no connection.
    engine::Ref<Content::BundleCacheManager> cacheManager;
    bool autoAddReleaseScript = true;

    void Awake() override;

    /// For the start scene's buttons: true downloads, false quits.
    void StartDownload(bool start);
    /// Loads the start scene again, which starts everything anew.
    void Retry();
    /// Probes the connection, then builds the queue and downloads it.
    void DownloadAssets();
    /// Loads the template `referenceToDownload` names and calls `onAssetLoaded` with the finished load.
    void LoadAsset(const engine::AssetReference& referenceToDownload,
                   std::function<void(const TemplateLoad&)> onAssetLoaded);
    void TryAddPackageToQueue(const engine::AssetReference& reference);
    /// Starts the next item, or raises the completion event when the queue is empty.
    void DownloadQueuedItems();
    /// Logs "connected:" and the answer; shows the no-connection image when not connected.
    void ShowNoConnectionError(bool connected);
    /// Shows the no-connection image with the words for `failure`: its own text for a connection
    /// problem, another for a damaged download or a device that cannot store it.
    void ShowDownloadFailure(engine::ContentFailure failure);

private:
    std::string noInternetText_; // the image's own text, kept when another is shown
    void OnDownloadProbe(bool connected);
    void Complete();
    void RemoveFromQueue(const engine::AssetReference* reference);
    engine::Routine DownloadLabelAssets();
    engine::Routine DownloadAndNotifyCoroutine(const engine::AssetReference* reference);
    engine::Routine CleanUpDependancies(engine::ContentOperation<int64_t> download,
                                        const engine::AssetReference* reference);
};

} // namespace Tovik::Utils
