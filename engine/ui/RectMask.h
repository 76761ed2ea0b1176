#pragma once
// Clips its children to its own rectangle: what lies outside is neither drawn nor hit by pointers
// (the viewport of a scroll view). The object itself is not clipped by it.

#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class RectMask : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    RectMask() : UiBehaviour(kRectMask) {}
};

} // namespace engine
