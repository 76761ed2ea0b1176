#pragma once

namespace Tovik::Maps::Cameras {

/// Something that reads input events.
class IGesture {
public:
    virtual ~IGesture() = default;
    /// Called once in every processed frame, after the gesture has been shown that frame's events.
    virtual void PostProcessInput() = 0;
};

} // namespace Tovik::Maps::Cameras
