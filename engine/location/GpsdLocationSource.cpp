#include "engine/location/GpsdLocationSource.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <gps.h>
#include <mutex>
#include <optional>

namespace engine {

/// What the thread hands to the main thread, in order: fixes and status changes with their log line.
struct GpsdLocationSource::Shared {
    struct Event {
        std::optional<LocationFix> fix;
        Status status = Status::Running;
        LogLevel level = LogLevel::Message;
        std::string text;
    };
    /// Fixes kept for a main thread that stops polling; the oldest go first.
    static constexpr size_t kMaxEvents = 256;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    bool stop = false;
    bool finished = false;
    std::vector<Event> events;

    void Post(Event event) {
        std::lock_guard lock(mutex);
        if (events.size() >= kMaxEvents) {
            for (auto it = events.begin(); it != events.end(); ++it) {
                if (it->fix) {
                    events.erase(it);
                    break;
                }
            }
        }
        events.push_back(std::move(event));
    }
    bool Stopping() {
        std::lock_guard lock(mutex);
        return stop;
    }
    /// Waits `seconds` or until Stop; true when stopping.
    bool Sleep(double seconds) {
        std::unique_lock lock(mutex);
        return wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stop; });
    }
};

namespace {

using Status = LocationSource::Status;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

/// The fix of the report just read, when it is a position (a 2D or 3D fix with latitude and longitude).
std::optional<LocationFix> FixOf(const gps_data_t& data) {
    if (!(data.set & LATLON_SET) || data.fix.mode < MODE_2D)
        return std::nullopt;
    LocationFix fix;
    fix.latitude = data.fix.latitude;
    fix.longitude = data.fix.longitude;
    if ((data.set & TIME_SET) && data.fix.time.tv_sec != 0) {
        fix.time =
            static_cast<double>(data.fix.time.tv_sec) + static_cast<double>(data.fix.time.tv_nsec) * 1e-9;
    } else {
        fix.time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    if (std::isfinite(data.fix.eph))
        fix.accuracy = data.fix.eph;
    else if (std::isfinite(data.fix.epx) && std::isfinite(data.fix.epy))
        fix.accuracy = std::hypot(data.fix.epx, data.fix.epy);
    return fix;
}

/// The background thread: connect, read, hand over, and connect again after a loss.
void Run(std::shared_ptr<GpsdLocationSource::Shared> shared, GpsdLocationSource::Options options,
         std::string name) {
    const std::string port = std::to_string(options.port);
    const std::string prefix = "Location (" + name + "): ";
    const std::string retry = "trying again every " + Seconds(options.retryInterval);
    bool everConnected = false;
    bool failureTold = false;
    // gps_data_t is large (satellite and message tables): on the heap, zeroed.
    auto data = std::make_unique<gps_data_t>();
    while (!shared->Stopping()) {
        *data = {};
        if (gps_open(options.host.c_str(), port.c_str(), data.get()) != 0) {
            if (!everConnected && !failureTold) {
                failureTold = true;
                shared->Post({std::nullopt, Status::Failed, LogLevel::Warning,
                              prefix + "cannot connect to gpsd (" + gps_errstr(errno) + "); " + retry});
            }
            shared->Sleep(options.retryInterval);
            continue;
        }
        gps_stream(data.get(), WATCH_ENABLE | WATCH_JSON, nullptr);
        // Connected once gpsd has said something (it greets every client): a daemon that is shutting
        // down may still accept a connection and close it at once, which is no return.
        bool answered = false;
        while (!shared->Stopping()) {
            // A tenth of a second at most, so that Stop is seen soon.
            if (!gps_waiting(data.get(), 100000))
                continue;
            // Cleared before each read, so that the flags say what this one report set.
            data->set = 0;
            const int read = gps_read(data.get(), nullptr, 0);
            if (read == -1)
                break;
            if (read > 0 && !answered) {
                answered = true;
                everConnected = true;
                shared->Post(
                    {std::nullopt, Status::Running, LogLevel::Message, prefix + "connected to gpsd"});
            }
            if (std::optional<LocationFix> fix = FixOf(*data))
                shared->Post({fix, Status::Running, LogLevel::Message, {}});
        }
        gps_close(data.get());
        if (answered && !shared->Stopping())
            shared->Post({std::nullopt, Status::Lost, LogLevel::Warning,
                          prefix + "gpsd went away; keeping the last position, " + retry});
        else if (!answered)
            shared->Sleep(options.retryInterval);
    }
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->ended.notify_all();
}

} // namespace

GpsdLocationSource::GpsdLocationSource(Options options) : options_(std::move(options)) {}

GpsdLocationSource::~GpsdLocationSource() {
    Stop();
}

std::string GpsdLocationSource::name() const {
    const bool bracket = options_.host.find(':') != std::string::npos;
    return "gpsd " + (bracket ? "[" + options_.host + "]" : options_.host) + ":" +
           std::to_string(options_.port);
}

void GpsdLocationSource::Start() {
    if (shared_)
        return;
    shared_ = std::make_shared<Shared>();
    status_ = Status::Initializing;
    thread_ = std::thread(Run, shared_, options_, name());
}

void GpsdLocationSource::Stop() {
    if (!shared_)
        return;
    bool finished = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stop = true;
        shared_->wake.notify_all();
        finished =
            shared_->ended.wait_for(lock, std::chrono::milliseconds(1500), [&] { return shared_->finished; });
    }
    if (finished)
        thread_.join();
    else
        thread_.detach();
    shared_.reset();
    status_ = Status::Stopped;
}

void GpsdLocationSource::Poll(double, std::vector<LocationFix>& fixes) {
    if (!shared_)
        return;
    std::vector<Shared::Event> events;
    {
        std::lock_guard lock(shared_->mutex);
        events.swap(shared_->events);
    }
    for (Shared::Event& event : events) {
        if (event.fix) {
            fixes.push_back(*event.fix);
            continue;
        }
        status_ = event.status;
        if (!event.text.empty())
            Log::Write(event.level, event.text);
    }
}

} // namespace engine
