#include "engine/content/ContentDownloader.h"

#include "engine/content/Sha256.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kMaxTransfers = 4;
/// Received bytes go to the hashing and writing threads in blocks of this size.
constexpr size_t kBlockBytes = 64 * 1024;
/// A waiting sink is woken once this many bytes are queued for it, or at the end of a transfer.
constexpr int64_t kWakeBytes = 1 << 20;
/// Receiving waits while this many bytes are not yet hashed and written (a slow disk).
constexpr int64_t kMaxQueuedBytes = 32 << 20;
constexpr const char* kPartialSuffix = ".partial";

std::string Bytes(int64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

std::string Errno() {
    return std::strerror(errno);
}

/// "<file>.<pid>.<n>.partial" of a process that is no longer running.
bool IsStaleTemporary(const fs::path& path) {
    const std::string name = path.filename().string();
    const size_t suffix = std::strlen(kPartialSuffix);
    if (name.size() <= suffix || !name.ends_with(kPartialSuffix))
        return false;
    const std::string stem = name.substr(0, name.size() - suffix);
    const size_t counterDot = stem.rfind('.');
    if (counterDot == std::string::npos || counterDot == 0)
        return false;
    const size_t pidDot = stem.rfind('.', counterDot - 1);
    if (pidDot == std::string::npos)
        return false;
    const std::string pidText = stem.substr(pidDot + 1, counterDot - pidDot - 1);
    if (pidText.empty() ||
        !std::all_of(pidText.begin(), pidText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const long pid = std::strtol(pidText.c_str(), nullptr, 10);
    if (pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

struct ContentDownloader::Sequence {
    std::vector<Step> steps;
    size_t next = 0; // transfer thread only
    int priority = 0;
    uint64_t order = 0;
    std::atomic<bool> failed{false};
};

struct ContentDownloader::Block {
    std::string bytes;
    std::atomic<int> users{2}; // the hashing and the writing thread
};

struct ContentDownloader::Transfer : std::enable_shared_from_this<Transfer> {
    ContentDownloader* owner = nullptr;
    std::shared_ptr<Sequence> sequence;
    Step step;
    // The transfer thread's, while receiving.
    CURL* easy = nullptr;
    std::shared_ptr<Block> block;
    int64_t received = 0;
    std::string body;
    std::string abortReason;
    bool statusChecked = false;
    Clock::time_point started = Clock::now();
    Clock::time_point lastProgress;
    char errorText[CURL_ERROR_SIZE] = {};
    // Set by the transfer thread before it hands over the end of the transfer.
    std::string outcome;
    bool cancelled = false;
    bool last = false; // the last job of its sequence
    // The hashing thread's digest (made there, at the first block) and the writing thread's file, until
    // both have seen the end.
    std::unique_ptr<Sha256> digest;
    int file = -1;
    std::string temporary;
    std::string writeError;
    std::atomic<int> sinksLeft{2};
};

void ContentDownloader::InitTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

ContentDownloader::ContentDownloader(int64_t bytesPerSecond) : bytesPerSecond_(bytesPerSecond) {
    InitTransport();
    multi_ = curl_multi_init();
    hasher_ = std::thread([this] { RunSink(Sink::Hash); });
    writer_ = std::thread([this] { RunSink(Sink::Write); });
    thread_ = std::thread([this] { Run(); });
}

ContentDownloader::~ContentDownloader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Wake();
    {
        std::lock_guard lock(sinkMutex_);
        room_.notify_all(); // a receive waiting for room sees the stop
    }
    thread_.join();
    {
        std::lock_guard lock(sinkMutex_);
        sinksStop_ = true;
        sinkWork_.notify_all();
    }
    hasher_.join();
    writer_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void ContentDownloader::Wake() {
    wake_.notify_all();
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void ContentDownloader::Submit(Job job, Progress progress, Done done, int priority) {
    std::vector<Step> steps;
    steps.push_back({std::move(job), std::move(progress), std::move(done)});
    SubmitSequence(std::move(steps), priority);
}

void ContentDownloader::SubmitSequence(std::vector<Step> steps, int priority) {
    auto sequence = std::make_shared<Sequence>();
    sequence->steps = std::move(steps);
    sequence->priority = priority;
    {
        std::lock_guard lock(mutex_);
        sequence->order = nextOrder_++;
        queue_.push_back(std::move(sequence));
    }
    Wake();
}

// ---------------------------------------------------------------------------------------------------
// The transfer thread

void ContentDownloader::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (active_.empty() && waiting_.empty())
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_)
                break;
            for (auto& s : queue_)
                waiting_.push_back(std::move(s));
            queue_.clear();
        }

        // A sequence whose earlier job failed its hash check behind the transfer: stop its transfer.
        for (size_t i = 0; i < active_.size();) {
            std::shared_ptr<Transfer> t = active_[i];
            if (!t->sequence->failed) {
                ++i;
                continue;
            }
            active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
            curl_multi_remove_handle(multi, t->easy);
            ReturnHandle(t->easy);
            t->easy = nullptr;
            t->outcome = "not fetched: an earlier bundle of the same download failed";
            t->cancelled = true;
            Push(t, nullptr);
            CancelRest(*t->sequence, t->outcome);
        }

        // Highest priority first; among equals, the order they were asked for.
        std::stable_sort(waiting_.begin(), waiting_.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority > b->priority : a->order < b->order;
        });
        for (auto it = waiting_.begin(); it != waiting_.end() && !stop_;) {
            Sequence& s = **it;
            bool running = false;
            while (s.next < s.steps.size()) {
                Step& step = s.steps[s.next];
                if (step.job.kind == Kind::CheckFile) {
                    RunCheck(step);
                    ++s.next;
                } else if (step.job.kind == Kind::CleanFolder) {
                    RunClean(step);
                    ++s.next;
                } else if (active_.size() >= kMaxTransfers) {
                    break;
                } else {
                    running = StartTransfer(*it);
                    break;
                }
            }
            if (running || s.next >= s.steps.size())
                it = waiting_.erase(it);
            else
                ++it;
        }
        if (active_.empty())
            continue;

        int running = 0;
        curl_multi_perform(multi, &running);
        HandOverEnded();
        int left = 0;
        bool ended = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [&](const auto& t) { return t->easy == message->easy_handle; });
            if (it == active_.end())
                continue;
            std::shared_ptr<Transfer> done = std::move(*it);
            active_.erase(it);
            Received(done, message->data.result);
            ended = true;
        }
        if (active_.empty())
            HandOverEnded();
        // After a transfer ended, the next one of its sequence is driven at once, without a wait.
        if (!active_.empty() && !stop_ && !ended)
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }

    // Stopped: what is in flight ends without a word and leaves no temporary file behind.
    HandOverEnded();
    for (auto& t : active_) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
        t->outcome = "the downloader stopped";
        t->cancelled = true;
        if (t->step.job.kind == Kind::ToFile)
            Push(t, nullptr);
    }
    active_.clear();
    waiting_.clear();
    for (void* easy : idleHandles_)
        curl_easy_cleanup(static_cast<CURL*>(easy));
    idleHandles_.clear();
}

