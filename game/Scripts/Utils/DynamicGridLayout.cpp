/*
 * Fits a fixed number of equal cells into a rectangle by working out the room per cell and
 * shrinking one side to the reference ratio. Nothing here runs by itself each frame: a caller
 * stores new counts and then asks for the cell size. The ratio logger is separate and changes no
 * layout.
 */
#include "game/Scripts/Utils/DynamicGridLayout.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void DynamicGridLayout::Register(engine::TypeRegistry& r) {
    r.Component<DynamicGridLayout>("DynamicGridLayout")
        .Field("referenceAspectRatio", &DynamicGridLayout::referenceAspectRatio)
        .Field("itemsX", &DynamicGridLayout::itemsX)
        .Field("itemsY", &DynamicGridLayout::itemsY)
        .Field("gridRect", &DynamicGridLayout::gridRect)
        .Field("gridLayout", &DynamicGridLayout::gridLayout)
        .Field("calculateRatioSize", &DynamicGridLayout::calculateRatioSize)
        .Method("AdjustCellSize", &DynamicGridLayout::AdjustCellSize)
        .Method("CalculateAspectRatio", &DynamicGridLayout::CalculateAspectRatio);
}

void DynamicGridLayout::AdjustCellSize() {
    if (itemsX < 1 || itemsY < 1)
        return; // the crypt writes these; a grid of no cells has no size to fit
    const engine::Rect rect = gridRect->rect();
    const auto& padding = gridLayout->padding;
    const engine::Vector2 spacing = gridLayout->spacing;
    // A row of n cells has n - 1 gaps, so spacing is taken out once less than the cell count.
    const float w = (rect.width - static_cast<float>(padding.left) - static_cast<float>(padding.right) -
                     spacing.x * static_cast<float>(itemsX - 1)) /
                    static_cast<float>(itemsX);
    const float h = (rect.height - static_cast<float>(padding.top) - static_cast<float>(padding.bottom) -
                     spacing.y * static_cast<float>(itemsY - 1)) /
                    static_cast<float>(itemsY);
    if (!(h > 0))
        return;
    const float ratio = referenceAspectRatio.x / referenceAspectRatio.y;
    // The tighter side decides. A 1000 by 600 rectangle, 4 by 4 cells, spacing 10 and no padding
    // leave 242.5 by 142.5 per cell; that is narrower than 16:9, so width wins and the cell
    // becomes 242.5 by about 136.4.
    if (w / h > ratio)
        gridLayout->cellSize = engine::Vector2(ratio * h, h);
    else
        gridLayout->cellSize = engine::Vector2(w, w * (referenceAspectRatio.y / referenceAspectRatio.x));
}

// Only stores the counts; the cells keep their size until AdjustCellSize is called.
void DynamicGridLayout::UpdateItemCount(int x, int y) {
    itemsX = x;
    itemsY = y;
}

int DynamicGridLayout::GCD(int a, int b) {
    while (b != 0) {
        const int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

void DynamicGridLayout::CalculateAspectRatio() {
    const int g = GCD(static_cast<int>(calculateRatioSize.x), static_cast<int>(calculateRatioSize.y));
    // Happens when both sides truncate to 0; dividing by it would give no usable ratio. For 1920
    // by 1080 the divisor is 120, which logs 16:9.
    if (g == 0) {
        engine::Log::Warning("Aspect Ratio: no ratio for a size of 0");
        return;
    }
    const int x = engine::Mathf::RoundToInt(calculateRatioSize.x / static_cast<float>(g));
    const int y = engine::Mathf::RoundToInt(calculateRatioSize.y / static_cast<float>(g));
    engine::Log::Message(engine::TextFormat::Format("Aspect Ratio: {0}:{1}", x, y));
}
