#pragma once
// The check used when there is no connection: whether bundles are already in the device's bundle cache.

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tovik::Content {

class BundleCacheManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// An asynchronous yes or no, filled in on the main thread.
    struct Answer {
        bool done = false;
        bool value = false;
    };

    /// Raised when a checked bundle is neither cached nor downloadable.
    engine::Event<> OnAssetNotCached;

    /// Checks `references`, logs the outcome, raises OnAssetNotCached on a miss, then calls
    /// `onResult` (when given) with whether all were cached.
    engine::Routine CheckCacheForAssets(std::vector<engine::AssetReference> references,
                                        std::function<void(bool)> onResult = {});
    /// True when every reference is cached or downloadable; stops at the first that is not.
    std::shared_ptr<Answer> BundlesCached(std::vector<engine::AssetReference> references);
    /// True when the size query succeeds with 0 bytes to fetch; otherwise whether the device has any
    /// network.
    std::shared_ptr<Answer> IsBundleCached(engine::AssetReference reference);

private:
    engine::Routine AllCached(std::vector<engine::AssetReference> references, std::shared_ptr<Answer> answer);
    engine::Routine OneCached(engine::AssetReference reference, std::shared_ptr<Answer> answer);
};

} // namespace Tovik::Content