void ContentDownloader::HandOverEnded() {
    // The rest of each ended download and its end go to the hashing and writing threads; done after the
    // next request of its sequence has gone out, so that this waits for the server instead of the server
    // waiting for it.
    for (auto& t : ended_) {
        if (t->block && !t->block->bytes.empty())
            Push(t, std::move(t->block));
        t->block.reset();
        Push(t, nullptr);
    }
    ended_.clear();
}

void ContentDownloader::CancelRest(Sequence& sequence, const std::string& why) {
    for (; sequence.next < sequence.steps.size(); ++sequence.next) {
        Result result;
        result.cancelled = true;
        result.error = why;
        if (sequence.steps[sequence.next].done)
            sequence.steps[sequence.next].done(std::move(result));
    }
}

void* ContentDownloader::TakeHandle() {
    if (!idleHandles_.empty()) {
        void* easy = idleHandles_.back();
        idleHandles_.pop_back();
        return easy;
    }
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    // A connection that stalls below one byte a second for 30 s counts as broken.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
    // Held to a simulated rate, smaller reads give a smoother progress.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, bytesPerSecond_ > 0 ? 16L * 1024L : 128L * 1024L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "content-bundles/1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ContentDownloader::OnData);
    return easy;
}

void ContentDownloader::ReturnHandle(void* easy) {
    // A handle keeps its options for the next transfer; the connections belong to the multi handle.
    if (idleHandles_.size() < kMaxTransfers)
        idleHandles_.push_back(easy);
    else
        curl_easy_cleanup(static_cast<CURL*>(easy));
}

