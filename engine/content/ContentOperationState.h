#pragma once
// What one operation of the content-bundle service reports, shared by the service and every copy of
// its handle (ContentOperation). Written by the service on the main thread only.

#include "engine/content/ContentFailure.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <string>

namespace engine {

class ContentTemplate;
class DataAsset;

struct ContentOperationState {
    /// The status, error and completion callbacks; progress() there is downloadedBytes / totalBytes.
    AsyncOperation operation = AsyncOperation::Create();
    /// The service's number for the operation (0 for a handle that never started).
    uint64_t id = 0;
    /// The entry key or label it was asked for.
    std::string keyOrLabel;
    /// Why it failed, once done and failed.
    ContentFailure failure = ContentFailure::None;
    /// Bytes of this operation's downloads received so far, and the bytes it has to fetch (known once
    /// the catalogue is read and the cache checked; 0 when everything is cached).
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;
    /// Results, by kind of operation.
    int64_t size = 0;
    const ContentTemplate* contentTemplate = nullptr;
    DataAsset* asset = nullptr;
    Scene scene;
};

} // namespace engine
