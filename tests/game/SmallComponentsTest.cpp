/*
 * Builds small components on bare scene objects, steps the engine by whole frames and checks what
 * each leaves behind: a scale, a cell size, an active flag, an alpha, a log line. A frame is a
 * sixtieth of a second, so the frame counts below are times. Components that act when they are
 * enabled are assembled on an inactive object, which is switched on once their fields are filled.
 * The tests share only the fixture's rectangle builder and its list of seen events.
 */
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/device/WebBrowser.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/DelayedRenderEnabled.h"
#include "game/Scripts/SetSkybox.h"
#include "game/Scripts/Utils/CameraSpaceMeshAutoSize.h"
#include "game/Scripts/Utils/DynamicGridLayout.h"
#include "game/Scripts/Utils/EditorOnly.h"
#include "game/Scripts/Utils/OnObjectEnabled.h"
#include "game/_temp/OpenWebAddress.h"
#include "game/_temp/ShowOnVideoFinish.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class SmallComponents : public testing_support::GameTest {
protected:
    /// An interface rectangle of `w` x `h` canvas units, laid out.
    RectTransform* Rectangle(float w, float h) {
        // The target hangs below a canvas of its own, so a caller that is done with it destroys
        // the root, which takes both.
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Target");
        go->transform().SetParent(&canvas->transform());
        auto* rect = go->AddComponent<RectTransform>();
        // With both anchors at one point the parent's size adds nothing, so sizeDelta is the
        // rectangle's actual size.
        rect->anchorMin = rect->anchorMax = Vector2(0.5f, 0.5f);
        rect->sizeDelta = Vector2(w, h);
        // Lays the canvas out at once; the callers read the size without running a frame first.
        Canvas::ForceUpdateCanvases();
        return rect;
    }
    std::vector<std::string> seen;
};

TEST_F(SmallComponents, DelayedRenderersComeOnAfterATenthOfASecondOfRealTime) {
    GameObject* cat = GameObject::Create("Cat");
    auto* renderer = cat->AddComponent<MeshRenderer>();
    renderer->SetEnabled(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    // The holder is still inactive here, so the list is in place when the component is enabled two
    // lines on.
    holder->AddComponent<DelayedRenderEnabled>()->renderers = {renderer};
    // Game time stands still from here; a delay counted in scaled time would never end.
    Time::SetTimeScale(0);
    holder->SetActive(true);
    // Five frames are 0.083 s, short of the tenth of a second; the two after them make 0.117 s,
    // just past it.
    Frames(5);
    EXPECT_FALSE(renderer->enabled());
    Frames(2);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(SmallComponents, AMeshFollowsTheSizeOfItsRectangle) {
    struct Case {
        bool useRect;
        float factor;
        bool applyZ;
        Vector3 expected;
    };
    // The 100 x 50 rectangle times 2 gives 200 x 100. With applyZ the depth becomes 100, without
    // it the 7 stays. In the last case, without useRectWidthHeight, the 7 stays although applyZ is
    // set.
    for (Case c : {Case{true, 2, true, Vector3(200, 100, 100)}, Case{true, 2, false, Vector3(200, 100, 7)},
                   Case{false, 1, true, Vector3(30, 40, 7)}}) {
        RectTransform* rect = c.useRect ? Rectangle(100, 50) : Rectangle(30, 40);
        GameObject* mesh = GameObject::Create("Mesh");
        // A depth of 7 is a value no case computes, so finding it afterwards means that z was left
        // alone.
        mesh->transform().SetLocalScale(Vector3(1, 1, 7));
        auto* sizer = mesh->AddComponent<CameraSpaceMeshAutoSize>();
        sizer->rectTarget = rect;
        sizer->scaleFactor = c.factor;
        sizer->useRectWidthHeight = c.useRect;
        sizer->applyZ = c.applyZ;
        Frames(1);
        Vector3 s = mesh->transform().localScale();
        EXPECT_EQ(s.x, c.expected.x);
        EXPECT_EQ(s.y, c.expected.y);
        EXPECT_EQ(s.z, c.expected.z);
        // A factor multiplied onto the scale already there would turn 200 into 400 on this second
        // frame.
        Frames(1);
        EXPECT_EQ(mesh->transform().localScale().x, c.expected.x); // nothing changes on the next frame
        Engine::DestroyImmediate(mesh);
        Engine::DestroyImmediate(&rect->transform().root().gameObject());
    }
}

TEST_F(SmallComponents, GridCellsKeepTheReferenceAspectRatio) {
    struct Case {
        float w, h;
        Vector2 cell;
    };
    // Both cells have the ratio 16:9, as 177.78 / 100 and 100 / 56.25 are each 1.778. The side of
    // 100 is a quarter of the rectangle's 400: its height in the wide case, its width in the tall
    // one.
    for (Case c : {Case{1000, 400, Vector2(177.77777f, 100)}, Case{400, 1000, Vector2(100, 56.25f)}}) {
        RectTransform* rect = Rectangle(c.w, c.h);
        auto* grid = rect->gameObject().AddComponent<GridLayoutGroup>();
        auto* sizer = rect->gameObject().AddComponent<DynamicGridLayout>();
        sizer->gridRect = rect;
        sizer->gridLayout = grid;
        sizer->AdjustCellSize();
        EXPECT_NEAR(grid->cellSize.x, c.cell.x, 1e-3f);
        EXPECT_NEAR(grid->cellSize.y, c.cell.y, 1e-3f);
        sizer->UpdateItemCount(0, 4); // a grid of no cells leaves the cells as they are
        sizer->AdjustCellSize();
        EXPECT_NEAR(grid->cellSize.x, c.cell.x, 1e-3f);
        Engine::DestroyImmediate(&rect->transform().root().gameObject());
    }
    // Neither gridRect nor gridLayout is assigned, so the ratio has to be worked out without them.
    auto* aid = GameObject::Create("Aid")->AddComponent<DynamicGridLayout>();
    aid->CalculateAspectRatio();
    EXPECT_TRUE(log.Contains("Aspect Ratio: 246:332"));
    // Two zeros have no greatest common divisor; the result is 0, which a caller must not divide
    // by.
    EXPECT_EQ(DynamicGridLayout::GCD(0, 0), 0);
}

TEST_F(SmallComponents, EditorOnlyObjectsHideOnlyInTheEditor) {
    GameObject* aid = GameObject::Create("EditorAid");
    aid->AddComponent<EditorOnly>();
    EXPECT_TRUE(aid->activeSelf());
    // The mode is set before the second object gets its component, because no frame runs between
    // the add and the check: the component decides as it is added.
    AppInfo::SetEditorMode(true);
    GameObject* editorAid = GameObject::Create("EditorAid2");
    editorAid->AddComponent<EditorOnly>();
    EXPECT_FALSE(editorAid->activeSelf());
}

TEST_F(SmallComponents, EnableAndDisableEventsReachTheContent) {
    GameObject* go = GameObject::Create("Watcher");
    auto* watcher = go->AddComponent<OnObjectEnabled>();
    // The listeners come after the component was added to an active object, so that first enable
    // is not recorded and the list holds just the two switches below.
    watcher->OnEnabled.AddListener([&] { seen.push_back("enabled"); });
    watcher->OnDisabled.AddListener([&] { seen.push_back("disabled"); });
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"disabled", "enabled"}));
}

