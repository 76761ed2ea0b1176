/*
 * Runs a ping as a routine and reports the outcome through a callback, whether or not an answer
 * came.
 */
#include "game/Scripts/Utils/NetworkChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/device/Ping.h"
#include "engine/device/PingService.h"

#include <optional>

void NetworkChecker::IsConnectedToInternet(std::function<void(bool)> onComplete) {
    engine::Engine::Current().RoutineHost().StartRoutine(CheckInternet(std::move(onComplete)));
}

engine::Routine NetworkChecker::CheckInternet(std::function<void(bool)> onComplete) {
    std::optional<engine::Ping> ping(std::in_place,
                                     engine::Engine::Current().Service<engine::PingService>().ProbeAddress());
    const float timeout = 2.0f;
    float elapsed = 0;
    co_await engine::WaitForSeconds(1);
    // The first second is not counted in elapsed, which starts with this loop.
    while (!ping->isDone() && elapsed < timeout) {
        elapsed += engine::Time::DeltaTime();
        co_await engine::WaitForNextFrame();
    }
    // Read again after the loop, so an answer arriving on the last frame still counts, and kept
    // because the ping is destroyed before the callback runs.
    const bool answered = ping->isDone();
    engine::Log::Message(std::to_string(ping->TimeMs()));
    engine::Log::Message(engine::TextFormat::ToText(answered));
    ping.reset();
    if (onComplete)
        onComplete(answered);
}
