// The measuring aid of the editor: in editor mode it keeps the distance to its target and draws a line
// between the two in the debug view every frame; a player's run gets neither.

#include "game/Scripts/Utils/GizmoMeasure.h"
#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/render/DebugLines.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class GizmoMeasureTest : public testing_support::GameTest {
protected:
    /// A measure at (1, 2, 3) to a target at `to`.
    GizmoMeasure* Measure(Vector3 to) {
        GameObject* target = GameObject::Create("Target");
        target->transform().SetPosition(to);
        GameObject* go = GameObject::Create("Measure");
        go->transform().SetPosition(Vector3(1, 2, 3));
        auto* measure = go->AddComponent<GizmoMeasure>();
        measure->measureTo = &target->transform();
        return measure;
    }
};

void ExpectLine(Vector3 from, Vector3 to) {
    const std::vector<DebugLines::Segment>& lines = DebugLines::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from, from);
    EXPECT_EQ(lines[0].to, to);
    EXPECT_EQ(lines[0].color, GizmoMeasure::kLineColor);
}

TEST_F(GizmoMeasureTest, InEditorModeTheLineToTheTargetIsDrawnEachFrame) {
    AppInfo::SetEditorMode(true);
    GizmoMeasure* measure = Measure(Vector3(1, 2, 7));
    Frames(1);
    EXPECT_FLOAT_EQ(measure->distance, 4);
    ExpectLine(Vector3(1, 2, 3), Vector3(1, 2, 7));

    // One line a frame, always to where the target is now.
    measure->measureTo->SetPosition(Vector3(4, 6, 3));
    Frames(2);
    EXPECT_FLOAT_EQ(measure->distance, 5);
    ExpectLine(Vector3(1, 2, 3), Vector3(4, 6, 3));

    // Once editor mode ends, the next frame draws nothing.
    AppInfo::SetEditorMode(false);
    Frames(1);
    EXPECT_TRUE(DebugLines::Lines().empty());
}

TEST_F(GizmoMeasureTest, APlayerRunNeitherMeasuresNorDraws) {
    GizmoMeasure* measure = Measure(Vector3(1, 2, 7));
    Frames(3);
    EXPECT_EQ(measure->distance, 0);
    EXPECT_TRUE(DebugLines::Lines().empty());
}

} // namespace
