// Fading and gating a subtree with canvas groups.

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Builds a chain of canvas, outer group, inner group and half-transparent image, then checks the
// alpha and the interactable flag that reach the image as the two groups change.
class CanvasGroupTest : public ui_test::UiTest {};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndCombineTheirFlags) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = MakeElement("Outer", canvas);
    GameObject* inner = MakeElement("Inner", outer);
    GameObject* leaf = MakeImage("Leaf", inner);
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = inner->AddComponent<CanvasGroup>();
    leaf->GetComponent<Image>()->color.a = 0.5f;

    struct Case {
        float alphaA, alphaB;
        bool interactableA, interactableB, ignoreParents;
        float visible;
        bool interactable;
    };
    // The visible alpha is the image's own 0.5 times each group that counts: 0.5 x 0.5 x 0.4 = 0.1
    // in the second row. For interaction, one group that says no is enough.
    const Case cases[] = {
        {1, 1, true, true, false, 0.5f, true},       {0.5f, 0.4f, true, true, false, 0.1f, true},
        {2, -1, true, true, false, 0, true}, // clamped to 1 and 0
        {0.5f, 1, false, true, false, 0.25f, false}, {0.5f, 1, true, false, false, 0.25f, false},
        {0.5f, 0.8f, false, true, true, 0.4f, true}, // the inner group ignores the outer one
    };
    for (const Case& c : cases) {
        a->SetAlpha(c.alphaA);
        b->SetAlpha(c.alphaB);
        a->interactable = c.interactableA;
        b->interactable = c.interactableB;
        b->ignoreParentGroups = c.ignoreParents;
        EXPECT_FLOAT_EQ(leaf->GetComponent<Image>()->VisibleAlpha(), c.visible);
        EXPECT_EQ(CanvasGroup::InteractableAt(*leaf), c.interactable);
    }
    EXPECT_EQ(a->alpha(), 0.5f);

    // A disabled group has no effect.
    b->ignoreParentGroups = false;
    a->SetEnabled(false);
    // The inner group still has 0.8 from the last row, so 0.5 x 0.8 = 0.4. With the outer group's
    // 0.5 counted it would be 0.2.
    EXPECT_FLOAT_EQ(leaf->GetComponent<Image>()->VisibleAlpha(), 0.4f);
}

} // namespace
