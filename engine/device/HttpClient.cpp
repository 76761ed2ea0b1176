/*
 * Carries out HTTP, HTTPS and file transfers on a thread of its own, driving several at once
 * through one libcurl multi handle. Send and Cancel just queue work under mutex_ and make the loop
 * take it up; Run empties the queues, starts and cancels transfers, lets libcurl move data and
 * ends what has finished or run out of time. Callbacks run on that thread, so a slow one holds up
 * the other transfers. A started transfer stays in active_ until End; a file read that follows
 * another request waits in deferred_ first.
 */
#include "engine/device/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// 16 MiB, or 16,777,216 bytes: the cap on a body collected in memory when the request sets no
// limit of its own.
constexpr int64_t kMemoryLimit = 16 << 20;
constexpr long kMaxIdleHandles = 4;

/// "1.5", "31": seconds as few digits as they need.
std::string SecondsText(int64_t milliseconds) {
    // %g drops trailing zeros and keeps six significant digits, so 1234567 ms reads "1234.57".
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(milliseconds) / 1000.0);
    return text;
}

std::string Bytes(int64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

} // namespace

// One request from Send to its end. The lists share ownership of it, while libcurl holds bare
// pointers to it, to its error buffer and to the request's body; it must therefore stay alive and
// in place for as long as its easy handle is in use.
struct HttpClient::Transfer {
    Id id = 0;
    Request request;
    Handlers handlers;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool isHttp = false;
    // Set at the first body piece taken up. Still false in End, it means that no body was taken up
    // and the status has yet to be read.
    bool statusChecked = false;
    int file = -1;
    int64_t received = 0;
    /// Its answer waits for the end of request `request.receiveAfter`.
    bool held = false;
    /// When it started, or was let go after its hold: its time limits and its simulated rate count from
    /// here.
    Clock::time_point started = Clock::now();
    Response response;
    // Why the client itself ended the transfer. When this is set, End reports it instead of
    // libcurl's result code.
    std::string abortReason;
    Failure abortFailure = Failure::None;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::atomic<bool>* stop = nullptr;
};

// The static helpers call this too, since they can be used before any client exists. call_once
// makes concurrent first calls wait until the setup is done.
void HttpClient::InitTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HttpClient::IsLoopbackHost(const std::string& host) {
    std::string h = host;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']')
        h = h.substr(1, h.size() - 2);
    if (h == "localhost" || h == "localhost.")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool HttpClient::SplitUrl(const std::string& text, UrlParts& parts) {
    InitTransport();
    std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
    // The flag lets the parser take schemes libcurl cannot transfer, so that IsAllowed can name
    // the scheme it refuses. On failure `parts` is left untouched.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    // A part the address lacks comes out as an empty string, since curl_url_get reports an error
    // for it.
    auto get = [&](CURLUPart part) {
        char* value = nullptr;
        std::string out;
        if (curl_url_get(url.get(), part, &value, 0) == CURLUE_OK && value)
            out = value;
        curl_free(value);
        return out;
    };
    parts.scheme = get(CURLUPART_SCHEME);
    parts.host = get(CURLUPART_HOST);
    parts.query = get(CURLUPART_QUERY);
    parts.url = get(CURLUPART_URL);
    return true;
}

bool HttpClient::IsAllowed(const std::string& url, bool allowFile, std::string& error) {
    if (allowFile && url.rfind("file://", 0) == 0)
        return true;
    UrlParts parts;
    if (!SplitUrl(url, parts)) {
        error = "\"" + url + "\" is not a valid address";
        return false;
    }
    if (parts.scheme == "https")
        return true;
    if (parts.scheme == "http") {
        if (IsLoopbackHost(parts.host))
            return true;
        error = "plain HTTP is refused for " + (parts.host.empty() ? std::string("this host") : parts.host) +
                " (http:// is for loopback servers only)";
        return false;
    }
    error = "\"" + parts.scheme + "\" is not an address scheme the client goes to (https://)";
    return false;
}

