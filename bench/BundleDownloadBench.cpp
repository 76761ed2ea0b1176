// Downloading a content pack through the content-bundle service against libcurl alone. A generated
// pack of 40 bundles of about 256 KiB each is served by a loopback HTTP server (127.0.0.1, in this
// program). Each iteration starts a service on an empty cache folder, waits for its catalogue (not
// timed), then times the download of every bundle: the cache check, the transfers on the service's
// thread, SHA-256 checks, temporary files renamed into place, completions through the frame loop.
// libcurl's easy interface fetches the catalogue (not timed) and then the same bundles from the same
// server into memory, in the same run. The program ends by printing the ratio of their throughputs.

#include "engine/content/ContentBundles.h"
#include "engine/content/ContentCatalogue.h"
#include "tools/content_packer/ContentPacker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTargetRatio = 0.95;
constexpr int kBundles = 40;
constexpr size_t kBundleBytes = 256 * 1024;
const char* const kServiceName = "ServiceDownload";
const char* const kCurlName = "CurlEasyDownload";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

/// The generated pack, packed into a temporary folder and served from memory on 127.0.0.1.
class Pack {
public:
    Pack() {
        std::string pattern = (fs::temp_directory_path() / "bundle-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        const fs::path content = root_ / "content";
        fs::create_directories(content / "data");
        nlohmann::json list = {{"bundles", nlohmann::json::array()}};
        uint32_t seed = 12345;
        for (int b = 0; b < kBundles; ++b) {
            std::string text;
            text.reserve(kBundleBytes);
            while (text.size() < kBundleBytes) {
                seed = seed * 1664525u + 1013904223u;
                text += static_cast<char>('a' + (seed >> 24) % 26);
            }
            const std::string key = "data/Pack" + std::to_string(b);
            std::ofstream(content / (key + ".json"))
                << nlohmann::json{{"asset", "BenchAsset"}, {"fields", {{"text", text}}}}.dump();
            list["bundles"].push_back(
                {{"name", "pack-" + std::to_string(b)}, {"entries", {key}}, {"labels", {"all"}}});
        }
        std::ofstream(content / "bundles.json") << list.dump(2);
        std::string error;
        if (!tools::ContentPacker::Pack(content.string(), (root_ / "packed").string(), error, &catalogue_)) {
            std::fprintf(stderr, "cannot pack the bench content: %s\n", error.c_str());
            std::abort();
        }
        files_["catalogue.json"] = ReadFile(root_ / "packed" / "catalogue.json");
        for (const auto& bundle : catalogue_.Bundles()) {
            files_[bundle.file] = ReadFile(root_ / "packed" / bundle.file);
            bytes_ += static_cast<double>(bundle.size);
        }

        server_.Get(R"(/content/([A-Za-z0-9._-]+))",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        auto it = files_.find(request.matches[1]);
                        if (it == files_.end()) {
                            response.status = 404;
                            return;
                        }
                        response.set_content(it->second, "application/octet-stream");
                    });
        // As production servers do on kept-alive connections; without it, replies wait on delayed ACKs.
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Pack() {
        server_.stop();
        thread_.join();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/content"; }
    const engine::ContentCatalogue& catalogue() const { return catalogue_; }
    fs::path cache() const { return root_ / "cache"; }
    /// Bytes of every bundle; the catalogue is fetched by both sides and not counted.
    double bytes() const { return bytes_; }

private:
    fs::path root_;
    engine::ContentCatalogue catalogue_;
    std::map<std::string, std::string> files_;
    double bytes_ = 0;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

Pack* gPack = nullptr;

void ServiceDownload(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(gPack->cache(), ec);
        auto service = std::make_unique<engine::ContentBundles>();
        engine::ContentBundles::Options options;
        options.address = gPack->Address();
        options.cacheFolder = gPack->cache().string();
        service->Start(options);
        while (!service->CatalogueOperation().isDone())
            engine.Step(1.0f / 60.0f);
        state.ResumeTiming();

        auto download = service->DownloadDependencies("all");
        while (!download.isDone())
            engine.Step(1.0f / 60.0f);
        if (!download.succeeded() || download.downloadedBytes() != static_cast<int64_t>(gPack->bytes())) {
            state.SkipWithError(download.error().c_str());
            break;
        }
        state.PauseTiming();
        service.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gPack->bytes()));
}

size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void CurlEasyDownload(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    auto fetch = [](CURL* easy, const std::string& name, std::string& body) {
        const std::string url = gPack->Address() + "/" + name;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        return curl_easy_perform(easy) == CURLE_OK;
    };
    for (auto _ : state) {
        state.PauseTiming();
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
        std::string catalogue;
        const bool started = fetch(easy, "catalogue.json", catalogue);
        state.ResumeTiming();

        double bytes = 0;
        for (const auto& bundle : gPack->catalogue().Bundles()) {
            std::string body;
            if (!started || !fetch(easy, bundle.file, body))
                break;
            bytes += static_cast<double>(body.size());
            benchmark::DoNotOptimize(body.data());
        }

        state.PauseTiming();
        curl_easy_cleanup(easy);
        state.ResumeTiming();
        if (bytes != gPack->bytes()) {
            state.SkipWithError("libcurl could not fetch every bundle");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gPack->bytes()));
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    Pack pack;
    gPack = &pack;
    // Repetitions run interleaved at random, so that a machine busy for a while weighs on both sides
    // alike; the mean of each side's repetitions is compared.
    constexpr int kRepetitions = 6;
    benchmark::RegisterBenchmark(kCurlName, CurlEasyDownload)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(kServiceName, ServiceDownload)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, {interleave, aggregatesOnly}); // the caller's flags come after and win
    int count = static_cast<int>(args.size());

    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(count, args.data(), collector))
        return 1;
    auto service = collector.times.find(kServiceName);
    auto curl = collector.times.find(kCurlName);
    if (service == collector.times.end() || curl == collector.times.end() || service->second <= 0) {
        std::printf("ratio service throughput / libcurl throughput: not measured (run both benchmarks)\n");
        return 1;
    }
    // The same bytes on both sides: the ratio of throughputs is the inverse ratio of times.
    const double ratio = curl->second / service->second;
    std::printf("ratio service throughput / libcurl throughput: %.2f (target >= %.2f)\n", ratio,
                kTargetRatio);
    return ratio >= kTargetRatio ? 0 : 1;
}
