#pragma once
// The audio of one engine (a module service, see Engine::Service), made by the first audio source
// enabled. It chooses the device once: the silent device when AudioSettings says so (SetSilent, or
// GRIMSHOLT_AUDIO=silent), else the OpenAL device when one opens, else the silent device. Each frame,
// in a Render-phase hook, it advances every enabled source by the unscaled frame time (so headless
// runs repeat exactly) and hands the device the voices to sound. A device that fails is logged once
// and replaced by the silent device; forcing silence later switches at the next frame. Main thread.

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class Engine;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The audio system of the current engine, made on first use.
    static AudioSystem& Current();

    /// The device sounds go to.
    AudioDevice& device() { return *device_; }
    /// Replaces the device (a test's recording device, a device the player chose); null is the silent
    /// device. The new device is given every voice at the next frame.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Called by AudioSource::OnEnable and OnDisable.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    /// A voice id not given before by this system.
    uint64_t NextVoiceId() { return nextVoice_++; }

    /// Advances the sources by `unscaledDelta` seconds and renders their voices (the frame hook).
    void Tick(float unscaledDelta);

private:
    void GoSilent();

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioDevice::Voice> voices_;
    uint64_t nextVoice_ = 1;
};

} // namespace engine
