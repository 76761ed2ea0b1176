/*
 * Owns an SDL window and its OpenGL context and translates SDL events into input for the current
 * engine. PumpEvents drains the queue through Handle, which asks the filter first, converts
 * positions to pixels with a lower-left origin and feeds them on, then publishes the game area's
 * size. Window units and drawable pixels differ on high-density displays, so each conversion
 * measures both sizes anew. The engine is looked up at each use, so the window also works while
 * none is running.
 */
#include "engine/window/Window.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

/// SDL's mouse button numbers to the engine's (0 left, 1 right, 2 middle, 3.. extra); -1 for others.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

// SDL's own key name in lower case, so "Left Shift" becomes "left shift"; KeyDown and KeyUp both
// go through here and therefore agree. The lambda takes an unsigned char because tolower is
// undefined for negative values, which bytes of non-ASCII names could be.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        // SDL's error text is read here, before the caller's return destroys the half-built
        // window, as the clean-up calls could replace it.
        if (error)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("cannot open the display");
    // SDL applies these attributes when a window and its context are created, so they have to be
    // set before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // The constructor is private, which rules out make_unique. From here on an early return lets
    // the destructor release whatever has been made.
    std::unique_ptr<Window> window(new Window());
    window->panelWidth_ = std::max(0, options.panelWidth);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width + window->panelWidth_, options.height, flags);
    if (!window->window_) {
        auto result = fail("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return result;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_)
        return fail("cannot make an OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(window->window_, window->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // epoxy reports major times ten plus minor, so 33 is 3.3; it asks the current context, hence
    // the check after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33)
        return fail("the OpenGL context is older than 3.3");
    // Gives the engine the real size at once, without waiting for the first PumpEvents.
    if (Engine::TryCurrent())
        Screen::SetSize(window->GameWidth(), window->GameHeight());
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem last. Either
    // pointer may still be null when Open failed part way.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::DrawableWidth() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return std::max(1, w);
}

int Window::DrawableHeight() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return std::max(1, h);
}

// Scales the strip by drawable pixels per window unit: 340 units in a window 880 units wide with
// 1760 drawable pixels give 340 * 1760 / 880 = 680 pixels, leaving 1080 for the game.
int Window::PanelPixels() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return static_cast<int>(
        std::lround(static_cast<float>(panelWidth_) * static_cast<float>(DrawableWidth()) /
                    static_cast<float>(std::max(1, ww))));
}

int Window::GameWidth() const {
    return std::max(1, DrawableWidth() - PanelPixels());
}

int Window::GameHeight() const {
    return DrawableHeight();
}

void Window::SetPanelWidth(int width) {
    width = std::max(0, width);
    if (width == panelWidth_)
        return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (!(flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Here panelWidth_ still holds the old strip, so the difference is what the window gains:
        // hiding a 340 strip in an 880 wide window asks for 880 + 0 - 340 = 540. Assigning the
        // member earlier would make the change zero.
        SDL_SetWindowSize(window_, std::max(1, ww + width - panelWidth_), wh);
    }
    panelWidth_ = width;
    if (Engine::TryCurrent())
        Screen::SetSize(GameWidth(), GameHeight());
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    // Done after every pump, not on a resize event, so the size is right however the window came
    // to change.
    if (Engine::TryCurrent())
        Screen::SetSize(GameWidth(), GameHeight());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

// Scales and flips the vertical axis, as SDL counts down from the top. With a window of 880 x 960
// units and 1760 x 1920 pixels, (100, 60) becomes x = 200 and y = 1920 - 120 = 1800. ToWindow is
// the inverse.
void Window::ToPixels(float windowX, float windowY, float& x, float& y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(DrawableWidth()) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(DrawableHeight()) / static_cast<float>(std::max(1, wh));
    x = windowX * sx;
    y = static_cast<float>(DrawableHeight()) - windowY * sy;
}

void Window::ToWindow(float x, float y, float& windowX, float& windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(std::max(1, ww)) / static_cast<float>(std::max(1, DrawableWidth()));
    const float sy = static_cast<float>(std::max(1, wh)) / static_cast<float>(std::max(1, DrawableHeight()));
    windowX = x * sx;
    windowY = (static_cast<float>(DrawableHeight()) - y) * sy;
}

void Window::QueueClick(float x, float y, bool press) {
    float wx = 0, wy = 0;
    ToWindow(x, y, wx, wy);
    SDL_Event event{};
    event.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(window_);
    // Any value but SDL_TOUCH_MOUSEID will do; Handle drops mouse events carrying that one.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = press ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<int>(wx);
    event.button.y = static_cast<int>(wy);
    SDL_PushEvent(&event);
}

// Maps SDL's arbitrary finger ids to small touch indices. A new finger takes the lowest free one:
// with 0 and 1 down, lifting 0 makes the next finger 0 again while the other keeps 1. Without
// `allocate` an unknown finger gives -1, which is how Handle recognises a touch that began on the
// panel.
int Window::FingerIndex(int64_t fingerId, bool allocate) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end())
        return it->second;
    if (!allocate)
        return -1;
    int index = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; }))
        ++index;
    fingers_[fingerId] = index;
    return index;
}