void ContentDownloader::StartNext(const std::shared_ptr<Sequence>& sequence) {
    while (sequence->next < sequence->steps.size()) {
        if (sequence->failed) {
            CancelRest(*sequence, "not fetched: an earlier bundle of the same download failed");
            return;
        }
        Step& step = sequence->steps[sequence->next];
        if (step.job.kind == Kind::CheckFile) {
            RunCheck(step);
            ++sequence->next;
        } else if (step.job.kind == Kind::CleanFolder) {
            RunClean(step);
            ++sequence->next;
        } else if (StartTransfer(sequence)) {
            return;
        }
    }
}

bool ContentDownloader::StartTransfer(const std::shared_ptr<Sequence>& sequence) {
    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->sequence = sequence;
    t->step = std::move(sequence->steps[sequence->next++]);
    t->last = sequence->next == sequence->steps.size();
    const Job& job = t->step.job;
    if (job.kind == Kind::ToFile) // the writing thread creates it, with the first block
        t->temporary = job.path + "." + std::to_string(::getpid()) + "." + std::to_string(temporaryCount_++) +
                       kPartialSuffix;
    CURL* easy = TakeHandle();
    t->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, job.protocol.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(std::move(t));
    return true;
}

size_t ContentDownloader::OnData(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const Job& job = t.step.job;
    const size_t bytes = size * count;
    if (t.owner->stop_) {
        t.abortReason = "the downloader stopped";
        return 0;
    }
    if (!t.statusChecked) {
        t.statusChecked = true;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (job.protocol != "file" && status != 200) {
            t.abortReason = "the server answered HTTP " + std::to_string(status);
            return 0;
        }
    }
    if (job.expectedSize >= 0 && t.received + static_cast<int64_t>(bytes) > job.expectedSize) {
        t.abortReason = "more bytes arrived than the catalogue's " + Bytes(job.expectedSize);
        return 0;
    }
    if (job.kind == Kind::ToMemory) {
        if (t.received + static_cast<int64_t>(bytes) > job.memoryLimit) {
            t.abortReason = "it is larger than " + Bytes(job.memoryLimit);
            return 0;
        }
        t.body.append(data, bytes);
        if (!job.expectedSha256.empty()) {
            if (!t.digest)
                t.digest = std::make_unique<Sha256>();
            t.digest->Update(data, bytes);
        }
    } else {
        size_t at = 0;
        while (at < bytes) {
            if (!t.block)
                t.block = t.owner->TakeBlock();
            const size_t take = std::min(bytes - at, kBlockBytes - t.block->bytes.size());
            t.block->bytes.append(data + at, take);
            at += take;
            if (t.block->bytes.size() == kBlockBytes) {
                t.owner->Push(t.shared_from_this(), std::move(t.block));
                t.block.reset();
            }
        }
    }
    t.received += static_cast<int64_t>(bytes);
    // Progress at most every 2 ms: the frame that reads it shows the latest count either way.
    const Clock::time_point now = Clock::now();
    if (t.step.progress &&
        (now - t.lastProgress >= std::chrono::milliseconds(2) || t.received == job.expectedSize)) {
        t.lastProgress = now;
        t.step.progress(t.received);
    }

    if (t.owner->bytesPerSecond_ > 0) {
        // Hold the transfer to the simulated rate, in short slices so that a stop is seen quickly.
        const auto due =
            t.started + std::chrono::microseconds(t.received * 1000000 / t.owner->bytesPerSecond_);
        while (Clock::now() < due && !t.owner->stop_)
            std::this_thread::sleep_for(
                std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(5)));
    }
    return bytes;
}

