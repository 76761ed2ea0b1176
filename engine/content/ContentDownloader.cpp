#include "engine/content/ContentDownloader.h"

#include "engine/content/Sha256.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxSequences = 4;
/// What arrives goes to the writer and the worker in blocks of this size (the rest at the end).
constexpr size_t kBlockBytes = 64 * 1024;
/// They are woken once this many bytes are handed over, and at the end of a transfer; every wake is a
/// system call on the client's thread.
constexpr int64_t kWakeBytes = 1 << 20;
/// Receiving waits while this many bytes are not yet written and hashed (a slow disk).
constexpr int64_t kMaxQueuedBytes = 32 << 20;
/// Emptied blocks kept to be filled again, so that receiving neither allocates nor touches new memory.
constexpr size_t kMaxSpareBlocks = 16;
/// The next transfer of a sequence is asked for once this many bytes or fewer of the one before it are
/// still to come: early enough to save the round trip, late enough that a server does not give up on
/// an answer that waits (a slow connection takes seconds for this many bytes, not minutes).
constexpr int64_t kAheadBytes = 1 << 20;
constexpr const char* kPartialSuffix = ".partial";
constexpr const char* kCancelled = "not fetched: an earlier bundle of the same download failed";

bool IsTransfer(ContentDownloader::Kind kind) {
    return kind == ContentDownloader::Kind::ToFile || kind == ContentDownloader::Kind::ToMemory;
}

std::string Bytes(int64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

ContentFailure FailureOf(HttpClient::Failure failure) {
    switch (failure) {
    case HttpClient::Failure::None:
        return ContentFailure::None;
    case HttpClient::Failure::TooLarge:
        return ContentFailure::Damaged;
    case HttpClient::Failure::Storage:
        return ContentFailure::Storage;
    case HttpClient::Failure::Refused:
    case HttpClient::Failure::Connect:
    case HttpClient::Failure::Broken:
    case HttpClient::Failure::TimedOut:
    case HttpClient::Failure::Status:
        return ContentFailure::Unreachable;
    case HttpClient::Failure::Stopped:
    case HttpClient::Failure::Other:
        break;
    }
    return ContentFailure::Unreachable;
}

} // namespace

struct ContentDownloader::Sequence {
    std::vector<Step> steps;
    size_t next = 0;
    int priority = 0;
    uint64_t order = 0;
    bool failed = false;
    // The transfers in flight: the one being received and the one asked for ahead of it.
    std::vector<HttpClient::Id> inFlight;
    std::weak_ptr<Running> ahead; // the one asked for ahead, while the one before it is received
};

struct ContentDownloader::Running {
    std::shared_ptr<Sequence> sequence;
    Step step;
    HttpClient::Id id = 0;
    // The next transfer of the sequence is asked for once this many bytes have come (never, for a size
    // not known: it starts at the end); askedNext is set once it has been, under the downloader's mutex.
    int64_t askNextAt = std::numeric_limits<int64_t>::max();
    std::atomic<bool> askedNext{false};
    std::string temporary;
    std::string filling; // the client's thread only: the block being filled
    // Guarded by the downloader's mutex: the blocks handed over, each let go once written and hashed.
    std::vector<std::shared_ptr<std::string>> blocks;
    size_t writtenBlocks = 0;
    size_t hashedBlocks = 0;
    bool fileDone = false; // the writer has closed the file
    // Set under the downloader's mutex when the transfer has ended.
    bool received = false;
    HttpClient::Response response;
    std::atomic<bool> writeFailed{false};
    // The writer's, until fileDone.
    int file = -1;
    std::string writeError;
    // The worker's.
    Sha256 digest;
};

ContentDownloader::ContentDownloader(int64_t bytesPerSecond)
    : bytesPerSecond_(bytesPerSecond), client_(std::make_unique<HttpClient>()) {
    worker_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "bundle checks");
        Work();
    });
    writer_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "bundle writer");
        Write();
    });
}

ContentDownloader::~ContentDownloader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writeWake_.notify_all();
    room_.notify_all();
    worker_.join();
    writer_.join();
    client_.reset(); // joins the client's thread: what is in flight ends without a callback
    for (const auto& running : unfinished_) {
        if (running->file >= 0)
            ::close(running->file);
        std::error_code ignored;
        fs::remove(running->temporary, ignored);
    }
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
    std::lock_guard lock(mutex_);
    sequence->order = nextOrder_++;
    waiting_.push_back(std::move(sequence));
    Schedule();
}

