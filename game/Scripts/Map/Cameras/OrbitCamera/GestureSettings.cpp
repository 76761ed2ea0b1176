/*
 * Binds each gesture setting to a named content field. The names are strings separate from the
 * members, so renaming a member leaves the content key alone, while editing a string changes the
 * key content must use.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/GestureSettings.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::Maps::Cameras {

void GestureSettings::Register(engine::TypeRegistry& r) {
    r.Record<GestureSettings>("GestureSettings")
        .Field("_defaultZoom", &GestureSettings::_defaultZoom)
        .Field("_mouseScrollZoomSpeed", &GestureSettings::_mouseScrollZoomSpeed)
        .Field("_touchPinchZoomSpeed", &GestureSettings::_touchPinchZoomSpeed)
        .Field("_doubleTapZoomEnabled", &GestureSettings::_doubleTapZoomEnabled)
        .Field("_doubleTapZoomSpeed", &GestureSettings::_doubleTapZoomSpeed)
        .Field("_doubleTapMaxTime", &GestureSettings::_doubleTapMaxTime);
}

} // namespace Tovik::Maps::Cameras
