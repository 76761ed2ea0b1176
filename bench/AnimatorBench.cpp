// 200 animated figures, each playing a walk cycle (bob, tilt and breathing on its "Body", three tracks)
// and cross-faded to a run and back every 30 frames, against the same figures without animators.
// Prints the time per animator step.

#include "bench/BenchSupport.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimatorController;

constexpr int kFigures = 200;
constexpr float kFrameTime = 1.0f / 60.0f;

// Spreads the values evenly from 0 to `length`, the first key at the start and the last at the
// very end: five values over 0.8 s fall at 0, 0.2, 0.4, 0.6 and 0.8. At least two values are
// needed, because the spacing divides by their number less one.
AnimationClip::Track Track(AnimationClip::Property property, std::vector<std::vector<float>> values,
                           float length) {
    AnimationClip::Track track;
    // This must match the name of the child that Figures creates.
    track.path = "Body";
    track.property = property;
    for (size_t i = 0; i < values.size(); ++i)
        track.keys.push_back(
            {length * static_cast<float>(i) / static_cast<float>(values.size() - 1), values[i]});
    return track;
}

// Every track ends on the value it starts with, so the loop has no jump at its seam. In one cycle
// the body bobs twice and tilts once to each side; at a length of 0.8 the bob peaks at 0.2 and
// 0.6.
void Gait(AnimationClip& clip, float length, float bob, float tilt) {
    clip.length = length;
    clip.loop = true;
    using P = AnimationClip::Property;
    clip.tracks = {
        Track(P::LocalPosition, {{0, 0, 0}, {0, bob, 0}, {0, 0, 0}, {0, bob, 0}, {0, 0, 0}}, length),
        Track(P::LocalEulerAngles, {{4, 0, 0}, {4, 0, tilt}, {4, 0, 0}, {4, 0, -tilt}, {4, 0, 0}}, length),
        Track(P::LocalScale, {{1, 1, 1}, {1.02f, 0.98f, 1.02f}, {1, 1, 1}}, length)};
}

// With a null controller the same objects are built without animators and the returned list is
// empty, so the two benchmarks differ only in the animation work.
std::vector<engine::Animator*> Figures(engine::Engine& engine, AnimatorController* controller) {
    std::vector<engine::Animator*> out;
    for (int i = 0; i < kFigures; ++i) {
        engine::GameObject* figure = engine.CreateGameObject("Figure");
        engine.CreateGameObject("Body")->transform().SetParent(&figure->transform(), false);
        if (controller) {
            auto* animator = figure->AddComponent<engine::Animator>();
            animator->controller = controller;
            out.push_back(animator);
        }
    }
    return out;
}

void Run(benchmark::State& state, bool animate) {
    // The clips and the controller are declared before the engine and so are destroyed after it.
    // The controller points at the clips and each animator at the controller, so they must outlive
    // the figures.
    AnimationClip walk, run;
    Gait(walk, 0.8f, 0.12f, 4);
    Gait(run, 0.5f, 0.3f, 6);
    AnimatorController controller;
    controller.states = {{"Walk", &walk}, {"Run", &run}};
    engine::Engine engine;
    engine::RegisterAnimTypes(engine.Types());
    std::vector<engine::Animator*> animators = Figures(engine, animate ? &controller : nullptr);
    int frame = 0;
    for (auto _ : state) {
        // Frame 30 fades to Run, 60 to Walk, 90 to Run again. A fade of 0.25 s lasts 15 of the 30
        // frames, so about half of the frames blend two clips. The still run has an empty list and
        // fades nothing.
        if (++frame % 30 == 0)
            for (engine::Animator* a : animators)
                a->CrossFadeSeconds(frame % 60 == 0 ? "Walk" : "Run", 0.25f);
        engine.Step(kFrameTime);
    }
    // One item is one figure in one frame, so an iteration counts 200.
    state.SetItemsProcessed(state.iterations() * kFigures);
}

void StillFrame(benchmark::State& state) {
    Run(state, false);
}

void AnimatedFrame(benchmark::State& state) {
    Run(state, true);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    // Both benchmarks must run under exactly these names, since the result looks them up and
    // subtracts the still time from the animated one. If they took 100 and 300 us, the difference
    // over 200 figures would be 1000 ns each, within the target.
    benchmark::RegisterBenchmark("StillFrame", StillFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("AnimatedFrame", AnimatedFrame)->Unit(benchmark::kMicrosecond);
    // A scene holds a few dozen animated figures at most; 2 us each keeps 50 of them under 0.1 ms.
    return bench_support::RunAndReportNsPerItem(argc, argv, "AnimatedFrame", "StillFrame", kFigures,
                                                "per animator step", 2000);
}
