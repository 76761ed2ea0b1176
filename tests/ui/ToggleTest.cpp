// Toggles flipped by clicks.

#include "engine/ui/Toggle.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Taps a box twice and checks that the toggle's state, its mark's visibility and the reported
// changes follow each click.
class ToggleTest : public ui_test::UiTest {};

TEST_F(ToggleTest, AToggleFlipsOnEachClickAndShowsItsMark) {
    GameObject* box = MakeImage("Box", MakeCanvas(), {200, 200});
    GameObject* mark = MakeImage("Mark", box, {50, 50}, {30, 30});
    // The mark's centre is at (200, 200), just where the taps land, so it is taken out of hit
    // testing to leave the box as the target.
    mark->GetComponent<Image>()->raycastTarget = false;
    auto* toggle = box->AddComponent<Toggle>();
    toggle->graphic = mark->GetComponent<Image>();
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    Frames(1);
    EXPECT_FALSE(mark->GetComponent<Image>()->enabled());
    Tap({200, 200});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark->GetComponent<Image>()->enabled());
    Tap({200, 200});
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

} // namespace