// Called with mutex_ held.
void ContentDownloader::Schedule() {
    if (stop_)
        return;
    // Highest priority first; among equals, the order they were asked for.
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority > b->priority : a->order < b->order;
    });
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const std::shared_ptr<Sequence> sequence = *it;
        if (sequence->next >= sequence->steps.size()) {
            it = waiting_.erase(it);
            continue;
        }
        const Kind kind = sequence->steps[sequence->next].job.kind;
        if (kind == Kind::CheckFile || kind == Kind::CleanFolder) {
            // On the worker; the sequence goes on from there.
            it = waiting_.erase(it);
            tasks_.push_back([this, sequence] {
                Step& step = sequence->steps[sequence->next];
                if (step.job.kind == Kind::CheckFile)
                    RunCheck(step);
                else
                    RunClean(step);
                std::lock_guard lock(mutex_);
                ++sequence->next;
                waiting_.push_back(sequence);
                Schedule();
            });
            wake_.notify_all();
            continue;
        }
        if (busy_ >= kMaxSequences) {
            ++it;
            continue;
        }
        it = waiting_.erase(it);
        StartTransfer(sequence);
    }
}

// Called with mutex_ held.
void ContentDownloader::StartTransfer(const std::shared_ptr<Sequence>& sequence) {
    auto running = std::make_shared<Running>();
    running->sequence = sequence;
    running->step = std::move(sequence->steps[sequence->next++]);
    const Job& job = running->step.job;
    HttpClient::Request request;
    request.url = job.url;
    request.allowFile = true;
    request.requireStatus = 200;
    request.bytesPerSecond = bytesPerSecond_;
    request.limits = job.limits;
    // Asked for while the transfer before it is received; its bytes come after that one's.
    request.receiveAfter = sequence->inFlight.empty() ? 0 : sequence->inFlight.back();
    if (job.kind == Kind::ToFile) {
        running->temporary = job.path + "." + std::to_string(::getpid()) + "." +
                             std::to_string(temporaryCount_++) + kPartialSuffix;
        request.toHandler = true;
        request.maxBytes = job.expectedSize;
        following_.push_back(running);
        writing_.push_back(running);
        unfinished_.push_back(running);
    } else {
        request.maxBytes =
            job.expectedSize >= 0 ? std::min(job.expectedSize, job.memoryLimit) : job.memoryLimit;
    }
    HttpClient::Handlers handlers;
    std::weak_ptr<Running> weak = running;
    if (job.kind == Kind::ToFile)
        handlers.onData = [this, weak](std::string_view bytes, std::string& why) {
            auto r = weak.lock();
            if (!r)
                return false;
            if (r->writeFailed) {
                why = "the file cannot be written";
                return false;
            }
            // Blocks are filled to their size and never past it, so none grows (a copy more).
            while (!bytes.empty()) {
                if (r->filling.capacity() < kBlockBytes)
                    r->filling.reserve(kBlockBytes);
                const size_t take = std::min(bytes.size(), kBlockBytes - r->filling.size());
                r->filling.append(bytes.data(), take);
                bytes.remove_prefix(take);
                if (r->filling.size() < kBlockBytes)
                    break;
                std::unique_lock lock(mutex_);
                HandOver(*r);
                if (unsignalled_ >= kWakeBytes || queuedBytes_ >= kMaxQueuedBytes)
                    WakeSinks();
                room_.wait(lock, [&] { return stop_ || queuedBytes_ < kMaxQueuedBytes; });
            }
            return true;
        };
    if (job.expectedSize >= 0)
        running->askNextAt = std::max<int64_t>(0, job.expectedSize - kAheadBytes);
    handlers.onProgress = [this, weak](int64_t bytes) {
        auto r = weak.lock();
        if (!r)
            return;
        if (r->step.progress)
            r->step.progress(bytes);
        if (bytes >= r->askNextAt && !r->askedNext) {
            std::lock_guard lock(mutex_);
            AskAhead(*r);
        }
    };
    handlers.onDone = [this, running](HttpClient::Response response) {
        Received(running, std::move(response));
    };
    const bool receivedNow = sequence->inFlight.empty();
    if (receivedNow)
        ++busy_;
    else
        sequence->ahead = running;
    running->id = client_->Send(std::move(request), std::move(handlers));
    sequence->inFlight.push_back(running->id);
    if (receivedNow && running->askNextAt == 0)
        AskAhead(*running);
}

