// A screen of 300 interface elements (nested column, grid and row layout groups; texts, images,
// buttons), laid out in full and hit by one pointer raycast per frame. Prints the time per frame.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace {

using namespace engine;

constexpr int kSections = 10;
constexpr int kCellsPerSection = 12;

// Counts the objects made through Element for the "elements" counter. It is a global, so each run
// of UiFrame has to start it from zero again.
int gElements = 0;

// Every object of the screen is made here, which keeps gElements equal to what was built. A null
// parent leaves the object at the root, as for the canvas.
GameObject* Element(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    if (parent)
        go->transform().SetParent(&parent->transform(), false);
    go->AddComponent<RectTransform>();
    ++gElements;
    return go;
}

UiText* Label(GameObject* go, const std::string& text, int size) {
    auto* t = go->AddComponent<UiText>();
    t->text = text;
    t->fontSize = size;
    return t;
}

// 2 + 10 x (section, title, grid, 12 x (cell, label), row, 2 images) = 302 elements.
void BuildScreen() {
    GameObject* canvas = Element("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* column = Element("Column", canvas);
    RectTransform& rt = *column->GetComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta stretch the column over the
    // whole canvas.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->padding = {20, 20, 20, 20};
    v->spacing = 8;
    v->childForceExpandHeight = false;
    for (int s = 0; s < kSections; ++s) {
        GameObject* section = Element("Section" + std::to_string(s), column);
        auto* sv = section->AddComponent<VerticalLayoutGroup>();
        sv->spacing = 4;
        sv->childForceExpandHeight = false;
        Label(Element("Title", section), "Experience section number " + std::to_string(s), 32);
        GameObject* grid = Element("Grid", section);
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {160, 40};
        g->spacing = {6, 6};
        for (int c = 0; c < kCellsPerSection; ++c) {
            GameObject* cell = Element("Cell" + std::to_string(c), grid);
            cell->AddComponent<Image>();
            cell->AddComponent<Button>();
            UiText* text = Label(Element("Label", cell), "Item " + std::to_string(c), 20);
            // The label lies over its cell, so it is taken out of raycasts and a pointer there
            // finds the cell with its image and button instead of the text.
            text->raycastTarget = false;
        }
        GameObject* row = Element("Row", section);
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
        // States the row's height to the section's layout directly, instead of leaving it to
        // follow from the two icons.
        row->AddComponent<LayoutElement>()->preferredHeight = 30;
        for (int i = 0; i < 2; ++i)
            Element("Icon", row)->AddComponent<Image>();
    }
}

// The engine comes first because the types are registered with it and the screen is built while it
// lives. No engine step is taken: a "frame" here is one forced canvas update plus one pointer
// query.
void UiFrame(benchmark::State& state) {
    Engine engine;
    RegisterUiTypes(engine.Types());
    gElements = 0;
    BuildScreen();
    // One update before timing starts, so that the first layout of the new screen is not measured.
    Canvas::ForceUpdateCanvases();
    int frame = 0;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        // Moves the pointer to another place each frame, within 1080 x 1920. Frame 30 gives x =
        // 1110 % 1080 = 30 and y = 1590; the sequence of points repeats after 17,280 frames.
        const Vector2 at(static_cast<float>((frame * 37) % 1080), static_cast<float>((frame * 53) % 1920));
        benchmark::DoNotOptimize(UiQuery::TopmostTargetAt(at));
        ++frame;
    }
    // Set once after the loop, as the element count does not change between frames: 302 for this
    // screen.
    state.counters["elements"] = gElements;
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("UiFrame", UiFrame)->Unit(benchmark::kMicrosecond);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;
    // The key must match the registered name. With no time under it the program exits 1, the same
    // as for a missed target.
    auto it = collector.times.find("UiFrame");
    if (it == collector.times.end()) {
        std::printf("ms per frame (layout + raycast, 300 elements): not measured\n");
        return 1;
    }
    // For example, 850 microseconds become 0.85 ms and exit 0, while 1,200 become 1.2 ms and exit
    // 1.
    const double ms = it->second / 1000.0; // the benchmark reports microseconds
    std::printf("ms per frame (layout + raycast, 300 elements): %.3f (target <= 1)\n", ms);
    return ms <= 1.0 ? 0 : 1;
}
