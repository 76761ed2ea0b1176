#include "engine/device/HttpClient.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// What a client's callbacks saw, in order: "<name> data", "<name> done" (or "<name> failed: why").
class Events {
public:
    HttpClient::Handlers For(const std::string& name, std::promise<HttpClient::Response>* done = nullptr) {
        HttpClient::Handlers handlers;
        handlers.onData = [this, name](std::string_view, std::string&) {
            Add(name + " data");
            return true;
        };
        handlers.onDone = [this, name, done](HttpClient::Response response) {
            Add(response.ok ? name + " done" : name + " failed: " + response.error);
            if (done)
                done->set_value(std::move(response));
        };
        return handlers;
    }
    std::vector<std::string> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        if (seen_.empty() || seen_.back() != event)
            seen_.push_back(std::move(event));
    }
    std::mutex mutex_;
    std::vector<std::string> seen_;
};

// A request asked for ahead goes out at once, but its answer is taken up only when the one before it
// has ended: its bytes never mix with the earlier ones, and its time limit counts from there. A file
// named so is read after the earlier one too, and what names that file comes after it.
TEST(HttpClientTest, AnAnswerAskedForAheadIsTakenUpWhenTheOneBeforeItEnds) {
    const std::string first(200 * 1024, 'f');
    std::promise<void> nextArrived;
    std::shared_future<void> arrived = nextArrived.get_future().share();
    std::atomic<bool> nextCameWhileFirstWasSent{false};
    httplib::Server server;
    server.Get("/first", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            first.size(), "application/octet-stream", [&](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset == 0)
                    return sink.write(first.data(), first.size() / 2);
                // Half sent: the rest once the next request has come, and
                // longer after that than the next one's time limit.
                nextCameWhileFirstWasSent = arrived.wait_for(5s) == std::future_status::ready;
                std::this_thread::sleep_for(600ms);
                return sink.write(first.data() + offset, first.size() - offset);
            });
    });
    server.Get("/next", [&](const httplib::Request&, httplib::Response& response) {
        nextArrived.set_value();
        response.set_content("the next answer", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);

    testing_support::TempFolder folder;
    const std::string file = folder.File("local.txt");
    std::ofstream(file) << "a file read after the first answer";
    const std::string address = "http://127.0.0.1:" + std::to_string(port);

    Events events;
    std::promise<HttpClient::Response> firstDone, nextDone, fileDone, afterFileDone;
    {
        HttpClient client;
        HttpClient::Request request;
        request.url = address + "/first";
        const HttpClient::Id firstId = client.Send(request, events.For("first", &firstDone));
        request.url = address + "/next";
        request.receiveAfter = firstId;
        request.limits.totalMilliseconds = 300;
        client.Send(request, events.For("next", &nextDone));
        request.url = "file://" + file;
        request.allowFile = true;
        const HttpClient::Id fileId = client.Send(request, events.For("file", &fileDone));
        request.receiveAfter = fileId;
        client.Send(request, events.For("after the file", &afterFileDone));

        std::vector<std::future<HttpClient::Response>> answers;
        for (auto* done : {&firstDone, &nextDone, &fileDone, &afterFileDone}) {
            answers.push_back(done->get_future());
            ASSERT_EQ(answers.back().wait_for(10s), std::future_status::ready);
        }
        EXPECT_EQ(answers[0].get().body, first);
        EXPECT_EQ(answers[1].get().body, "the next answer");
        EXPECT_EQ(answers[2].get().body, "a file read after the first answer");
        EXPECT_EQ(answers[3].get().body, "a file read after the first answer");
    }
    server.stop();
    serving.join();

    EXPECT_TRUE(nextCameWhileFirstWasSent) << "the next request went out only after the first answer";
    const std::vector<std::string> seen = events.Seen();
    ASSERT_EQ(seen.size(), 8u) << testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "first data");
    EXPECT_EQ(seen[1], "first done");
    // Both were let go at the first one's end; each then ran to its own end within its limit.
    for (const std::string& name : {std::string("next"), std::string("file")}) {
        const auto data = std::find(seen.begin(), seen.end(), name + " data");
        const auto done = std::find(seen.begin(), seen.end(), name + " done");
        EXPECT_TRUE(data != seen.end() && done != seen.end() && data < done) << testing::PrintToString(seen);
    }
    const auto fileEnd = std::find(seen.begin(), seen.end(), "file done");
    EXPECT_LT(fileEnd, std::find(seen.begin(), seen.end(), "after the file data"))
        << testing::PrintToString(seen);
}

} // namespace
} // namespace engine
