#include "game/Scripts/Utils/Billboard.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

void Billboard::Register(engine::TypeRegistry& r) {
    r.Enum<LockAxis>("Billboard.LockAxis")
        .Value("X", LockAxis::X)
        .Value("Y", LockAxis::Y)
        .Value("Z", LockAxis::Z);
    r.Component<Billboard>("Billboard")
        .Field("mainCamera", &Billboard::mainCamera)
        .Field("lockAxis", &Billboard::lockAxis)
        .Field("runOnce", &Billboard::runOnce)
        .Method("SetCam", &Billboard::SetCam);
}

void Billboard::OnEnable() {
    SetCam();
}

void Billboard::SetCam() {
    if (engine::Camera* camera = engine::Camera::main())
        mainCamera = &camera->transform();
}

void Billboard::Update() {
    // The main camera changes as the map's cameras take turns, so the one followed is looked up again
    // whenever it is no longer the main camera.
    engine::Camera* main = engine::Camera::main();
    if (main && (!mainCamera || mainCamera.Get() != &main->transform()))
        mainCamera = &main->transform();
    if (mainCamera) {
        engine::Transform& self = transform();
        self.LookAt(mainCamera->position());
        engine::Vector3 euler = self.localEulerAngles();
        switch (lockAxis) {
        case LockAxis::X:
            euler.x = 0;
            break;
        case LockAxis::Y:
            euler.y = 0;
            break;
        case LockAxis::Z:
            euler.z = 0;
            break;
        }
        self.SetLocalEulerAngles(euler);
    } else {
        SetCam();
    }
    if (runOnce)
        engine::Engine::Destroy(this); // at the end of this frame, after its one step
}
