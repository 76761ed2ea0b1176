/*
 * Passes one registry to each component class of the folder in turn. Including a header is not
 * enough to make a component known: a new class also needs its own Register call in the list
 * below, or this function leaves it unregistered.
 */
#include "game/Scripts/Utils/UtilsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "game/Scripts/Utils/Billboard.h"
#include "game/Scripts/Utils/CameraSpaceMeshAutoSize.h"
#include "game/Scripts/Utils/DynamicGridLayout.h"
#include "game/Scripts/Utils/EditorOnly.h"
#include "game/Scripts/Utils/ForceCanvasRefesh.h"
#include "game/Scripts/Utils/GizmoMeasure.h"
#include "game/Scripts/Utils/OnObjectEnabled.h"
#include "game/Scripts/Utils/PermissionsManager.h"

void RegisterUtilsFolder(engine::TypeRegistry& registry) {
    Tovik::Utils::BackgroundDownloader::Register(registry);
    Tovik::Utils::PermissionsManager::Register(registry);
    Billboard::Register(registry);
    CameraSpaceMeshAutoSize::Register(registry);
    DynamicGridLayout::Register(registry);
    ForceCanvasRefesh::Register(registry);
    EditorOnly::Register(registry);
    GizmoMeasure::Register(registry);
    OnObjectEnabled::Register(registry);
}
