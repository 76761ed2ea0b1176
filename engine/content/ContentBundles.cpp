/*
 * Carries out size queries, downloads and loads of catalogue entries as requests that move through
 * phases on the main thread. Begin queues a request and advances it as far as it can go; when the
 * catalogue, a file check or a download finishes, a posted call updates the shared state and Pump
 * advances the waiting requests. State per bundle lives in slots_, shared by the requests, so two
 * of them needing one bundle wait for the same check or transfer. A finished load keeps its
 * bundles held until it is released. Posted calls test a weak copy of alive_ before touching the
 * service, since Stop may have run meanwhile.
 */
#include "engine/content/ContentBundles.h"

#include "engine/content/ContentDownloader.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AppPaths.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace engine {
namespace {

// The order matters: the kinds from kTemplate on are the loads, and Finish and Release test for
// them with `>= kTemplate`.
enum RequestKind { kSize, kDownload, kTemplate, kAsset, kScene };

const char* KindWord(int kind) {
    switch (kind) {
    case kTemplate:
        return "template";
    case kAsset:
        return "data asset";
    case kScene:
        return "scene";
    default:
        return "entry";
    }
}

} // namespace

/// One download of one bundle; the transfer thread writes `received`, the main thread the rest.
struct ContentBundles::Transfer {
    std::atomic<int64_t> received{0};
    // True while a posted progress call waits to run on the main thread; it keeps the transfer
    // thread from queuing a second one.
    std::atomic<bool> progressPosted{false};
    std::atomic<int64_t> lastPost{0}; // microseconds of the steady clock; the transfer thread's
    bool done = false;
    bool ok = false;
    bool cancelled = false; // not fetched because an earlier bundle of its sequence failed
    ContentFailure failure = ContentFailure::None;
    std::string error;
};

struct ContentBundles::Request {
    // A request only moves forward. A size query ends from Checking, just a scene that activates
    // on load passes through Activating, and a failure goes straight to Done from wherever it
    // happens.
    enum class Phase { Resolving, Checking, Downloading, Activating, Done };
    int kind = kSize;
    std::shared_ptr<ContentOperationState> state;
    bool autoRelease = true;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool activateOnLoad = true;
    int priority = 0;
    Phase phase = Phase::Resolving;
    std::vector<int> bundles; // dependencies first
    std::vector<bool> fetch;  // per bundle: not cached when the operation checked
    size_t next = 0;          // the next bundle to have on disk
    // Shared with the slot, which drops its pointer when the transfer ends; this one keeps the
    // result readable, so the request can tell a failed download from a bundle that was never
    // fetched.
    std::shared_ptr<Transfer> waitingFor;
    // Set once TakeHold has counted the bundles; Finish must then either turn that into a Hold or
    // give it back.
    bool holding = false;
    // Set by a release that comes before the request has finished; Finish then gives the bundles
    // back instead of recording a hold.
    bool releaseWhenDone = false;
};

ContentBundles::ContentBundles() = default;

ContentBundles::~ContentBundles() {
    Stop("the content-bundle service stopped");
}

std::string ContentBundles::DefaultCacheFolder() {
    return AppPaths::CacheDir() + "/bundles";
}

// Ends a run and returns the members to the state Start expects. The order counts: the transfer
// thread goes first, then the token that posted calls test, then the requests and holds, and last
// the catalogue and slots that giving back a hold still reads.
void ContentBundles::Stop(const std::string& why) {
    downloader_.reset(); // joins the transfer thread: no callback runs after this
    alive_.reset();
    // A pump still queued returns at the expired token without clearing this flag. Left true, it
    // would keep SchedulePump from posting anything after the next Start.
    pumpPosted_ = false;
    auto requests = std::move(requests_);
    requests_.clear();
    for (auto& request : requests)
        if (request->phase != Request::Phase::Done) {
            request->state->operation.Complete(false, why);
            // The requests are destroyed when this function returns; the empty posted call keeps
            // the state alive until the completion callbacks have had their turn.
            Engine::Post([keep = request->state] {});
        }
    if (!catalogueOperation_.isDone())
        catalogueOperation_.Complete(false, why);
    // Needs slots_ and catalogue_ as they were, so it comes before both are cleared.
    for (const Hold& hold : holds_)
        GiveBack(hold.bundles);
    holds_.clear();
    if (library_) {
        // Goes through the whole catalogue and not just the holds: a scene request stopped while
        // activating had its tree loaded but never became a Hold.
        for (const ContentCatalogue::Entry& entry : catalogue_.Entries())
            if (entry.kind != ContentCatalogue::Kind::Asset)
                library_->ForgetTree(entry.key);
        library_->RemoveSource(&source_);
    }
    // The source keeps a pointer to catalogue_, so it lets go before the catalogue is replaced.
    source_.Reset(nullptr, {});
    slots_.clear();
    catalogue_ = ContentCatalogue();
    catalogueReady_ = false;
    catalogueFailed_ = false;
    catalogueError_.clear();
    started_ = false;
}

