/*
 * Lays out one canvas by flattening its active RectTransforms into an array, solving sizes axis by
 * axis, and composing canvas-space rectangles from them. Parents are stored before their children,
 * so a forward walk is top-down and a backward walk bottom-up. Run drives the steps, and their
 * results go into the RectTransforms' own members. A second round follows when an aspect fitter
 * depended on a size not yet settled, and a second composition when a scroll view moved its
 * content.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Stands for no clipping, so intersecting a mask with it needs no special case.
constexpr Rect kUnclipped{-1e30f, -1e30f, 2e30f, 2e30f};

} // namespace

void LayoutPass::Collect(GameObject& object, int parent) {
    RectTransform* rt = object.GetComponent<RectTransform>();
    // Ends the whole branch: descendants below an object without a RectTransform get no node, even
    // if they have one themselves.
    if (!rt)
        return;
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    // Valid only until the recursion below, where push_back may move the array; children therefore
    // receive the index, not a reference.
    Node& node = nodes_.back();
    node.rt = rt;
    node.parent = parent;
    for (UiBehaviour* c : object.GetComponents<UiBehaviour>()) {
        if (!c->enabled())
            continue;
        // The casts below rest on these bits alone, so a class may carry a bit only if it derives
        // from the matching type. The first enabled component of a kind wins.
        const uint16_t roles = c->uiRoles();
        if ((roles & UiBehaviour::kLayoutGroup) && !node.group)
            node.group = static_cast<LayoutGroup*>(c);
        if ((roles & UiBehaviour::kLayoutElement) && !node.element) {
            node.element = static_cast<LayoutElement*>(c);
            node.ignoreLayout = node.element->ignoreLayout;
        }
        if ((roles & UiBehaviour::kContentSizeFitter) && !node.sizeFitter)
            node.sizeFitter = static_cast<ContentSizeFitter*>(c);
        if ((roles & UiBehaviour::kRatioFitter) && !node.aspectFitter)
            node.aspectFitter = static_cast<RatioFitter*>(c);
        if ((roles & UiBehaviour::kGraphic) && !node.graphic)
            node.graphic = static_cast<Graphic*>(c);
        if ((roles & UiBehaviour::kScrollRect) && !node.scroll)
            node.scroll = static_cast<ScrollRect*>(c);
        if (roles & UiBehaviour::kRectMask)
            node.mask = true;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        if (go.activeInHierarchy())
            Collect(go, index);
    }
}

void LayoutPass::LinkChildren() {
    // Counting sort by parent keeps each node's children in sibling order.
    std::vector<uint32_t> counts(nodes_.size() + 1, 0);
    // Counted one slot up, so the running sum turns counts[p] into the start of p's range: parents
    // -1, 0, 1, 0 give 0, 2, 1, 0, 0 and then 0, 2, 3, 3, 3. Ignored elements get no slot here but
    // keep their node, so SetAxis still places them by their own anchors.
    for (const Node& n : nodes_)
        if (n.parent >= 0 && !n.ignoreLayout)
            ++counts[static_cast<size_t>(n.parent) + 1];
    for (size_t i = 1; i < counts.size(); ++i)
        counts[i] += counts[i - 1];
    // childEnd starts at childBegin and serves as the write position below, ending one past the
    // last child.
    for (size_t i = 0; i < nodes_.size(); ++i)
        nodes_[i].childBegin = nodes_[i].childEnd = counts[i];
    children_.assign(counts.back(), nullptr);
    for (const Node& n : nodes_)
        if (n.parent >= 0 && !n.ignoreLayout) {
            Node& p = nodes_[static_cast<size_t>(n.parent)];
            children_[p.childEnd++] = n.rt;
        }
}

void LayoutPass::CalculateInput(int axis) {
    // Backwards, so the children's layout_ is written before their parent's group reads it.
    for (size_t i = nodes_.size(); i-- > 0;) {
        Node& node = nodes_[i];
        float min = -1, preferred = -1, flexible = -1;
        auto take = [&](const LayoutSize& s) {
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        };
        if (node.group)
            take(node.group->CalculateLayoutInput(
                axis, std::span<RectTransform* const>(children_.data() + node.childBegin,
                                                      node.childEnd - node.childBegin)));
        if (node.graphic)
            take(node.graphic->LayoutInput(axis));
        // These replace rather than merge, so an element can also lower what its graphic or group
        // asked for.
        if (const LayoutElement* e = node.element) {
            const float eMin = axis == 0 ? e->minWidth : e->minHeight;
            const float ePreferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
            const float eFlexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
            if (eMin >= 0)
                min = eMin;
            if (ePreferred >= 0)
                preferred = ePreferred;
            if (eFlexible >= 0)
                flexible = eFlexible;
        }
        LayoutSize& out = node.rt->layout_[axis];
        // Unset parts become 0, and preferred is raised to min: min 50 with preferred 30 gives 50
        // and 50.
        out.min = std::max(0.0f, min);
        out.preferred = std::max(out.min, preferred);
        out.flexible = std::max(0.0f, flexible);
    }
}

void LayoutPass::Resolve(Node& node, int axis) const {
    RectTransform& rt = *node.rt;
    // The parent's size along this axis must already be set, and the root cannot come here because
    // its parent index is -1.
    const float parentSize = nodes_[static_cast<size_t>(node.parent)].rt->size(axis);
    const float aMin = Along(rt.anchorMin, axis), aMax = Along(rt.anchorMax, axis);
    // Anchors 0.25 and 0.75 in a parent of 400 with sizeDelta 20 give 0.5 * 400 + 20 = 220.
    Along(rt.size_, axis) = (aMax - aMin) * parentSize + Along(rt.sizeDelta, axis);
    Along(rt.pivotPosition_, axis) =
        parentSize * (aMin + (aMax - aMin) * Along(rt.pivot, axis)) + Along(rt.anchoredPosition, axis);
}

void LayoutPass::ApplyAspect(Node& node, int axis) {
    using Mode = RatioFitter::AspectMode;
    RectTransform& rt = *node.rt;
    const Mode mode = node.aspectFitter->aspectMode;
    const float ratio = node.aspectFitter->ratio();
    const RectTransform& parent = *nodes_[static_cast<size_t>(node.parent)].rt;
    const float span = Along(rt.anchorMax, axis) - Along(rt.anchorMin, axis);
    // These modes use a height while the width is being set, before this round has worked heights
    // out, so the round is repeated. WidthControlsHeight needs no repeat, since widths are done by
    // then.
    if (mode == Mode::HeightControlsWidth || mode == Mode::FitInParent || mode == Mode::EnvelopeParent)
        secondRound_ = true;
    if (axis == 0 && mode == Mode::HeightControlsWidth) {
        // Takes off the anchors' share so that Resolve arrives at the wanted width: height 100 at
        // ratio 1.5 wants 150, which fully stretched anchors in a parent of 400 turn into -250.
        rt.sizeDelta.x = rt.size_.y * ratio - span * parent.size_.x;
    } else if (axis == 1 && mode == Mode::WidthControlsHeight) {
        rt.sizeDelta.y = rt.size_.x / ratio - span * parent.size_.y;
    } else if (mode == Mode::FitInParent || mode == Mode::EnvelopeParent) {
        // The width at full parent height. A 400 by 200 parent with ratio 1 gives 200: fitting
        // picks 200 by 200, enveloping 400 by 400.
        const float byHeight = parent.size_.y * ratio;
        const float width = mode == Mode::FitInParent ? std::min(parent.size_.x, byHeight)
                                                      : std::max(parent.size_.x, byHeight);
        const float wanted = axis == 0 ? width : width / ratio;
        Along(rt.anchorMin, axis) = 0;
        Along(rt.anchorMax, axis) = 1;
        // With stretched anchors, offset 0 puts the pivot at the same fraction of the parent, so a
        // pivot of 0.5 centres the element.
        Along(rt.anchoredPosition, axis) = 0;
        Along(rt.sizeDelta, axis) = wanted - parent.size(axis);
    } else {
        return;
    }
    Resolve(node, axis);
}

void LayoutPass::SetAxis(int axis, float canvasSize) {
    // Forwards, so the parent's size is final and its group has written this node's fields before
    // the node is resolved.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        RectTransform& rt = *node.rt;
        if (i == 0) {
            // The canvas covers the screen; its fields are kept consistent with that.
            Along(rt.anchorMin, axis) = Along(rt.anchorMax, axis) = 0;
            Along(rt.sizeDelta, axis) = canvasSize;
            Along(rt.anchoredPosition, axis) = canvasSize * Along(rt.pivot, axis);
            Along(rt.size_, axis) = canvasSize;
            Along(rt.pivotPosition_, axis) = Along(rt.anchoredPosition, axis);
        } else {
            Resolve(node, axis);
            // The aspect fitter runs after the size fitter and can override it; both come before
            // SetLayout, which needs the node's final size.
            if (node.sizeFitter) {
                const auto fit = node.sizeFitter->FitAlong(axis);
                if (fit != ContentSizeFitter::FitMode::Unconstrained) {
                    const LayoutSize& s = rt.layout_[axis];
                    const float wanted = fit == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
                    const float span = Along(rt.anchorMax, axis) - Along(rt.anchorMin, axis);
                    Along(rt.sizeDelta, axis) =
                        wanted - span * nodes_[static_cast<size_t>(node.parent)].rt->size(axis);
                    // size_ and pivotPosition_ still reflect the old sizeDelta until resolved
                    // again.
                    Resolve(node, axis);
                }
            }
            if (node.aspectFitter)
                ApplyAspect(node, axis);
        }
        if (node.group)
            node.group->SetLayout(axis, rt,
                                  std::span<RectTransform* const>(children_.data() + node.childBegin,
                                                                  node.childEnd - node.childBegin));
    }
}

void LayoutPass::Compose(Canvas& canvas, float scaleFactor) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        RectTransform& rt = *node.rt;
        if (i == 0) {
            rt.canvasOrigin_ = Vector2();
            rt.canvasScale_ = Vector2(1, 1);
            rt.clip_ = kUnclipped;
        } else {
            const RectTransform& p = *nodes_[static_cast<size_t>(node.parent)].rt;
            const Vector3 s3 = rt.transform().localScale();
            const Vector2 s(s3.x, s3.y);
            // Scaling works about the pivot: at pivot position 200, size 100, pivot 0.5 and scale
            // 2, the corner is 200 - 50 * 2 = 100.
            const Vector2 lowerLeft =
                rt.pivotPosition_ - Vector2::Scale(Vector2::Scale(rt.pivot, rt.size_), s);
            rt.canvasOrigin_ = p.canvasOrigin_ + Vector2::Scale(p.canvasScale_, lowerLeft);
            rt.canvasScale_ = Vector2::Scale(p.canvasScale_, s);
            rt.clip_ = p.childClip_;
        }
        rt.rect_ =
            Rect::FromCorners(rt.canvasOrigin_, rt.canvasOrigin_ + Vector2::Scale(rt.size_, rt.canvasScale_));
        // A mask narrows only what its children inherit; its own clip_ stays that of its parent.
        rt.childClip_ = node.mask ? Rect::Intersect(rt.clip_, rt.rect_) : rt.clip_;
        rt.scaleFactor_ = scaleFactor;
        rt.canvas_ = &canvas;
        rt.laidOut_ = true;
    }
}

void LayoutPass::Run(Canvas& canvas) {
    const float scale = canvas.ComputeScaleFactor();
    canvas.scaleFactor_ = scale;
    // Converts pixels to canvas units: 1920 pixels at scale 2 are 960 units.
    const Vector2 size(static_cast<float>(Screen::width()) / scale,
                       static_cast<float>(Screen::height()) / scale);

    nodes_.clear();
    Collect(canvas.gameObject(), -1);
    if (nodes_.empty())
        return;
    LinkChildren();
    // Two rounds at most, so fitters that depend on each other cannot keep the pass looping.
    for (int round = 0; round < 2; ++round) {
        secondRound_ = false;
        CalculateInput(0);
        SetAxis(0, size.x);
        // Asked only after widths are set, because a flexible grid derives its rows from its
        // width.
        CalculateInput(1);
        SetAxis(1, size.y);
        if (!secondRound_)
            break;
    }
    Compose(canvas, scale);
    // Gathered with |=, which does not short-circuit, so a scroll view is still asked after an
    // earlier one moved.
    bool moved = false;
    for (Node& node : nodes_)
        if (node.scroll)
            moved |= node.scroll->KeepContentInBounds();
    if (moved) {
        // Every size and position now stands in the fields, so placing from them again only moves
        // what the scroll views moved.
        for (size_t i = 1; i < nodes_.size(); ++i) {
            // Node 0 is left out because Resolve reads the parent, which the canvas does not have.
            Resolve(nodes_[i], 0);
            Resolve(nodes_[i], 1);
        }
        Compose(canvas, scale);
    }
}

} // namespace engine
