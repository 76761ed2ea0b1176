/*
 * Runs one location feed behind a started flag. The constructor installs a simulated source, then
 * hooks into the engine's Input phase, which passes the unscaled frame time through Update to the
 * feed while started. SetSource swaps the feed and carries the started state over to the new one.
 */
#include "engine/location/LocationService.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::unique_ptr<SimulatedLocationSource> AtTheStart() {
    auto source = std::make_unique<SimulatedLocationSource>();
    source->SetPosition(LocationService::kStartLatitude, LocationService::kStartLongitude);
    return source;
}
} // namespace

LocationService::LocationService() {
    // Comes first because status() and lastFix() use feed_ without a null check.
    SetSource(AtTheStart());
    engine_ = Engine::TryCurrent();
    if (engine_)
        hook_ = engine_->AddHook(Engine::Hook::Input, [this] { Update(Time::UnscaledDeltaTime()); });
}

LocationService::~LocationService() {
    // The hook is removed only while the engine that holds it is still the current one.
    if (engine_ && Engine::TryCurrent() == engine_)
        engine_->RemoveHook(hook_);
}

void LocationService::SetSource(std::unique_ptr<LocationSource> source) {
    if (!source)
        return;
    if (feed_)
        feed_->Stop();
    // Taken before the move below, which leaves `source` empty; null for another kind of source.
    simulated_ = dynamic_cast<SimulatedLocationSource*>(source.get());
    feed_ = std::make_unique<LocationFeed>(std::move(source));
    if (started_)
        feed_->Start();
}

void LocationService::Start() {
    if (started_)
        return;
    started_ = true;
    feed_->Start();
}

void LocationService::Stop() {
    if (!started_)
        return;
    started_ = false;
    feed_->Stop();
}

void LocationService::Update(double deltaTime) {
    if (started_)
        feed_->Update(deltaTime);
}

LocationService::Status LocationService::status() const {
    switch (feed_->status()) {
    case LocationSource::Status::Stopped:
        return Status::Stopped;
    case LocationSource::Status::Initializing:
        return Status::Initializing;
    case LocationSource::Status::Running:
        return Status::Running;
    case LocationSource::Status::Failed:
    case LocationSource::Status::Lost:
        return Status::Failed;
    }
    return Status::Failed;
}

} // namespace engine
