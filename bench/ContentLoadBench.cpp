// Loading a content file against parsing its JSON alone. A generated template of 1,000 objects (nested
// four levels deep, two or three components each with numbers, texts, vectors, a reference and a bound
// call) is read from text and instanced, and the same text is parsed by the JSON library, in the same
// run; the program ends by printing the ratio of their times.

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Generates one JSON text in memory and times four routines over it: a full load with instancing,
// the template parse alone, instancing alone and a plain JSON parse. MakeObject builds the tree
// recursively, ContentText keeps the result, and TheWorld holds the registry, engine and library
// that the three content routines share. Because that engine is shared, the two routines that
// create objects destroy them again on every pass, with the clock stopped. Only the first and last
// routines enter the ratio that main returns on; the other two split the load into its halves.
constexpr double kTargetRatio = 3.0;
const char* const kLoadName = "ContentLoadAndInstance";
const char* const kParseName = "JsonParseOnly";

// Its fields give the loader one of each kind to fill: float, integer, vector, text, object
// reference and an event without arguments. SetLaps exists to be called through a trigger's
// onEnter.
class BenchMover : public engine::Behaviour {
public:
    float speed = 0;
    int laps = 0;
    engine::Vector3 direction;
    std::string label;
    engine::Ref<engine::GameObject> target;
    engine::Event<> onArrive;
    void SetLaps(int value) { laps = value; }
};

class BenchLabel : public engine::Behaviour {
public:
    std::string text;
    engine::Color color;
    int size = 12;
    // A reference to a component, not to an object, so the generated text gives it an "m" id
    // rather than an "o" id.
    engine::Ref<BenchMover> mover;
};

class BenchTrigger : public engine::Behaviour {
public:
    float radius = 1;
    bool once = false;
    engine::Vector3 offset;
    std::string message;
    engine::Event<int> onEnter;
};

// The strings registered here are the ones MakeObject writes as types, field names and methods.
// Renaming one means changing it in both places.
void RegisterBenchTypes(engine::TypeRegistry& r) {
    r.Component<BenchMover>("BenchMover")
        .Field("speed", &BenchMover::speed)
        .Field("laps", &BenchMover::laps)
        .Field("direction", &BenchMover::direction)
        .Field("label", &BenchMover::label)
        .Field("target", &BenchMover::target)
        .Field("onArrive", &BenchMover::onArrive)
        .Method("SetLaps", &BenchMover::SetLaps);
    r.Component<BenchLabel>("BenchLabel")
        .Field("text", &BenchLabel::text)
        .Field("color", &BenchLabel::color)
        .Field("size", &BenchLabel::size)
        .Field("mover", &BenchLabel::mover);
    r.Component<BenchTrigger>("BenchTrigger")
        .Field("radius", &BenchTrigger::radius)
        .Field("once", &BenchTrigger::once)
        .Field("offset", &BenchTrigger::offset)
        .Field("message", &BenchTrigger::message)
        .Field("onEnter", &BenchTrigger::onEnter);
}

/// One object with its components; `parentId` is the local id of its parent (0 for the root).
nlohmann::json MakeObject(int& next, int parentId, int depth, const std::vector<int>& fanOut) {
    using nlohmann::json;
    // Taken before the recursion, so a parent is numbered ahead of its children. With the fan-out
    // 9, 10, 10 the root is 1, its first child 2, that child's first child 3, and the leaves below
    // it 4 to 13.
    const int id = next++;
    const std::string ids = std::to_string(id);
    json object = {{"name", "Object " + ids}, {"id", "o" + ids}};
    object["transform"] = {{"position", {id * 0.5, 0.0, -id * 0.25}},
                           {"rotation", {0.0, id % 360 * 1.0, 0.0}}};
    // Sets 142 of the 1,000 objects inactive. The root has id 1, so it stays active.
    if (id % 7 == 0)
        object["active"] = false;
    if (id % 5 == 0)
        object["tag"] = "Pickup";
    // The root has parentId 0 and gets a null target; the others refer to their parent's "o" id.
    // onArrive is bound to the object's own SetActive with a fixed argument. For id 10, speed is
    // 1.6 and laps is 2.
    json mover = {
        {"type", "BenchMover"},
        {"id", "m" + ids},
        {"fields",
         {{"speed", 1.5 + id * 0.01},
          {"laps", id % 4},
          {"direction", {0.0, 1.0, 0.5}},
          {"label", "Mover of object " + ids},
          {"target", parentId ? json{{"ref", "o" + std::to_string(parentId)}} : json(nullptr)},
          {"onArrive",
           json::array({{{"target", {{"ref", "o" + ids}}}, {"method", "SetActive"}, {"argument", true}}})}}}};
    json label = {{"type", "BenchLabel"},
                  {"fields",
                   {{"text", "Label text number " + ids},
                    {"color", "#33AAFF"},
                    {"size", 10 + id % 8},
                    {"mover", {{"ref", "m" + ids}}}}}};
    json components = json::array({mover, label});
    // Even ids get a third component, which makes 2,500 components in all. Its event is bound as
    // dynamic and has no fixed argument: onEnter carries an int, and SetLaps takes one.
    if (id % 2 == 0)
        components.push_back({{"type", "BenchTrigger"},
                              {"fields",
                               {{"radius", 2.5},
                                {"once", id % 3 == 0},
                                {"offset", {0.0, 0.5, 0.0}},
                                {"message", "Entered " + ids},
                                {"onEnter", json::array({{{"target", {{"ref", "m" + ids}}},
                                                          {"method", "SetLaps"},
                                                          {"dynamic", true}}})}}}});
    object["components"] = components;
    // depth indexes fanOut, so an object at depth 3 is past the end of the three entries and
    // becomes a leaf without a "children" key.
    if (depth < static_cast<int>(fanOut.size())) {
        json children = json::array();
        for (int i = 0; i < fanOut[static_cast<size_t>(depth)]; ++i)
            children.push_back(MakeObject(next, id, depth + 1, fanOut));
        object["children"] = children;
    }
    return object;
}

