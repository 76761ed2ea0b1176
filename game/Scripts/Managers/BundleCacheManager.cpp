/*
 * Finds out whether content can be had by asking for its remaining download size and, failing
 * that, whether there is a network. CheckCacheForAssets waits on an Answer that BundlesCached
 * hands out at once, while AllCached fills it by awaiting OneCached for one reference after
 * another. Caller and routine share ownership of the Answer, and waiters watch `done` only, so
 * `value` has to be written before it.
 */
#include "game/Scripts/Managers/BundleCacheManager.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/NetworkReachability.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"

namespace Tovik::Content {

void BundleCacheManager::Register(engine::TypeRegistry& r) {
    r.Component<BundleCacheManager>("BundleCacheManager")
        .Field("OnAssetNotCached", &BundleCacheManager::OnAssetNotCached);
}

engine::Routine BundleCacheManager::CheckCacheForAssets(std::vector<engine::AssetReference> references,
                                                        std::function<void(bool)> onResult) {
    std::shared_ptr<Answer> answer = BundlesCached(std::move(references));
    auto answered = [answer] { return answer->done; };
    co_await engine::WaitUntil(answered);
    if (answer->value) {
        engine::Log::Message(
            "Bundles are cached. We dont need to do anything other than instantiate when required");
    } else {
        engine::Log::Error("Bundles not cached and no internet connection. Cannot load!");
        OnAssetNotCached.Invoke();
    }
    if (onResult)
        onResult(answer->value);
}

std::shared_ptr<BundleCacheManager::Answer>
BundleCacheManager::BundlesCached(std::vector<engine::AssetReference> references) {
    // Returned before the check need have finished: until `done` is true, a false `value` means
    // not known yet.
    auto answer = std::make_shared<Answer>();
    StartRoutine(AllCached(std::move(references), answer));
    return answer;
}

std::shared_ptr<BundleCacheManager::Answer>
BundleCacheManager::IsBundleCached(engine::AssetReference reference) {
    auto answer = std::make_shared<Answer>();
    StartRoutine(OneCached(std::move(reference), answer));
    return answer;
}

engine::Routine BundleCacheManager::AllCached(std::vector<engine::AssetReference> references,
                                              std::shared_ptr<Answer> answer) {
    // An empty list skips the loop and answers true. The first miss ends the routine, so the later
    // references are not queried.
    for (const auto& reference : references) {
        auto one = std::make_shared<Answer>();
        co_await OneCached(reference, one);
        if (!one->value) {
            answer->value = false;
            answer->done = true;
            co_return;
        }
    }
    answer->value = true;
    answer->done = true;
}

engine::Routine BundleCacheManager::OneCached(engine::AssetReference reference,
                                              std::shared_ptr<Answer> answer) {
    auto size = Utils::BackgroundDownloader::Bundles().GetDownloadSize(reference);
    co_await engine::WaitForOperation(size.Operation());
    // A failed query and a non-zero size are treated alike, and the network decides. For example,
    // 0 bytes offline gives true, 2048 bytes offline gives false, and 2048 bytes with a connection
    // gives true although nothing is cached.
    if (size.succeeded() && size.Result() == 0)
        answer->value = true;
    else
        answer->value =
            engine::NetworkReachability::Current() != engine::NetworkReachability::Kind::NotReachable;
    answer->done = true;
}

} // namespace Tovik::Content
