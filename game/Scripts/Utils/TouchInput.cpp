/*
 * Samples the pointer anew on each call, from the mouse in the editor and from the first touch
 * elsewhere, writing position only during contact.
 */
#include "game/Scripts/Utils/TouchInput.h"

#include "engine/device/AppInfo.h"
#include "engine/input/Input.h"

int TouchInput::GetTouch() {
    if (engine::AppInfo::IsEditor()) {
        touchCount = engine::Input::GetMouseButton(0) ? 1 : 0;
        if (touchCount == 1)
            position = engine::Input::mousePosition();
        return touchCount;
    }
    touchCount = engine::Input::touchCount();
    if (touchCount > 0)
        position = engine::Input::GetTouch(0).position;
    return touchCount;
}
