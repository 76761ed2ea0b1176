#include "engine/content/ContentDownloader.h"

#include "engine/content/Sha256.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxTransfers = 4;
/// The worker is woken to hash once this many new bytes are in a file (and at the end of a transfer).
constexpr int64_t kWakeBytes = 128 * 1024;
/// The worker hashes at most this much at once, so that checks are not held up by a large file.
constexpr size_t kHashSlice = 1 << 20;
constexpr const char* kPartialSuffix = ".partial";
constexpr const char* kCancelled = "not fetched: an earlier bundle of the same download failed";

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
    HttpClient::Id current = 0; // the transfer in flight, if any
};

struct ContentDownloader::Running {
    std::shared_ptr<Sequence> sequence;
    Step step;
    HttpClient::Id id = 0;
    std::string temporary;
    std::atomic<int64_t> written{0};
    int64_t signalled = 0; // the client's thread only
    // Set under the downloader's mutex when the transfer has ended.
    bool received = false;
    HttpClient::Response response;
    // The worker's.
    Sha256 digest;
    int64_t hashed = 0;
    int file = -1;
    std::string readError;
};

ContentDownloader::ContentDownloader(int64_t bytesPerSecond)
    : bytesPerSecond_(bytesPerSecond), client_(std::make_unique<HttpClient>()) {
    worker_ = std::thread([this] { Work(); });
}

ContentDownloader::~ContentDownloader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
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
        if (transfers_ >= kMaxTransfers) {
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
    if (job.kind == Kind::ToFile) {
        running->temporary = job.path + "." + std::to_string(::getpid()) + "." +
                             std::to_string(temporaryCount_++) + kPartialSuffix;
        request.toFile = running->temporary;
        request.maxBytes = job.expectedSize;
        following_.push_back(running);
        unfinished_.push_back(running);
    } else {
        request.maxBytes =
            job.expectedSize >= 0 ? std::min(job.expectedSize, job.memoryLimit) : job.memoryLimit;
    }
    HttpClient::Handlers handlers;
    std::weak_ptr<Running> weak = running;
    handlers.onProgress = [this, weak](int64_t bytes) {
        auto r = weak.lock();
        if (!r)
            return;
        r->written.store(bytes);
        if (r->step.progress)
            r->step.progress(bytes);
        if (!r->temporary.empty() && bytes - r->signalled >= kWakeBytes) {
            r->signalled = bytes;
            std::lock_guard lock(mutex_);
            wake_.notify_all();
        }
    };
    handlers.onDone = [this, running](HttpClient::Response response) {
        Received(running, std::move(response));
    };
    ++transfers_;
    running->id = sequence->current = client_->Send(std::move(request), std::move(handlers));
}

// On the client's thread.
void ContentDownloader::Received(const std::shared_ptr<Running>& running, HttpClient::Response response) {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        --transfers_;
        Sequence& sequence = *running->sequence;
        sequence.current = 0;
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
        } else if (sequence.next < sequence.steps.size()) {
            waiting_.push_back(running->sequence); // the next job starts now; this one's checks go behind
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
            running->response = std::move(response);
            running->received = true;
            wake_.notify_all();
        }
        Schedule();
    }
    for (auto& call : calls)
        call();
}

// ---------------------------------------------------------------------------------------------------
// The worker: hashing what the client writes, checks and cleans

void ContentDownloader::Work() {
    std::vector<char> buffer(kHashSlice);
    while (true) {
        std::function<void()> task;
        std::shared_ptr<Running> hash;
        bool finish = false;
        int64_t upTo = 0;
        {
            std::unique_lock lock(mutex_);
            auto pick = [&] {
                if (stop_)
                    return true;
                if (!tasks_.empty())
                    return true;
                for (const auto& r : following_) {
                    const int64_t end = r->received ? r->response.bytes : r->written.load();
                    if (r->hashed < end || r->received)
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
            } else {
                for (auto it = following_.begin(); it != following_.end(); ++it) {
                    const std::shared_ptr<Running>& r = *it;
                    upTo = r->received ? r->response.bytes : r->written.load();
                    if (r->hashed < upTo) {
                        hash = r;
                        break;
                    }
                    if (r->received) {
                        hash = r;
                        finish = true;
                        following_.erase(it);
                        break;
                    }
                }
            }
        }
        if (task) {
            task();
            continue;
        }
        if (!hash)
            continue;
        if (finish) {
            Finish(*hash);
            continue;
        }
        // The bytes were written moments ago: they are read back from memory, not from the disk.
        Running& r = *hash;
        if (r.file < 0 && r.readError.empty()) {
            r.file = ::open(r.temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (r.file < 0)
                r.readError = std::string("cannot read it back (") + std::strerror(errno) + ")";
        }
        if (!r.readError.empty()) {
            r.hashed = upTo; // nothing more to read; Finish reports it
            continue;
        }
        const size_t want = static_cast<size_t>(std::min<int64_t>(upTo - r.hashed, kHashSlice));
        const ssize_t n = ::pread(r.file, buffer.data(), want, r.hashed);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            r.readError = n < 0 ? std::string("cannot read it back (") + std::strerror(errno) + ")"
                                : std::string("it was cut while it was written");
            r.hashed = upTo;
            continue;
        }
        r.digest.Update(buffer.data(), static_cast<size_t>(n));
        r.hashed += n;
    }
}

void ContentDownloader::Finish(Running& r) {
    const Job& job = r.step.job;
    const HttpClient::Response& response = r.response;
    Result result;
    result.bytes = response.bytes;
    if (r.file >= 0) {
        ::close(r.file);
        r.file = -1;
    }
    // A job that ran to its end is judged by its own bytes, whatever became of the jobs after it: a
    // bundle received whole and matching is kept, never fetched again.
    if (!response.ok) {
        result.cancelled = response.cancelled;
        result.failure = response.cancelled ? ContentFailure::Content : FailureOf(response.failure);
        result.error = response.cancelled ? kCancelled : response.error;
        if (response.failure == HttpClient::Failure::TooLarge)
            result.error = "more bytes arrived than the catalogue's " + Bytes(job.expectedSize);
        else if (const std::string broke = "the connection broke after " + Bytes(response.bytes);
                 response.failure == HttpClient::Failure::Broken && job.expectedSize >= 0 &&
                 result.error.starts_with(broke))
            result.error = broke + " of " + Bytes(job.expectedSize) + result.error.substr(broke.size());
        else if (const std::string folder = "cannot write into the folder";
                 response.failure == HttpClient::Failure::Storage && result.error.starts_with(folder))
            result.error = "cannot write into the cache folder" + result.error.substr(folder.size());
    } else if (!r.readError.empty()) {
        result.failure = ContentFailure::Storage;
        result.error = r.readError;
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
            // Checked behind the transfer: the job of the sequence that followed stops (its end cancels
            // the rest), or, with none in flight, the rest are cancelled here.
            sequence.failed = true;
            if (sequence.current != 0) {
                client_->Cancel(sequence.current);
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
