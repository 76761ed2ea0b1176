/*
 * Combines the canvas groups that apply to an object into one alpha or one yes/no flag. The three
 * static queries share a single upward walk and differ only in what they do at each group. Nothing
 * is cached, so a changed group or a new parent counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards, stopping after one that ignores its parents or
// when `visit` returns false.
template <class F>
void ForEachApplyingGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            // The group is visited before its ignoreParentGroups is looked at, so it still applies
            // itself and only those after it are cut off.
            if (!visit(*g) || g->ignoreParentGroups)
                return;
        }
}

} // namespace

void CanvasGroup::Register(TypeRegistry& r) {
    r.Component<CanvasGroup, UiBehaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

float CanvasGroup::alpha() const {
    return Mathf::Clamp01(alpha_);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Starts from 1, the result when no group applies. Two nested groups at 0.5 give 0.25.
    float a = 1;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    // The lambda assigns and returns the flag, so the walk ends at the first group that is off and
    // that false is the result.
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { return on = g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachApplyingGroup(object, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
    return on;
}

} // namespace engine
