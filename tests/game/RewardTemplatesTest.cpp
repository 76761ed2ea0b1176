// The twelve collectable rewards as shipped: each loads, keeps its world under child 0 at the rotation
// the AR placement gives it, stands its creature on a pedestal, and once placed the creature wakes
// (WakeUp, then Idle), shows its model and speaks: its awake sound, then a repeated one a second after.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/DelayedRenderEnabled.h"
#include "game/Scripts/AI/AISounds.h"
#include "game/Scripts/Collectables/CollectableWakeup.h"
#include "tests/game/GameTest.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// One row of expectations: key goes to LoadTemplate, root is the name the instantiated object must
// carry, and awake is the clip name without its folder. The first row therefore expects the clip
// key "audio/CryptAwake".
struct Reward {
    const char* key;
    const char* root;
    const char* awake;
};

// The awake name is written out in each row because it can't be derived from the root:
// BossExtraReward speaks with "SoftChime".
const Reward kRewards[] = {
    {"Rewards/CryptReward", "CryptReward", "CryptAwake"},
    {"Rewards/BossReward", "BossReward", "BossAwake"},
    {"Rewards/BossExtraReward", "BossExtraReward", "SoftChime"},
    {"Rewards/BurialReward", "BurialReward", "BurialAwake"},
    {"Rewards/CatReward", "CatReward", "CatAwake"},
    {"Rewards/MusicReward", "MusicReward", "MusicAwake"},
    {"Rewards/DoorsReward", "DoorsReward", "DoorsAwake"},
    {"Rewards/BellsReward", "BellsReward", "BellsAwake"},
    {"Rewards/ShadowReward", "ShadowReward", "ShadowAwake"},
    {"Rewards/ShipReward", "ShipReward", "ShipAwake"},
    {"Rewards/DoppelReward", "DoppelReward", "DoppelAwake"},
    {"Rewards/WitchReward", "WitchReward", "WitchAwake"},
};

class RewardTemplates : public testing_support::GameTest {
protected:
    RewardTemplates() {
        // Audio and textures below take their content folder from this same library, so a template
        // and the files it refers to come from one root.
        UseShippedContent(library);
        // Silence must leave playback running, since the test still reads isPlaying() and clip
        // lengths to time the voice.
        AudioSettings::SetSilent(true);
        AudioSettings::SetContentFolder(library.Root());
        AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
        Texture::SetContentFolder(library.Root());
        Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    }
    ContentLibrary library{types};
};