void ContentBundles::Start(Options options) {
    if (started_)
        Stop("the content-bundle service was started again");
    started_ = true;
    // Just the lifetime counts, not the number. A new token for each run means that calls posted
    // in an earlier run find theirs expired, even though the service is running again.
    alive_ = std::make_shared<int>(0);
    catalogueOperation_ = AsyncOperation::Create();
    cacheFolder_ = options.cacheFolder.empty() ? DefaultCacheFolder() : options.cacheFolder;
    // Paths are built as folder + "/" + file, so "/var/cache//" becomes "/var/cache"; a lone "/"
    // is left as it is.
    while (cacheFolder_.size() > 1 && cacheFolder_.back() == '/')
        cacheFolder_.pop_back();
    library_ = options.library;
    // Without a library in the options, the engine's scene source is used if it is a
    // ContentLibrary. library_ may stay null: sizes, downloads and ReadBytes still work, while
    // Resolve refuses the loads.
    if (!library_)
        if (Engine* engine = Engine::TryCurrent())
            library_ = dynamic_cast<ContentLibrary*>(engine->SceneSource());
    if (library_)
        library_->AddSource(&source_);

    std::string error;
    // A refused address returns before a downloader exists, and FetchCatalogueAgain takes the null
    // downloader as the sign that trying again is of no use.
    if (!address_.Parse(options.address, error)) {
        FailCatalogue(error);
        return;
    }
    AppPaths::EnsureDir(cacheFolder_);
    limits_ = options.limits;
    downloader_ = std::make_unique<ContentDownloader>(options.bytesPerSecond);

    ContentDownloader::Job clean;
    clean.kind = ContentDownloader::Kind::CleanFolder;
    clean.path = cacheFolder_;
    // The result is ignored, so a cleaning that fails does not keep the catalogue from being
    // fetched.
    downloader_->Submit(
        std::move(clean), nullptr, [](ContentDownloader::Result) {}, 1 << 30);
    FetchCatalogue();
}

// The time allowed grows with the size. With a base of 30 seconds and a minimum of 50000 bytes per
// second, a bundle of 5000000 bytes gets 30 + 100 seconds, so 130000 milliseconds. A minimum of 0
// leaves the base time alone, whatever the size, and avoids a division by zero.
HttpClient::Limits ContentBundles::LimitsFor(int64_t bytes) const {
    HttpClient::Limits limits;
    limits.lowSpeedBytesPerSecond = limits_.lowSpeedBytesPerSecond;
    limits.lowSpeedSeconds = limits_.lowSpeedSeconds;
    const double seconds = limits_.baseSeconds + (limits_.minimumBytesPerSecond > 0
                                                      ? static_cast<double>(bytes) /
                                                            static_cast<double>(limits_.minimumBytesPerSecond)
                                                      : 0.0);
    limits.totalMilliseconds = static_cast<int64_t>(seconds * 1000.0);
    return limits;
}

void ContentBundles::FetchCatalogueAgain() {
    if (!started_ || !catalogueFailed_ || !downloader_)
        return; // not started, read already, on its way, or an address that is refused
    catalogueFailed_ = false;
    catalogueError_.clear();
    // The earlier operation has already completed with the failure, so a new try needs a new one;
    // whoever wants its result has to ask for the operation again.
    catalogueOperation_ = AsyncOperation::Create();
    FetchCatalogue();
}

void ContentBundles::FetchCatalogue() {
    ContentDownloader::Job fetch;
    fetch.kind = ContentDownloader::Kind::ToMemory;
    fetch.url = address_.UrlOf("catalogue.json");
    // The size of the catalogue is not known beforehand, so the time limit is worked out for the
    // largest body the job accepts.
    fetch.limits = LimitsFor(fetch.memoryLimit);
    std::weak_ptr<int> alive = alive_;
    const std::string origin = fetch.url;
    // The callback gets its own copy of the folder and puts its findings in a CatalogueReading, so
    // the transfer thread does not touch the members that the main thread uses.
    downloader_->Submit(
        std::move(fetch), nullptr,
        [this, alive, origin, folder = cacheFolder_](ContentDownloader::Result result) {
            // On a transfer thread: read the catalogue, and look at the cache folder for files that
            // are missing or of the wrong size (their hashes are checked at first use).
            auto reading = std::make_shared<CatalogueReading>();
            // An error text in the reading is what marks it as failed for OnCatalogue. A failed
            // fetch also sets Unreachable, while a catalogue that does not parse keeps the
            // reading's initial failure value.
            if (!result.ok) {
                reading->error = origin + ": " + result.error;
                reading->failure = ContentFailure::Unreachable;
            } else if (reading->catalogue.Parse(result.body, origin, reading->error)) {
                ReadCacheFolder(*reading, folder);
            }
            Engine::Post([this, alive, reading] {
                if (!alive.expired())
                    OnCatalogue(*reading);
            });
        },
        1 << 30);
}

