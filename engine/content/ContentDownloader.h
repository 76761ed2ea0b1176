#pragma once
// The transfer thread of the content-bundle service: one background thread running libcurl's multi
// interface, for local folders (file://) and HTTP(S) alike, so that a copy from a folder reports its
// progress as a download does. Two more threads take the received bytes off it: one hashes them, one
// writes them to disk, so that receiving never waits for either.
//
// Work comes as sequences of jobs, run one job at a time, in order: the bundles of one operation,
// dependencies first. The next job of a sequence starts as soon as the previous one has received its
// last byte (its hash check and rename finish behind it); when a job fails, the jobs after it are
// cancelled. Sequences are served highest priority first, up to four at once. Checks of cached files
// run on the transfer thread between transfers.
//
// A download to a file writes to a temporary file beside the target ("<file>.<pid>.<n>.partial") and
// renames it into place only when the size and SHA-256 match what the job expects; on any failure the
// temporary file is removed, so the folder never holds a broken file. Redirects are not followed (a
// redirect could leave the allowed scheme).
//
// The callbacks of a job run on the transfer thread or on one of the two others: progress as bytes
// arrive (at most every 2 ms), done once at the end. The destructor stops the threads, aborts what is in
// flight (removing its temporary files) and joins them; the callbacks of jobs not yet done are then never
// called.

#include <atomic>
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
        std::string protocol = "file"; // the only protocol the transfer may use: file, http or https
        std::string path;
        int64_t expectedSize = -1;  // -1: any size
        std::string expectedSha256; // empty: any bytes
        int64_t memoryLimit = 16 << 20;
    };
    struct Result {
        /// True when the job succeeded (for CheckFile: the file is there and matches).
        bool ok = false;
        /// True when the job did not run to its end because an earlier job of its sequence failed, or
        /// the downloader stopped.
        bool cancelled = false;
        /// Why it failed, in words ("the server answered HTTP 500"); for CheckFile, why a file that was
        /// there was removed.
        std::string error;
        std::string body;
        int64_t bytes = 0;
    };
    /// Bytes received so far; called on the transfer thread, at most every 2 ms.
    using Progress = std::function<void(int64_t bytes)>;
    /// Called once when the job ends, on one of the downloader's threads.
    using Done = std::function<void(Result result)>;
    struct Step {
        Job job;
        Progress progress;
        Done done;
    };

    /// A transfer thread; each transfer is held to `bytesPerSecond` when it is above 0 (a slow
    /// connection simulated by pausing the thread, for tests and the device simulator).
    explicit ContentDownloader(int64_t bytesPerSecond = 0);
    ~ContentDownloader();
    ContentDownloader(const ContentDownloader&) = delete;
    ContentDownloader& operator=(const ContentDownloader&) = delete;

    /// Queues one job; thread-safe.
    void Submit(Job job, Progress progress, Done done, int priority = 0);
    /// Queues jobs to run one after another; thread-safe.
    void SubmitSequence(std::vector<Step> steps, int priority = 0);

    /// Initialises libcurl once per process; safe to call from any thread, at any time.
    static void InitTransport();

private:
    struct Sequence;
    struct Transfer;
    struct Block;
    struct SinkTask {
        std::shared_ptr<Transfer> transfer;
        std::shared_ptr<Block> block; // null for the end of the transfer
    };
    enum class Sink { Hash, Write };

    void Run();
    void RunSink(Sink sink);
    void Push(const std::shared_ptr<Transfer>& transfer, std::shared_ptr<Block> block);
    std::shared_ptr<Block> TakeBlock();
    void StartNext(const std::shared_ptr<Sequence>& sequence);
    bool StartTransfer(const std::shared_ptr<Sequence>& sequence);
    void* TakeHandle();
    void ReturnHandle(void* easy);
    void Received(const std::shared_ptr<Transfer>& transfer, int code);
    void HandOverEnded();
    void Finalize(Transfer& transfer);
    void CancelRest(Sequence& sequence, const std::string& why);
    void RunCheck(Step& step);
    void RunClean(Step& step);
    void Wake();
    static size_t OnData(char* data, size_t size, size_t count, void* user);

    const int64_t bytesPerSecond_;
    void* multi_ = nullptr;
    std::atomic<bool> stop_{false};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Sequence>> queue_; // guarded by mutex_
    uint64_t nextOrder_ = 0;                       // guarded by mutex_

    std::vector<std::shared_ptr<Sequence>> waiting_; // transfer thread only
    std::vector<std::shared_ptr<Transfer>> active_;  // transfer thread only
    std::vector<std::shared_ptr<Transfer>> ended_;   // transfer thread only: received, not yet handed over
    uint64_t temporaryCount_ = 0;                    // transfer thread only
    std::vector<void*> idleHandles_;                 // transfer thread only: easy handles to use again

    std::mutex sinkMutex_;
    std::condition_variable sinkWork_; // the sinks have work
    std::condition_variable room_;     // receiving may queue more
    std::deque<SinkTask> hashQueue_;   // guarded by sinkMutex_
    std::deque<SinkTask> writeQueue_;  // guarded by sinkMutex_
    int64_t queuedBytes_ = 0;          // guarded by sinkMutex_: bytes received, not yet hashed and written
    bool sinksStop_ = false;           // guarded by sinkMutex_: the transfer thread has ended
    int sinksWaiting_ = 0;             // guarded by sinkMutex_
    bool pusherWaiting_ = false;       // guarded by sinkMutex_
    int64_t unsignalledBytes_ = 0;     // guarded by sinkMutex_: queued since the sinks were last woken
    std::vector<std::shared_ptr<Block>> freeBlocks_; // guarded by sinkMutex_: blocks to use again

    std::thread thread_;
    std::thread hasher_;
    std::thread writer_;
};

} // namespace engine
