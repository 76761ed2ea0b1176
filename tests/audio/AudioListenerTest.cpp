/*
 * Checks which listener hears and what the audio system hands to its device in a frame. Most tests
 * put in a RecordingDevice, step the engine and read back the voices and the heard flag of the
 * last update, so a Steps call must come between a change to a source and a check on the device.
 * Which listener is active is read from AudioListener::Active and needs no step.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "tests/audio/AudioTest.h"

using engine::AudioListener;
using engine::AudioSource;
using engine::Vector3;

namespace audio_test {
namespace {

class AudioListenerTest : public AudioTest {
protected:
    /// Puts a recording device in place; the audio system is made by this call.
    RecordingDevice& Record() {
        auto device = std::make_unique<RecordingDevice>();
        RecordingDevice& ref = *device;
        // The reference is taken before the move, since the unique_ptr is empty afterwards. It
        // must not be used once the audio system has replaced the device.
        engine::AudioSystem::Current().SetDevice(std::move(device));
        return ref;
    }

    AudioListener* MakeListener(const std::string& name, Vector3 position = {}) {
        engine::GameObject* go = engine->CreateGameObject(name);
        go->transform().SetPosition(position);
        return go->AddComponent<AudioListener>();
    }
};

TEST_F(AudioListenerTest, TheFirstEnabledListenerInLookUpOrderHears) {
    AudioListener* first = MakeListener("first");
    AudioListener* second = MakeListener("second");
    EXPECT_EQ(AudioListener::Active(), first);
    first->SetEnabled(false);
    EXPECT_EQ(AudioListener::Active(), second);
    // A listener drops out when its component is disabled and also when its object is inactive.
    // With none left, Active is null.
    second->gameObject().SetActive(false);
    EXPECT_EQ(AudioListener::Active(), nullptr);
}

TEST_F(AudioListenerTest, TheSilentDeviceIsUsedWhenForced) {
    engine::AudioDevice& device = engine::AudioSystem::Current().device();
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(device.Name(), "silent");
}

TEST_F(AudioListenerTest, WithoutAListenerNothingIsHeardAndTimeStillAdvances) {
    RecordingDevice& device = Record();
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(1);
    EXPECT_FALSE(device.lastHeard);
    // The voice still reaches the device, so it is the heard flag that tells that nobody listens.
    EXPECT_EQ(device.lastVoices.size(), 1u);
    EXPECT_FLOAT_EQ(source->time(), kStep);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(log.entries().size(), 0u);

    MakeListener("ears");
    Steps(1);
    EXPECT_TRUE(device.lastHeard);
}

TEST_F(AudioListenerTest, VoicesArePlacedRelativeToTheListenerAndScaledByTheSpatialBlend) {
    struct Row {
        float blend;
        Vector3 position;
    };
    RecordingDevice& device = Record();
    AudioListener* ears = MakeListener("ears", {1, 0, 0});
    ears->transform().SetEulerAngles({0, 90, 0}); // facing +x: the world's +x is ahead, +z to the left
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->transform().SetPosition({5, 0, 0});
    source->Play();
    // (5, 0, 0) minus (1, 0, 0) is 4 along the world's x, which the turn makes the listener's z.
    // The blend scales that offset: 0.5 gives 2, 0 puts the voice at the listener, and 7 counts as
    // 1.
    for (Row row : {Row{1, {0, 0, 4}}, Row{0.5f, {0, 0, 2}}, Row{0, {0, 0, 0}}, Row{7, {0, 0, 4}}}) {
        source->spatialBlend = row.blend;
        Steps(1);
        ASSERT_EQ(device.lastVoices.size(), 1u);
        const Vector3 p = device.lastVoices[0].position;
        EXPECT_NEAR(p.x, row.position.x, 1e-4) << row.blend;
        EXPECT_NEAR(p.y, row.position.y, 1e-4) << row.blend;
        EXPECT_NEAR(p.z, row.position.z, 1e-4) << row.blend;
    }
}

TEST_F(AudioListenerTest, EachSoundIsOneVoiceWithItsGainPitchAndLoop) {
    RecordingDevice& device = Record();
    MakeListener("ears");
    auto clip = MakeClip(1.0);
    auto shot = MakeClip(1.0, "shot");
    AudioSource* source = MakeSource([&](AudioSource& s) {
        s.clip = clip.get();
        s.loop = true;
    });
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->Play();
    source->PlayOneShot(shot.get(), 0.5f);
    Steps(1);
    ASSERT_EQ(device.lastVoices.size(), 2u);
    // Copies, because the next step overwrites lastVoices. The main clip comes before the
    // one-shot.
    const engine::AudioDevice::Voice main = device.lastVoices[0], one = device.lastVoices[1];
    EXPECT_EQ(main.clip, clip.get());
    EXPECT_EQ(one.clip, shot.get());
    EXPECT_NE(main.id, one.id);
    EXPECT_FLOAT_EQ(main.gain, 0.5f);
    // The one-shot's own scale is multiplied by the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(one.gain, 0.25f);
    EXPECT_FLOAT_EQ(main.pitch, 2);
    EXPECT_FLOAT_EQ(main.time, 0.25f);
    EXPECT_TRUE(main.loop);
    EXPECT_FALSE(one.loop);

    // Neither mute nor pause takes a voice off the list: there are still two, both with gain 0.
    // Stop is what empties it.
    source->mute = true;
    source->Pause();
    Steps(1);
    ASSERT_EQ(device.lastVoices.size(), 2u);
    EXPECT_FLOAT_EQ(device.lastVoices[0].gain, 0);
    EXPECT_FLOAT_EQ(device.lastVoices[1].gain, 0);
    EXPECT_TRUE(device.lastVoices[0].paused);

    source->Stop();
    Steps(1);
    EXPECT_TRUE(device.lastVoices.empty());
}

TEST_F(AudioListenerTest, AFailingDeviceIsLoggedOnceAndReplacedByTheSilentDevice) {
    RecordingDevice& device = Record();
    // The flag stays set, so this device would refuse each of the three updates. A single logged
    // line means it was given up after the first.
    device.failNext = true;
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(3);
    EXPECT_EQ(log.Count("the sound device \"recording\" failed"), 1);
    EXPECT_TRUE(engine::AudioSystem::Current().device().IsSilent());
    // RecordingDevice calls itself silent too, so the name is what proves the exchange.
    EXPECT_EQ(engine::AudioSystem::Current().device().Name(), "silent");
    EXPECT_TRUE(source->isPlaying());
    // Three steps of 0.125 s, the frame in which the device failed included.
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
}

} // namespace
} // namespace audio_test
