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

} // namespace
} // namespace content_test
