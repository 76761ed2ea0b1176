#pragma once
// One finger's or mouse button's input in one frame. Every frame makes new events; a gesture may keep
// an event of an earlier frame (shared ownership), and it stays valid.

#include "engine/math/Vector2.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputPhase.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/TransformData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tovik::Maps::Cameras {

class IGesture;
class IInputSource;

class InputEvent {
public:
    InputEvent(IInputSource* source, InputPhase phase, float time, TransformData transform,
               std::optional<engine::Vector2> scrollDelta)
        : Phase(phase), Time(time), Transform(transform), Source(source), ScrollDelta(scrollDelta) {}

    InputPhase Phase;
    /// Unscaled time in seconds when the event was collected.
    float Time;
    TransformData Transform;
    /// The source that made the event; it outlives its events' use within the pipeline.
    IInputSource* Source;
    /// The wheel's movement in this frame: on every mouse event (zero included), never on a touch.
    std::optional<engine::Vector2> ScrollDelta;

    /// The gesture that consumed the event; null until Consume.
    const IGesture* ConsumedBy() const { return consumedBy_; }
    /// Marks the event as consumed by `gesture`, hiding it from the gestures after it in the frame.
    /// Throws std::logic_error "InputEvent already consumed" on a second call; the first consumer stays.
    void Consume(const IGesture* gesture);

private:
    const IGesture* consumedBy_ = nullptr;
};

/// The events of one frame, in collection order.
using InputEventList = std::vector<std::shared_ptr<InputEvent>>;

} // namespace Tovik::Maps::Cameras