// Percent-encodes whatever is not a letter, a digit or one of "-._~": "a b" becomes "a%20b". If
// libcurl gives nothing back, the text is returned unchanged.
std::string HttpClient::Escape(std::string_view text) {
    InitTransport();
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : std::string(text);
    curl_free(escaped);
    return out;
}

std::string HttpClient::Unescape(std::string_view text) {
    InitTransport();
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    // Built from the length, because the decoded bytes may include a zero (from "%00") that would
    // cut a C string short.
    std::string out = decoded ? std::string(decoded, static_cast<size_t>(length)) : std::string(text);
    curl_free(decoded);
    return out;
}

// Tests for the lock that Start takes on a file it writes. flock locks belong to the open file,
// not to the process, so this works for a transfer in the same process too. A file that cannot be
// opened counts as not in use.
bool HttpClient::IsFileInUse(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // also lets go of the lock this took
    return locked;
}

HttpClient::HttpClient() {
    InitTransport();
    // Must exist before the thread starts, as Run uses it from its first round.
    multi_ = curl_multi_init();
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "http client");
        Run();
    });
}

HttpClient::~HttpClient() {
    // The order matters: the flag is set before the wakeup, so the woken loop sees it, and the
    // multi handle is freed after the join, when Run has detached its transfers.
    stop_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::Id HttpClient::Send(Request request, Handlers handlers) {
    auto t = std::make_shared<Transfer>();
    t->request = std::move(request);
    t->handlers = std::move(handlers);
    t->stop = &stop_;
    Id id = 0;
    {
        std::lock_guard lock(mutex_);
        // The id is read before the move empties `t`. Once the lock is released the client's
        // thread may start the transfer, and even call onDone, before the caller has received the
        // id.
        id = t->id = nextId_++;
        incoming_.push_back(std::move(t));
    }
    // From a callback, the client's loop takes it up next without a wait.
    if (std::this_thread::get_id() == thread_.get_id())
        sentHere_ = true;
    else
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

// Just queues the id; the transfer ends later on the client's thread, with onDone called there. An
// id that has already ended is passed over by Run.
void HttpClient::Cancel(Id id) {
    {
        std::lock_guard lock(mutex_);
        cancels_.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    while (!stop_) {
        std::vector<std::shared_ptr<Transfer>> incoming;
        std::vector<Id> cancels;
        {
            std::lock_guard lock(mutex_);
            // Swapping keeps the lock short and leaves it free while callbacks run, so a callback
            // can call Send or Cancel without a deadlock.
            incoming.swap(incoming_);
            cancels.swap(cancels_);
        }
        // New transfers go before the cancels, so that a Cancel right after its Send finds the
        // transfer in active_ or deferred_ instead of being passed over.
        for (auto& t : incoming)
            Start(t);
        for (Id id : cancels) {
            auto waiting =
                std::find_if(deferred_.begin(), deferred_.end(), [&](const auto& t) { return t->id == id; });
            if (waiting != deferred_.end()) {
                // This copy keeps the transfer alive once it is erased from the list. It has no
                // easy handle yet, so it is finished here and not through End.
                std::shared_ptr<Transfer> t = *waiting;
                deferred_.erase(waiting);
                t->response.cancelled = true;
                t->response.failure = Failure::Stopped;
                t->response.error = "the request was cancelled";
                if (t->handlers.onDone)
                    t->handlers.onDone(std::move(t->response));
                continue;
            }
            auto it =
                std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->id == id; });
            if (it == active_.end())
                continue;
            std::shared_ptr<Transfer> t = *it;
            t->abortReason = "the request was cancelled";
            t->abortFailure = Failure::Stopped;
            t->response.cancelled = true;
            End(t, CURLE_ABORTED_BY_CALLBACK);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        bool ended = false;
        // libcurl reports a finished transfer once, so the queue is emptied in each round. The
        // result is passed by value, as the message is no longer valid once End removes the
        // handle.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [&](const auto& t) { return t->easy == message->easy_handle; });
            if (it == active_.end())
                continue;
            std::shared_ptr<Transfer> t = *it;
            End(t, message->data.result);
            ended = true;
        }
        // Gives the longest time to sleep: 1000 ms, or less when a transfer's time limit falls
        // sooner.
        const long wait = EndOverdue(1000);
        // What a callback started after a transfer ended is driven at once, without a wait.
        if (!ended && !sentHere_ && !stop_)
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait), nullptr);
        sentHere_ = false;
    }
    // Stopped: what is in flight ends without a callback.
    for (auto& t : active_) {
        // An easy handle has to leave the multi handle before it is cleaned up, and the header
        // list has to outlast the handle that uses it.
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headerList);
        if (t->file >= 0)
            ::close(t->file);
    }
    active_.clear();
    deferred_.clear();
    for (void* easy : idleHandles_)
        curl_easy_cleanup(static_cast<CURL*>(easy));
    idleHandles_.clear();
}

