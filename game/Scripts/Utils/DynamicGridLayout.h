#pragma once
// Sizes the cells of a grid layout so that itemsX by itemsY cells of the reference aspect ratio fit
// its rectangle.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

class DynamicGridLayout : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Vector2 referenceAspectRatio{16, 9};
    int itemsX = 4;
    int itemsY = 4;
    engine::Ref<engine::RectTransform> gridRect;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Vector2 calculateRatioSize{245.5f, 331.6f};

    /// Sets the grid's cell size. Does nothing when a count is below 1 or the space has no height.
    void AdjustCellSize();
    void UpdateItemCount(int x, int y);
    /// Logs "Aspect Ratio: {0}:{1}" for calculateRatioSize in lowest terms.
    void CalculateAspectRatio();
    /// Euclid's greatest common divisor; 0 for (0, 0).
    static int GCD(int a, int b);
};
