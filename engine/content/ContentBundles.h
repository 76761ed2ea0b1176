#pragma once
// The content-bundle service: content entries (templates, scenes, data assets) packed in bundles,
// listed in a catalogue with their size and SHA-256, fetched from a content address into a cache
// folder, then read through the content library.
//
// One service per engine: Engine::Current().Service<ContentBundles>() (destroyed with the engine), or
// one the app makes and keeps itself; either way Start() sets it going. Its calls are made on the main
// thread. The transfers run on threads the service owns (ContentDownloader: the HTTP client's thread
// receives, one helper writes what arrives, another hashes it), which reach the main thread only through
// Engine::Post; the service stops and joins them when it is destroyed or started again. The content
// library it reads through must outlive the service.
//
// - Start fetches "catalogue.json" from the content address on the transfer thread; every operation
//   waits for it. A catalogue that cannot be fetched or read is logged once, as an error naming the
//   address, and makes every operation fail with its message.
// - An operation names an entry by key (AssetReference::key) or, for sizes and downloads, by label;
//   it needs the entry's bundle and the bundles it depends on, dependencies first.
// - A bundle counts as cached when its file in the cache folder has the catalogue's size and hash;
//   sizes are looked at when the catalogue arrives, hashes once per service, at first use, and
//   remembered. A cached file that does not match is removed (with a warning) and fetched again.
//   Nothing is fetched twice.
// - Each operation downloads its bundles one at a time, dependencies first, back to back on the
//   transfer thread (no frame between two bundles); transfers of different operations run side by
//   side, higher priority first. An operation starts in the call that asks for it when the catalogue
//   is there. A download that fails (hash, size, HTTP
//   status, broken connection, missing file) fails the operations waiting for it with a message naming
//   the bundle and the reason, and leaves nothing in the cache.
// - Loads hold their bundles: each load (LoadTemplate, LoadAsset, LoadScene) and each download without
//   autoRelease holds one count, given back by Release (by key, oldest load of the key first, or by
//   operation). A bundle no longer held is let go from memory (its templates are forgotten, so their
//   pointers are no longer valid; data assets stay) and stays cached on disk.
// - Every completion runs on the main thread at the engine's completion point, never inside the call
//   that started the operation; progress is brought up to date there too, once per frame at most.
//   Failed operations are not logged: the caller logs what it needs.

#include "engine/content/CachedBundleSource.h"
#include "engine/content/ContentAddress.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/content/ContentOperation.h"
#include "engine/core/AssetReference.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/device/HttpClient.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ContentDownloader;
class ContentLibrary;

class ContentBundles {
public:
    struct Options {
        /// The content address: a folder, a file:// address or an http(s):// base (see ContentAddress).
        std::string address;
        /// The cache folder; empty for DefaultCacheFolder().
        std::string cacheFolder;
        /// The library bundle entries are read through; null for the engine's scene source, when that
        /// is a content library.
        ContentLibrary* library = nullptr;
        /// When above 0, each transfer is held to this many bytes a second (a slow connection,
        /// simulated; for tests and the device simulator).
        int64_t bytesPerSecond = 0;
        /// How long each transfer may take: one that stays below lowSpeedBytesPerSecond for
        /// lowSpeedSeconds, or runs past baseSeconds plus its size at minimumBytesPerSecond, fails as a
        /// broken connection does.
        struct Limits {
            int64_t lowSpeedBytesPerSecond = 1024;
            int lowSpeedSeconds = 20;
            double baseSeconds = 30;
            int64_t minimumBytesPerSecond = 16 * 1024;
        } limits;
    };

    /// A service not started yet: operations fail until Start.
    ContentBundles();
    /// Stops the transfer thread (joined here, temporary files removed); operations still in progress
    /// fail with "the content-bundle service stopped".
    ~ContentBundles();
    ContentBundles(const ContentBundles&) = delete;
    ContentBundles& operator=(const ContentBundles&) = delete;

    /// Starts the service on `options`, fetching the catalogue in the background. Starting again
    /// stops what the service was doing first (its operations fail, its holds end).
    void Start(Options options);
    bool IsStarted() const { return started_; }
    /// AppPaths::CacheDir()/bundles.
    static std::string DefaultCacheFolder();
    const std::string& CacheFolder() const { return cacheFolder_; }
    const std::string& Address() const { return address_.Text(); }
    /// Done when the catalogue has been read (succeeded) or cannot be (failed, with the message).
    AsyncOperation CatalogueOperation() const { return catalogueOperation_; }
    /// When the catalogue could not be fetched or read, asks for it again: operations asked for from
    /// now on wait for the new answer, and CatalogueOperation() is a new operation. Does nothing while
    /// it is on its way, once it is read, or when the address itself is refused.
    void FetchCatalogueAgain();
    /// The catalogue once read; null before and when it could not be read.
    const ContentCatalogue* Catalogue() const { return catalogueReady_ ? &catalogue_ : nullptr; }