// Called with mutex_ held: `current`, the transfer of its sequence being received, is near its end.
void ContentDownloader::AskAhead(Running& current) {
    if (current.askedNext.exchange(true))
        return;
    const std::shared_ptr<Sequence>& sequence = current.sequence;
    if (!stop_ && !sequence->failed && sequence->inFlight.size() == 1 &&
        sequence->next < sequence->steps.size() && IsTransfer(sequence->steps[sequence->next].job.kind))
        StartTransfer(sequence);
}

// On the client's thread.
void ContentDownloader::Received(const std::shared_ptr<Running>& running, HttpClient::Response response) {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        Sequence& sequence = *running->sequence;
        std::vector<HttpClient::Id>& inFlight = sequence.inFlight;
        inFlight.erase(std::remove(inFlight.begin(), inFlight.end(), running->id), inFlight.end());
        if (inFlight.empty())
            --busy_;
        const std::shared_ptr<Running> next = sequence.ahead.lock();
        sequence.ahead.reset();
        const bool ok = response.ok && !sequence.failed;
        if (!ok) {
            if (!sequence.failed && !response.cancelled)
                sequence.failed = true;
            for (; sequence.next < sequence.steps.size(); ++sequence.next) {
                Step& rest = sequence.steps[sequence.next];
                if (rest.done && !stop_)
                    calls.push_back([done = std::move(rest.done)] {
                        Result result;
                        result.cancelled = true;
                        result.failure = ContentFailure::Content;
                        result.error = kCancelled;
                        done(std::move(result));
                    });
            }
            for (HttpClient::Id ahead : inFlight)
                client_->Cancel(ahead);
        } else if (sequence.next < sequence.steps.size()) {
            // The transfer asked for ahead is received now (and the one after it asked for as soon as it
            // is near its end); or, with none ahead, the next job starts. This one's checks go behind.
            if (inFlight.empty())
                waiting_.push_back(running->sequence);
            else if (next && next->askNextAt == 0)
                AskAhead(*next);
        }
        if (running->temporary.empty()) {
            // To memory: done here.
            const Job& job = running->step.job;
            Result result;
            result.ok = response.ok;
            result.cancelled = response.cancelled;
            result.failure = FailureOf(response.failure);
            result.error = response.error;
            result.bytes = response.bytes;
            if (result.ok && job.expectedSize >= 0 && response.bytes != job.expectedSize) {
                result.ok = false;
                result.failure = ContentFailure::Damaged;
                result.error =
                    "the download ended after " + Bytes(response.bytes) + " of " + Bytes(job.expectedSize);
            }
            if (result.ok && !job.expectedSha256.empty()) {
                const std::string got = Sha256::Hex(response.body);
                if (got != job.expectedSha256) {
                    result.ok = false;
                    result.failure = ContentFailure::Damaged;
                    result.error =
                        "its SHA-256 " + got + " does not match the catalogue's " + job.expectedSha256;
                }
            }
            result.body = std::move(response.body);
            if (running->step.done && !stop_)
                calls.push_back([done = std::move(running->step.done), result = std::move(result)]() mutable {
                    done(std::move(result));
                });
        } else {
            HandOver(*running);
            running->response = std::move(response);
            running->received = true;
            WakeSinks();
        }
        Schedule();
    }
    for (auto& call : calls)
        call();
}

// ---------------------------------------------------------------------------------------------------
// The writer and the worker: writing and hashing what the client receives, checks and cleans

// Called with mutex_ held, on the client's thread.
void ContentDownloader::HandOver(Running& r) {
    if (r.filling.empty())
        return;
    queuedBytes_ += static_cast<int64_t>(r.filling.size());
    unsignalled_ += static_cast<int64_t>(r.filling.size());
    std::shared_ptr<std::string> block;
    if (spare_.empty()) {
        block = std::make_shared<std::string>();
    } else {
        block = std::move(spare_.back());
        spare_.pop_back();
    }
    block->swap(r.filling); // the block takes the bytes; the spare's room is filled next
    r.blocks.push_back(std::move(block));
}

// Called with mutex_ held, on the client's thread.
void ContentDownloader::WakeSinks() {
    unsignalled_ = 0;
    wake_.notify_all();
    writeWake_.notify_all();
}

