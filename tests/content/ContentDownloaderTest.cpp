#include "engine/content/ContentDownloader.h"
#include "tests/content/BundleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace content_test {
namespace {

namespace fs = std::filesystem;
using engine::ContentDownloader;
using Fault = LoopbackServer::Fault;
using namespace std::chrono_literals;

/// The job that fetches bundle `name` of `catalogue` from `address` into the folder `cache`.
ContentDownloader::Step ToCache(const engine::ContentCatalogue& catalogue, const std::string& address,
                                const std::string& cache, const std::string& name) {
    const engine::ContentCatalogue::Bundle& bundle = catalogue.Bundles()[catalogue.FindBundle(name)];
    ContentDownloader::Step step;
    step.job.kind = ContentDownloader::Kind::ToFile;
    step.job.url = address + "/" + bundle.file;
    step.job.path = cache + "/" + bundle.file;
    step.job.expectedSize = bundle.size;
    step.job.expectedSha256 = bundle.sha256;
    return step;
}

TEST_F(BundleTest, ABundleReceivedWholeIsKeptWhenTheBundleAfterItFails) {
    // On a busy machine the check behind a transfer can end after the next bundle of the same download
    // has already failed: the first bundle is still judged by its own bytes, kept, and not fetched again.
    // Here a slow check holds the downloader's thread until the second bundle has failed.
    Pack();
    LoopbackServer server(packed());
    server.SetFault("cards.bundle", Fault::Status500);
    fs::create_directories(cache());
    const engine::ContentCatalogue::Bundle& shared = catalogue.Bundles()[catalogue.FindBundle("shared")];

    ContentDownloader downloader;
    std::promise<void> held;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool releasedYet = false;
    auto Release = [&] {
        if (!releasedYet)
            release.set_value();
        releasedYet = true;
    };
    struct AtEnd {
        std::function<void()> call;
        ~AtEnd() { call(); } // before the downloader joins its thread
    } releaseAtTheEnd{Release};
    ContentDownloader::Job check;
    check.kind = ContentDownloader::Kind::CheckFile;
    check.path = packed() + "/shared.bundle";
    downloader.Submit(check, nullptr, [&](ContentDownloader::Result) {
        held.set_value();
        released.wait();
    });
    ASSERT_EQ(held.get_future().wait_for(10s), std::future_status::ready);

    std::promise<ContentDownloader::Result> sharedDone, cardsDone;
    std::vector<ContentDownloader::Step> steps(2);
    steps[0].job.kind = ContentDownloader::Kind::ToFile;
    steps[0].job.url = server.Address() + "/shared.bundle";
    steps[0].job.path = cache() + "/shared.bundle";
    steps[0].job.expectedSize = shared.size;
    steps[0].job.expectedSha256 = shared.sha256;
    steps[0].done = [&](ContentDownloader::Result result) { sharedDone.set_value(std::move(result)); };
    steps[1].job.kind = ContentDownloader::Kind::ToMemory;
    steps[1].job.url = server.Address() + "/cards.bundle";
    steps[1].done = [&](ContentDownloader::Result result) { cardsDone.set_value(std::move(result)); };
    downloader.SubmitSequence(std::move(steps));

    std::future<ContentDownloader::Result> cards = cardsDone.get_future();
    ASSERT_EQ(cards.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(cards.get().error, "the server answered HTTP 500");
    Release();
    std::future<ContentDownloader::Result> first = sharedDone.get_future();
    ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
    const ContentDownloader::Result result = first.get();
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(FilesIn(cache()), std::vector<std::string>{"shared.bundle"});
    EXPECT_EQ(server.Requests("shared.bundle"), 1);
}

TEST_F(BundleTest, ABundleThatFailsCancelsTheOneAskedForAheadOfItsEnd) {
    // The next bundle's request goes out while the one before it is received; when that one fails, the
    // next is cancelled, reported so, and leaves nothing in the folder.
    Pack();
    LoopbackServer server(packed());
    server.SetFault("shared.bundle", Fault::DropHalfway);
    fs::create_directories(cache());
    ContentDownloader downloader;
    std::vector<std::promise<ContentDownloader::Result>> done(3);
    std::vector<ContentDownloader::Step> steps;
    for (const char* name : {"shared", "cards", "arena"}) {
        ContentDownloader::Step step = ToCache(catalogue, server.Address(), cache(), name);
        step.done = [&done, i = steps.size()](ContentDownloader::Result result) {
            done[i].set_value(std::move(result));
        };
        steps.push_back(std::move(step));
    }
    downloader.SubmitSequence(std::move(steps));

    std::vector<ContentDownloader::Result> results;
    for (auto& promise : done) {
        std::future<ContentDownloader::Result> result = promise.get_future();
        ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
        results.push_back(result.get());
    }
    EXPECT_EQ(results[0].error.rfind("the connection broke after ", 0), 0u) << results[0].error;
    EXPECT_FALSE(results[0].cancelled);
    for (size_t i : {1, 2}) {
        EXPECT_TRUE(results[i].cancelled);
        EXPECT_EQ(results[i].error, "not fetched: an earlier bundle of the same download failed");
    }
    EXPECT_TRUE(FilesIn(cache()).empty()) << testing::PrintToString(FilesIn(cache()));
    EXPECT_LE(server.Requests("cards.bundle"), 1);
    EXPECT_EQ(server.Requests("arena.bundle"), 0);
}

TEST_F(BundleTest, TheNextBundleIsAskedForOnceTheOneBeforeItIsNearItsEnd) {
    // Asked for ahead, a bundle's answer waits on the server until the bundle before it has come; so it
    // is asked for only when little of that one is still to come, never at the start of a big one.
    Pack(3 << 20);
    ASSERT_GT(PackedSize("big"), (1 << 20) + (256 << 10));
    struct Case {
        const char* first; // dripping: one byte every 0.4 s
        const char* second;
        bool askedAtOnce;
    };
    for (const Case& c : {Case{"big", "cards", false}, Case{"cards", "big", true}}) {
        SCOPED_TRACE(c.first);
        fs::remove_all(cache());
        fs::create_directories(cache());
        LoopbackServer server(packed());
        server.SetFault(std::string(c.first) + ".bundle", Fault::Drip);
        {
            ContentDownloader downloader;
            std::vector<ContentDownloader::Step> steps;
            for (const char* name : {c.first, c.second})
                steps.push_back(ToCache(catalogue, server.Address(), cache(), name));
            downloader.SubmitSequence(std::move(steps));
            auto asked = [&](const char* name) { return server.Requests(std::string(name) + ".bundle") > 0; };
            auto waitUntilAsked = [&](const char* name, std::chrono::milliseconds most) {
                const auto until = std::chrono::steady_clock::now() + most;
                while (!asked(name) && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(10ms);
                return asked(name);
            };
            ASSERT_TRUE(waitUntilAsked(c.first, 10s));
            if (c.askedAtOnce)
                EXPECT_TRUE(waitUntilAsked(c.second, 10s));
            else
                EXPECT_FALSE(waitUntilAsked(c.second, 1s)) << "two of the first one's bytes came meanwhile";
        }
        EXPECT_TRUE(FilesIn(cache()).empty()) << "what was stopped leaves nothing";
    }
}

} // namespace
} // namespace content_test