// Adds exactly one Disk value per bundle, in catalogue order, on each path through the loop.
// OnCatalogue pairs them with the slots by index, so a path that added none would shift the states
// of the bundles after it.
void ContentBundles::ReadCacheFolder(CatalogueReading& reading, const std::string& folder) {
    for (const ContentCatalogue::Bundle& bundle : reading.catalogue.Bundles()) {
        const std::string path = folder + "/" + bundle.file;
        std::error_code ec;
        // symlink_status does not follow links, so a link to a folder is not taken for a folder
        // here and the tree it points to is not removed.
        if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::directory) {
            // Nothing could ever be renamed into place over a folder: it goes, with what it holds.
            std::filesystem::remove_all(path, ec);
            reading.warnings.push_back(
                "Content bundles: the cache held a folder where the bundle \"" + bundle.name +
                "\" belongs (" + path + "); " +
                (ec ? "it cannot be removed (" + ec.message() + "), so the bundle cannot be cached"
                    : std::string("it was removed")));
            reading.disks.push_back(Disk::Absent);
            continue;
        }
        // A file that is missing reports an error here and becomes Absent without a warning, which
        // is the normal case on a first run.
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) {
            reading.disks.push_back(Disk::Absent);
        } else if (static_cast<int64_t>(size) != bundle.size) {
            const std::string why = "it has " + std::to_string(size) + " bytes, not the catalogue's " +
                                    std::to_string(bundle.size);
            std::filesystem::remove(path, ec);
            reading.disks.push_back(Disk::Absent);
            reading.warnings.push_back(Mismatch(bundle.name, path, why, ec ? ec.message() : std::string()));
        } else {
            // The size fits but the contents have not been hashed. The first request that needs
            // the bundle starts the check, which makes it Cached or Absent.
            reading.disks.push_back(Disk::Unknown);
        }
    }
}

// An empty `removeError` means the file is gone. Otherwise the message says that the file is still
// there and is left unused, since the slot is Absent in both cases.
std::string ContentBundles::Mismatch(const std::string& bundle, const std::string& path,
                                     const std::string& why, const std::string& removeError) {
    const std::string start = "Content bundles: the cached bundle \"" + bundle + "\" (" + path + ")";
    if (removeError.empty())
        return start + " was removed: " + why + "; it is downloaded again when needed";
    return start + " does not match (" + why + ") and cannot be removed (" + removeError +
           "); it is not used, and a download of it replaces it if it can";
}

// Requests already waiting are failed by the pump posted here, and those begun later fail as soon
// as they are advanced; both get this message and failure. That lasts until FetchCatalogueAgain
// clears the flag.
void ContentBundles::FailCatalogue(const std::string& message, ContentFailure failure) {
    catalogueFailed_ = true;
    catalogueFailure_ = failure;
    catalogueError_ = message;
    Log::Error("Content bundles: the catalogue of " + address_.Text() + " cannot be used: " + message);
    catalogueOperation_.Complete(false, message);
    SchedulePump();
}

void ContentBundles::OnCatalogue(CatalogueReading& reading) {
    if (!reading.error.empty()) {
        FailCatalogue(reading.error, reading.failure);
        return;
    }
    catalogue_ = std::move(reading.catalogue);
    catalogueReady_ = true;
    // From here on a bundle is known by its index, the same in slots_ and in catalogue_.Bundles().
    // The indices in requests and holds rely on neither list changing until Stop.
    slots_.assign(catalogue_.Bundles().size(), BundleSlot());
    for (size_t b = 0; b < slots_.size() && b < reading.disks.size(); ++b)
        slots_[b].disk = reading.disks[b];
    for (const std::string& warning : reading.warnings)
        Log::Warning(warning);
    // The source is given the address of the member, so the catalogue has to be moved into place
    // first, and no request may load before this has run.
    source_.Reset(&catalogue_, cacheFolder_);
    catalogueOperation_.Complete(true);
    Pump();
}

