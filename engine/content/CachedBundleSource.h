#pragma once
// The content source of the content-bundle service: the entries of the catalogue, read from the
// bundle files in the cache folder. An entry can be read while its bundle is held (loaded through
// the service); the bundle's archive is read into memory at the first read and let go when the hold
// ends, the file staying in the cache. Main thread only.

#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentSource.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class ContentCatalogue;

class CachedBundleSource : public ContentSource {
public:
    /// Serves the entries of `catalogue` (kept by the caller; null for none) from `cacheFolder`; every
    /// bundle starts not held.
    void Reset(const ContentCatalogue* catalogue, std::string cacheFolder);
    /// Makes the bundle's entries readable or not; letting go drops its archive from memory.
    void SetHeld(const std::string& bundle, bool held);
    /// Whether the bundle's archive is in memory.
    bool IsInMemory(const std::string& bundle) const;

    bool Holds(std::string_view key) const override;
    /// "<cache folder>/<bundle file>/<key>.json".
    std::string FileOf(std::string_view key) const override;
    bool Read(std::string_view key, std::string& text, std::string& error) override;

private:
    struct Slot {
        bool held = false;
        std::unique_ptr<ContentBundleFile> archive;
    };

    const ContentCatalogue* catalogue_ = nullptr;
    std::string folder_;
    std::map<std::string, Slot, std::less<>> slots_;
};

} // namespace engine
