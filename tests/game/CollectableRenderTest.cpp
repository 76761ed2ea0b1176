// The end screen's reward viewer: the played experience's reward shown at the holder while the viewer is
// enabled, gone when it is disabled, only the latest load shown, nothing without an AR session
// controller, and the message of a reward that cannot be loaded. The rewards come from the packed
// bundles of this build.

#include "game/Scripts/Collectables/CollectableRender.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "tests/game/StartSceneTest.h"

using namespace engine;
using Tovik::DataAssets::ARExperience;
using Tovik::Utils::BackgroundDownloader;

namespace {

constexpr const char* kBundle = "reward-UnmarkedDoors";

class CollectableRenderTest : public testing_support::StartSceneTest {
protected:
    CollectableRenderTest() {
        AudioSettings::SetSilent(true);
        AudioSettings::SetContentFolder(library.Root());
        AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR); // the creatures' voices
        viewerObject = GameObject::Create("RewardPreview");
        viewerObject->SetActive(false);
        viewer = viewerObject->AddComponent<CollectableRender>();
        holder = GameObject::Create("RewardHolder");
        viewer->holder = &holder->transform();
    }
    /// The AR session controller of the scene, showing the doors; it stays inactive, as only the
    /// experience it holds is read.
    void AddRig(std::string rewardKey = "Rewards/DoorsReward") {
        doors = Experience(4, 50.0, 10.0, "Unmarked Doors");
        doors->_arCollectableReward.key = std::move(rewardKey);
        GameObject* rig = GameObject::Create("ARRig");
        rig->SetActive(false);
        rig->AddComponent<ARRig>()->nearest = doors;
    }
    /// Runs frames until a load of the doors' reward started now completes, so that every load asked
    /// for before it has completed too; gives its hold back.
    bool SettleLoads() {
        auto probe = BackgroundDownloader::Bundles().LoadTemplate("Rewards/DoorsReward");
        const bool done = RunUntil([&] { return probe.isDone(); });
        Frames(2);
        BackgroundDownloader::Bundles().Release(probe);
        return done;
    }
    int Holds() { return BackgroundDownloader::Bundles().HoldCount(kBundle); }

    GameObject* viewerObject = nullptr;
    CollectableRender* viewer = nullptr;
    GameObject* holder = nullptr;
    ARExperience* doors = nullptr;
};

TEST_F(CollectableRenderTest, WhileEnabledItShowsTheRewardAtTheHolderAndDisablingDestroysIt) {
    AddRig();
    viewerObject->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return bool(viewer->loadedARAsset); }));
    GameObject* reward = viewer->loadedARAsset.Get();
    EXPECT_EQ(reward->name(), "DoorsReward");
    EXPECT_EQ(reward->transform().parent(), &holder->transform());
    EXPECT_EQ(reward->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(reward->transform().localRotation(), Quaternion::Identity());
    EXPECT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(Holds(), 1);
    Frames(2);
    EXPECT_EQ(
        reward->transform().Find("World/Creature")->gameObject().GetComponent<Animator>()->currentStateName(),
        "WakeUp");

    viewerObject->SetActive(false);
    EXPECT_FALSE(viewer->loadedARAsset);
    Frames(1);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(Holds(), 0) << "the reward gave its load back";

    viewerObject->SetActive(true); // shown again: loaded anew
    ASSERT_TRUE(RunUntil([&] { return bool(viewer->loadedARAsset); }));
    EXPECT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CollectableRenderTest, ALoadThatCompletesAfterTheViewerWasDisabledIsDroppedAndReleased) {
    AddRig();
    viewerObject->SetActive(true);
    viewerObject->SetActive(false);
    ASSERT_TRUE(SettleLoads());
    EXPECT_FALSE(viewer->loadedARAsset);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CollectableRenderTest, EnabledTwiceBeforeTheFirstLoadCompletedOnlyTheLatestIsShown) {
    AddRig();
    viewerObject->SetActive(true);
    viewerObject->SetActive(false);
    viewerObject->SetActive(true);
    ASSERT_TRUE(SettleLoads());
    ASSERT_TRUE(viewer->loadedARAsset);
    EXPECT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(Holds(), 1) << "the superseded load was given back";
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CollectableRenderTest, WithoutAnARRigItDoesNothing) {
    viewerObject->SetActive(true);
    ASSERT_TRUE(SettleLoads());
    EXPECT_FALSE(viewer->loadedARAsset);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CollectableRenderTest, ARewardThatCannotBeLoadedIsLoggedAndNothingIsShown) {
    AddRig("Rewards/NoSuchReward");
    viewerObject->SetActive(true);
    ASSERT_TRUE(RunUntilLog("Cannot download asset, Error: "));
    EXPECT_FALSE(viewer->loadedARAsset);
    EXPECT_EQ(holder->transform().childCount(), 0);
}

} // namespace