// ---------------------------------------------------------------------------------------------------
// Starting operations

template <class T, class Setup>
ContentOperation<T> ContentBundles::Begin(int kind, const std::string& keyOrLabel, Setup setup) {
    // `setup` runs before the state exists, so it may set fields of the request but must not touch
    // request.state.
    auto request = std::make_unique<Request>();
    request->kind = kind;
    setup(*request);
    request->state = std::make_shared<ContentOperationState>();
    request->state->id = nextId_++;
    request->state->keyOrLabel = keyOrLabel;
    ContentOperation<T> op(request->state);
    if (!started_) {
        request->state->operation.Complete(false, "the content-bundle service has not been started");
        return op;
    }
    // Started at once (a catalogue that is read and a cache that is checked need no frame to wait);
    // it completes at the completion point all the same.
    Request& started = *request;
    // The reference taken above stays good: the list owns the request through a pointer, so moving
    // that pointer in does not move the request.
    requests_.push_back(std::move(request));
    Advance(started);
    // The request is still the last one, because advancing does not start others.
    if (started.phase == Request::Phase::Done)
        requests_.pop_back();
    return op;
}

// Adds up the full sizes of the bundles that are not cached, including any that another operation
// is downloading just now, and gives 0 when all are there. It takes no hold, and it may have to
// wait while cached files are hashed.
ContentOperation<int64_t> ContentBundles::GetDownloadSize(const std::string& keyOrLabel) {
    return Begin<int64_t>(kSize, keyOrLabel, [](Request&) {});
}

ContentOperation<int64_t> ContentBundles::DownloadDependencies(const std::string& keyOrLabel,
                                                               bool autoRelease) {
    // Capturing by reference is fine because Begin calls the function before it returns. With
    // `autoRelease` the bundles stay in the cache but are no longer held once the download has
    // finished.
    return Begin<int64_t>(kDownload, keyOrLabel, [&](Request& r) { r.autoRelease = autoRelease; });
}

ContentOperation<const ContentTemplate*> ContentBundles::LoadTemplate(const std::string& key) {
    return Begin<const ContentTemplate*>(kTemplate, key, [](Request&) {});
}

ContentOperation<DataAsset*> ContentBundles::LoadAsset(const std::string& key) {
    return Begin<DataAsset*>(kAsset, key, [](Request&) {});
}

ContentOperation<Scene> ContentBundles::LoadScene(const std::string& key, LoadSceneMode mode,
                                                  bool activateOnLoad, int priority) {
    return Begin<Scene>(kScene, key, [&](Request& r) {
        r.mode = mode;
        r.activateOnLoad = activateOnLoad;
        r.priority = priority;
    });
}

// ---------------------------------------------------------------------------------------------------
// Driving operations

void ContentBundles::SchedulePump() {
    // One queued pump serves any number of calls, as it goes through all requests. Without a token
    // the service is stopped and there is nothing to drive.
    if (pumpPosted_ || !alive_)
        return;
    pumpPosted_ = true;
    std::weak_ptr<int> alive = alive_;
    Engine::Post([this, alive] {
        if (alive.expired())
            return;
        pumpPosted_ = false;
        Pump();
    });
}

