#pragma once
// Lays out one root canvas: the work of the Layout phase. Internal to the interface module.
//
// Order, per canvas:
//   1. the canvas's scale factor and size (the screen in canvas units)
//   2. horizontal: what each element asks (children first), then sizes and positions (parents
//      first: the element from its fields, its ContentSizeFitter, its RatioFitter, then its
//      LayoutGroup placing the children)
//   3. vertical: the same, now that widths are known
//   4. once more when an RatioFitter needs the height before the width
//   5. rectangles in canvas space (scale applied), masks; then scroll views keep their content in
//      bounds, which may move it once more
// Inactive objects and everything below an object without a RectTransform are left out. Only enabled
// layout components count.

#include "engine/ui/LayoutSize.h"

#include <cstdint>
#include <vector>

namespace engine {

class RatioFitter;
class Canvas;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class ScrollRect;

class LayoutPass {
public:
    /// Lays out `canvas` and everything below it.
    void Run(Canvas& canvas);

private:
    struct Node {
        RectTransform* rt = nullptr;
        int parent = -1;
        LayoutGroup* group = nullptr;
        LayoutElement* element = nullptr;
        ContentSizeFitter* sizeFitter = nullptr;
        RatioFitter* aspectFitter = nullptr;
        Graphic* graphic = nullptr;
        ScrollRect* scroll = nullptr;
        bool mask = false;
        bool ignoreLayout = false;
        uint32_t childBegin = 0, childEnd = 0; // this node's laid-out children, in children_
    };

    void Collect(GameObject& object, int parent);
    void LinkChildren();
    void CalculateInput(int axis);
    void SetAxis(int axis, float canvasSize);
    void Resolve(Node& node, int axis) const;
    void ApplyAspect(Node& node, int axis);
    void Compose(Canvas& canvas, float scaleFactor);

    std::vector<Node> nodes_;
    std::vector<RectTransform*> children_;
    bool secondRound_ = false;
};

} // namespace engine
