#pragma once
// Positions from gpsd (`--gps gpsd[:HOST[:PORT]]`), the daemon that serves a real GPS receiver, read
// through libgps on a background thread.
//
// The thread connects, asks for reports, and hands each position report (a fix of mode 2D or 3D) to
// the main thread through a queue; Poll takes them and applies status changes in the order they
// happened, and only Poll logs. Status: Initializing from Start until the first connection attempt
// ends; Running once gpsd has answered (fixes come when the receiver has one); Failed when the first
// attempt fails; Lost when a connection closes. While Failed or Lost the thread tries again every
// `retryInterval` seconds and is Running again once gpsd answers. Fix times are the receiver's (Unix
// time); the accuracy is gpsd's horizontal error estimate.
//
// Stop ends the thread; it waits for it at most 1.5 s (a connection attempt to an
// unreachable host can take longer: the thread is then left to end on its own, touching nothing but
// its own shared state).

#include "engine/location/LocationSource.h"

#include <memory>
#include <string>
#include <thread>

namespace engine {

/// Positions from a gpsd daemon.
class GpsdLocationSource : public LocationSource {
public:
    static constexpr const char* kDefaultHost = "localhost";
    static constexpr int kDefaultPort = 2947;

    struct Options {
        std::string host = kDefaultHost;
        int port = kDefaultPort;
        /// Seconds between connection attempts while gpsd is not reachable.
        double retryInterval = 1.0;
    };

    explicit GpsdLocationSource(Options options);
    /// Stops the thread.
    ~GpsdLocationSource() override;
    GpsdLocationSource(const GpsdLocationSource&) = delete;
    GpsdLocationSource& operator=(const GpsdLocationSource&) = delete;

    void Start() override;
    void Stop() override;
    void Poll(double deltaTime, std::vector<LocationFix>& fixes) override;
    /// "gpsd HOST:PORT".
    std::string name() const override;

    const Options& options() const { return options_; }

    /// State shared with the background thread (defined in the .cpp).
    struct Shared;

private:
    Options options_;
    /// The running thread's state; none while stopped.
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace engine