void ContentDownloader::Received(const std::shared_ptr<Transfer>& t, int codeValue) {
    const auto code = static_cast<CURLcode>(codeValue);
    const Job& job = t->step.job;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    ReturnHandle(t->easy);
    t->easy = nullptr;

    auto expectedText = [&] {
        return job.expectedSize >= 0 ? " of " + Bytes(job.expectedSize) : std::string();
    };
    auto detailText = [&] {
        return t->errorText[0] ? std::string(" (") + t->errorText + ")" : std::string();
    };
    std::string reason = t->abortReason;
    if (reason.empty() && code != CURLE_OK) {
        switch (code) {
        case CURLE_COULDNT_CONNECT:
            reason = "cannot connect to the server" + detailText();
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            reason = "cannot find the server's host" + detailText();
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
            reason = "the connection broke after " + Bytes(t->received) + expectedText() + detailText();
            break;
        case CURLE_FILE_COULDNT_READ_FILE:
            reason = "the file is missing or cannot be read" + detailText();
            break;
        case CURLE_OPERATION_TIMEDOUT:
            reason = "the transfer stalled and timed out after " + Bytes(t->received) + expectedText();
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
            reason = "the secure connection to the server failed" + detailText();
            break;
        default:
            reason = std::string(curl_easy_strerror(code)) + detailText();
            break;
        }
    }
    if (reason.empty() && job.protocol != "file" && status != 200)
        reason = "the server answered HTTP " + std::to_string(status);
    if (reason.empty() && job.expectedSize >= 0 && t->received != job.expectedSize)
        reason = "the download ended after " + Bytes(t->received) + expectedText();
    t->outcome = reason;

    if (job.kind == Kind::ToFile)
        ended_.push_back(t); // handed to the hashing and writing threads once the next request is out
    else
        Finalize(*t);
    if (!reason.empty()) {
        t->sequence->failed = true;
        CancelRest(*t->sequence, "not fetched: an earlier bundle of the same download failed");
    } else {
        StartNext(t->sequence);
    }
}

// ---------------------------------------------------------------------------------------------------
// The hashing and writing threads

std::shared_ptr<ContentDownloader::Block> ContentDownloader::TakeBlock() {
    {
        std::lock_guard lock(sinkMutex_);
        if (!freeBlocks_.empty()) {
            std::shared_ptr<Block> block = std::move(freeBlocks_.back());
            freeBlocks_.pop_back();
            return block;
        }
    }
    auto block = std::make_shared<Block>();
    block->bytes.reserve(kBlockBytes);
    return block;
}

void ContentDownloader::Push(const std::shared_ptr<Transfer>& transfer, std::shared_ptr<Block> block) {
    std::unique_lock lock(sinkMutex_);
    if (block) {
        const auto size = static_cast<int64_t>(block->bytes.size());
        auto room = [&] { return stop_ || queuedBytes_ == 0 || queuedBytes_ + size <= kMaxQueuedBytes; };
        if (!room()) {
            unsignalledBytes_ = 0;
            sinkWork_.notify_all();
            pusherWaiting_ = true;
            room_.wait(lock, room);
            pusherWaiting_ = false;
        }
        queuedBytes_ += size;
        unsignalledBytes_ += size;
    }
    hashQueue_.push_back({transfer, block});
    writeQueue_.push_back({transfer, std::move(block)});
    // A sink that is busy takes what is queued without being told; a waiting one is woken for the end
    // of a transfer or a batch of bytes, not for every block (each wake costs the receiving thread).
    // The last job of a sequence wakes them for every block: nothing follows to hide its checks behind.
    bool wake = false;
    if (!block || unsignalledBytes_ >= (transfer->last ? static_cast<int64_t>(kBlockBytes) : kWakeBytes)) {
        unsignalledBytes_ = 0;
        wake = sinksWaiting_ > 0;
    }
    lock.unlock();
    if (wake)
        sinkWork_.notify_all();
}

