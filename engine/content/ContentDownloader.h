#pragma once
// The transfers of the content-bundle service, on the engine's HTTP client (HttpClient), for local
// folders (file://) and HTTP(S) alike, so that a copy from a folder reports its progress as a download
// does. What arrives goes, in blocks, to two more threads of this downloader: one writes it into a
// temporary file, the other hashes it (and checks cached files and cleans the folder), so that the
// client's thread does nothing but receive, and each byte is hashed as it arrives, never read back.
//
// Work comes as sequences of jobs, run one job at a time, in order: the bundles of one operation,
// dependencies first. The request of the next transfer of a sequence goes out while the one before it
// is received (once at most 1 MiB of it is still to come), and its answer is taken up as soon as that
// one has received its last byte (HttpClient's receiveAfter): the bytes come one bundle after another,
// with no round trip between them, and the hash check and rename of each finish behind the next. When a job
// fails, the jobs after it are cancelled (the one asked for ahead included). A job that ran to its end is
// judged by its own bytes alone: one received whole and matching is kept even when the job after it failed
// first. Sequences are served highest priority first, up to four at once.
//
// A download to a file writes to a temporary file beside the target ("<file>.<pid>.<n>.partial", held
// under a lock while it is written) and renames it into place only when the size and SHA-256 match what
// the job expects; on any failure the temporary file is removed, so the folder never holds a broken file.
//
// The callbacks of a job run on the client's thread or on the downloader's own: progress as bytes
// arrive, done once at the end. The destructor stops them all, aborts what is in flight (removing its
// temporary files) and joins them; the callbacks of jobs not yet done are then never called.

#include "engine/content/ContentFailure.h"
#include "engine/device/HttpClient.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ContentDownloader {
public:
    enum class Kind {
        ToMemory,   // the bytes at `url` into Result::body (at most `memoryLimit` bytes)
        ToFile,     // the bytes at `url` into the file `path`, checked against size and hash
        CheckFile,  // whether the file `path` has `expectedSize` bytes and hash; a file that does not is
                    // removed
        CleanFolder // removes temporary files left in the folder `path` by runs that ended early
    };
    struct Job {
        Kind kind = Kind::ToMemory;
        std::string url;
        std::string path;
        int64_t expectedSize = -1;  // -1: any size
        std::string expectedSha256; // empty: any bytes
        int64_t memoryLimit = 16 << 20;
        HttpClient::Limits limits;
    };
    struct Result {
        /// True when the job succeeded (for CheckFile: the file is there and matches).
        bool ok = false;
        /// True when the job did not run to its end because an earlier job of its sequence failed, or
        /// the downloader stopped.
        bool cancelled = false;
        ContentFailure failure = ContentFailure::None;
        /// Why it failed, in words ("the server answered HTTP 500"); for CheckFile, why a file that was
        /// there does not match.
        std::string error;
        /// For CheckFile: why a file that does not match could not be removed; empty when it was.
        std::string removeError;
        std::string body;
        int64_t bytes = 0;
    };
    /// Bytes received so far; called on the client's thread as they arrive.
    using Progress = std::function<void(int64_t bytes)>;
    /// Called once when the job ends, on one of the downloader's threads.
    using Done = std::function<void(Result result)>;
    struct Step {
        Job job;
        Progress progress;
        Done done;
    };

    /// Each transfer is held to `bytesPerSecond` when it is above 0 (a slow connection simulated by
    /// pausing the client's thread, for tests and the device simulator).
    explicit ContentDownloader(int64_t bytesPerSecond = 0);
    ~ContentDownloader();
    ContentDownloader(const ContentDownloader&) = delete;
    ContentDownloader& operator=(const ContentDownloader&) = delete;

    /// Queues one job; thread-safe.
    void Submit(Job job, Progress progress, Done done, int priority = 0);
    /// Queues jobs to run one after another; thread-safe.
    void SubmitSequence(std::vector<Step> steps, int priority = 0);

private:
    struct Sequence;
    struct Running;

    void Schedule();
    void StartTransfer(const std::shared_ptr<Sequence>& sequence);
    void AskAhead(Running& current); // with mutex_ held
    void Received(const std::shared_ptr<Running>& running, HttpClient::Response response);
    void Work();
    void Write();
    void HandOver(Running& running);            // with mutex_ held
    void LetGo(Running& running, size_t block); // with mutex_ held
    void WakeSinks();                           // with mutex_ held
    void Finish(Running& running);
    static void RunCheck(Step& step);
    static void RunClean(Step& step);

    const int64_t bytesPerSecond_;
    std::mutex mutex_;
    std::condition_variable wake_;                    // the worker has something to do
    std::condition_variable writeWake_;               // the writer has something to do
    std::condition_variable room_;                    // fewer bytes wait to be written
    bool stop_ = false;                               // guarded by mutex_
    std::vector<std::shared_ptr<Sequence>> waiting_;  // guarded by mutex_: not running a transfer
    size_t busy_ = 0;                                 // guarded by mutex_: sequences with transfers in flight
    uint64_t nextOrder_ = 0;                          // guarded by mutex_
    uint64_t temporaryCount_ = 0;                     // guarded by mutex_
    std::deque<std::function<void()>> tasks_;         // guarded by mutex_: checks and cleans, in order
    std::deque<std::shared_ptr<Running>> following_;  // guarded by mutex_: files to hash, in order
    std::deque<std::shared_ptr<Running>> writing_;    // guarded by mutex_: files to write, in order
    int64_t queuedBytes_ = 0;                         // guarded by mutex_: not yet written and hashed
    std::vector<std::shared_ptr<std::string>> spare_; // guarded by mutex_: emptied blocks to fill again
    int64_t unsignalled_ = 0;                         // guarded by mutex_: handed over since the last wake
    std::vector<std::shared_ptr<Running>> unfinished_; // guarded by mutex_: temporary files not settled
    std::unique_ptr<HttpClient> client_;
    std::thread worker_;
    std::thread writer_;
};

} // namespace engine