void ContentBundles::Pump() {
    // Advancing never starts requests, so the list only shrinks here.
    for (size_t i = 0; i < requests_.size();) {
        Request& request = *requests_[i];
        if (request.phase != Request::Phase::Done)
            Advance(request);
        // After an erase the next request has moved to index i, so i stays; stepping on would skip
        // that request.
        if (request.phase == Request::Phase::Done)
            requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Turns the key into the list of bundles to have on disk. On false the request has already been
// finished with a message, so the caller just returns.
bool ContentBundles::Resolve(Request& request) {
    const std::string& key = request.state->keyOrLabel;
    std::string error;
    // The loads need one entry of the right kind and a library to read it with. Sizes and
    // downloads skip this, since their text may also be a label.
    if (request.kind == kTemplate || request.kind == kAsset || request.kind == kScene) {
        const ContentCatalogue::Entry* entry = catalogue_.FindEntry(key);
        if (!entry) {
            Finish(request, false, "\"" + key + "\" is not an entry of the catalogue of " + address_.Text());
            return false;
        }
        const ContentCatalogue::Kind wanted = request.kind == kTemplate ? ContentCatalogue::Kind::Template
                                              : request.kind == kAsset  ? ContentCatalogue::Kind::Asset
                                                                        : ContentCatalogue::Kind::Scene;
        if (entry->kind != wanted) {
            Finish(request, false,
                   "\"" + key + "\" is an entry of kind " + ContentCatalogue::KindName(entry->kind) +
                       ", not a " + KindWord(request.kind));
            return false;
        }
        if (!library_) {
            Finish(request, false, "no content library is there to read \"" + key + "\" with");
            return false;
        }
    }
    if (!catalogue_.BundlesFor(key, request.bundles, error)) {
        Finish(request, false, error);
        return false;
    }
    return true;
}

// Takes the request as far as it can go without waiting. True means it finished successfully;
// false means it failed or is still waiting, so Begin and Pump look at the phase instead. The
// phases follow one another within one call, so a load whose bundles are all checked and cached
// gets as far as Load at once.
bool ContentBundles::Advance(Request& request) {
    if (catalogueFailed_) {
        Finish(request, false, catalogueError_, catalogueFailure_);
        return false;
    }
    if (!catalogueReady_)
        return false;

    if (request.phase == Request::Phase::Resolving) {
        if (!Resolve(request))
            return false;
        request.phase = Request::Phase::Checking;
    }

    if (request.phase == Request::Phase::Checking) {
        bool checking = false;
        // Checks for all the bundles are started in one go, and the request waits until the last
        // is done. StartCheck sets the slot to Checking, which the next statement then sees.
        for (int b : request.bundles) {
            if (slots_[b].disk == Disk::Unknown)
                StartCheck(b);
            checking = checking || slots_[b].disk == Disk::Checking;
        }
        if (checking)
            return false;
        int64_t total = 0; // the catalogue's limits keep sums of sizes far from overflowing
        // Decided once, so the total does not change while bundles arrive. With sizes 100
        // (cached), 200 (absent) and 300 (being downloaded by another operation), fetch is false,
        // true, true and the total is 500.
        request.fetch.assign(request.bundles.size(), false);
        for (size_t i = 0; i < request.bundles.size(); ++i) {
            const int b = request.bundles[i];
            if (slots_[b].disk != Disk::Cached) {
                request.fetch[i] = true;
                total += catalogue_.Bundles()[b].size;
            }
        }
        request.state->totalBytes = total;
        if (request.kind == kSize) {
            request.state->size = total;
            Finish(request, true);
            return true;
        }
        request.phase = Request::Phase::Downloading;
    }

    if (request.phase == Request::Phase::Downloading) {
        while (request.next < request.bundles.size()) {
            const int b = request.bundles[request.next];
            BundleSlot& slot = slots_[b];
            // The pointer is dropped along with the bundle it belonged to, so its result is not
            // read as that of the next bundle.
            if (slot.disk == Disk::Cached) {
                request.waitingFor.reset();
                ++request.next;
                continue;
            }
            // The transfer may belong to another request; this one waits for it instead of
            // fetching the file a second time.
            if (slot.disk == Disk::Downloading) {
                request.waitingFor = slot.transfer;
                UpdateProgress(request);
                return false;
            }
            // After a failure the slot is Absent again, just like a bundle not yet tried. Without
            // this test the request would start the same download anew at each failure. Each
            // request that waited for the transfer fails with its error, while a cancelled one
            // leads on to a chain of this request's own.
            if (request.waitingFor && request.waitingFor->done && !request.waitingFor->ok &&
                !request.waitingFor->cancelled) {
                Finish(request, false, request.waitingFor->error, request.waitingFor->failure);
                return false;
            }
            // Absent, or cancelled with another operation's download: fetch from here on.
            request.waitingFor.reset();
            if (slot.disk == Disk::Absent) {
                StartChain(request);
                request.waitingFor = slot.transfer;
            } else if (slot.disk == Disk::Unknown) {
                StartCheck(b);
            }
            UpdateProgress(request);
            return false;
        }
        UpdateProgress(request);
        return Load(request);
    }
    return false;
}

bool ContentBundles::Load(Request& request) {
    // The hold comes before any reading, because the source serves an entry only while its bundle
    // is held. It is also what Finish gives back if the load fails.
    TakeHold(request.bundles);
    request.holding = true;
    const std::string& key = request.state->keyOrLabel;
    std::string error;
    switch (request.kind) {
    case kDownload:
        request.state->size = request.state->totalBytes;
        Finish(request, true);
        return true;
    case kTemplate:
        request.state->contentTemplate = library_->LoadTemplateFor(key, error);
        Finish(request, request.state->contentTemplate != nullptr, error);
        return request.state->contentTemplate != nullptr;
    case kAsset:
        request.state->asset = library_->LoadAssetFor(key, error);
        Finish(request, request.state->asset != nullptr, error);
        return request.state->asset != nullptr;
    case kScene: {
        if (!library_->LoadSceneTree(key, error)) {
            Finish(request, false, error);
            return false;
        }
        // The tree is loaded but the engine has not been asked for the scene: the operation
        // succeeds now, and ActivateScene does the rest.
        if (!request.activateOnLoad) {
            Finish(request, true);
            return true;
        }
        request.phase = Request::Phase::Activating;
        // The callback looks the request up by id instead of keeping a reference, as the request
        // may have left the list by then.
        const uint64_t id = request.state->id;
        std::weak_ptr<int> alive = alive_;
        Engine::Current()
            .LoadScene(key, request.mode)
            .OnCompleted([this, alive, id](const AsyncOperation& load) {
                if (!alive.expired())
                    OnSceneLoaded(id, load);
            });
        return false;
    }
    default:
        return false;
    }
}

void ContentBundles::OnSceneLoaded(uint64_t id, const AsyncOperation& engineLoad) {
    auto it =
        std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r->state->id == id; });
    if (it == requests_.end())
        return;
    Request& request = **it;
    if (engineLoad.succeeded()) {
        const std::vector<Scene> scenes = Engine::Current().LoadedScenes();
        // Searched from the back because one key can be loaded more than once: with the keys a, b,
        // a, a request for a gets the third scene.
        for (auto s = scenes.rbegin(); s != scenes.rend(); ++s)
            if (s->key() == request.state->keyOrLabel) {
                request.state->scene = *s;
                break;
            }
    }
    Finish(request, engineLoad.succeeded(), engineLoad.error());
    requests_.erase(it);
}