void ContentDownloader::RunSink(Sink sink) {
    std::deque<SinkTask>& queue = sink == Sink::Hash ? hashQueue_ : writeQueue_;
    while (true) {
        SinkTask task;
        {
            std::unique_lock lock(sinkMutex_);
            // Ends once the transfer thread has ended (it hands nothing more over) and all is done.
            ++sinksWaiting_;
            sinkWork_.wait(lock, [&] { return !queue.empty() || sinksStop_; });
            --sinksWaiting_;
            if (queue.empty())
                break;
            task = std::move(queue.front());
            queue.pop_front();
        }
        Transfer& t = *task.transfer;
        if (task.block) {
            const std::string& bytes = task.block->bytes;
            if (sink == Sink::Hash) {
                if (!t.step.job.expectedSha256.empty() && !stop_) {
                    if (!t.digest)
                        t.digest = std::make_unique<Sha256>();
                    t.digest->Update(bytes);
                }
            } else if (t.writeError.empty() && !stop_) {
                if (t.file < 0)
                    t.file = ::open(t.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (t.file < 0)
                    t.writeError = "cannot write into the cache folder (" + Errno() + ")";
                size_t at = 0;
                while (t.file >= 0 && at < bytes.size()) {
                    const ssize_t n = ::write(t.file, bytes.data() + at, bytes.size() - at);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0) {
                        t.writeError = "cannot write into the cache folder (" + Errno() + ")";
                        break;
                    }
                    at += static_cast<size_t>(n);
                }
            }
            if (task.block->users.fetch_sub(1) == 1) {
                std::lock_guard lock(sinkMutex_);
                queuedBytes_ -= static_cast<int64_t>(bytes.size());
                if (freeBlocks_.size() < 8) {
                    task.block->bytes.clear();
                    task.block->users = 2;
                    freeBlocks_.push_back(std::move(task.block));
                }
                if (pusherWaiting_)
                    room_.notify_all();
            }
        } else {
            // An empty download still leaves a file, as any other.
            if (sink == Sink::Write && t.file < 0 && t.outcome.empty() && t.writeError.empty() && !stop_) {
                t.file = ::open(t.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (t.file < 0)
                    t.writeError = "cannot write into the cache folder (" + Errno() + ")";
            }
            if (t.sinksLeft.fetch_sub(1) == 1)
                Finalize(t);
        }
    }
}

void ContentDownloader::Finalize(Transfer& t) {
    const Job& job = t.step.job;
    std::string reason = t.outcome;
    if (reason.empty() && !t.writeError.empty())
        reason = t.writeError;
    if (reason.empty() && !job.expectedSha256.empty()) {
        const std::string got = t.digest ? t.digest->FinishHex() : Sha256::Hex("");
        if (got != job.expectedSha256)
            reason = "its SHA-256 " + got + " does not match the catalogue's " + job.expectedSha256;
    }
    if (t.file >= 0) {
        if (::close(t.file) != 0 && reason.empty())
            reason = "cannot write into the cache folder (" + Errno() + ")";
        t.file = -1;
    }
    if (reason.empty() && job.kind == Kind::ToFile && !stop_) {
        std::error_code ec;
        fs::rename(t.temporary, job.path, ec);
        if (ec)
            reason = "cannot move it into the cache folder (" + ec.message() + ")";
    }
    if (!t.temporary.empty() && (!reason.empty() || stop_)) {
        std::error_code ignored;
        fs::remove(t.temporary, ignored);
    }
    t.temporary.clear();
    if (stop_)
        return;
    Result result;
    result.ok = reason.empty();
    result.cancelled = t.cancelled;
    result.error = std::move(reason);
    result.body = std::move(t.body);
    result.bytes = t.received;
    if (!result.ok && !result.cancelled && !t.sequence->failed.exchange(true)) {
        // Checked behind the transfer: the transfer thread stops the job of the sequence that followed.
        Wake();
    }
    if (t.step.done)
        t.step.done(std::move(result));
}

// ---------------------------------------------------------------------------------------------------
// Checks

void ContentDownloader::RunCheck(Step& step) {
    const Job& job = step.job;
    Result result;
    std::error_code ec;
    const auto size = fs::file_size(job.path, ec);
    if (ec) {
        if (step.done)
            step.done(std::move(result)); // not there: nothing to say
        return;
    }
    result.bytes = static_cast<int64_t>(size);
    std::string hex, error;
    if (job.expectedSize >= 0 && static_cast<int64_t>(size) != job.expectedSize) {
        result.error = "it has " + Bytes(static_cast<int64_t>(size)) + ", not the catalogue's " +
                       Bytes(job.expectedSize);
    } else if (!Sha256::OfFile(job.path, hex, error)) {
        result.error = error;
    } else if (!job.expectedSha256.empty() && hex != job.expectedSha256) {
        result.error = "its SHA-256 " + hex + " does not match the catalogue's " + job.expectedSha256;
    } else {
        result.ok = true;
    }
    if (!result.ok)
        fs::remove(job.path, ec);
    if (step.done)
        step.done(std::move(result));
}

void ContentDownloader::RunClean(Step& step) {
    Result result;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(step.job.path, ec))
        if (entry.is_regular_file(ec) && IsStaleTemporary(entry.path()))
            fs::remove(entry.path(), ec);
    result.ok = true;
    if (step.done)
        step.done(std::move(result));
}

} // namespace engine