// Leaves the transfer in one of three states: running in active_, waiting in deferred_, or
// finished through onDone with a failure. Runs on the client's thread, from Run or from End.
void HttpClient::Start(const std::shared_ptr<Transfer>& t) {
    Request& r = t->request;
    std::string refused;
    // One address after another on the same server is checked once: an address that begins with the
    // scheme and host of the last one let through goes to the same place.
    const bool known = !allowedPrefix_.empty() && r.url.rfind(allowedPrefix_, 0) == 0 &&
                       std::none_of(r.url.begin(), r.url.end(), [](char c) {
                           // Spaces, control characters and DEL anywhere in the address send it
                           // through the full check, even when its beginning is known.
                           return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
                       });
    if (!known && !IsAllowed(r.url, r.allowFile, refused)) {
        t->response.failure = Failure::Refused;
        t->response.error = refused;
        if (t->handlers.onDone)
            t->handlers.onDone(std::move(t->response));
        return;
    }
    t->isHttp = r.url.rfind("file://", 0) != 0;
    // The one it follows may itself wait for another (a file read after it).
    const auto named = [&](const auto& other) { return other->id == r.receiveAfter; };
    // If the named request has already ended or was not started, nothing would let this one go, so
    // it runs as an ordinary transfer. Zero names no request.
    const bool follows = r.receiveAfter != 0 && (std::any_of(active_.begin(), active_.end(), named) ||
                                                 std::any_of(deferred_.begin(), deferred_.end(), named));
    if (follows && !t->isHttp) {
        deferred_.push_back(t); // a file has no answer to wait for: it is read when the other has ended
        return;
    }
    if (!known && t->isHttp) {
        // "<scheme>://<authority>/": nothing past the first '/' after the authority can change where
        // the request goes. An address with user information, or without a path, is checked each time.
        const size_t authority = r.url.find("://");
        const size_t slash =
            authority == std::string::npos ? std::string::npos : r.url.find('/', authority + 3);
        const std::string prefix = slash == std::string::npos ? std::string() : r.url.substr(0, slash + 1);
        // An empty prefix switches the shortcut off, so the next address gets the full check.
        allowedPrefix_ = prefix.find_first_of("@?#\\%") == std::string::npos ? prefix : std::string();
    }
    // A request with toHandler set opens no file even if it names one. Existing content is cut at
    // once, and a symbolic link as the last part of the path makes the open fail.
    if (!r.toFile.empty() && !r.toHandler) {
        t->file = ::open(r.toFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        // This is the lock IsFileInUse looks for. It goes away when End closes the descriptor.
        if (t->file >= 0)
            ::flock(t->file, LOCK_EX | LOCK_NB);
        if (t->file < 0) {
            t->response.failure = Failure::Storage;
            t->response.error = std::string("cannot write into the folder (") + std::strerror(errno) + ")";
            if (t->handlers.onDone)
                t->handlers.onDone(std::move(t->response));
            return;
        }
    }
    CURL* easy = nullptr;
    // A reused handle keeps the options of its last transfer. Those that depend on the request are
    // therefore set again below even when there is nothing to set, such as a null header list; one
    // left out would carry over from the request before.
    if (!idleHandles_.empty()) {
        easy = static_cast<CURL*>(idleHandles_.back());
        idleHandles_.pop_back();
    } else {
        easy = curl_easy_init();
        // A redirect would lead to an address IsAllowed has not seen, so an answer with a 3xx
        // status is handed back as it is.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for its timeouts, which does not go together with
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "grimsholt-http/1");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::OnBody);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpClient::OnHeader);
    }
    t->easy = easy;
    // Only the URL's own scheme, which IsAllowed has let through.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                     t->isHttp ? (r.url.rfind("https:", 0) == 0 ? "https" : "http") : "file");
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.limits.connectMilliseconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(r.limits.lowSpeedBytesPerSecond));
    // At least one second, so that a speed limit with no time given still works. End uses the same
    // maximum in its message.
    curl_easy_setopt(
        easy, CURLOPT_LOW_SPEED_TIME,
        r.limits.lowSpeedBytesPerSecond > 0 ? static_cast<long>(std::max(1, r.limits.lowSpeedSeconds)) : 0L);
    // The overall time is the client's own (EndOverdue): a held transfer's starts when it is let go.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 0L);
    // Held to a simulated rate, smaller reads give a smoother progress. Otherwise a read of 64 KiB stays
    // in the processor's cache while the callbacks take it up; larger ones measure slower.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, r.bytesPerSecond > 0 ? 16L * 1024L : 64L * 1024L);
    for (const std::string& header : r.headers)
        t->headerList = curl_slist_append(t->headerList, header.c_str());
    // libcurl keeps the pointer and does not copy the list, so it is freed in End, after the
    // handle has left the multi handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
    if (r.method == "GET" && r.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
    } else {
        // The explicit size lets the body hold zero bytes. POSTFIELDS makes the request a POST,
        // and CUSTOMREQUEST replaces just the method's name: a GET with a body or a PUT comes this
        // way, while a plain POST needs no replacement.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method == "POST" ? nullptr : r.method.c_str());
    }
    t->started = Clock::now();
    t->held = follows;
    // A held transfer is added at once as well, so it can connect and send its request while the
    // earlier one still runs; just its body waits.
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(t);
}

