/*
 * Hands one type registry to the Register function of each map camera type in turn, so a caller
 * adds them all with a single call.
 */
#include "game/Scripts/Map/Cameras/MapCameras.h"

#include "game/Scripts/Map/Cameras/OrbitCamera/GestureSettings.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"
#include "game/Scripts/Map/Cameras/OrthographicCamera/OrthographicCameraController.h"
#include "game/Scripts/OrbitCamera.h"

void RegisterMapCameras(engine::TypeRegistry& registry) {
    Tovik::Maps::Cameras::GestureSettings::Register(registry);
    Tovik::Maps::Cameras::OrbitCameraController::Register(registry);
    Tovik::Maps::Cameras::OrthographicCameraController::Register(registry);
    Tovik::OrbitCamera::Register(registry);
}
