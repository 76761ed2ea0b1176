#pragma once
// Places its children in one row, left to right (see LinearLayoutGroup).

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class TypeRegistry;

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Register(TypeRegistry& registry);
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace engine