// Collects the header lines of the latest response without their line ends and drops the blank
// line that closes them. libcurl calls it with one whole line at a time and takes a different
// return value as an error.
size_t HttpClient::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.rfind("HTTP/", 0) == 0)
        t.response.headers.clear(); // a new response (after 100 Continue)
    else if (!line.empty())
        t.response.headers.push_back(std::move(line));
    return size * count;
}

// Takes up one piece of the body: status, size limit, handler, then file or memory. Returning 0
// for a piece with bytes makes libcurl abort the transfer with a general write error, so
// abortReason is filled in first to tell End the real cause.
size_t HttpClient::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const Request& r = t.request;
    const size_t bytes = size * count;
    if (*t.stop) {
        t.abortReason = "the client stopped";
        t.abortFailure = Failure::Stopped;
        return 0;
    }
    // Held: libcurl keeps this first piece and stops reading the connection; the rest of the answer
    // waits on it. The piece comes again when the transfer is let go.
    if (t.held)
        return CURL_WRITEFUNC_PAUSE;
    // Comes before any byte is passed on, so the body of an unwanted status reaches neither the
    // handler nor the file. It follows the hold, so a paused piece is checked when it comes again.
    if (!t.statusChecked) {
        t.statusChecked = true;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
        if (t.isHttp && r.requireStatus != 0 && t.response.status != r.requireStatus) {
            t.abortReason = "the server answered HTTP " + std::to_string(t.response.status);
            t.abortFailure = Failure::Status;
            return 0;
        }
    }
    // The request's own limit wins, and 0 allows no bytes. Otherwise a body kept in memory gets
    // kMemoryLimit, and -1 means no limit. With 16,777,000 bytes received, a piece of 300 would
    // pass 16,777,216 and is refused whole.
    const int64_t limit =
        r.maxBytes >= 0 ? r.maxBytes : (r.toFile.empty() && !r.toHandler ? kMemoryLimit : -1);
    if (limit >= 0 && t.received + static_cast<int64_t>(bytes) > limit) {
        t.abortReason = "more than " + Bytes(limit) + " arrived";
        t.abortFailure = Failure::TooLarge;
        return 0;
    }
    // Runs before the write, so a piece the handler refuses is not stored.
    if (t.handlers.onData) {
        std::string why;
        if (!t.handlers.onData(std::string_view(data, bytes), why)) {
            t.abortReason = why.empty() ? "the bytes were refused" : why;
            t.abortFailure = Failure::Stopped;
            return 0;
        }
    }
    if (t.file >= 0) {
        size_t at = 0;
        // write may take fewer bytes than asked, so the rest is offered again from `at`.
        while (at < bytes) {
            const ssize_t n = ::write(t.file, data + at, bytes - at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                t.abortReason = std::string("cannot write into the folder (") + std::strerror(errno) + ")";
                t.abortFailure = Failure::Storage;
                return 0;
            }
            at += static_cast<size_t>(n);
        }
    } else if (!r.toHandler) {
        t.response.body.append(data, bytes);
    }
    t.received += static_cast<int64_t>(bytes);
    if (t.handlers.onProgress)
        t.handlers.onProgress(t.received);
    // At 32768 bytes a second, 65536 received bytes are due 2 s after the start. The sleep takes
    // place on the client's thread, so the other transfers pause with it.
    if (r.bytesPerSecond > 0) {
        // Hold the transfer to the simulated rate, in short slices so that a stop is seen quickly.
        const auto due = t.started + std::chrono::microseconds(t.received * 1000000 / r.bytesPerSecond);
        while (Clock::now() < due && !*t.stop)
            std::this_thread::sleep_for(
                std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(5)));
    }
    return bytes;
}

