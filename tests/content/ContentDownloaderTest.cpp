#include "engine/content/ContentDownloader.h"
#include "tests/content/BundleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

namespace content_test {
namespace {

namespace fs = std::filesystem;
using engine::ContentDownloader;
using Fault = LoopbackServer::Fault;
using namespace std::chrono_literals;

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
        const engine::ContentCatalogue::Bundle& bundle = catalogue.Bundles()[catalogue.FindBundle(name)];
        ContentDownloader::Step step;
        step.job.kind = ContentDownloader::Kind::ToFile;
        step.job.url = server.Address() + "/" + bundle.file;
        step.job.path = cache() + "/" + bundle.file;
        step.job.expectedSize = bundle.size;
        step.job.expectedSha256 = bundle.sha256;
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

} // namespace
} // namespace content_test