// Works for a scene load that finished with activateOnLoad false and has not been released. In any
// other case the caller gets an operation that has already failed, with the reason in its error.
AsyncOperation ContentBundles::ActivateScene(const ContentOperation<Scene>& op) {
    auto hold = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.id == op.id(); });
    if (!op.succeeded() || hold == holds_.end() || !hold->awaitsActivation) {
        AsyncOperation refused = AsyncOperation::Create();
        refused.Complete(false, "the scene \"" + op.KeyOrLabel() + "\" is not waiting for activation");
        return refused;
    }
    // Cleared before the load starts, so a second call is refused and the scene is not loaded
    // twice.
    hold->awaitsActivation = false;
    AsyncOperation load = Engine::Current().LoadScene(hold->key, hold->mode);
    // The state is held weakly, so waiting for the engine does not keep a dropped operation alive;
    // the scene is then simply not recorded.
    load.OnCompleted([state = hold->state, key = hold->key](const AsyncOperation& done) {
        auto shared = state.lock();
        if (!shared || !done.succeeded())
            return;
        const std::vector<Scene> scenes = Engine::Current().LoadedScenes();
        for (auto s = scenes.rbegin(); s != scenes.rend(); ++s)
            if (s->key() == key) {
                shared->scene = *s;
                break;
            }
    });
    return load;
}

// Settles the holds and completes the operation, but leaves the request in the list; Begin, Pump
// or OnSceneLoaded takes it out afterwards.
void ContentBundles::Finish(Request& request, bool succeeded, const std::string& error,
                            ContentFailure failure) {
    request.phase = Request::Phase::Done;
    request.state->failure = succeeded ? ContentFailure::None : failure;
    // A hold is recorded on success, unless the caller has already released the operation or asked
    // for automatic release. A size query never took one and so leaves nothing to release.
    if (succeeded && request.holding) {
        if (request.releaseWhenDone || (request.kind == kDownload && request.autoRelease))
            GiveBack(request.bundles);
        else
            holds_.push_back({request.state->id, request.state->keyOrLabel, request.kind >= kTemplate,
                              request.bundles, request.kind == kScene && !request.activateOnLoad,
                              request.mode, request.state});
    } else if (request.holding) {
        GiveBack(request.bundles);
    }
    request.holding = false;
    if (succeeded)
        request.state->downloadedBytes = request.state->totalBytes;
    request.state->operation.Complete(succeeded, succeeded ? std::string() : error);
    // Keeps the state until the completion callbacks have run (they hold it weakly).
    Engine::Post([keep = request.state] {});
}

