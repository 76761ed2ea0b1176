/*
 * Checks content addresses, the bundle service on local folders, and the HTTP client's own address
 * check. In the service tests Pack fills a folder, a service is started on it, and frames are
 * stepped until the operations end. The cache folder outlives a service, so a test can run one
 * service, change or damage the cached files, and see what the next one makes of them. Operations
 * carry their failure in their error text, while the log is checked separately: a load that fails
 * on its bundle or key is not logged as an error, but an unusable catalogue is, once.
 */
#include "engine/content/ContentAddress.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/Sha256.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/HttpClient.h"
#include "tests/content/BundleTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>

namespace content_test {
namespace {

namespace fs = std::filesystem;
using engine::ContentBundles;
using engine::GameObject;

int64_t Sum(const std::vector<int64_t>& sizes) {
    int64_t total = 0;
    for (int64_t s : sizes)
        total += s;
    return total;
}

TEST(ContentAddressTest, PlainHttpOnlyForLoopbackHosts) {
    struct Case {
        const char* address;
        bool accepted;
        const char* url; // of "catalogue.json", when accepted
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/content/", true, "http://127.0.0.1:8080/content/catalogue.json"},
        {"http://127.3.4.5/pack", true, "http://127.3.4.5/pack/catalogue.json"},
        {"http://localhost:9/", true, "http://localhost:9/catalogue.json"},
        {"http://[::1]:8080/x", true, "http://[::1]:8080/x/catalogue.json"},
        {"https://cdn.example.org/trail/v3", true, "https://cdn.example.org/trail/v3/catalogue.json"},
        {"file:///srv/content bundles", true, "file:///srv/content%20bundles/catalogue.json"},
        {"/srv/content bundles/", true, "file:///srv/content%20bundles/catalogue.json"},
        {"http://cdn.example.org/trail", false, nullptr},
        {"http://10.0.0.1/trail", false, nullptr},
        {"http://127.0.0.1.example.org/", false, nullptr},
        {"ftp://127.0.0.1/trail", false, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        engine::ContentAddress address;
        std::string error;
        EXPECT_EQ(address.Parse(c.address, error), c.accepted) << error;
        if (c.accepted) {
            EXPECT_EQ(address.UrlOf("catalogue.json"), c.url);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    // The loop only asks that a refusal says something; here the full text is fixed, as it has to
    // name both the address and the host.
    engine::ContentAddress refused;
    std::string error;
    refused.Parse("http://cdn.example.org/trail", error);
    EXPECT_EQ(error,
              "content address \"http://cdn.example.org/trail\": plain HTTP is refused for cdn.example.org; "
              "bundles travel over HTTPS (http:// is for loopback servers only)");
}

TEST_F(BundleTest, DownloadFromAFolderRisesFrameByFrameToTheTotalAndFillsTheCache) {
    Pack(96 * 1024);
    ContentBundles& service = StartService(packed(), 256 * 1024);
    const int64_t total =
        Sum({PackedSize("shared"), PackedSize("cards"), PackedSize("arena"), PackedSize("big")});

    // Asking for the size downloads no bundle, so the download that follows still has the full
    // total to fetch.
    auto size = service.GetDownloadSize("map");
    ASSERT_TRUE(Wait(size));
    ASSERT_TRUE(size.succeeded()) << size.error();
    EXPECT_EQ(size.Result(), total);

    auto download = service.DownloadDependencies("map", true);
    // The handler is added after the call returns and before any frame is stepped. It must run
    // exactly once, although the operation is polled on many frames afterwards.
    int completions = 0;
    download.OnCompleted([&](const engine::ContentOperation<int64_t>& op) {
        EXPECT_TRUE(op.isDone());
        ++completions;
    });
    EXPECT_FALSE(download.isDone()) << "never done inside the call that started it";
    std::vector<int64_t> seen;
    // Sampling comes before the isDone test, so the final count is recorded too and seen.back()
    // can be compared with the total.
    ASSERT_TRUE(StepUntil([&] {
        seen.push_back(download.downloadedBytes());
        return download.isDone();
    }));
    ASSERT_TRUE(download.succeeded()) << download.error();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(download.totalBytes(), total);
    EXPECT_EQ(download.Result(), total);
    EXPECT_EQ(seen.back(), total);
    EXPECT_FLOAT_EQ(download.progress(), 1.0f);
    // Only distinct values strictly between 0 and the total count as visible progress; a download
    // that jumped from nothing to everything would leave this set empty.
    std::set<int64_t> between;
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1], seen[i]) << "progress never goes back";
        if (seen[i] > 0 && seen[i] < total)
            between.insert(seen[i]);
    }
    EXPECT_GE(between.size(), 4u) << "progress shows on the way, not only at the end";

    EXPECT_EQ(FilesIn(cache()),
              (std::vector<std::string>{"arena.bundle", "big.bundle", "cards.bundle", "shared.bundle"}));
    for (const char* name : {"arena", "big", "cards", "shared"})
        EXPECT_EQ(ReadBytes(cache() + "/" + name + ".bundle"), ReadBytes(packed() + "/" + name + ".bundle"))
            << name;

    // The size is what remains to be fetched, not what the label weighs, so it drops to 0 once the
    // bundles are cached.
    auto after = service.GetDownloadSize("map");
    ASSERT_TRUE(Wait(after));
    EXPECT_EQ(after.Result(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BundleTest, SecondServiceOnTheSameCacheFetchesNothing) {
    Pack();
    {
        // The block ends this service before the next one starts, so only the files in the cache
        // folder carry over.
        ContentBundles first;
        first.Start({packed(), cache(), &library});
        auto download = first.DownloadDependencies("map");
        ASSERT_TRUE(Wait(download));
        ASSERT_TRUE(download.succeeded()) << download.error();
    }
    // The second service's address has the catalogue and no bundles: any fetch would fail.
    const std::string catalogueOnly = temp.File("catalogue-only");
    fs::create_directories(catalogueOnly);
    fs::copy_file(packed() + "/catalogue.json", catalogueOnly + "/catalogue.json");
    {
        ContentBundles second;
        second.Start({catalogueOnly, cache(), &library});
        // All three operations are started together, and each has to manage with the cache and the
        // catalogue alone.
        auto size = second.GetDownloadSize("map");
        auto download = second.DownloadDependencies("map");
        auto card = second.LoadTemplate("templates/Card");
        ASSERT_TRUE(Wait(size) && Wait(download) && Wait(card));
        EXPECT_EQ(size.Result(), 0);
        ASSERT_TRUE(download.succeeded()) << download.error();
        EXPECT_EQ(download.totalBytes(), 0);
        EXPECT_EQ(download.downloadedBytes(), 0);
        ASSERT_TRUE(card.succeeded()) << card.error();
        EXPECT_NE(card.Result()->Instantiate(), nullptr);
    }

    // Cached bundles that no longer match the catalogue are removed, counted and fetched again: one of
    // the wrong size (seen when the catalogue arrives), one of the right size with a byte changed (seen
    // by its hash, at first use).
    std::string shared = ReadBytes(cache() + "/shared.bundle");
    // Flipping one bit keeps the length, so the size check passes and only the hash can tell the
    // file is wrong.
    shared[shared.size() - 2] ^= 1;
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the next service reads them.
    std::ofstream(cache() + "/shared.bundle", std::ios::binary) << shared;
    const std::string cards = ReadBytes(cache() + "/cards.bundle");
    std::ofstream(cache() + "/cards.bundle", std::ios::binary) << cards.substr(0, cards.size() - 5);
    {
        ContentBundles third;
        third.Start({packed(), cache(), &library});
        auto size = third.GetDownloadSize("map");
        ASSERT_TRUE(Wait(size));
        // Both damaged bundles count in full: the short one is not topped up by its missing 5
        // bytes. The intact arena bundle adds nothing. The figure also shows that the hash of
        // "shared" was checked before the size was reported.
        EXPECT_EQ(size.Result(), PackedSize("shared") + PackedSize("cards"));
        EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"arena.bundle"}));
        EXPECT_TRUE(log.Contains("Content bundles: the cached bundle \"cards\" (" + cache() +
                                     "/cards.bundle) was removed: it has " +
                                     std::to_string(cards.size() - 5) + " bytes, not the catalogue's " +
                                     std::to_string(cards.size()) + "; it is downloaded again when needed",
                                 engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains("Content bundles: the cached bundle \"shared\" (" + cache() +
                                     "/shared.bundle) was removed: its SHA-256 ",
                                 engine::LogLevel::Warning));
        auto download = third.DownloadDependencies("map");
        ASSERT_TRUE(Wait(download));
        EXPECT_EQ(download.downloadedBytes(), PackedSize("shared") + PackedSize("cards"));
        for (const char* name : {"arena", "cards", "shared"})
            EXPECT_EQ(ReadBytes(cache() + "/" + name + ".bundle"),
                      ReadBytes(packed() + "/" + name + ".bundle"));
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BundleTest, TemplateLoadsFromItsBundleWithItsDependenciesAndInstances) {
    Pack();
    ContentBundles& service = StartService("file://" + packed());
    auto load = service.LoadTemplate(engine::AssetReference{"templates/Card"});
    EXPECT_FALSE(load.isDone());
    ASSERT_TRUE(Wait(load));
    ASSERT_TRUE(load.succeeded()) << load.error();
    const engine::ContentTemplate* card = load.Result();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Key(), "templates/Card");
    // The path runs through the bundle file as if it were a folder. It names where the template
    // came from and cannot be opened, since cards.bundle is a regular file.
    EXPECT_EQ(card->File(), cache() + "/cards.bundle/templates/Card.json");
    // The total covers the dependency as well as the bundle that holds the template.
    EXPECT_EQ(load.totalBytes(), PackedSize("shared") + PackedSize("cards"));
    EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"cards.bundle", "shared.bundle"}));

    GameObject* instance = card->Instantiate();
    ASSERT_NE(instance, nullptr);
    auto* probe = instance->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "card");
    // The references are followed step by step: the probe's target is the object "Face", its
    // catalogue is the asset "Deck", and that asset's next is "Shared".
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Face");
    ASSERT_TRUE(probe->catalogue);
    EXPECT_EQ(probe->catalogue->title, "Deck");
    ASSERT_TRUE(probe->catalogue->next);
    EXPECT_EQ(probe->catalogue->next->title, "Shared");

    auto asset = service.LoadAsset("data/Shared");
    ASSERT_TRUE(Wait(asset));
    ASSERT_TRUE(asset.succeeded()) << asset.error();
    // Loading by key gives the very object the template already refers to, not a second copy, so
    // pointers can be compared.
    EXPECT_EQ(asset.Result(), probe->catalogue->next.Get());
    EXPECT_EQ(asset.totalBytes(), 0) << "already cached";
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Each successful load adds one hold to its bundle and one to the dependency, and each release
// takes one from both. A bundle leaves memory when its count reaches 0, while its file stays in
// the cache.
TEST_F(BundleTest, ReleasePairsWithLoadsByCount) {
    Pack();
    ContentBundles& service = StartService(packed());
    auto first = service.LoadTemplate("templates/Card");
    auto second = service.LoadTemplate("templates/Card");
    ASSERT_TRUE(Wait(first) && Wait(second));
    ASSERT_TRUE(first.succeeded() && second.succeeded()) << first.error() << second.error();
    // Two loads of one key share a single template, so the count is what keeps it alive for both
    // callers.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(service.HoldCount("cards"), 2);
    EXPECT_EQ(service.HoldCount("shared"), 2);
    EXPECT_TRUE(service.IsInMemory("cards"));

    // Released by key here and by operation below; both ways draw on the same count, from 2 to 1
    // and then to 0.
    service.Release("templates/Card");
    EXPECT_EQ(service.HoldCount("cards"), 1);
    EXPECT_TRUE(service.IsInMemory("cards"));
    // One hold is left, so the template may still be used. After the next release its pointer must
    // not be.
    EXPECT_NE(first.Result()->Instantiate(), nullptr);

    service.Release(second);
    EXPECT_EQ(service.HoldCount("cards"), 0);
    EXPECT_EQ(service.HoldCount("shared"), 0);
    EXPECT_FALSE(service.IsInMemory("cards"));
    EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"cards.bundle", "shared.bundle"}))
        << "still cached";
    // The operation has already given back its hold, so this changes no count and only leaves a
    // warning.
    service.Release(second);
    EXPECT_TRUE(
        log.Contains("Content bundles: the operation released holds nothing", engine::LogLevel::Warning));
    EXPECT_EQ(service.HoldCount("cards"), 0);

    // Loaded again: read from the cache, nothing downloaded.
    auto again = service.LoadTemplate("templates/Card");
    ASSERT_TRUE(Wait(again));
    ASSERT_TRUE(again.succeeded()) << again.error();
    EXPECT_EQ(again.totalBytes(), 0);
    EXPECT_EQ(service.HoldCount("cards"), 1);
    GameObject* instance = again.Result()->Instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetComponent<Probe>()->catalogue->title, "Deck");

    // A download without autoRelease holds until released; with it, not past its end.
    auto held = service.DownloadDependencies("common", false);
    auto passing = service.DownloadDependencies("common", true);
    ASSERT_TRUE(Wait(held) && Wait(passing));
    // The two holds are those of "again", through the dependency, and of "held". "passing" gave
    // its own back when it finished, so it adds nothing.
    EXPECT_EQ(service.HoldCount("shared"), 2);
    service.Release(held);
    EXPECT_EQ(service.HoldCount("shared"), 1);
    service.Release(again);
    EXPECT_EQ(service.HoldCount("shared"), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Covers a scene that goes live at once, then one that is loaded but kept waiting until it is
// activated.
TEST_F(BundleTest, SceneLoadsFromItsBundleThroughTheEngine) {
    Pack();
    ContentBundles& service = StartService(packed());
    auto arena = service.LoadScene("scenes/Arena");
    ASSERT_TRUE(Wait(arena));
    ASSERT_TRUE(arena.succeeded()) << arena.error();
    ASSERT_TRUE(arena.Result().isLoaded());
    EXPECT_EQ(engine->ActiveScene(), arena.Result());
    EXPECT_EQ(arena.Result().key(), "scenes/Arena");
    // The name is the last part of the key: "scenes/Arena" gives "Arena".
    EXPECT_EQ(arena.Result().name(), "Arena");
    ASSERT_EQ(arena.Result().rootCount(), 2);
    auto* probe = arena.Result().GetRootGameObjects()[0]->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->screen.key, "templates/Card");
    // Three files arrive for one scene because the bundles it depends on are fetched with it.
    EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"arena.bundle", "cards.bundle", "shared.bundle"}));

    // Without activation the scene waits, ready, until asked for.
    const size_t scenes = engine->LoadedScenes().size();
    // The false argument holds back activation. The operation still succeeds, but its scene handle
    // is not valid until ActivateScene has done its work.
    auto waiting = service.LoadScene("scenes/Arena", engine::LoadSceneMode::Additive, false, 5);
    ASSERT_TRUE(Wait(waiting));
    ASSERT_TRUE(waiting.succeeded()) << waiting.error();
    EXPECT_FALSE(waiting.Result().IsValid());
    Frames(3);
    EXPECT_EQ(engine->LoadedScenes().size(), scenes);
    engine::AsyncOperation activation = service.ActivateScene(waiting);
    ASSERT_TRUE(StepUntil([&] { return activation.isDone(); }));
    ASSERT_TRUE(activation.succeeded()) << activation.error();
    Frames(1);
    EXPECT_TRUE(waiting.Result().isLoaded());
    EXPECT_EQ(engine->LoadedScenes().size(), scenes + 1);
    // A scene can be activated once. The second request returns an operation that fails with a
    // message and adds no error to the log.
    engine::AsyncOperation twice = service.ActivateScene(waiting);
    ASSERT_TRUE(StepUntil([&] { return twice.isDone(); }));
    EXPECT_EQ(twice.error(), "the scene \"scenes/Arena\" is not waiting for activation");
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The catalogue written by Pack stays as it was while the bundle file beside it is replaced, so
// its recorded size and hash are what every case is measured against.
TEST_F(BundleTest, BrokenBundleInTheFolderFailsTheLoadAndLeavesNothingInTheCache) {
    Pack();
    const std::string cards = packed() + "/cards.bundle";
    const std::string bytes = ReadBytes(cards);
    const std::string url = "file://" + packed() + "/cards.bundle";
    const std::string prefix = "cannot download the bundle \"cards\" from " + url + ": ";
    struct Case {
        const char* name;
        std::string fileBytes; // empty: no file
        std::string reason;
    };
    // The flipped bit leaves the length as it was, so this case gets past the size checks and
    // fails on the hash.
    std::string changed = bytes;
    changed[changed.size() / 2] ^= 0x20;
    // For a bundle of 1000 bytes the truncated case writes 990 and expects "ended after 990 bytes
    // of 1000 bytes". The long case adds 4 bytes, which is reported as too many rather than as a
    // wrong hash.
    const std::vector<Case> cases = {
        {"missing file", "", "the file is missing or cannot be read"},
        {"bad hash", changed,
         "its SHA-256 " + engine::Sha256::Hex(changed) + " does not match the catalogue's " +
             engine::Sha256::Hex(bytes)},
        {"truncated", bytes.substr(0, bytes.size() - 10),
         "the download ended after " + std::to_string(bytes.size() - 10) + " bytes of " +
             std::to_string(bytes.size()) + " bytes"},
        {"too long", bytes + "tail",
         "more bytes arrived than the catalogue's " + std::to_string(bytes.size()) + " bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(cache());
        // The previous case's file has to go first: the "missing file" case writes nothing and
        // would otherwise find it.
        fs::remove(cards);
        if (!c.fileBytes.empty())
            std::ofstream(cards, std::ios::binary) << c.fileBytes;
        ContentBundles& service = StartService(packed());
        auto load = service.LoadTemplate("templates/Card");
        ASSERT_TRUE(Wait(load));
        EXPECT_EQ(load.status(), engine::AsyncOperation::Status::Failed);
        EXPECT_EQ(load.Result(), nullptr);
        EXPECT_EQ(load.error().rfind(prefix + c.reason, 0), 0u) << load.error();
        EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"shared.bundle"}))
            << "only the good dependency";
        EXPECT_EQ(service.HoldCount("cards"), 0);
        // The dependency downloaded well, but the failed load gives back its hold on it too, so
        // the caller has nothing to release.
        EXPECT_EQ(service.HoldCount("shared"), 0);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << "failed operations are the caller's to log";
}

