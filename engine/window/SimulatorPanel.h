#pragma once
// The device simulator panel of the desktop window, drawn with Dear ImGui once the game's frame is, in
// the same OpenGL 3.3 context. The window is laid out as a phone beside its simulator: the game's
// screen at the left, the panel in a strip of kWidth window units at the right (Window::SetPanelWidth),
// never over the game. It stands in for the phone around the game:
//   - the system's permission dialog, one waiting request at a time ("Allow" / "Don't allow"), shown
//     even while the panel is hidden, over the game's screen dimmed behind it;
//   - the share sheet, while the game's share request is pending and no permission dialog is up: the
//     title and the address, "Copy address" (puts the address on the system clipboard and closes the
//     sheet) and "Close"; shown like the permission dialog, even while the panel is hidden, modal over
//     the dimmed game;
//     both dialogs look like a phone's: sized to the game's screen as the game's own interface is (a
//     design for 1080 x 1920 pixels scaled to the screen, see DialogScale), in the game's font (DejaVu
//     Sans) at a phone's sizes (kDialogTitleSize, kDialogTextSize, kDialogButtonSize);
//   - the device position (LocationPanel): the source and its status, a minimap of the trail (a click
//     puts the device there), the arrow keys to walk, a GPX track played back;
//   - the AR device (ARDevicePanel): its pose and "Reset"; in the AR scene the right mouse button or two
//     fingers turn it and W, A, S, D walk it;
//   - the network: whether the simulated network is used, online or offline, the ping delay;
//   - the app: pause and resume, losing and regaining the focus;
//   - push messages: a token or a message sender typed in and sent;
//   - analytics: the consent map and the collection switch as handed over (read-only);
//   - the debug view: while its checkbox is on (from the start in editor mode), the debug lines of the
//     frame (DebugLines) drawn over the game's frame, projected with the main camera and cut at its
//     near plane, beneath the panel and the dialogs; also while the panel is hidden.
// The panel itself uses the game's font at a desktop size (kPanelFontSize). F1 shows or hides the
// panel; the window shrinks or grows by its strip, so the game's screen keeps its size. Events Dear ImGui
// wants (the mouse over one of its windows or held since a press on one, the keyboard while one of its fields
// has the focus, any mouse or touch while a dialog is up) are kept from the game. Needs the window's OpenGL
// context current for its whole life; one at a time.

#include "engine/window/ARDevicePanel.h"
#include "engine/window/LocationPanel.h"

#include <optional>
#include <string>

struct ImFont;
union SDL_Event;

namespace engine {

class Window;

class SimulatorPanel {
public:
    /// The width of the panel's strip, in window units.
    static constexpr int kWidth = 340;
    /// The panel's font size, in window units.
    static constexpr float kPanelFontSize = 15;
    /// The dialogs' font sizes in the units of the game's interface design (1080 x 1920): the question
    /// or title, the text under it (the shared address), the buttons' labels.
    static constexpr float kDialogTitleSize = 56;
    static constexpr float kDialogTextSize = 44;
    static constexpr float kDialogButtonSize = 48;

    /// The dialog buttons' colour, 0..255 RGB (the hovered and pressed ones are lighter).
    static constexpr unsigned char kButtonRed = 26;
    static constexpr unsigned char kButtonGreen = 115;
    static constexpr unsigned char kButtonBlue = 232;

    /// Sets Dear ImGui up on `window` and its OpenGL context (current); the panel starts shown when the
    /// window keeps a strip for it (Window::Options::panelWidth), else hidden.
    explicit SimulatorPanel(Window& window);
    ~SimulatorPanel();
    SimulatorPanel(const SimulatorPanel&) = delete;
    SimulatorPanel& operator=(const SimulatorPanel&) = delete;

    /// The question the permission dialog asks for the permission `name`.
    static std::string QuestionFor(const std::string& name);
    /// Pixels per unit of the game's interface design on a game screen of `width` x `height` pixels:
    /// the scale of the game's own canvases (a 1080 x 1920 design, matched half by width, half by
    /// height).
    static float DialogScale(int width, int height);

    /// Feeds one window event to the panel (F1 toggles it); true when the game must not get it.
    bool HandleEvent(const SDL_Event& event);
    /// Draws the debug view (when on), the panel (when visible) and the permission dialog (when a
    /// request waits) or else the share sheet (when one is pending) over the current frame.
    void Draw();

    bool IsVisible() const { return visible_; }
    /// Shows or hides the panel, its strip with it (the window grows or shrinks).
    void SetVisible(bool visible);
    /// Whether the debug lines are drawn; until set, whether the running engine is in editor mode.
    bool IsDebugViewOn() const;
    void SetDebugView(bool on) { debugView_ = on; }

private:
    /// The fonts, made again when the game's screen changes size.
    void UpdateFonts();
    /// Starts one of the phone's dialogs, centred over the dimmed game; EndDialog after it, always.
    bool BeginDialog(const char* id);
    void EndDialog();
    /// The dialog's buttons side by side, in the buttons' blue; the index of the one pressed, or -1.
    int DialogButtons(const char* left, const char* right);
    /// The game's screen, in window units from the upper-left corner.
    float GameWidthUnits() const;
    /// Window units per unit of the game's interface design.
    float DesignUnits() const;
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

    Window& window_;
    ImFont* panelFont_ = nullptr;
    ImFont* titleFont_ = nullptr;
    ImFont* textFont_ = nullptr;
    ImFont* buttonFont_ = nullptr;
    /// Dear ImGui's font size per em of the interface font; 0 before it is read.
    float emRatio_ = 0;
    /// The design-unit scale the fonts were made for; 0 before they are.
    float fontScale_ = 0;
    /// Whether Dear ImGui's renderer has made its font texture (at its first frame).
    bool fontTextureMade_ = false;
    bool visible_ = false;
    bool dialogShown_ = false;
    std::optional<bool> debugView_;
    float pingDelay_ = 0.05f;
    char pushText_[256] = {};
    LocationPanel location_;
    ARDevicePanel arDevice_;
};

} // namespace engine