// Counts the bundles that were to be fetched: the full size of those that have arrived plus the
// bytes received of those on their way. With 200 bytes cached since and 150 of 300 received, that
// is 350 of 500, so 0.7.
void ContentBundles::UpdateProgress(Request& request) {
    int64_t downloaded = 0;
    for (size_t i = 0; i < request.bundles.size(); ++i) {
        if (!request.fetch[i])
            continue;
        const BundleSlot& slot = slots_[request.bundles[i]];
        if (slot.disk == Disk::Cached)
            downloaded += catalogue_.Bundles()[request.bundles[i]].size;
        else if (slot.disk == Disk::Downloading && slot.transfer)
            downloaded += slot.transfer->received.load();
    }
    // A transfer that fails or is cancelled drops out of the sum; the maximum keeps the reported
    // count from going back.
    request.state->downloadedBytes = std::max(request.state->downloadedBytes, downloaded);
    // Nothing to fetch means a total of 0, which must not be divided by.
    if (request.state->totalBytes > 0)
        request.state->operation.SetProgress(
            static_cast<float>(static_cast<double>(request.state->downloadedBytes) /
                               static_cast<double>(request.state->totalBytes)));
}

// ---------------------------------------------------------------------------------------------------
// Checks and transfers

void ContentBundles::StartCheck(int bundle) {
    const ContentCatalogue::Bundle& info = catalogue_.Bundles()[bundle];
    // Set before the job is submitted, so another request that needs the bundle waits for this
    // check instead of starting its own.
    slots_[bundle].disk = Disk::Checking;
    ContentDownloader::Job job;
    job.kind = ContentDownloader::Kind::CheckFile;
    job.path = cacheFolder_ + "/" + info.file;
    job.expectedSize = info.size;
    job.expectedSha256 = info.sha256;
    std::weak_ptr<int> alive = alive_;
    downloader_->Submit(std::move(job), nullptr, [this, alive, bundle](ContentDownloader::Result result) {
        Engine::Post([this, alive, bundle, result = std::move(result)] {
            if (alive.expired())
                return;
            slots_[bundle].disk = result.ok ? Disk::Cached : Disk::Absent;
            // A file that did not pass and has an error text is worth a warning; in either case
            // the bundle is downloaded when it is needed.
            if (!result.ok && !result.error.empty())
                Log::Warning(Mismatch(catalogue_.Bundles()[bundle].name,
                                      cacheFolder_ + "/" + catalogue_.Bundles()[bundle].file, result.error,
                                      result.removeError));
            Pump();
        });
    });
}

void ContentBundles::StartChain(Request& request) {
    // The bundles still to fetch from here on, in order, up to one another operation is fetching or
    // checking: one transfer after another on the transfer thread, without a frame between them.
    std::vector<ContentDownloader::Step> steps;
    std::weak_ptr<int> alive = alive_;
    for (size_t i = request.next; i < request.bundles.size(); ++i) {
        const int bundle = request.bundles[i];
        // With the states Absent, Cached, Absent, Downloading, Absent the chain gets the first and
        // third bundles and stops at the fourth. The fifth is left for a later call, once the
        // request has waited for the fourth.
        BundleSlot& slot = slots_[bundle];
        if (slot.disk == Disk::Cached)
            continue;
        if (slot.disk != Disk::Absent)
            break;
        const ContentCatalogue::Bundle& info = catalogue_.Bundles()[bundle];
        auto transfer = std::make_shared<Transfer>();
        // The whole chain is marked at once, although its transfers run one by one, so other
        // requests wait for these bundles too instead of queuing them again.
        slot.disk = Disk::Downloading;
        slot.transfer = transfer;
        ContentDownloader::Step step;
        step.job.kind = ContentDownloader::Kind::ToFile;
        step.job.url = address_.UrlOf(info.file);
        step.job.limits = LimitsFor(info.size);
        step.job.path = cacheFolder_ + "/" + info.file;
        step.job.expectedSize = info.size;
        step.job.expectedSha256 = info.sha256;
        step.progress = [this, alive, transfer](int64_t bytes) {
            transfer->received = bytes;
            // One progress call queued at a time, and at most one each 2 ms: a frame reads the latest
            // count either way, and every post takes the lock the frame loop drains.
            const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
            // The time is tested first, so a call that comes too early returns without setting the
            // flag; otherwise no posted call would be there to clear it. After a post at 0
            // microseconds, calls at 500 and 1500 post nothing and one at 2100 does. The byte
            // count is stored above in any case.
            if (now - transfer->lastPost.load() < 2000 || transfer->progressPosted.exchange(true))
                return;
            transfer->lastPost = now;
            Engine::Post([this, alive, transfer] {
                // Cleared before the counts are read, so bytes that arrive during the update can
                // queue another call.
                transfer->progressPosted = false;
                if (alive.expired())
                    return;
                // Any operation that needs the bundle counts its bytes, whichever bundle it waits for.
                for (auto& r : requests_)
                    if (r->phase == Request::Phase::Downloading)
                        UpdateProgress(*r);
            });
        };
        const std::string what =
            "cannot download the bundle \"" + info.name + "\" from " + step.job.url + ": ";
        step.done = [this, alive, transfer, bundle, what](ContentDownloader::Result result) {
            Engine::Post([this, alive, transfer, bundle, what, result = std::move(result)] {
                if (alive.expired())
                    return;
                // The result has to be in the transfer before Pump runs, since Advance reads it
                // through waitingFor once the slot has let go.
                transfer->done = true;
                transfer->ok = result.ok;
                transfer->cancelled = result.cancelled;
                transfer->failure = result.failure;
                if (!result.ok)
                    transfer->error = what + result.error;
                BundleSlot& slot = slots_[bundle];
                // Changes the slot only if it still belongs to this transfer.
                if (slot.transfer == transfer) {
                    slot.transfer.reset();
                    slot.disk = result.ok ? Disk::Cached : Disk::Absent;
                }
                Pump();
            });
        };
        steps.push_back(std::move(step));
    }
    downloader_->SubmitSequence(std::move(steps), request.priority);
}