TEST_F(BundleTest, CatalogueThatCannotBeReadFailsEveryOperationAndIsLoggedOnce) {
    Pack();
    const std::string notJson = temp.File("not-json");
    fs::create_directories(notJson);
    // The array is never closed, so the file exists and can be read but does not parse.
    std::ofstream(notJson + "/catalogue.json") << "{ \"bundles\": [";
    struct Case {
        std::string address;
        std::string message; // the start of the operations' error
    };
    // The cases fail at three different points: reading the file, parsing it, and accepting the
    // address at all.
    const std::vector<Case> cases = {
        {temp.File("nowhere"), "file://" + temp.File("nowhere") + "/catalogue.json: the file is missing"},
        {notJson, "file://" + notJson + "/catalogue.json: invalid JSON: "},
        {"http://content.example.org/trail",
         "content address \"http://content.example.org/trail\": plain HTTP is "
         "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The log is shared by the cases, and the count of one error below is meant for this case
        // alone.
        log.Clear();
        ContentBundles& service = StartService(c.address);
        auto size = service.GetDownloadSize("map");
        auto load = service.LoadTemplate("templates/Card");
        ASSERT_TRUE(Wait(size) && Wait(load));
        ASSERT_TRUE(StepUntil([&] { return service.CatalogueOperation().isDone(); }));
        EXPECT_FALSE(service.CatalogueOperation().succeeded());
        for (const std::string& error : {size.error(), load.error()})
            EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        // Three operations fail here, counting the catalogue's own, but the cause is logged once.
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(
            log.Contains("Content bundles: the catalogue of " + c.address + " cannot be used: " + c.message,
                         engine::LogLevel::Error));
        EXPECT_EQ(service.Catalogue(), nullptr);
    }
}

TEST_F(BundleTest, UnknownKeysAndEntriesOfAnotherKindFail) {
    Pack();
    ContentBundles& service = StartService(packed());
    // A size can be asked for an entry or a label, hence "neither"; loading takes entries only, so
    // the label "map" is refused in the next call.
    auto unknown = service.GetDownloadSize("data/Nothing");
    auto label = service.LoadTemplate("map");
    auto kind = service.LoadTemplate("data/Shared");
    auto scene = service.LoadAsset("scenes/Arena");
    ASSERT_TRUE(Wait(unknown) && Wait(label) && Wait(kind) && Wait(scene));
    EXPECT_EQ(unknown.error(), "\"data/Nothing\" is neither an entry nor a label of the catalogue");
    EXPECT_EQ(label.error(), "\"map\" is not an entry of the catalogue of " + packed());
    EXPECT_EQ(kind.error(), "\"data/Shared\" is an entry of kind asset, not a template");
    EXPECT_EQ(scene.error(), "\"scenes/Arena\" is an entry of kind scene, not a data asset");
    // The catalogue alone is enough to refuse these requests, so no bundle is fetched for them.
    EXPECT_TRUE(FilesIn(cache()).empty());

    // A service that was never started still returns an operation, and the reason is read from it
    // like any other failure.
    ContentBundles idle;
    auto refused = idle.LoadTemplate("templates/Card");
    ASSERT_TRUE(Wait(refused));
    EXPECT_EQ(refused.error(), "the content-bundle service has not been started");
}

TEST_F(BundleTest, WhatRunsLeftInTheCacheIsCleanedUp) {
    Pack();
    // The inner folder makes the outer one non-empty, so it takes a recursive removal to clear the
    // place for the bundle.
    fs::create_directories(cache() + "/shared.bundle/inside"); // a folder where a bundle belongs
    // A temporary file of a run that ended early, whose process id (1) is alive.
    const std::string leftover = cache() + "/cards.bundle.1.0.partial";
    std::ofstream(leftover) << "half a bundle";
    ContentBundles& service = StartService(packed());
    auto download = service.DownloadDependencies("map");
    ASSERT_TRUE(Wait(download));
    EXPECT_TRUE(download.succeeded()) << download.error();
    // The list is exact, so it also shows that the .partial file is gone.
    EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"arena.bundle", "cards.bundle", "shared.bundle"}));
    EXPECT_TRUE(fs::is_regular_file(cache() + "/shared.bundle"));
    EXPECT_TRUE(
        log.Contains("Content bundles: the cache held a folder where the bundle \"shared\" belongs (" +
                         cache() + "/shared.bundle); it was removed",
                     engine::LogLevel::Warning));
}

