#pragma once
// Base of the interface components. Its Awake gives the object a RectTransform when it has none, so an
// interface component never sits on an object the layout cannot place (derived types that override
// Awake call this one). Each type states its roles, so that the layout and the raycasts can sort an
// object's components with one cast each.

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {

class TypeRegistry;

class UiBehaviour : public Behaviour {
public:
    /// Registers the abstract base "UiBehaviour".
    static void Register(TypeRegistry& registry);

    /// What the layout and the raycasts do with a component.
    enum Role : uint16_t {
        kGraphic = 1 << 0,
        kLayoutGroup = 1 << 1,
        kLayoutElement = 1 << 2,
        kContentSizeFitter = 1 << 3,
        kRatioFitter = 1 << 4,
        kRectMask = 1 << 5,
        kScrollRect = 1 << 6,
        kCanvasGroup = 1 << 7,
        kCanvas = 1 << 8,
    };
    uint16_t uiRoles() const { return roles_; }

    void Awake() override;

protected:
    explicit UiBehaviour(uint16_t roles) : roles_(roles) {}

private:
    uint16_t roles_;
};

} // namespace engine
