#pragma once
// A fresh engine per test with the animation types registered, clips and controllers made in code and
// owned by the test, and a figure to animate: "Figure" (with the animator) and its child "Body", which
// stands at (0, 5, 0) and has a renderer. Frames run on a fixed step of 1/8 s, exact in binary, so
// times and blend weights compare exactly.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace anim_test {

using Clip = engine::AnimationClip;
using Controller = engine::AnimatorController;
using Property = engine::AnimationClip::Property;

constexpr float kStep = 0.125f;

/// A behaviour that runs test code in its Update and LateUpdate, and counts "OnStep" messages.
class Probe : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);
    std::function<void()> onUpdate, onLateUpdate;
    int steps = 0;
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate)
            onLateUpdate();
    }
    void OnStep() { ++steps; }
};

class AnimTest : public testing_support::EngineTest {
protected:
    AnimTest();

    /// A track of two keys, (0, from) and (time, to); one key when `time` is 0.
    static Clip::Track Track(Property property, std::vector<float> from, float time = 0,
                             std::vector<float> to = {}, std::string path = "Body");
    /// A clip owned by the test.
    Clip* MakeClip(std::string name, float length, bool loop, std::vector<Clip::Track> tracks);
    /// A state named `name` playing `clip` (may be null), with `transitions`.
    static Controller::State State(std::string name, Clip* clip,
                                   std::vector<Controller::Transition> transitions = {});
    static Controller::Transition To(std::string state, std::vector<Controller::Condition> conditions = {},
                                     float duration = 0);
    /// A controller named "Ctrl" owned by the test.
    Controller* MakeController(std::vector<Controller::Parameter> parameters,
                               std::vector<Controller::State> states,
                               std::vector<Controller::Transition> anyState = {});
    /// Puts an animator running `controller` on the figure.
    engine::Animator& Animate(Controller* controller);

    void Step(int frames = 1) { Frames(frames, kStep); }
    float BodyY() const { return body->localPosition().y; }

    engine::GameObject* figure = nullptr;
    engine::Transform* body = nullptr;
    std::vector<std::unique_ptr<engine::DataAsset>> assets;
};

} // namespace anim_test
