/*
 * Checks what renderers report without drawing anything: which material each one owns, and how
 * large its bounds are. The fixture registers the render types and holds one shared material,
 * which the material tests assign to renderers and then compare with the instances made from it.
 * The bounds tests set a shape, size, points or text, and compare the result with sizes worked out
 * by hand. Misuse of a line is checked through the captured log.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Renderers : public testing_support::EngineTest {
protected:
    Renderers() {
        RegisterRenderTypes(types);
        shared.SetName("Stone");
        shared.SetColor(Color::Gray());
    }
    // Belongs to the fixture and not to a renderer, so it must outlive the renderers that point at
    // it and keep its own colour when an instance is changed.
    Material shared;
};

TEST_F(Renderers, MaterialIsAnInstancePerRendererMadeOnFirstAccess) {
    MeshRenderer* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    MeshRenderer* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    Material* own = a->material();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "Stone (Instance)");
    EXPECT_EQ(a->material(), own); // made once
    // The instance takes the place of the shared material in its slot, so from here on the shared
    // getter returns the instance too.
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::Red());
    EXPECT_EQ(shared.color(), Color::Gray());
    // Reading the shared material makes no instance. The next line does, and that copy is still
    // gray because it comes from the untouched original.
    EXPECT_EQ(b->sharedMaterial(), &shared);
    EXPECT_NE(b->material(), own);
    EXPECT_EQ(b->material()->color(), Color::Gray());
}

TEST_F(Renderers, InstancesGoWithTheirRenderer) {
    GameObject* go = GameObject::Create("Rock");
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(&shared);
    // The Ref tells whether its target still lives, so it can be tested after the material is
    // gone, when a plain pointer would dangle.
    Ref<Material> own = r->material();
    ASSERT_TRUE(own);
    Engine::Destroy(go);
    // Runs a frame so that the requested destruction has been carried out before the checks.
    Frames(1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared.IsAlive());
}

TEST_F(Renderers, MaterialsCopiesEverySlotAndKeepsEmptySlotsEmpty) {
    Material second;
    second.SetName("Moss");
    MeshRenderer* r = GameObject::Create("Rock")->AddComponent<MeshRenderer>();
    // The empty middle slot shows that copying keeps positions: the third material must stay at
    // index 2 and not move up.
    r->sharedMaterials = {&shared, nullptr, &second};
    std::vector<Material*> own = r->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->name(), "Stone (Instance)");
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(own[2]->name(), "Moss (Instance)");
    EXPECT_EQ(r->material(), own[0]);

    // A renderer with no slots still hands out a material, and doing so adds the one slot that
    // holds it.
    MeshRenderer* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    ASSERT_NE(bare->material(), nullptr);
    EXPECT_EQ(bare->sharedMaterials.size(), 1u);
}

TEST_F(Renderers, PrimitiveMeshesHaveTheirSizeInWorldBounds) {
    struct Case {
        MeshRenderer::Mesh mesh;
        Vector3 size;
    } cases[] = {
        {MeshRenderer::Mesh::Box, {1, 1, 1}},     {MeshRenderer::Mesh::Sphere, {1, 1, 1}},
        {MeshRenderer::Mesh::Capsule, {1, 2, 1}}, {MeshRenderer::Mesh::Cylinder, {1, 2, 1}},
        {MeshRenderer::Mesh::Plane, {10, 0, 10}}, {MeshRenderer::Mesh::Quad, {1, 1, 0}},
    };
    GameObject* go = GameObject::Create("Shape");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetLocalScale({2, 3, 4});
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    for (const Case& c : cases) {
        r->mesh = c.mesh;
        EXPECT_EQ(r->localBounds().Size(), c.size);
        EXPECT_EQ(r->bounds().center, Vector3(1, 2, 3));
        // Size is the mesh size times the scale on each axis: the plane's (10, 0, 10) becomes (20,
        // 0, 40).
        EXPECT_EQ(r->bounds().Size(), Vector3::Scale(c.size, {2, 3, 4}));
    }
    // Turned a quarter about y, a plane-sized box keeps its size; a capsule lying on z stays 2 high.
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    r->mesh = MeshRenderer::Mesh::Capsule;
    // The quarter turn about x carries the capsule's length from y to z, so (1, 2, 1) becomes (1,
    // 1, 2). The scale was set back to 1 so that only the turn shows.
    EXPECT_EQ(r->bounds().Size(), Vector3(1, 1, 2));
}

TEST_F(Renderers, SpriteBoundsAreItsDrawnSize) {
    SpriteRenderer* s = GameObject::Create("Marker")->AddComponent<SpriteRenderer>();
    s->size = {2, 0.5f};
    EXPECT_EQ(s->bounds().Size(), Vector3(2, 0.5f, 0));
    EXPECT_EQ(s->color, Color::White());
}

TEST_F(Renderers, LinePointsAreInWorldOrObjectSpace) {
    GameObject* go = GameObject::Create("Route");
    go->transform().SetPosition({10, 0, 0});
    LineRenderer* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(2, {1, 0, 2});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 0, 2));
    EXPECT_EQ(line->WorldPositions()[2], Vector3(1, 0, 2));
    // The flag changes how stored points are read, not the points: (1, 0, 2) moves by the object's
    // x of 10 to (11, 0, 2), while GetPositions still returns what was set.
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions()[2], Vector3(11, 0, 2));
    EXPECT_EQ(line->GetPositions()[2], Vector3(1, 0, 2));
    line->startWidth = 0.2f;
    line->endWidth = 0.1f;
    // The points span x 10 to 11 and z 0 to 2. Half the larger width, 0.1, is added on every side,
    // including y, where the line is flat.
    Bounds b = line->bounds();
    EXPECT_EQ(b.Min(), Vector3(9.9f, -0.1f, -0.1f));
    EXPECT_EQ(b.Max(), Vector3(11.1f, 0.1f, 2.1f));

    // With three points the last index is 2, so this write is refused with an error, and reading
    // the same index gives zero.
    line->SetPosition(3, {5, 5, 5});
    EXPECT_TRUE(log.Contains("SetPosition index 3 out of range (positionCount 3)", LogLevel::Error));
    EXPECT_EQ(line->GetPosition(3), Vector3::Zero());
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions().size(), 1u);
}

TEST_F(Renderers, TextBoundsFollowTheAnchor) {
    TextMesh* t = GameObject::Create("Label")->AddComponent<TextMesh>();
    t->text = "ABCD\nEF";
    t->fontSize = 20;
    t->characterSize = 0.5f; // lines 1 m high, characters 0.5 m wide
    EXPECT_FLOAT_EQ(t->LineHeight(), 1);
    struct Case {
        TextAnchor anchor;
        // The anchor point sits at the origin and the box extends from it. The longer line has 4
        // characters of 0.5, the text has 2 lines of 1, so the box is 2 by 2; anchored at the
        // upper left it reaches down to y -2.
        Vector3 min;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, -2, 0}},
        {TextAnchor::MiddleCenter, {-1, -1, 0}},
        {TextAnchor::LowerRight, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        t->anchor = c.anchor;
        EXPECT_EQ(t->bounds().Min(), c.min);
        EXPECT_EQ(t->bounds().Size(), Vector3(2, 2, 0));
    }
}

} // namespace
