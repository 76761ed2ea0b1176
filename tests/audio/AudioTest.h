#pragma once
// A fresh engine per test with the audio types registered and the silent device forced, so that every
// machine gives the same results. Clips are made from samples at 8000 Hz and frames run 1/8 s long,
// so times and lengths are exact in binary.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

namespace audio_test {

constexpr float kStep = 0.125f;
constexpr int kRate = 8000;

/// A silent device that keeps what it was last given.
class RecordingDevice : public engine::AudioDevice {
public:
    std::string Name() const override { return "recording"; }
    bool IsSilent() const override { return true; }
    bool Update(const std::vector<Voice>& voices, bool heard) override {
        lastVoices = voices;
        lastHeard = heard;
        ++updates;
        return !failNext;
    }

    std::vector<Voice> lastVoices;
    bool lastHeard = false;
    int updates = 0;
    bool failNext = false;
};

class AudioTest : public testing_support::EngineTest {
protected:
    AudioTest() {
        engine::AudioSettings::SetSilent(true);
        engine::RegisterAudioTypes(types);
    }

    /// A mono clip of `seconds` of silence.
    std::unique_ptr<engine::AudioClip> MakeClip(double seconds, std::string name = "tone") {
        const auto frames = static_cast<size_t>(seconds * kRate);
        return engine::AudioClip::FromSamples(std::move(name), std::vector<float>(frames, 0.0f), 1, kRate);
    }

    /// A source on a new active object, set up by `setUp` before it is enabled (playOnAwake off unless
    /// `setUp` turns it on).
    template <class SetUp>
    engine::AudioSource* MakeSource(SetUp setUp, std::string name = "speaker") {
        engine::GameObject* go = engine->CreateGameObject(std::move(name));
        go->SetActive(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        setUp(*source);
        go->SetActive(true);
        return source;
    }
    engine::AudioSource* MakeSource() {
        return MakeSource([](engine::AudioSource&) {});
    }

    void Steps(int count) { Frames(count, kStep); }
};

} // namespace audio_test
