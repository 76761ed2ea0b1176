/*
 * Runs the content-bundle service against a loopback HTTP server and checks what reaches the
 * caller, the cache folder and the log when the server is healthy, failing, slow or stopped. A
 * test packs the fixture folder, serves the result, starts the service on the server's address and
 * steps engine frames until the operations end. Pack has to come first, because the server hands
 * out what it wrote. The server's request counts tell a download from a read of the cache, and the
 * fault set on one bundle leaves its dependency intact.
 */
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/GameObject.h"
#include "tests/content/BundleTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace content_test {
namespace {

namespace fs = std::filesystem;
using engine::ContentBundles;
using Fault = LoopbackServer::Fault;

// The limit of 256 KiB a second stretches the transfer over many frames: 96 KiB at that speed
// takes about 0.375 s. Without it the whole download could fall between two samples.
TEST_F(BundleTest, FirstDownloadOverLoopbackHttpShowsProgressAndFetchesEachFileOnce) {
    Pack(96 * 1024);
    LoopbackServer server(packed());
    ContentBundles& service = StartService(server.Address(), 256 * 1024);
    const int64_t total =
        PackedSize("shared") + PackedSize("cards") + PackedSize("arena") + PackedSize("big");

    auto download = service.DownloadDependencies("map");
    std::vector<int64_t> seen;
    // The byte count is sampled before isDone is asked, so the last sample belongs to the finished
    // state and must equal the total.
    ASSERT_TRUE(StepUntil([&] {
        seen.push_back(download.downloadedBytes());
        return download.isDone();
    }));
    ASSERT_TRUE(download.succeeded()) << download.error();
    EXPECT_EQ(download.totalBytes(), total);
    EXPECT_EQ(seen.back(), total);
    // A set counts distinct values, so frames in which no bytes arrived add nothing to the four
    // steps asked for below.
    std::set<int64_t> between;
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1], seen[i]);
        if (seen[i] > 0 && seen[i] < total)
            between.insert(seen[i]);
    }
    EXPECT_GE(between.size(), 4u);
    EXPECT_EQ(FilesIn(cache()),
              (std::vector<std::string>{"arena.bundle", "big.bundle", "cards.bundle", "shared.bundle"}));

    // Loading what was downloaded, and downloading it again, asks the server for nothing more.
    auto card = service.LoadTemplate("templates/Card");
    auto again = service.DownloadDependencies("map");
    ASSERT_TRUE(Wait(card) && Wait(again));
    ASSERT_TRUE(card.succeeded()) << card.error();
    EXPECT_NE(card.Result()->Instantiate(), nullptr);
    EXPECT_EQ(again.totalBytes(), 0);
    for (const char* file : {"catalogue.json", "shared.bundle", "cards.bundle", "arena.bundle", "big.bundle"})
        EXPECT_EQ(server.Requests(file), 1) << file;
    // The five files above account for one request each, so a larger total means that something
    // else was asked for.
    EXPECT_EQ(server.TotalRequests(), 5);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BundleTest, FailedDownloadOverHttpFailsTheLoadNamingTheBundleAndLeavesNothingInTheCache) {
    Pack();
    const int64_t size = PackedSize("cards");
    struct Case {
        const char* name;
        Fault fault;
        bool serverDown; // stopped once the catalogue is read
        std::string reason;
    };
    // Half the size is an integer division: a bundle of 1001 bytes breaks after 500 bytes of 1001.
    // The hash case gives only the start of its message, as the rest depends on the bytes.
    const std::vector<Case> cases = {
        {"bad hash", Fault::WrongBytes, false, "its SHA-256 "},
        {"HTTP 500", Fault::Status500, false, "the server answered HTTP 500"},
        {"missing bundle file", Fault::Missing, false, "the server answered HTTP 404"},
        {"connection dropped half-way", Fault::DropHalfway, false,
         "the connection broke after " + std::to_string(size / 2) + " bytes of " + std::to_string(size) +
             " bytes"},
        {"server down", Fault::None, true, "cannot connect to the server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bundles cached by the previous case would otherwise satisfy the load, and the fault
        // would never be met.
        fs::remove_all(cache());
        LoopbackServer server(packed());
        server.SetFault("cards.bundle", c.fault);
        ContentBundles& service = StartService(server.Address());
        // The catalogue must be in before the server stops, or the load would fail on the
        // catalogue instead of on a bundle.
        ASSERT_TRUE(StepUntil([&] { return service.CatalogueOperation().isDone(); }));
        ASSERT_TRUE(service.CatalogueOperation().succeeded()) << service.CatalogueOperation().error();
        if (c.serverDown)
            server.Stop();

        auto load = service.LoadTemplate("templates/Card");
        ASSERT_TRUE(Wait(load)) << "the engine goes on";
        EXPECT_EQ(load.status(), engine::AsyncOperation::Status::Failed);
        EXPECT_EQ(load.Result(), nullptr);
        // Down, the first bundle to fetch (the dependency) is the one that fails.
        const std::string bundle = c.serverDown ? "shared" : "cards";
        const std::string prefix = "cannot download the bundle \"" + bundle + "\" from " + server.Address() +
                                   "/" + bundle + ".bundle: ";
        // rfind from position 0 returns 0 only when the error starts with the expected text;
        // whatever follows it is left open.
        EXPECT_EQ(load.error().rfind(prefix + c.reason, 0), 0u) << load.error();
        // A good dependency fetched before the failure stays in the cache, which is why the retry
        // below need not ask for it again.
        EXPECT_EQ(FilesIn(cache()),
                  c.serverDown ? std::vector<std::string>{} : std::vector<std::string>{"shared.bundle"});
        EXPECT_EQ(service.HoldCount(bundle), 0);
        Frames(5);

        if (!c.serverDown) {
            // Fixed on the server, the same load fetches the bundle once more and succeeds.
            EXPECT_EQ(server.Requests("cards.bundle"), 1);
            server.SetFault("cards.bundle", Fault::None);
            auto retry = service.LoadTemplate("templates/Card");
            ASSERT_TRUE(Wait(retry));
            ASSERT_TRUE(retry.succeeded()) << retry.error();
            // One request is the failed load's and one the retry's; the failure itself set off no
            // automatic second attempt.
            EXPECT_EQ(server.Requests("cards.bundle"), 2);
            EXPECT_EQ(server.Requests("shared.bundle"), 1);
            EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"cards.bundle", "shared.bundle"}));
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(BundleTest, ServerDownBeforeTheCatalogueFailsEveryOperation) {
    Pack();
    LoopbackServer server(packed());
    // The address is taken while the server still runs, and Stop keeps its port held, so nothing
    // else can answer there.
    const std::string address = server.Address();
    server.Stop();
    ContentBundles& service = StartService(address);
    auto size = service.GetDownloadSize("map");
    auto load = service.LoadScene("scenes/Arena");
    ASSERT_TRUE(Wait(size) && Wait(load));
    const std::string message = address + "/catalogue.json: cannot connect to the server";
    EXPECT_EQ(size.error().rfind(message, 0), 0u) << size.error();
    EXPECT_EQ(load.error().rfind(message, 0), 0u) << load.error();
    // Two operations fail on the same catalogue, yet the log gets a single error.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(FilesIn(cache()).empty());
}

TEST_F(BundleTest, AServerThatDripsBytesIsGivenUpAndTheDownloadFails) {
    // 2.5 bytes a second: below the low speed for its window, or past the overall time its size allows.
    Pack();
    struct Case {
        const char* name;
        ContentBundles::Options::Limits limits;
        std::string reason;
    };
    // One byte every 0.4 s is 2.5 bytes a second. That is under the first case's 100 bytes a
    // second, which gives up after 1 s. It is above the second case's 1 byte a second, so only the
    // 1.5 s overall time can end that transfer.
    const std::vector<Case> cases = {
        {"below the low speed",
         {100, 1, 60, 16 * 1024},
         "the transfer stayed below 100 bytes a second for 1 s"},
        {"past the overall time", {1, 30, 1.5, 1 << 30}, "the transfer took longer than its 1.5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(cache());
        LoopbackServer server(packed());
        server.SetFault("cards.bundle", Fault::Drip);
        ContentBundles& service = StartService(server.Address(), 0, c.limits);
        auto load = service.LoadTemplate("templates/Card");
        ASSERT_TRUE(Wait(load));
        EXPECT_FALSE(load.succeeded());
        EXPECT_EQ(load.failure(), engine::ContentFailure::Unreachable);
        EXPECT_NE(load.error().find("cannot download the bundle \"cards\" from " + server.Address() +
                                    "/cards.bundle: " + c.reason),
                  std::string::npos)
            << load.error();
        EXPECT_EQ(FilesIn(cache()), (std::vector<std::string>{"shared.bundle"}));
        service.Start({}); // lets go of the server before it stops
    }
}

} // namespace
} // namespace content_test
