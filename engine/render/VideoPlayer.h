#pragma once
// Plays a video clip of a given length. No frames are decoded: what the game needs of a video is its
// running time and the end-of-clip event, which come on unscaled time as a real player's would.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// Length of the clip in seconds.
    float clipLength = 1;
    /// Starts playing when enabled.
    bool playOnAwake = true;
    bool isLooping = false;
    /// Raised each time the clip reaches its end.
    Event<> loopPointReached;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds into the clip.
    double time() const { return time_; }

private:
    bool playing_ = false;
    double time_ = 0;
};

} // namespace engine