// One loop takes the rewards in turn through load, layout, wake-up and voice. A failed ASSERT ends
// the whole test, so the rows after it go unchecked, while a failed EXPECT lets the loop go on.
// The trace adds the row's key to each failure message.
TEST_F(RewardTemplates, EveryRewardLoadsFacesThePlayerOnItsPedestalAndWakesWhenPlaced) {
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.key);
        const ContentTemplate* tree = library.LoadTemplate(r.key);
        ASSERT_NE(tree, nullptr);
        GameObject* reward = tree->Instantiate();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->name(), r.root);

        // The world under child 0, already at the rotation placement gives it.
        Transform* world = reward->transform().GetChild(0);
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->gameObject().name(), "World");
        EXPECT_LT(Vector3::Distance(world->localPosition(), Vector3::Zero()), 1e-5f);
        // The angle between the two rotations is compared rather than their components, because q
        // and -q describe the same turn.
        EXPECT_LT(Quaternion::Angle(world->localRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
        ASSERT_NE(world->Find("Pedestal"), nullptr);
        Transform* creature = world->Find("Creature");
        ASSERT_NE(creature, nullptr);
        EXPECT_LT(Vector3::Distance(creature->localPosition(), Vector3(0, 0.06f, 0)), 1e-5f);

        auto* animator = creature->gameObject().GetComponent<Animator>();
        auto* voice = creature->gameObject().GetComponent<AISounds>();
        auto* wakeup = creature->gameObject().GetComponent<CollectableWakeup>();
        auto* delayed = creature->gameObject().GetComponent<DelayedRenderEnabled>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(voice, nullptr);
        ASSERT_NE(wakeup, nullptr);
        ASSERT_NE(delayed, nullptr);
        // The references set up in the template must point at the components of this very
        // instance, otherwise waking it would drive another object.
        EXPECT_EQ(wakeup->animator.Get(), animator);
        EXPECT_EQ(wakeup->aISounds.Get(), voice);
        EXPECT_FLOAT_EQ(voice->volume, 0.3f);
        EXPECT_FLOAT_EQ(voice->spatialBlend, 1);
        EXPECT_FLOAT_EQ(voice->pitchShiftAmount, 0.05f);
        EXPECT_FLOAT_EQ(voice->pauseBetweenSoundsMin, 2);
        EXPECT_FLOAT_EQ(voice->pauseBetweenSoundsMax, 4);
        ASSERT_TRUE(voice->awakeSound);
        EXPECT_EQ(voice->awakeSound->key(), std::string("audio/") + r.awake);
        // The list has to hold something, or the search for the last played clip at the end of the
        // loop could never succeed.
        ASSERT_FALSE(voice->repeatedSounds.empty());

        // Placed, it wakes: the trigger "start" took it into WakeUp, and the voice began.
        Frames(1);
        EXPECT_EQ(animator->currentStateName(), "WakeUp");
        AudioSource* source = voice->audioSource();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip.Get(), voice->awakeSound.Get());
        EXPECT_TRUE(source->isPlaying());
        // Kept as the time base for the repeated sound, which is expected one second after this
        // length has passed.
        const float awake = voice->awakeSound->length();
        EXPECT_GT(awake, 0.3f) << "the awake sound's file was read";

        // Its model shows a moment later: primitives 0.3 to 0.45 m tall above the pedestal.
        Frames(10);
        int shown = 0;
        for (const auto& renderer : delayed->renderers) {
            ASSERT_TRUE(renderer);
            // enabled() counts as 0 or 1, so the sum equals the size of the list only when no
            // renderer is still off.
            shown += renderer->enabled();
        }
        EXPECT_EQ(shown, static_cast<int>(delayed->renderers.size()));
        EXPECT_GE(shown, 8) << "a model of several parts";

        // WakeUp lasts a second, then Idle loops.
        Frames(66);
        // 1 + 10 + 66 = 77 frames have run since the reward was created, about 1.28 s at 60 frames
        // a second and so past the one second of WakeUp.
        EXPECT_EQ(animator->currentStateName(), "Idle");
        float top = 0;
        for (const auto& renderer : delayed->renderers)
            top = std::max(top, renderer->bounds().Max().y);
        // Measured from the creature's own origin, so the height of the pedestal under it isn't
        // counted.
        const float height = top - creature->position().y;
        EXPECT_GE(height, 0.3f);
        EXPECT_LE(height, 0.45f);

        // A repeated sound a second after the awake one ends.
        int frames = 77;
        // The count starts at the 77 frames already run. The loop stops at the first frame in
        // which the source plays again after a silence; the limit of 600 keeps a voice that never
        // returns from hanging the test.
        for (bool ended = !source->isPlaying(); frames < 600 && !(ended && source->isPlaying()); ++frames) {
            Frames(1);
            // Once silence has been seen it stays remembered, so the next playing frame must
            // belong to a new sound and not to the awake one.
            ended = ended || !source->isPlaying();
        }
        // The tolerance is two and a half frames. With an awake sound of 2 s and frames of 1/60 s,
        // the repeat is due at 3 s, frame 180, and frames 178 to 182 pass. The pause of 2 to 4 s
        // doesn't apply to this first repeat.
        EXPECT_NEAR(frames * testing_support::kFrameTime, awake + 1, 2.5f / 60);
        EXPECT_NE(std::find(voice->repeatedSounds.begin(), voice->repeatedSounds.end(), voice->lastPlayed()),
                  voice->repeatedSounds.end());
        EXPECT_TRUE(source->isPlaying());
        // The extra frame lets the destruction take effect before the next reward is created.
        Engine::Destroy(reward);
        Frames(1);
    }
    // Checked once after the loop, so a single error or warning from one reward fails the test.
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

} // namespace
