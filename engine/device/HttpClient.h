#pragma once
// The engine's HTTP client: one background thread running libcurl's multi interface, with every
// request's bytes handed over as they arrive. The content-bundle downloader fetches through it, and
// so will the web API.
//
// What it may reach: https:// anywhere; plain http:// only a loopback host (127.0.0.0/8, ::1,
// localhost), where nothing leaves the machine; file:// only when the request allows it (content served
// from a local folder, so that a copy reports its progress as a download does). Redirects are never
// followed: a redirect could leave the allowed scheme, so a 3xx answer is the response itself.
//
// A request's body goes to memory (Response::body, up to maxBytes), straight into a file, or only to
// the caller's onData. A file is written from libcurl's own buffer, with no copy between, and held under
// an exclusive advisory lock (flock) until the transfer ends, so that another process can tell a file
// still being written from one left behind (see IsFileInUse).
//
// Every transfer has bounded time: it fails when it stays below a low speed for a window, or runs past
// an overall time; both are per request (Limits).
//
// One file after another without a round trip between them: a request may name an earlier one that its
// answer follows (Request::receiveAfter). It goes out at once, on a connection of its own, but its
// answer is taken up only when the earlier request has ended, so the bytes of the two still arrive one
// after the other; until then its time limits do not run. A file:// request so named is read once the
// earlier one has ended.
//
// Callbacks run on the client's thread: onData and onProgress as bytes arrive, onDone once at the end.
// Keep them short; they hold up every transfer. The destructor stops the thread, aborts what is in
// flight and joins; the callbacks of requests not yet done are then never called.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class HttpClient {
public:
    /// How long a transfer may take before it is given up.
    struct Limits {
        /// Connecting (name look-up, TCP and TLS) may take this long; 0 for libcurl's default.
        int64_t connectMilliseconds = 10000;
        /// A transfer slower than lowSpeedBytesPerSecond for lowSpeedSeconds (at least 1) is given up;
        /// 0 bytes a second for no such limit.
        int64_t lowSpeedBytesPerSecond = 1024;
        int lowSpeedSeconds = 20;
        /// The whole transfer may take this long; 0 for no limit.
        int64_t totalMilliseconds = 0;
    };
    struct Request {
        /// "GET", "POST", "PUT", "DELETE", ...
        std::string method = "GET";
        std::string url;
        /// Request headers, each "Name: value".
        std::vector<std::string> headers;
        /// The request body (sent when not empty, or when the method is not GET).
        std::string body;
        /// Where the response body goes: empty for Response::body, else this file (created or
        /// truncated at the start; left as it is at the end, whatever the outcome: the caller's).
        std::string toFile;
        /// The body goes to Handlers::onData alone, which keeps what it needs (neither Response::body
        /// nor `toFile`): for a caller that stores the bytes on a thread of its own.
        bool toHandler = false;
        /// More body bytes than this fail the transfer; -1 for any number (memory: 16 MiB).
        int64_t maxBytes = -1;
        /// For http(s): an answer with another status fails at its first byte, with the status in the
        /// error ("the server answered HTTP 500"); 0 takes any status as the response.
        long requireStatus = 0;
        /// Whether file:// addresses may be read.
        bool allowFile = false;
        /// When above 0, the transfer is held to this many bytes a second (a slow connection, simulated
        /// by pausing the thread; for tests and the device simulator).
        int64_t bytesPerSecond = 0;
        Limits limits;
        /// When not 0: an earlier request of this client whose end this one's answer waits for (see
        /// above). One that has ended already, or an id the client does not know, holds nothing.
        uint64_t receiveAfter = 0;
    };
    /// Why a request failed.
    enum class Failure {
        None,
        Refused,  // an address the client does not go to
        Connect,  // cannot find or connect to the server, or the secure connection failed
        Broken,   // the connection broke before the end
        TimedOut, // below the low speed for the window, or past the overall time
        Status,   // an answer other than requireStatus
        TooLarge, // more than maxBytes
        Storage,  // the file cannot be written
        Stopped,  // onData refused the bytes, or the request was cancelled
        Other
    };
    struct Response {
        /// True when the transfer ran to its end (for http(s) with requireStatus: with that status).
        bool ok = false;
        bool cancelled = false;
        Failure failure = Failure::None;
        /// Why it failed, in words ("the server answered HTTP 500"); empty when ok.
        std::string error;
        /// The HTTP status (0 for file://).
        long status = 0;
        /// Response header lines, without the status line.
        std::vector<std::string> headers;
        /// The body, when it went to memory.
        std::string body;
        /// Body bytes received (and, to a file, written).
        int64_t bytes = 0;
    };
    struct Handlers {
        /// Each piece of the body, straight from libcurl's buffer, before it is stored; return false to
        /// stop the transfer with `why` as its error.
        std::function<bool(std::string_view bytes, std::string& why)> onData;
        /// Body bytes received and stored so far; called after every piece.
        std::function<void(int64_t bytes)> onProgress;
        std::function<void(Response response)> onDone;
    };
    using Id = uint64_t;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request; thread-safe. A refused address fails it (at once, on the client's thread).
    Id Send(Request request, Handlers handlers);
    /// Stops a request not yet done; its onDone follows with `cancelled`. Thread-safe.
    void Cancel(Id id);

    /// Initialises libcurl once per process; safe to call from any thread, at any time.
    static void InitTransport();
    /// Whether `host` (as a URL names it, IPv6 in brackets or not) is a loopback host.
    static bool IsLoopbackHost(const std::string& host);
    /// Whether the client goes to `url`; false with `error` saying why not.
    static bool IsAllowed(const std::string& url, bool allowFile, std::string& error);
    /// The parts of an absolute URL; false when it is not one.
    struct UrlParts {
        std::string scheme, host, query, url; // url: the normalised whole
    };
    static bool SplitUrl(const std::string& url, UrlParts& parts);
    /// Percent-encodes / decodes one path segment.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    /// Whether another process holds the lock of a file this client writes (see above).
    static bool IsFileInUse(const std::string& path);

private:
    struct Transfer;

    void Run();
    void Start(const std::shared_ptr<Transfer>& transfer);
    void End(const std::shared_ptr<Transfer>& transfer, int code);
    /// Ends the transfers past their overall time; returns the milliseconds until the next one is due
    /// (at most `wait`).
    long EndOverdue(long wait);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);

    void* multi_ = nullptr;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> incoming_; // guarded by mutex_
    std::vector<Id> cancels_;                         // guarded by mutex_
    Id nextId_ = 1;                                   // guarded by mutex_
    std::vector<std::shared_ptr<Transfer>> active_;   // the client's thread only
    std::vector<std::shared_ptr<Transfer>> deferred_; // the client's thread only: files read after another
    std::string allowedPrefix_;                       // the client's thread only: "<scheme>://<host>/"
    std::vector<void*> idleHandles_;                  // the client's thread only
    bool sentHere_ = false;                           // the client's thread only: Send from a callback
    std::thread thread_;
};

} // namespace engine