    /// Result: the bytes not yet cached of the bundles `keyOrLabel` needs (0 when all are cached).
    ContentOperation<int64_t> GetDownloadSize(const std::string& keyOrLabel);
    ContentOperation<int64_t> GetDownloadSize(const AssetReference& reference) {
        return GetDownloadSize(reference.key);
    }
    /// Downloads the bundles `keyOrLabel` needs, with progress; result: the bytes it fetched. It holds
    /// them until Release(op), or only until it is done with `autoRelease`.
    ContentOperation<int64_t> DownloadDependencies(const std::string& keyOrLabel, bool autoRelease = true);
    ContentOperation<int64_t> DownloadDependencies(const AssetReference& reference, bool autoRelease = true) {
        return DownloadDependencies(reference.key, autoRelease);
    }
    /// Result: the template entry `key`, downloaded first when needed; valid while the load holds it.
    ContentOperation<const ContentTemplate*> LoadTemplate(const std::string& key);
    ContentOperation<const ContentTemplate*> LoadTemplate(const AssetReference& reference) {
        return LoadTemplate(reference.key);
    }
    /// Result: the data-asset entry `key`, downloaded first when needed.
    ContentOperation<DataAsset*> LoadAsset(const std::string& key);
    ContentOperation<DataAsset*> LoadAsset(const AssetReference& reference) {
        return LoadAsset(reference.key);
    }
    /// The bytes of entry `key` exactly as they were packed (an "asset" entry read as bytes rather than
    /// as JSON, such as the street map's files), read now. Its bundle must be held (by a load, or by a
    /// download without autoRelease, that succeeded); false with `error` set when it is not, or when
    /// the catalogue has no such entry.
    bool ReadBytes(const std::string& key, std::string& bytes, std::string& error);
    /// Loads the scene entry `key` through the engine (Engine::LoadScene), downloading first when
    /// needed; `priority` orders its transfers before those of lower priority. With `activateOnLoad`
    /// the result is the loaded scene; without, the operation succeeds once the scene is ready to
    /// build, and ActivateScene loads it.
    ContentOperation<Scene> LoadScene(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single,
                                      bool activateOnLoad = true, int priority = 0);
    ContentOperation<Scene> LoadScene(const AssetReference& reference,
                                      LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true,
                                      int priority = 0) {
        return LoadScene(reference.key, mode, activateOnLoad, priority);
    }
    /// Loads a scene made ready by LoadScene without activation; the engine's operation of the load.
    /// `op`'s result becomes the scene once it is loaded.
    AsyncOperation ActivateScene(const ContentOperation<Scene>& op);

    /// Gives back the hold of `op` (a load, or a download without autoRelease); one still in progress
    /// gives it back when done. A failed operation holds nothing: releasing it does nothing. Releasing
    /// one that succeeded but holds nothing (released already, auto-released) logs a warning.
    template <class T>
    void Release(const ContentOperation<T>& op) {
        ReleaseOperation(op.id(), op.isDone() && !op.succeeded());
    }
    /// Gives back the hold of the oldest load of `key` not yet released.
    void Release(const std::string& key);
    void Release(const AssetReference& reference) { Release(reference.key); }

    /// How many holds the bundle `bundle` has (0 for an unknown bundle).
    int HoldCount(const std::string& bundle) const;
    /// Whether the bundle's archive is in memory.
    bool IsInMemory(const std::string& bundle) const { return source_.IsInMemory(bundle); }

private:
    enum class Disk { Unknown, Checking, Cached, Absent, Downloading };
    struct Transfer;
    struct Request;
    struct Hold {
        uint64_t id = 0;
        std::string key;
        bool isLoad = false;
        std::vector<int> bundles;
        /// A scene load waiting for ActivateScene: its mode and its operation's state.
        bool awaitsActivation = false;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::weak_ptr<ContentOperationState> state;
    };
    struct BundleSlot {
        Disk disk = Disk::Unknown;
        int holds = 0;
        std::shared_ptr<Transfer> transfer; // while downloading
    };

    template <class T, class Setup>
    ContentOperation<T> Begin(int kind, const std::string& keyOrLabel, Setup setup);
    void Stop(const std::string& why);
    void SchedulePump();
    void Pump();
    bool Advance(Request& request);
    bool Resolve(Request& request);
    bool Load(Request& request);
    void Finish(Request& request, bool succeeded, const std::string& error = {},
                ContentFailure failure = ContentFailure::Content);
    void UpdateProgress(Request& request);
    /// The catalogue as the transfer thread read it, with what the cache folder holds.
    struct CatalogueReading {
        std::string error;
        ContentCatalogue catalogue;
        std::vector<Disk> disks; // per bundle: Absent, or Unknown when a file of the right size is there
        std::vector<std::string> warnings;
        ContentFailure failure = ContentFailure::Content;
    };
    static void ReadCacheFolder(CatalogueReading& reading, const std::string& folder);
    void OnCatalogue(CatalogueReading& reading);
    void FailCatalogue(const std::string& message, ContentFailure failure = ContentFailure::Content);
    void FetchCatalogue();
    HttpClient::Limits LimitsFor(int64_t bytes) const;
    /// The warning for a cached file that does not match the catalogue, removed or not.
    static std::string Mismatch(const std::string& bundle, const std::string& path, const std::string& why,
                                const std::string& removeError);
    void StartCheck(int bundle);
    void StartChain(Request& request);
    void TakeHold(const std::vector<int>& bundles);
    void GiveBack(const std::vector<int>& bundles);
    void ReleaseOperation(uint64_t id, bool failed);
    void OnSceneLoaded(uint64_t id, const AsyncOperation& engineLoad);

    bool started_ = false;
    ContentAddress address_;
    std::string cacheFolder_;
    ContentLibrary* library_ = nullptr;
    std::unique_ptr<ContentDownloader> downloader_;
    /// Posted calls hold it weakly: once it is gone, they do nothing.
    std::shared_ptr<int> alive_;
    bool pumpPosted_ = false;

    AsyncOperation catalogueOperation_;
    bool catalogueReady_ = false;
    bool catalogueFailed_ = false;
    ContentFailure catalogueFailure_ = ContentFailure::Content;
    std::string catalogueError_;
    Options::Limits limits_;
    ContentCatalogue catalogue_;
    CachedBundleSource source_;
    std::vector<BundleSlot> slots_;

    std::vector<std::unique_ptr<Request>> requests_; // in progress, in the order they were asked for
    std::vector<Hold> holds_;                        // done and holding, oldest first
    uint64_t nextId_ = 1;
};

} // namespace engine