/// 1 + 9 + 90 + 900 = 1,000 objects under one root, pretty-printed as authored files are.
const std::string& ContentText() {
    // Built once, on the first call. main makes that call when it prints the size, so generating
    // the text never falls inside a timed loop.
    static const std::string text = [] {
        int next = 1;
        nlohmann::json root = MakeObject(next, 0, 0, {9, 10, 10});
        return nlohmann::json{{"objects", nlohmann::json::array({root})}}.dump();
    }();
    return text;
}

// types is declared first so that it exists before library receives it and is destroyed after both
// library and engine. The engine is made in the constructor body because the bench types must be
// registered first.
struct World {
    World() {
        RegisterBenchTypes(types);
        engine = std::make_unique<engine::Engine>(types);
    }
    engine::TypeRegistry types;
    std::unique_ptr<engine::Engine> engine;
    engine::ContentLibrary library{types};
};

// The benchmark library may call a routine several times while it settles on an iteration count;
// the static keeps those calls on one World instead of registering everything again.
World& TheWorld() {
    static World world;
    return world;
}

void ContentLoadAndInstance(benchmark::State& state) {
    World& world = TheWorld();
    const std::string& text = ContentText();
    for (auto _ : state) {
        std::unique_ptr<engine::ContentTemplate> tree = world.library.ParseTemplate(text, "bench/Level");
        // A failed parse leaves root null as well, so the single check below covers both failures.
        engine::GameObject* root = tree ? tree->Instantiate() : nullptr;
        if (!root) {
            state.SkipWithError("the generated file did not load");
            break;
        }
        // Teardown is kept off the clock, yet it has to happen on every pass, or each iteration
        // would add another 1,000 objects to the shared engine.
        state.PauseTiming();
        engine::Engine::DestroyImmediate(root);
        tree.reset();
        world.engine->Step(0); // frees what the destruction left for the end of the frame
        state.ResumeTiming();
    }
}

// The template is freed at the end of each pass with the clock running, so this figure includes
// its destruction, which ContentLoadAndInstance leaves out.
void ContentParseOnly(benchmark::State& state) {
    World& world = TheWorld();
    const std::string& text = ContentText();
    for (auto _ : state) {
        auto tree = world.library.ParseTemplate(text, "bench/Level");
        benchmark::DoNotOptimize(tree);
    }
}

// Parses once, outside the loop, and instances the same template on every pass.
void ContentInstanceOnly(benchmark::State& state) {
    World& world = TheWorld();
    auto tree = world.library.ParseTemplate(ContentText(), "bench/Level");
    for (auto _ : state) {
        engine::GameObject* root = tree->Instantiate();
        state.PauseTiming();
        engine::Engine::DestroyImmediate(root);
        world.engine->Step(0);
        state.ResumeTiming();
    }
}

void JsonParseOnly(benchmark::State& state) {
    const std::string& text = ContentText();
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    std::printf("content file: %zu bytes, 1000 objects\n", ContentText().size());

    benchmark::RegisterBenchmark(kLoadName, ContentLoadAndInstance)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kParseName, JsonParseOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ContentParseOnly", ContentParseOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ContentInstanceOnly", ContentInstanceOnly)->Unit(benchmark::kMillisecond);
    // Both item counts are 1, so the ratio compares whole passes over the file, not times per
    // object.
    return bench_support::RunAndReportRatio(argc, argv, kLoadName, 1, kParseName, 1, "load+instance / parse",
                                            kTargetRatio);
}
