#pragma once
// Fades and gates a subtree of the interface. Groups nest: below several enabled groups the alpha is
// the product of theirs and a flag holds only when every one of them sets it, up to and including the
// first group whose ignoreParentGroups is set. A disabled group has no effect.
//   alpha          multiplies the colour alpha of every graphic below (0..1; clamped when set and
//                  when read, since content may store any number)
//   interactable   when false, no selectable below takes presses, clicks, drags or typing
//   blocksRaycasts when false, nothing below is hit by pointers: presses go to what lies beneath

#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;
class TypeRegistry;

class CanvasGroup : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    CanvasGroup() : UiBehaviour(kCanvasGroup) {}

    bool interactable = true;
    bool blocksRaycasts = true;
    /// Stops the groups above from applying here and below.
    bool ignoreParentGroups = false;

    /// 0..1.
    float alpha() const;
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    /// The combined alpha of the enabled groups on `object` and above it.
    static float AlphaAt(const GameObject& object);
    /// Whether every applying group on `object` and above it is interactable.
    static bool InteractableAt(const GameObject& object);
    /// Whether every applying group on `object` and above it blocks raycasts.
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
};

} // namespace engine