// A block both threads are done with is let go: its room is kept for the blocks to come.
void ContentDownloader::LetGo(Running& r, size_t index) {
    std::shared_ptr<std::string>& block = r.blocks[index];
    queuedBytes_ -= static_cast<int64_t>(block->size());
    if (spare_.size() < kMaxSpareBlocks) {
        block->clear();
        spare_.push_back(std::move(block));
    }
    block.reset();
    room_.notify_all();
}

// The writer and the worker each take every block waiting at once, and the lock once more when done
// with them: the lock the client's thread hands blocks over under is seldom held.
void ContentDownloader::Write() {
    std::vector<std::shared_ptr<std::string>> batch;
    while (true) {
        std::shared_ptr<Running> r;
        size_t first = 0;
        bool end = false;
        bool create = true;
        {
            std::unique_lock lock(mutex_);
            auto pick = [&] {
                for (const auto& w : writing_)
                    if (w->writtenBlocks < w->blocks.size() || w->received) {
                        r = w;
                        return true;
                    }
                return stop_;
            };
            writeWake_.wait(lock, pick);
            if (stop_)
                break;
            first = r->writtenBlocks;
            if (first < r->blocks.size()) {
                batch.assign(r->blocks.begin() + static_cast<std::ptrdiff_t>(first), r->blocks.end());
            } else {
                end = true;
                create = r->response.ok; // a transfer that failed before its first byte leaves no file
            }
        }
        // The file is made with its first bytes (or at the end, for none), under its lock.
        if (r->file < 0 && r->writeError.empty() && create) {
            r->file =
                ::open(r->temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (r->file >= 0)
                ::flock(r->file, LOCK_EX | LOCK_NB);
            else
                r->writeError =
                    std::string("cannot write into the cache folder (") + std::strerror(errno) + ")";
        }
        for (const auto& block : batch)
            for (size_t at = 0; r->writeError.empty() && at < block->size();) {
                const ssize_t n = ::write(r->file, block->data() + at, block->size() - at);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    r->writeError =
                        std::string("cannot write into the cache folder (") + std::strerror(errno) + ")";
                else
                    at += static_cast<size_t>(n);
            }
        if (!r->writeError.empty())
            r->writeFailed = true;
        if (end && r->file >= 0) {
            if (::close(r->file) != 0 && r->writeError.empty())
                r->writeError =
                    std::string("cannot write into the cache folder (") + std::strerror(errno) + ")";
            r->file = -1;
        }
        const size_t written = first + batch.size();
        batch.clear();
        std::lock_guard lock(mutex_);
        if (!end) {
            for (size_t i = first; i < written; ++i)
                if (r->hashedBlocks > i)
                    LetGo(*r, i);
            r->writtenBlocks = written;
        } else {
            r->fileDone = true;
            writing_.erase(std::find(writing_.begin(), writing_.end(), r));
            wake_.notify_all();
        }
    }
}

void ContentDownloader::Work() {
    std::vector<std::shared_ptr<std::string>> batch;
    while (true) {
        std::function<void()> task;
        std::shared_ptr<Running> r;
        size_t first = 0;
        {
            std::unique_lock lock(mutex_);
            auto pick = [&] {
                if (stop_ || !tasks_.empty())
                    return true;
                for (const auto& f : following_)
                    if (f->hashedBlocks < f->blocks.size() || (f->received && f->fileDone)) {
                        r = f;
                        return true;
                    }
                return false;
            };
            wake_.wait(lock, pick);
            if (stop_)
                break;
            if (!tasks_.empty()) {
                task = std::move(tasks_.front());
                tasks_.pop_front();
                r.reset();
            } else if (r->hashedBlocks < r->blocks.size()) {
                first = r->hashedBlocks;
                batch.assign(r->blocks.begin() + static_cast<std::ptrdiff_t>(first), r->blocks.end());
            } else {
                following_.erase(std::find(following_.begin(), following_.end(), r));
            }
        }
        if (task) {
            task();
            continue;
        }
        if (batch.empty()) {
            Finish(*r);
            continue;
        }
        for (const auto& block : batch)
            r->digest.Update(block->data(), block->size());
        const size_t hashed = first + batch.size();
        batch.clear();
        std::lock_guard lock(mutex_);
        for (size_t i = first; i < hashed; ++i)
            if (r->writtenBlocks > i)
                LetGo(*r, i);
        r->hashedBlocks = hashed;
    }
}

void ContentDownloader::Finish(Running& r) {
    const Job& job = r.step.job;
    const HttpClient::Response& response = r.response;
    Result result;
    result.bytes = response.bytes;
    // A job that ran to its end is judged by its own bytes, whatever became of the jobs after it: a
    // bundle received whole and matching is kept, never fetched again.
    if (!r.writeError.empty() && !response.cancelled &&
        (response.ok || response.failure == HttpClient::Failure::Stopped)) {
        result.failure = ContentFailure::Storage;
        result.error = r.writeError;
    } else if (!response.ok) {
        result.cancelled = response.cancelled;
        result.failure = response.cancelled ? ContentFailure::Content : FailureOf(response.failure);
        result.error = response.cancelled ? kCancelled : response.error;
        if (response.failure == HttpClient::Failure::TooLarge)
            result.error = "more bytes arrived than the catalogue's " + Bytes(job.expectedSize);
        else if (const std::string broke = "the connection broke after " + Bytes(response.bytes);
                 response.failure == HttpClient::Failure::Broken && job.expectedSize >= 0 &&
                 result.error.starts_with(broke))
            result.error = broke + " of " + Bytes(job.expectedSize) + result.error.substr(broke.size());
    } else if (job.expectedSize >= 0 && response.bytes != job.expectedSize) {
        result.failure = ContentFailure::Damaged;
        result.error = "the download ended after " + Bytes(response.bytes) + " of " + Bytes(job.expectedSize);
    } else if (const std::string got = r.digest.FinishHex();
               !job.expectedSha256.empty() && got != job.expectedSha256) {
        result.failure = ContentFailure::Damaged;
        result.error = "its SHA-256 " + got + " does not match the catalogue's " + job.expectedSha256;
    } else {
        std::error_code ec;
        fs::rename(r.temporary, job.path, ec);
        if (ec) {
            result.failure = ContentFailure::Storage;
            result.error = "cannot move it into the cache folder (" + ec.message() + ")";
        } else {
            result.ok = true;
        }
    }
    if (!result.ok) {
        std::error_code ignored;
        fs::remove(r.temporary, ignored);
    }
    Done done;
    std::vector<Done> rest;
    {
        std::lock_guard lock(mutex_);
        unfinished_.erase(std::remove_if(unfinished_.begin(), unfinished_.end(),
                                         [&](const auto& u) { return u.get() == &r; }),
                          unfinished_.end());
        Sequence& sequence = *r.sequence;
        if (!result.ok && !result.cancelled && !sequence.failed) {
            // Checked behind the transfer: the jobs of the sequence in flight stop (their end cancels the
            // rest), or, with none in flight, the rest are cancelled here.
            sequence.failed = true;
            if (!sequence.inFlight.empty()) {
                for (HttpClient::Id id : sequence.inFlight)
                    client_->Cancel(id);
            } else {
                waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), r.sequence), waiting_.end());
                for (; sequence.next < sequence.steps.size(); ++sequence.next)
                    if (sequence.steps[sequence.next].done)
                        rest.push_back(std::move(sequence.steps[sequence.next].done));
            }
        }
        if (!stop_)
            done = std::move(r.step.done);
    }
    if (done)
        done(std::move(result));
    for (Done& cancel : rest) {
        Result cancelled;
        cancelled.cancelled = true;
        cancelled.failure = ContentFailure::Content;
        cancelled.error = kCancelled;
        cancel(std::move(cancelled));
    }
}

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
    if (!result.ok) {
        result.failure = ContentFailure::Damaged;
        if (!fs::remove(job.path, ec) || ec)
            result.removeError = ec ? ec.message() : "it is gone already";
    }
    if (step.done)
        step.done(std::move(result));
}

void ContentDownloader::RunClean(Step& step) {
    // Another process's temporary file is left over when no process holds its lock: the process id in
    // its name says nothing, since ids are used again (and one such as 1 is always alive). This
    // process's own are never left over (one may be between its creation and its lock).
    const std::string own = "." + std::to_string(::getpid()) + ".";
    Result result;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(step.job.path, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(kPartialSuffix) || !entry.is_regular_file(ec) || entry.is_symlink(ec))
            continue;
        const std::string stem = name.substr(0, name.size() - std::strlen(kPartialSuffix));
        const size_t counter = stem.rfind('.');
        if (counter != std::string::npos && stem.substr(0, counter + 1).ends_with(own))
            continue;
        if (!HttpClient::IsFileInUse(entry.path().string()))
            fs::remove(entry.path(), ec);
    }
    result.ok = true;
    if (step.done)
        step.done(std::move(result));
}

} // namespace engine