// ---------------------------------------------------------------------------------------------------
// Holds

void ContentBundles::TakeHold(const std::vector<int>& bundles) {
    // Holds are counted per bundle, and the source hears only of the step from 0 to 1. A bundle
    // shared by two loads has a count of 2 and stays readable until both are released.
    for (int b : bundles)
        if (slots_[b].holds++ == 0)
            source_.SetHeld(catalogue_.Bundles()[b].name, true);
}

// The counterpart of TakeHold, to be called once for each. Indices out of range and counts already
// at 0 are passed over, so the count cannot go below zero.
void ContentBundles::GiveBack(const std::vector<int>& bundles) {
    for (int b : bundles) {
        if (b < 0 || static_cast<size_t>(b) >= slots_.size() || slots_[b].holds == 0)
            continue;
        if (--slots_[b].holds > 0)
            continue;
        const std::string& name = catalogue_.Bundles()[b].name;
        source_.SetHeld(name, false);
        // With the last hold gone, the library forgets the trees of the bundle's templates and
        // scenes. Assets are left out, so one loaded earlier is not dropped here.
        if (library_)
            for (const ContentCatalogue::Entry& entry : catalogue_.Entries())
                if (entry.bundle == name && entry.kind != ContentCatalogue::Kind::Asset)
                    library_->ForgetTree(entry.key);
    }
}

void ContentBundles::ReleaseOperation(uint64_t id, bool failed) {
    // A failed operation has given its bundles back in Finish, so releasing it does nothing and
    // gives no warning.
    if (id == 0 || failed)
        return;
    if (auto it = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.id == id; });
        it != holds_.end()) {
        // Moved out first, because erasing the hold destroys its list.
        std::vector<int> bundles = std::move(it->bundles);
        holds_.erase(it);
        GiveBack(bundles);
        return;
    }
    // Still running: the release is noted and Finish carries it out. A second release of the same
    // operation finds the mark set and ends in the warning.
    for (auto& request : requests_)
        if (request->state->id == id && !request->releaseWhenDone) {
            request->releaseWhenDone = true;
            return;
        }
    Log::Warning("Content bundles: the operation released holds nothing (it was released already)");
}

// Lets go of one load of the key. Holds of downloads do not count, even under the same text.
// Finished loads come before running ones and the oldest goes first, so a key loaded twice needs
// two calls.
void ContentBundles::Release(const std::string& key) {
    if (auto it = std::find_if(holds_.begin(), holds_.end(),
                               [&](const Hold& h) { return h.isLoad && h.key == key; });
        it != holds_.end()) {
        std::vector<int> bundles = std::move(it->bundles);
        holds_.erase(it);
        GiveBack(bundles);
        return;
    }
    for (auto& request : requests_)
        if (request->kind >= kTemplate && request->state->keyOrLabel == key && !request->releaseWhenDone) {
            request->releaseWhenDone = true;
            return;
        }
    Log::Warning("Content bundles: Release(\"" + key + "\"): no load of it is held");
}

bool ContentBundles::ReadBytes(const std::string& key, std::string& bytes, std::string& error) {
    // The source has no catalogue until OnCatalogue has run, so the caller gets a reason that says
    // so. After that the entry's bundle must also be held.
    if (!catalogueReady_) {
        error = key + ": the content catalogue has not been read";
        return false;
    }
    return source_.Read(key, bytes, error);
}

// Gives 0 for a name the catalogue does not have, and for any name before the catalogue has been
// read.
int ContentBundles::HoldCount(const std::string& bundle) const {
    const int b = catalogue_.FindBundle(bundle);
    return b >= 0 && static_cast<size_t>(b) < slots_.size() ? slots_[b].holds : 0;
}

} // namespace engine
