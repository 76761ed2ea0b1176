/*
 * Drives the audio of one engine from a per-frame hook. Sources add and remove themselves, Tick
 * advances the enabled ones and gathers their voices, and the device gets the whole list. Whatever
 * happens to the real device, a silent one takes its place, so device_ is never null once the
 * constructor is done.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() : engine_(&Engine::Current()) {
    if (!AudioSettings::IsSilent()) {
        std::string error;
        if (auto openal = OpenAlAudioDevice::Open(error)) {
            Log::Message("Audio: playing through \"" + openal->Name() + "\"");
            device_ = std::move(openal);
        } else {
            Log::Message("Audio: " + error + "; audio is silent");
        }
    }
    if (!device_)
        device_ = std::make_unique<SilentAudioDevice>();
    // The hook captures this object, so the destructor must remove it, and from the same engine
    // that was current here.
    hook_ = engine_->AddHook(Engine::Hook::Render, [this] { Tick(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    engine_->RemoveHook(hook_);
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().Service<AudioSystem>();
}

void AudioSystem::Add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    // Also clears out references whose source is gone.
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.Get() == &source || !s; });
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void AudioSystem::GoSilent() {
    device_ = std::make_unique<SilentAudioDevice>();
}

void AudioSystem::Tick(float unscaledDelta) {
    // One way only: allowing sound again later does not reopen a real device.
    if (AudioSettings::IsSilent() && !device_->IsSilent())
        GoSilent();
    AudioListener* listener = AudioListener::Active();
    voices_.clear();
    for (const Ref<AudioSource>& ref : sources_)
        if (AudioSource* source = ref.Get(); source && source->isActiveAndEnabled()) {
            // Advance comes first, so the device sees the times at this frame's end.
            source->Advance(unscaledDelta);
            source->CollectVoices(listener, voices_);
        }
    if (!device_->Update(voices_, listener != nullptr)) {
        Log::Error("Audio: the sound device \"" + device_->Name() + "\" failed; audio goes on silent");
        GoSilent();
    }
}

} // namespace engine
