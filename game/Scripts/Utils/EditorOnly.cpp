/*
 * Deactivates its object whenever it is enabled in the editor; in a player it does nothing.
 */
#include "game/Scripts/Utils/EditorOnly.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"

void EditorOnly::Register(engine::TypeRegistry& r) {
    r.Component<EditorOnly>("EditorOnly");
}

void EditorOnly::OnEnable() {
    if (engine::AppInfo::IsEditor())
        gameObject().SetActive(false);
}
