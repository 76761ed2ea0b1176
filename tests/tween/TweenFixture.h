#pragma once
// A fresh engine per test, stepped on the fixed frame time, with a journal of what tweens did and when.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

namespace tween_test {

using testing_support::kFrameTime;

/// A behaviour that runs test code in its Update and LateUpdate.
class Host : public engine::Behaviour {
public:
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate)
            onLateUpdate();
    }
};

class TweenFixture : public testing_support::EngineTest {
protected:
    /// One frame of the fixed frame time.
    void Frame() { engine->Step(kFrameTime); }

    /// A callback that writes "<label>@<frame>" to the journal.
    std::function<void()> Note(std::string label) {
        return [this, label] { journal.push_back(label + "@" + std::to_string(engine::Time::FrameCount())); };
    }

    std::vector<std::string> journal;
};

} // namespace tween_test
