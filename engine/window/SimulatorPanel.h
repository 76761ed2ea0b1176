#pragma once
// The device simulator panel of the desktop window, drawn with Dear ImGui over the game's frame in the
// same OpenGL 3.3 context. It stands in for the phone around the game:
//   - the system's permission dialog, one waiting request at a time ("Allow" / "Don't allow"), shown
//     even while the panel is hidden, with the game dimmed behind it;
//   - the network: whether the simulated network is used, online or offline, the ping delay;
//   - the app: pause and resume, losing and regaining the focus;
//   - push messages: a token or a message sender typed in and sent;
//   - analytics: the consent map and the collection switch as handed over (read-only).
// F1 shows or hides the panel. Events Dear ImGui wants (the mouse over one of its windows or held
// since a press on one, the keyboard while one of its fields has the focus, any mouse or touch while
// the permission dialog is up) are kept from the game. Needs the window's OpenGL context current for
// its whole life; one at a time.

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class SimulatorPanel {
public:
    /// The dialog buttons' colour, 0..255 RGB (the hovered and pressed ones are lighter).
    static constexpr unsigned char kButtonRed = 26;
    static constexpr unsigned char kButtonGreen = 115;
    static constexpr unsigned char kButtonBlue = 232;

    /// Sets Dear ImGui up on `window` and its current OpenGL context `glContext`.
    SimulatorPanel(SDL_Window* window, void* glContext);
    ~SimulatorPanel();
    SimulatorPanel(const SimulatorPanel&) = delete;
    SimulatorPanel& operator=(const SimulatorPanel&) = delete;

    /// The question the permission dialog asks for the permission `name`.
    static std::string QuestionFor(const std::string& name);

    /// Feeds one window event to the panel (F1 toggles it); true when the game must not get it.
    bool HandleEvent(const SDL_Event& event);
    /// Draws the panel (when visible) and the permission dialog (when a request waits) over the
    /// current frame.
    void Draw();

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    void DrawPermissionDialog();
    void DrawPanel();
    void DrawNetwork();
    void DrawApp();
    void DrawPush();
    void DrawAnalytics();

    bool visible_ = true;
    bool dialogShown_ = false;
    float pingDelay_ = 0.05f;
    char pushText_[256] = {};
};

} // namespace engine