TEST_F(SmallComponents, TheEndOfTheIntroVideoFadesTheGroupInOverASecond) {
    GameObject* video = GameObject::Create("IntroVideo");
    video->SetActive(false);
    auto* player = video->AddComponent<VideoPlayer>();
    player->clipLength = 2;
    auto* group = GameObject::Create("TapToStart")->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    auto* show = video->AddComponent<ShowOnVideoFinish>();
    show->canvasGroup = group;
    show->associatedVideoPlayer = player;
    video->SetActive(true);
    // The clip of 2 s lasts 120 frames, so this stops one frame before its end.
    Frames(119);
    EXPECT_EQ(group->alpha(), 0.0f);
    Frames(2); // the clip ends
    // The group takes input from the start of the fade, while it is still nearly transparent.
    EXPECT_TRUE(group->interactable);
    // Half a second into the fade the alpha is partway; after 40 more frames, about 1.2 s in all,
    // it must stand at exactly 1 and not beyond.
    Frames(30);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(40);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(SmallComponents, OnlyWebAddressesAreOpened) {
    // Recording is switched on before the first press, as the test reads the opened addresses back
    // from Opened().
    WebBrowser::SetRecording(true);
    auto* button = GameObject::Create("WebsiteButton")->AddComponent<OpenWebAddress>();
    button->webaddressToOpen = "https://trail.example/grimsholt/";
    button->OpenWebAddressInBrowser();
    button->webaddressToOpen = "file:///etc/passwd";
    button->OpenWebAddressInBrowser();
    EXPECT_EQ(WebBrowser::Opened(), std::vector<std::string>{"https://trail.example/grimsholt/"});
    EXPECT_TRUE(log.Contains("https://trail.example/grimsholt/", LogLevel::Message));
    EXPECT_TRUE(log.Contains("only http and https addresses are opened", LogLevel::Warning));
}

TEST_F(SmallComponents, TheSkyBoxIsSetAgainAfterTheSceneStarts) {
    // The test owns both materials and hands out plain pointers, so they have to live until the
    // last check.
    auto dusk = std::make_unique<Material>();
    auto other = std::make_unique<Material>();
    GameObject::Create("Sky")->AddComponent<SetSkybox>()->skybox = dusk.get();
    // The field is set after the enable, so the first set has no material yet.
    Frames(1);
    RenderSettings::SetSkybox(other.get()); // something else sets its own
    // With the frame before, this makes eight frames or 0.13 s, by which time the component has
    // put its own material back over the other one.
    Frames(7);
    EXPECT_EQ(RenderSettings::skybox(), dusk.get());
}

} // namespace