void Window::SetFocused(bool focused) {
    if (focused == focused_)
        return;
    focused_ = focused;
    // The state is stored before the engine is told, so IsFocused already gives the new answer
    // during the notification, and changes are tracked with no engine running.
    if (Engine* engine = Engine::TryCurrent())
        engine->SendApplicationFocus(focused);
}

void Window::SetMinimised(bool minimised) {
    if (minimised == minimised_)
        return;
    minimised_ = minimised;
    if (Engine* engine = Engine::TryCurrent())
        engine->SendApplicationPause(minimised);
}

void Window::Handle(const SDL_Event& event) {
    const bool engine = Engine::TryCurrent() != nullptr;
    // The filter runs for each event even when there is no engine, so the panel can still react.
    // `taken` only holds back input; closing, focus and minimising are handled below regardless.
    const bool taken = filter_ && filter_(event);
    const bool feed = engine && !taken;
    float x = 0, y = 0;
    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != SDL_GetWindowID(window_))
            break;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // The leave is reported only if the game had the mouse, so crossing the panel on the
            // way out does not send a second one.
            if (feed && mouseInGame_)
                Input::Feed().MouseLeave();
            mouseInGame_ = false;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetMinimised(false);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MouseButton(event.button.button);
        // SDL can synthesise mouse events from touches; those are skipped because the finger
        // events below already deliver the same touch.
        if (!feed || event.button.which == SDL_TOUCH_MOUSEID || button < 0)
            break;
        ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
        // One bit per engine button: left is 1, right 2, middle 4. A release is passed on only
        // when its bit is set, wherever the pointer is by then, so a drag from the game that ends
        // over the panel still ends for the game.
        const unsigned bit = 1u << button;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            if (x >= static_cast<float>(GameWidth()))
                break; // on the panel
            pressedInGame_ |= bit;
            Input::Feed().MouseDown(button, {x, y});
        } else if (pressedInGame_ & bit) {
            pressedInGame_ &= ~bit;
            Input::Feed().MouseUp(button, {x, y});
        }
        break;
    }
    case SDL_MOUSEMOTION:
        // Tests `engine`, not `feed`: motion the filter has taken must still get to the branch
        // that tells the game the mouse has left.
        if (!engine || event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), x, y);
        if (taken || x >= static_cast<float>(GameWidth())) {
            // Over the simulator panel, not over the game.
            if (mouseInGame_)
                Input::Feed().MouseLeave();
            mouseInGame_ = false;
            break;
        }
        mouseInGame_ = true;
        Input::Feed().MouseMove({x, y});
        break;
    case SDL_MOUSEWHEEL:
        if (!feed || event.wheel.which == SDL_TOUCH_MOUSEID || !mouseInGame_)
            break;
        // A flipped wheel reports the opposite sign, so negating it gives the game one direction
        // whatever the system's scroll setting.
        Input::Feed().Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        // Key repeats are dropped, so holding a key feeds a single KeyDown; repeated characters
        // still arrive as text input.
        if (feed && !event.key.repeat)
            Input::Feed().KeyDown(KeyName(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        if (feed)
            Input::Feed().KeyUp(KeyName(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        if (feed)
            Input::Feed().Text(event.text.text);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (!feed)
            break;
        // Finger positions are fractions of the window from its upper-left corner, so they scale
        // straight to drawable pixels: y = 0.25 on a height of 1920 becomes 0.75 * 1920 = 1440
        // from the bottom.
        x = event.tfinger.x * static_cast<float>(DrawableWidth());
        y = (1 - event.tfinger.y) * static_cast<float>(DrawableHeight());
        const int64_t id = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            if (x < static_cast<float>(GameWidth())) // else on the panel
                Input::Feed().TouchDown(FingerIndex(id, true), {x, y});
        } else if (event.type == SDL_FINGERMOTION) {
            const int index = FingerIndex(id, false);
            if (index >= 0)
                Input::Feed().TouchMove(index, {x, y});
        } else {
            const int index = FingerIndex(id, false);
            if (index >= 0)
                Input::Feed().TouchUp(index, {x, y});
            // Frees the index for the next finger, after TouchUp has used it; erasing an id that
            // was never registered does nothing.
            fingers_.erase(id);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace engine
