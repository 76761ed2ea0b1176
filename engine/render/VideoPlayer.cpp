/*
 * Runs a clock in place of a video: Update adds unscaled time while playing and raises the end
 * event at clipLength.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void VideoPlayer::Register(TypeRegistry& r) {
    r.Component<VideoPlayer>("VideoPlayer")
        .Field("clipLength", &VideoPlayer::clipLength)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::OnDisable() {
    // The time is kept here, but Play always restarts from 0.
    playing_ = false;
}

void VideoPlayer::Play() {
    playing_ = true;
    time_ = 0;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Update() {
    if (!playing_)
        return;
    time_ += Time::UnscaledDeltaTime();
    // The small tolerance lets a sum just short of the end through rounding still finish.
    if (time_ + 1e-9 < clipLength)
        return;
    if (isLooping)
        time_ = 0;
    else
        Stop();
    // Raised last, so a handler that calls Play or Stop has the final say.
    loopPointReached.Invoke();
}

} // namespace engine
