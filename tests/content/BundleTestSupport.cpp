/*
 * Serves packed content bundles to tests over HTTP on the loopback address, with faults that can
 * be set for single files. BundleTest copies the fixtures into a content folder, Pack turns that
 * into bundle files, and StartService points the engine's bundle service at a server's address.
 * The request handler runs on the server's threads, so the faults and request counts it shares
 * with the test are guarded by a mutex. Stopping the server keeps its port taken until the server
 * object is destroyed.
 */
#include "tests/content/BundleTestSupport.h"

#include "engine/core/Engine.h"
#include "tools/content_packer/ContentPacker.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content_test {

namespace fs = std::filesystem;

// Found from the path of this source file as the compiler was given it, so the source tree must be
// in place when the tests run.
std::string BundleFixturesFolder() {
    return (fs::path(__FILE__).parent_path() / "bundle_fixtures").string();
}

// ---------------------------------------------------------------------------------------------------
// LoopbackServer

LoopbackServer::LoopbackServer(std::string folder)
    : folder_(std::move(folder)), server_(new httplib::Server) {
    // The pattern takes a name without a slash, so files in subfolders are not served.
    server_->Get(R"(/content/([A-Za-z0-9._-]+))", [this](const httplib::Request& request,
                                                         httplib::Response& response) {
        const std::string file = request.matches[1];
        Fault fault = Fault::None;
        {
            // The lock covers just the look-up, so a slow response does not block SetFault or the
            // counters. The count goes up before the outcome is known, which means that failed
            // requests are counted too.
            std::lock_guard lock(mutex_);
            ++requests_[file];
            if (auto it = faults_.find(file); it != faults_.end())
                fault = it->second;
        }
        std::string bytes = ReadBytes(folder_ + "/" + file);
        // ReadBytes gives an empty string for a missing file as well as for an empty one. The
        // exists check tells them apart, so an empty file is not answered with 404.
        if (fault == Fault::Missing || (bytes.empty() && !fs::exists(folder_ + "/" + file))) {
            response.status = 404;
            response.set_content("no such file", "text/plain");
            return;
        }
        switch (fault) {
        case Fault::Status500:
            response.status = 500;
            response.set_content("the server broke", "text/plain");
            return;
        case Fault::WrongBytes:
            // Changes one byte in the middle and keeps the length, so the damage shows in the
            // content and not in the size.
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
            break;
        case Fault::DropHalfway: {
            // The provider runs after this handler has returned, when the local string is gone, so
            // the bytes are shared with the lambda.
            auto shared = std::make_shared<std::string>(std::move(bytes));
            response.set_content_provider(shared->size(), "application/octet-stream",
                                          [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The full length is announced but half is sent: of
                                              // 1000 bytes the client gets 500 and then a closed
                                              // connection.
                                              if (offset == 0)
                                                  sink.write(shared->data(), shared->size() / 2);
                                              return false; // closes the connection short of the length
                                          });
            return;
        }
        case Fault::Drip: {
            auto shared = std::make_shared<std::string>(std::move(bytes));
            response.set_content_provider(
                shared->size(), "application/octet-stream",
                [shared, stopping = stopping_](size_t offset, size_t, httplib::DataSink& sink) {
                    // Sends one byte about every 400 ms (40 waits of 10 ms). The wait is cut into
                    // slices so that Stop is noticed within about 10 ms.
                    for (int slice = 0; slice < 40 && !*stopping; ++slice)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    return !*stopping && sink.write(shared->data() + offset, 1);
                });
            return;
        }
        default:
            break;
        }
        response.set_content(bytes, "application/octet-stream");
    });
    // One request per connection: no idle connection holds up Stop.
    server_->set_keep_alive_max_count(1);
    // The system picks a free port. Binding here, before the thread starts, means the port is
    // known as soon as the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about 5 s for the server to run, so that a test's first request does not come
    // too early.
    for (int wait = 0; wait < 5000 && !server_->is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    Stop();
    if (held_ >= 0)
        ::close(held_);
}

// Ends the server, then takes its port again so that later requests are refused. The stopping flag
// is set first so that a Drip response breaks off and does not hold up the join. A second call,
// such as the destructor's after a test has stopped the server, finds the port held and returns
// early.
void LoopbackServer::Stop() {
    *stopping_ = true;
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    if (held_ >= 0 || port_ <= 0)
        return;
    // Bound without listening: connections are refused, and the port is not handed to anyone else.
    held_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Beside the server's connections in TIME_WAIT, which carry the server's SO_REUSEPORT. A server
    // binding port 0 is never given a port bound so.
    ::setsockopt(held_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(held_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A port that cannot be held is reported as a test failure, since another program could then
    // answer in the server's place.
    if (::bind(held_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "the stopped server's port " << port_ << " was taken before it could be held ("
                      << std::strerror(errno) << ")";
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/content";
}

void LoopbackServer::SetFault(const std::string& file, Fault fault) {
    std::lock_guard lock(mutex_);
    // The fault stays for later requests too, until another is set. Fault::None brings normal
    // answers back.
    faults_[file] = fault;
}

int LoopbackServer::Requests(const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(file);
    return it == requests_.end() ? 0 : it->second;
}

int LoopbackServer::TotalRequests() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [file, count] : requests_)
        total += count;
    return total;
}

// ---------------------------------------------------------------------------------------------------
// BundleTest

BundleTest::BundleTest() {
    // Tests work on a copy, so the files that Pack writes never change the fixtures themselves.
    fs::copy(BundleFixturesFolder(), content(), fs::copy_options::recursive);
}

// With bigBytes at 0 the content is packed as it stands. Otherwise an extra asset with at least
// that much text is added first, in a bundle of its own named "big".
void BundleTest::Pack(size_t bigBytes) {
    if (bigBytes > 0) {
        std::string filler;
        filler.reserve(bigBytes);
        // The numbers run 0, 7919, 15838 and so on, and repeat only after 100003 words, so the
        // text is not one short piece over and over. It ends at most 12 characters past bigBytes,
        // as the longest word has 13.
        for (size_t i = 0; filler.size() < bigBytes; ++i)
            filler += "trail-" + std::to_string(i * 7919 % 100003) + " ";
        const nlohmann::json big = {{"asset", "TestCatalogue"}, {"fields", {{"title", filler}}}};
        std::ofstream(content() + "/data/Big.json") << big.dump();
        nlohmann::json list = nlohmann::json::parse(ReadBytes(content() + "/bundles.json"));
        // Braces holding only pairs that start with a string become a JSON object, while
        // {"data/Big"} and {"map"} become arrays of one string.
        list["bundles"].push_back({{"name", "big"}, {"entries", {"data/Big"}}, {"labels", {"map"}}});
        std::ofstream(content() + "/bundles.json") << list.dump(2);
    }
    std::string error;
    // A failed ASSERT leaves Pack but not the test that called it, which goes on to its next line.
    ASSERT_TRUE(tools::ContentPacker::Pack(content(), packed(), error, &catalogue)) << error;
}

engine::ContentBundles& BundleTest::StartService(const std::string& address, int64_t bytesPerSecond,
                                                 engine::ContentBundles::Options::Limits limits) {
    engine::ContentBundles& service = engine->Service<engine::ContentBundles>();
    engine::ContentBundles::Options options;
    options.address = address;
    options.cacheFolder = cache();
    // Passed by pointer, so the service and the test work on the same library.
    options.library = &library;
    options.bytesPerSecond = bytesPerSecond;
    options.limits = limits;
    service.Start(options);
    return service;
}

// A folder that does not exist gives an empty list, because the error code form does not throw.
// The names are sorted since a directory is read in no fixed order.
std::vector<std::string> BundleTest::FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

int64_t BundleTest::PackedSize(const std::string& name) const {
    std::error_code ec;
    // If the file is missing, file_size returns the largest unsigned value, which becomes -1 here.
    return static_cast<int64_t>(fs::file_size(packed() + "/" + name + ".bundle", ec));
}

} // namespace content_test