TEST_F(BundleTest, ACachedBundleThatCannotBeRemovedIsReportedSo) {
    Pack();
    {
        // This first run only puts a good copy of the bundle into the cache, to be damaged below.
        ContentBundles first;
        first.Start({packed(), cache(), &library});
        auto download = first.DownloadDependencies("common");
        ASSERT_TRUE(Wait(download) && download.succeeded()) << download.error();
    }
    // Same size, other bytes, in a folder where nothing can be removed.
    const std::string file = cache() + "/shared.bundle";
    std::string bytes = ReadBytes(file);
    // One changed bit at the same length: the mismatch shows in the hash, not in the size.
    bytes[bytes.size() / 2] ^= 0x20;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // A read-only folder, or for a user who may write anyway, a file marked immutable.
    int flags = 0;
    const int fd = ::open(file.c_str(), O_RDONLY);
    // Root passes the write check whatever the folder's mode, so for root the file itself is
    // marked immutable. The order matters: the flags are read first, then the comma expression
    // adds the bit and writes them back, keeping the other flags. The result is true only if the
    // file system accepted the change.
    const bool immutable = ::access(cache().c_str(), W_OK) == 0 && ::getuid() == 0 && fd >= 0 &&
                           ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    // The immutable flag and the read-only mode would both keep the temporary folder from being
    // deleted, so they have to be lifted before the test ends.
    auto undo = [&] {
        if (immutable) {
            // flags still holds what was read plus the added bit, so clearing that bit restores
            // the file's earlier flags.
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
        ::chmod(cache().c_str(), 0755);
    };
    // Making the folder read-only is not enough on its own: if the user can still write there, the
    // situation cannot be set up and the test is skipped instead of failing.
    if (!immutable && (::chmod(cache().c_str(), 0555) != 0 || ::access(cache().c_str(), W_OK) == 0)) {
        undo();
        GTEST_SKIP() << "nothing here keeps this user from removing the file";
    }
    ContentBundles& service = StartService(packed());
    auto download = service.DownloadDependencies("common");
    ASSERT_TRUE(Wait(download));
    // Lifted ahead of the checks below, so their outcome has no effect on the clean-up.
    undo();
    EXPECT_FALSE(download.succeeded());
    EXPECT_TRUE(log.Contains("Content bundles: the cached bundle \"shared\" (" + file +
                                 ") does not match (its SHA-256 ",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(") and cannot be removed (", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("; it is not used, and a download of it replaces it if it can",
                             engine::LogLevel::Warning));
    // The log must not claim a removal that did not happen.
    EXPECT_FALSE(log.Contains("was removed"));
    // The source folder is intact, so the failure is put down to storage and not to an unreachable
    // server.
    EXPECT_EQ(download.failure(), engine::ContentFailure::Storage) << download.error();
}

} // namespace
} // namespace content_test

namespace content_test {
namespace {

// The client checks an address once per server: what follows a request it let through is still refused
// when it goes elsewhere, whatever it shares with the address before it.
TEST(HttpClientAddressTest, AnAddressAfterOneLetThroughIsCheckedForItsOwnServer) {
    LoopbackServer server(BundleFixturesFolder());
    engine::HttpClient client;
    // Turns the client's callback into a blocking call. The promise is captured by reference,
    // which holds because the function does not return until onDone has set the value.
    auto fetch = [&](const std::string& url) {
        std::promise<engine::HttpClient::Response> answer;
        engine::HttpClient::Handlers handlers;
        handlers.onDone = [&](engine::HttpClient::Response response) {
            answer.set_value(std::move(response));
        };
        engine::HttpClient::Request request;
        request.url = url;
        client.Send(std::move(request), std::move(handlers));
        return answer.get_future().get();
    };
    const std::string rest = server.Address().substr(std::string("http://").size());
    const std::string host = rest.substr(0, rest.find('/')); // "127.0.0.1:<port>"
    // This request has to succeed first, so that the client has let the server through before the
    // look-alikes are tried.
    ASSERT_EQ(fetch(server.Address() + "/catalogue.json").failure, engine::HttpClient::Failure::None);
    // In the first address the loopback text is only user information before the "@", and the host
    // is cdn.example.org. The second names another host outright and the third changes the scheme.
    // The last adds a digit to the port, so 40000 becomes 400000, and shares all of the accepted
    // address as a prefix.
    for (const std::string& url : std::vector<std::string>{
             "http://" + host + "@cdn.example.org/catalogue.json",
             "http://cdn.example.org/content/catalogue.json", "ftp://" + host + "/catalogue.json",
             "http://" + host + "0/catalogue.json"}) {
        const engine::HttpClient::Response response = fetch(url);
        EXPECT_EQ(response.failure, engine::HttpClient::Failure::Refused) << url << ": " << response.error;
    }
    // The refusals in between must not cost the accepted server its access.
    EXPECT_EQ(fetch(server.Address() + "/catalogue.json").failure, engine::HttpClient::Failure::None);
}

} // namespace
} // namespace content_test
