#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, laid out as a phone beside its
// simulator: the game area, the screen of the current engine, takes the window's drawable but for a
// strip at the right kept for the device simulator panel (SetPanelWidth; none by default). While open
// the window keeps Screen's size at the game area's (pixels) and hands the window's events to the
// current engine: mouse buttons, motion and wheel, keys, typed text and touch fingers go to
// Input::Feed() in pixels from the lower-left corner of the game area; a press or a touch that starts
// outside it (on the panel) never reaches the game, a release reaches it when its press did, and the
// mouse moving out of it is the mouse leaving. Focus gained or lost and minimise or restore send the
// application focus and pause notifications, each only when the state really changes; closing the
// window sets IsCloseRequested. An event filter, when set, sees every event first and can keep it from
// the game.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
public:
    struct Options {
        /// The game area's size, in window units, with no panel.
        int width = 540;
        int height = 960;
        std::string title = "Grimsholt AR Trails";
        bool resizable = true;
        /// Wait for the display's refresh between frames.
        bool vsync = true;
        /// The strip kept for the simulator panel from the start, in window units (see SetPanelWidth):
        /// the window opens that much wider.
        int panelWidth = 0;
    };

    /// Opens a window and makes its context current; null with `error` set when there is no display
    /// or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Open(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles every waiting event and sets the screen size (the current engine's, when one is).
    void PumpEvents();
    /// Shows the frame drawn.
    void Present();
    /// Puts a press (or a release) of the left mouse button at drawable pixels (x, y from the
    /// lower-left corner) into the system's event queue, as the mouse would: it reaches the game
    /// through PumpEvents.
    void QueueClick(float x, float y, bool press);
    /// Drawable pixels from the lower-left corner to a position in window coordinates.
    void ToWindow(float x, float y, float& windowX, float& windowY) const;

    /// Size of the drawable area in pixels.
    int DrawableWidth() const;
    int DrawableHeight() const;
    /// Size of the game area in pixels: the drawable area from its lower-left corner, without the
    /// panel's strip at the right; at least 1 x 1.
    int GameWidth() const;
    int GameHeight() const;
    /// Keeps a strip `width` window units wide at the right of the window for the simulator panel
    /// (0: none). The window grows or shrinks by the change, so that the game area keeps its size,
    /// unless it is maximised or full screen: then the game area gives up or takes the room.
    void SetPanelWidth(int width);
    /// The panel's strip, in window units.
    int PanelWidth() const { return panelWidth_; }
    /// True once the window has been closed by its user.
    bool IsCloseRequested() const { return closeRequested_; }
    bool IsFocused() const { return focused_; }
    bool IsMinimised() const { return minimised_; }
    /// Called with each event before the window handles it; when it returns true the event does not
    /// reach the game (window events are handled all the same). Empty: none.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
    SDL_Window* SdlWindow() const { return window_; }
    /// The OpenGL context (an SDL_GLContext).
    void* GlContext() const { return context_; }

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    /// A position in window coordinates to drawable pixels from the lower-left corner.
    void ToPixels(float windowX, float windowY, float& x, float& y) const;
    int FingerIndex(int64_t fingerId, bool allocate);
    /// The panel's strip in drawable pixels.
    int PanelPixels() const;
    void SetFocused(bool focused);
    void SetMinimised(bool minimised);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    int panelWidth_ = 0;
    /// Whether the game was told of the mouse over it (and not of it leaving since).
    bool mouseInGame_ = false;
    /// The mouse buttons whose press went to the game (bit per engine button number).
    unsigned pressedInGame_ = 0;
    std::map<int64_t, int> fingers_;
    std::function<bool(const SDL_Event&)> filter_;
};

} // namespace engine
