#pragma once
// The simulated AR device: one per engine (Engine::Current().Service<ARDevice>()), the phone the player
// holds in the AR scene. It knows the world it looks at (ARWorld, handed over by the AR session when
// the scene loads) and its own pose in that world: a position and a heading (yaw) with a pitch, both in
// degrees, yaw 0 looking along +z and positive pitch looking up. Scripts set the pose (cam-pose), aim it
// at an object (cam-track) or move it over some seconds (cam-move); the window turns and walks it.
//
// Frame order: the pose is brought up to date once per frame in the engine's Input phase (a hook added
// to the engine current when the device is made), before any Update, so the tracked-pose driver and
// the trackable managers all see one pose for the whole frame. Main thread only.

#include "engine/ar/ARWorld.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;

class ARDevice {
public:
    /// What the simulated device can do; every switchable feature reports through it.
    struct Descriptor {
        bool supportsHorizontalPlanes = true;
        /// The simulated world has no walls.
        bool supportsVerticalPlanes = false;
        bool supportsMeshing = true;
        bool supportsLocationAnchors = true;
        bool supportsEnvironmentTexture = true;
        bool supportsOcclusion = true;
        bool supportsSegmentation = true;
    };

    /// A walk's speed, metres per second.
    static constexpr float kWalkingSpeed = 1.4f;

    ARDevice();
    ~ARDevice();
    ARDevice(const ARDevice&) = delete;
    ARDevice& operator=(const ARDevice&) = delete;

    /// Starts over in `world` (null for none): the pose goes to the world's start pose, a track or a
    /// move in progress ends. Called by the AR session each time the AR scene loads.
    void Begin(const ARWorld* world);
    /// The world of the current AR scene; null before one loaded or when it had none.
    const ARWorld* world() const { return world_.Get(); }
    const Descriptor& descriptor() const { return descriptor_; }

    Vector3 position() const { return position_; }
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    /// The camera's rotation for the pose (no roll).
    Quaternion rotation() const;
    /// The camera's forward ray from its position.
    Ray CenterRay() const { return {position_, rotation() * Vector3::Forward()}; }

    /// Sets the pose at once (pitch clamped to ±89); ends a track or a move.
    void SetPose(Vector3 position, float yaw, float pitch);
    /// Back to the world's start pose (the default one without a world); the planes and chunks found
    /// stay. Ends a track or a move.
    void ResetPose();
    /// Turns the device by `yaw` and `pitch` degrees (pitch kept within ±89), the position kept; ends a
    /// track (the person holding it turns it now).
    void Turn(float yaw, float pitch);
    /// Walks the device `forward` and `right` metres on the level, along its heading, its height kept;
    /// ends a move.
    void Walk(float forward, float right);

    /// Every frame from the next on, turns the device so that its forward ray goes through the centre
    /// of the object's collider bounds (or its position when it has no collider); the position stays.
    /// Null ends the track.
    void Track(GameObject* target);
    bool tracking() const { return static_cast<bool>(track_); }
    /// Moves the position in a straight line to `target` over `seconds` of unscaled time, from the next
    /// frame on; the heading stays (or follows a track). 0 seconds moves it on the next frame.
    void MoveTo(Vector3 target, float seconds);
    bool moving() const { return moving_; }

    /// A new id for a trackable (plane, mesh chunk), unique in this engine, from 1.
    int NewTrackableId() { return nextTrackableId_++; }

    /// Advances a move and a track by `deltaTime` seconds (the Input hook calls it).
    void Update(float deltaTime);

private:
    void Aim(Vector3 at);

    Ref<const ARWorld> world_;
    Descriptor descriptor_;
    Vector3 position_{0, 1.5f, 0};
    float yaw_ = 0;
    float pitch_ = -30;
    Ref<GameObject> track_;
    bool moving_ = false;
    Vector3 moveFrom_, moveTo_;
    float moveSeconds_ = 0, moveElapsed_ = 0;
    int nextTrackableId_ = 1;
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

} // namespace engine
