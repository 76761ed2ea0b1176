// The frame loop with 10,000 active objects, each with one component that updates, against a bare loop
// of virtual Update calls over the same components. Target: at most 5 times the bare loop per object.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 10000;
constexpr float kFrameTime = 1.0f / 60.0f;

class Counter : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void FrameLoop(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kObjects; ++i)
        engine::GameObject::Create("Object")->AddComponent<Counter>();
    engine.Step(kFrameTime); // the first frame starts every component
    for (auto _ : state)
        engine.Step(kFrameTime);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BareVirtualLoop(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::Component*> objects;
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(engine::GameObject::Create("Object")->AddComponent<Counter>());
    for (auto _ : state) {
        for (engine::Component* o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("FrameLoop", FrameLoop)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareVirtualLoop", BareVirtualLoop)->Unit(benchmark::kMicrosecond);
    return bench_support::RunAndReportRatio(argc, argv, "FrameLoop", kObjects, "BareVirtualLoop", kObjects,
                                            "frame loop / bare virtual calls, per object", 5.0);
}