// Finishes a transfer that is in active_: frees what it holds, settles the outcome, calls onDone
// and then lets go of those that waited for it. The callers keep their own shared pointer, so the
// transfer outlives its removal from the list.
void HttpClient::End(const std::shared_ptr<Transfer>& t, int codeValue) {
    const auto code = static_cast<CURLcode>(codeValue);
    const Request& r = t->request;
    Response& response = t->response;
    // Read now, because the handle may be freed or go back for reuse just below.
    if (!t->statusChecked)
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    if (static_cast<long>(idleHandles_.size()) < kMaxIdleHandles)
        idleHandles_.push_back(t->easy); // keeps its options; connections belong to the multi handle
    else
        curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    curl_slist_free_all(t->headerList);
    t->headerList = nullptr;
    active_.erase(std::find(active_.begin(), active_.end(), t));
    if (t->file >= 0) {
        // close can report a write that failed late. It counts as the failure just when nothing
        // else went wrong, so an earlier cause is kept. Closing before onDone also lets the
        // callback use the finished file.
        if (::close(t->file) != 0 && t->abortReason.empty() && code == CURLE_OK) {
            t->abortReason = std::string("cannot write into the folder (") + std::strerror(errno) + ")";
            t->abortFailure = Failure::Storage;
        }
        t->file = -1;
    }

    const std::string detail = t->errorText[0] ? std::string(" (") + t->errorText + ")" : std::string();
    std::string reason = t->abortReason;
    Failure failure = t->abortFailure;
    // The client's own reason goes first: an abort from OnBody arrives here as a general write
    // error that says less.
    if (reason.empty() && code != CURLE_OK) {
        switch (code) {
        case CURLE_COULDNT_CONNECT:
            failure = Failure::Connect;
            reason = "cannot connect to the server" + detail;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            failure = Failure::Connect;
            reason = "cannot find the server's host" + detail;
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
            failure = Failure::Connect;
            reason = "the secure connection to the server failed" + detail;
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
            failure = Failure::Broken;
            reason = "the connection broke after " + Bytes(t->received) + detail;
            break;
        case CURLE_FILE_COULDNT_READ_FILE:
            failure = Failure::Connect;
            reason = "the file is missing or cannot be read" + detail;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            failure = Failure::TimedOut;
            // (The overall time is the client's own: EndOverdue names it.)
            if (!t->statusChecked && t->received == 0 && response.status == 0)
                reason = "the server did not answer in time" + detail;
            else
                reason = "the transfer stayed below " + Bytes(r.limits.lowSpeedBytesPerSecond) +
                         " a second for " + std::to_string(std::max(1, r.limits.lowSpeedSeconds)) +
                         " s and was given up after " + Bytes(t->received);
            break;
        default:
            failure = Failure::Other;
            reason = std::string(curl_easy_strerror(code)) + detail;
            break;
        }
    }
    // Catches answers without a body, which do not pass through OnBody's check: an empty 404 where
    // 200 is required fails here.
    if (reason.empty() && t->isHttp && r.requireStatus != 0 && response.status != r.requireStatus) {
        failure = Failure::Status;
        reason = "the server answered HTTP " + std::to_string(response.status);
    }
    // Success means that no reason was recorded; the failure then still has its starting value,
    // None.
    response.ok = reason.empty();
    response.failure = failure;
    response.error = std::move(reason);
    response.bytes = t->received;
    if (t->handlers.onDone)
        t->handlers.onDone(std::move(response));

    // What waited for this transfer's end is let go: its answer is taken up from here, and its time
    // limits start now. One that onDone has just cancelled stays held until it ends.
    std::vector<Id> cancels;
    {
        std::lock_guard lock(mutex_);
        // Copied, not taken: Run still has to act on these cancels in its next round.
        cancels = cancels_;
    }
    for (const std::shared_ptr<Transfer>& follower : active_) {
        if (!follower->held || follower->request.receiveAfter != t->id ||
            std::find(cancels.begin(), cancels.end(), follower->id) != cancels.end())
            continue;
        // Cleared before the pause is lifted, because curl_easy_pause can call OnBody with the
        // kept piece before it returns, and OnBody would pause it again.
        follower->held = false;
        follower->started = Clock::now();
        curl_easy_pause(follower->easy, CURLPAUSE_CONT);
    }
    // Taken out of deferred_ before any is started, since Start searches that list and can add to
    // it.
    std::vector<std::shared_ptr<Transfer>> start;
    for (auto it = deferred_.begin(); it != deferred_.end();) {
        if ((*it)->request.receiveAfter == t->id) {
            start.push_back(std::move(*it));
            it = deferred_.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::shared_ptr<Transfer>& file : start)
        Start(file);
}

// Ends the transfers whose overall time is up and returns `wait`, shortened to the nearest limit
// still ahead. With a limit of 5000 ms and 4800 ms gone, a wait of 1000 becomes 200.
long HttpClient::EndOverdue(long wait) {
    const Clock::time_point now = Clock::now();
    // Collected first, because End erases from active_ and would upset the loop over it.
    std::vector<std::shared_ptr<Transfer>> overdue;
    for (const std::shared_ptr<Transfer>& t : active_) {
        const int64_t total = t->request.limits.totalMilliseconds;
        // A total of 0 or less means no overall limit, and the clock of a held transfer has not
        // started yet.
        if (total <= 0 || t->held)
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              t->started + std::chrono::milliseconds(total) - now)
                              .count();
        if (left <= 0)
            overdue.push_back(t);
        else
            wait = std::min<long>(wait, static_cast<long>(left));
    }
    for (const std::shared_ptr<Transfer>& t : overdue) {
        // Set before End, which then reports this text and not its wording for libcurl's own
        // timeout.
        t->abortReason = "the transfer took longer than its " +
                         SecondsText(t->request.limits.totalMilliseconds) + " s and was given up after " +
                         Bytes(t->received);
        t->abortFailure = Failure::TimedOut;
        End(t, CURLE_OPERATION_TIMEDOUT);
    }
    return wait;
}

} // namespace engine
