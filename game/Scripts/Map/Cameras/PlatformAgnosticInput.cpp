/*
 * Presents platform touches or the primary mouse button through one touch interface. On non-mobile
 * platforms GetTouch derives a phase from the button state and passes it with the mouse position
 * to a MouseEventBuffer, which works out the delta and returns the finished touch. The buffer is
 * an engine service shared by every caller, so its once-per-frame guard is what lets several
 * callers read the same touch.
 */
#include "game/Scripts/Map/Cameras/PlatformAgnosticInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEvents.h"

namespace Tovik::Maps::Cameras {

int PlatformAgnosticInput::TouchCount() {
    if (engine::AppInfo::IsMobilePlatform())
        return engine::Input::touchCount();
    return engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0) ||
                   engine::Input::GetMouseButtonUp(0)
               ? 1
               : 0;
}

engine::Touch PlatformAgnosticInput::GetTouch(int index) {
    if (engine::AppInfo::IsMobilePlatform())
        return engine::Input::GetTouch(index);
    return TouchFromMouse();
}

engine::Touch PlatformAgnosticInput::TouchFromMouse() {
    engine::TouchPhase phase;
    // The press and release tests come before the held test, so a frame that starts or ends a
    // press is not reported as a plain Moved. If both happen in one frame, Began wins.
    if (engine::Input::GetMouseButtonDown(0))
        phase = engine::TouchPhase::Began;
    else if (engine::Input::GetMouseButtonUp(0))
        phase = engine::TouchPhase::Ended;
    else if (engine::Input::GetMouseButton(0))
        phase = engine::TouchPhase::Moved;
    else
        return engine::Touch{0, engine::TouchPhase::Canceled, {}, {}};
    // Reached only with the button active; an idle mouse returns a Canceled touch above and leaves
    // the record untouched.
    MouseEventBuffer& buffer = engine::Engine::Current().Service<MouseEventBuffer>();
    buffer.RecordFrame(phase, engine::Input::mousePosition());
    return buffer.GetTouch();
}

bool PlatformAgnosticInput::IsOverUIObject(engine::Vector2 position) {
    return !engine::PointerEvents::RaycastAll(position).empty();
}

void PlatformAgnosticInput::MouseEventBuffer::RecordFrame(engine::TouchPhase touchPhase,
                                                          engine::Vector2 mousePosition) {
    // Without this, a second read in the same frame would measure from the position just stored,
    // get a zero delta and turn Moved into Stationary.
    if (_lastFrame == engine::Time::FrameCount())
        return;
    _lastFrame = engine::Time::FrameCount();
    _touchPhase = touchPhase;
    // A new press starts with a zero delta, so the distance travelled since the previous release
    // does not count as a drag.
    if (touchPhase == engine::TouchPhase::Began) {
        _priorPosition = mousePosition;
        _currentDelta = engine::Vector2();
        return;
    }
    // From (100, 100) to (104, 97) the delta is (4, -3). The prior position must be overwritten
    // only after this subtraction.
    _currentDelta = mousePosition - _priorPosition;
    _priorPosition = mousePosition;
    // Only Moved can become Stationary; a release without movement stays Ended, so callers still
    // see the touch finish.
    if (touchPhase == engine::TouchPhase::Moved &&
        _currentDelta.SqrMagnitude() < engine::Mathf::SqrEqualityTolerance)
        _touchPhase = engine::TouchPhase::Stationary;
}

engine::Touch PlatformAgnosticInput::MouseEventBuffer::GetTouch() const {
    return engine::Touch{1, _touchPhase, _priorPosition, _currentDelta};
}

} // namespace Tovik::Maps::Cameras
