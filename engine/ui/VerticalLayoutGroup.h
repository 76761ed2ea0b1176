#pragma once
// Places its children in one column, top to bottom (see LinearLayoutGroup).

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class TypeRegistry;

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Register(TypeRegistry& registry);
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace engine
