#pragma once
// Shared by the content-bundle tests: a fixture with a fresh engine, the content library of the
// content tests and a temporary folder holding a copy of tests/content/bundle_fixtures, its packed
// bundles and a cache folder; and a loopback HTTP server (127.0.0.1 only) serving a packed folder,
// with faults to inject per file.

#include "engine/content/ContentBundles.h"
#include "tests/content/ContentTestTypes.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace content_test {

/// tests/content/bundle_fixtures: the content folder the bundle tests pack.
std::string BundleFixturesFolder();
/// The bytes of the file at `path` ("" when it cannot be read).
std::string ReadBytes(const std::string& path);

/// Serves the files of a folder at http://127.0.0.1:<port>/content/<file> on a thread of its own.
class LoopbackServer {
public:
    enum class Fault {
        None,
        Status500,   // answers HTTP 500
        WrongBytes,  // the right number of bytes, one of them changed
        DropHalfway, // announces the whole length, sends half, closes the connection
        Missing,     // answers HTTP 404
        Drip         // announces the whole length, then sends one byte every 0.4 s
    };

    explicit LoopbackServer(std::string folder);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The content address of the served folder.
    std::string Address() const;
    void SetFault(const std::string& file, Fault fault);
    /// Requests for `file` so far.
    int Requests(const std::string& file) const;
    int TotalRequests() const;
    /// Stops serving; the port then refuses connections, and stays held (bound, not listening) until
    /// the server is destroyed, so that no server of another test, in this process or another, takes it
    /// and answers in its place.
    void Stop();

private:
    std::string folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    int held_ = -1; // the socket that holds the port once stopped
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> requests_;
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
};

class BundleTest : public ContentTest {
protected:
    BundleTest();

    /// Packs the fixture copy into packed(); with `bigBytes` above 0, first adds a bundle "big" (label
    /// "map") holding a data asset of about that many bytes.
    void Pack(size_t bigBytes = 0);
    /// Starts the engine's service on `address` with the cache folder cache().
    engine::ContentBundles& StartService(const std::string& address, int64_t bytesPerSecond = 0,
                                         engine::ContentBundles::Options::Limits limits = {});
    /// Steps frames of 1/60 s, each followed by a short sleep, until `done` holds (at most 10,000).
    template <class Done>
    bool StepUntil(Done done) {
        for (int frame = 0; frame < 10000; ++frame) {
            if (done())
                return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    template <class T>
    bool Wait(const engine::ContentOperation<T>& op) {
        return StepUntil([&] { return op.isDone(); });
    }

    /// The names of the files in `folder`, sorted.
    static std::vector<std::string> FilesIn(const std::string& folder);
    /// The size of the packed bundle `name`.
    int64_t PackedSize(const std::string& name) const;

    std::string content() const { return temp.File("content"); }
    std::string packed() const { return temp.File("packed"); }
    std::string cache() const { return temp.File("cache"); }

    testing_support::TempFolder temp;
    engine::ContentCatalogue catalogue;
};

} // namespace content_test
