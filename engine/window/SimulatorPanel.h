#pragma once
// The device simulator panel of the desktop window, drawn with Dear ImGui over the game's frame in the
// same OpenGL 3.3 context. It stands in for the phone around the game:
//   - the system's permission dialog, one waiting request at a time ("Allow" / "Don't allow"), shown
//     even while the panel is hidden, with the game dimmed behind it;
//   - the share sheet, while the game's share request is pending and no permission dialog is up: the
//     title and the address, "Copy address" (puts the address on the system clipboard and closes the
//     sheet) and "Close"; shown like the permission dialog, even while the panel is hidden, modal over
//     the dimmed game;
//   - the network: whether the simulated network is used, online or offline, the ping delay;
//   - the app: pause and resume, losing and regaining the focus;
//   - push messages: a token or a message sender typed in and sent;
//   - analytics: the consent map and the collection switch as handed over (read-only);
//   - the debug view: while its checkbox is on (from the start in editor mode), the debug lines of the
//     frame (DebugLines) drawn over the game's frame, projected with the main camera and cut at its
//     near plane, beneath the panel and the dialogs; also while the panel is hidden.
// F1 shows or hides the panel. Events Dear ImGui wants (the mouse over one of its windows or held
// since a press on one, the keyboard while one of its fields has the focus, any mouse or touch while
// a dialog is up) are kept from the game. Needs the window's OpenGL context current for its whole
// life; one at a time.

#include <optional>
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
    /// Draws the debug view (when on), the panel (when visible) and the permission dialog (when a
    /// request waits) or else the share sheet (when one is pending) over the current frame.
    void Draw();

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    /// Whether the debug lines are drawn; until set, whether the running engine is in editor mode.
    bool debugView() const;
    void SetDebugView(bool on) { debugView_ = on; }

private:
    /// Starts one of the phone's dialogs, centred over the dimmed game; EndDialog after it, always.
    static bool BeginDialog(const char* id);
    static void EndDialog();
    /// True when it drew the dialog.
    bool DrawPermissionDialog();
    bool DrawShareSheet();
    void DrawDebugView();
    void DrawPanel();
    void DrawNetwork();
    void DrawApp();
    void DrawPush();
    void DrawAnalytics();
    void DrawDebug();

    bool visible_ = true;
    bool dialogShown_ = false;
    std::optional<bool> debugView_;
    float pingDelay_ = 0.05f;
    char pushText_[256] = {};
};

} // namespace engine
