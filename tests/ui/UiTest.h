#pragma once
// A fresh engine with the interface types registered, and helpers to build screens in code and to
// press on them as a player would. The screen is the default 1080 x 1920 pixels; a canvas without a
// scaler has one canvas unit per pixel.

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiQuery.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace ui_test {

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() { engine::RegisterUiTypes(types); }

    /// A root canvas object.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    /// An element under `parent` with fixed size `size` whose centre is `center` units from the
    /// parent's lower-left corner.
    engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 center = {}, engine::Vector2 size = {100, 100}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = center;
        rt->sizeDelta = size;
        return go;
    }

    /// The same with an Image, a raycast target.
    engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent,
                                  engine::Vector2 center = {}, engine::Vector2 size = {100, 100}) {
        engine::GameObject* go = MakeElement(name, parent, center, size);
        go->AddComponent<engine::Image>();
        return go;
    }

    static engine::RectTransform& Rt(engine::GameObject* go) {
        return *go->GetComponent<engine::RectTransform>();
    }

    /// A finger pressed and lifted at `position` (pixels); two frames.
    void Tap(engine::Vector2 position, int finger = 1) {
        engine::Input::Feed().TouchDown(finger, position);
        engine::Input::Feed().TouchUp(finger, position);
        Frames(2);
    }

    /// A finger pressed at `from`, moved to `to` in `steps` frames, then lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        engine::Input::Feed().TouchDown(3, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::Feed().TouchMove(3, engine::Vector2::Lerp(from, to, t));
            Frames(1);
        }
        engine::Input::Feed().TouchUp(3, to);
        Frames(1);
    }

    /// Taps the centre of `object` as laid out.
    void TapOn(const engine::GameObject& object) {
        auto at = engine::UiQuery::CenterOnScreen(object);
        ASSERT_TRUE(at) << object.name() << " is not on screen";
        Tap(*at);
    }
};

} // namespace ui_test
