/*
 * Runs a Dear ImGui context that draws the simulator's controls beside the game's screen, and the
 * phone's dialogs and debug lines over it. SDL events go through HandleEvent, which tells whether
 * the panel takes them, and Draw builds and renders one whole interface frame. The two are linked
 * by dialogShown_, which Draw sets and HandleEvent reads for the events that follow. Fonts are
 * made in Draw before the frame begins, and the dialogs' measures follow the size of the game's
 * screen. The window's OpenGL context is needed from construction to destruction.
 */
#include "engine/window/SimulatorPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AnalyticsService.h"
#include "engine/device/AppInfo.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PushService.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/ui/FontMetrics.h"
#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

constexpr const char* kAppName = "Grimsholt AR Trails";
/// The width of the debug view's lines, in window units.
constexpr float kDebugLineWidth = 2.0f;

/// The game's interface design: its canvases are made for this screen and scaled to the real one by
/// the geometric mean of the width and height ratios.
constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;

/// The dialogs' measures, in units of the game's interface design (at 1080 pixels across, 3 units
/// make one of a phone's density-independent points).
constexpr float kDialogPadding = 72;
constexpr float kDialogRounding = 84;
constexpr float kDialogSpacing = 36;
// Half of this is also the corner rounding of the buttons, which gives them fully round ends.
constexpr float kDialogButtonHeight = 120;
/// The share of the game's width a dialog takes, and its widest, in design units.
constexpr float kDialogWidthShare = 0.88f;
// On a landscape screen of 1920 by 1080 pixels the design unit is one pixel; 0.88 of the width
// would be 1689.6, so this limit takes over at 1680.
constexpr float kDialogMaxWidth = 1680;

/// The characters the fonts are made with: Latin, Latin-1, Latin Extended-A, general punctuation
/// (dashes, quotes, ellipsis) and the euro sign.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20AC, 0x20AC, 0};

ImVec4 Rgb(float r, float g, float b) {
    return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// Finger events count as mouse events, so that touches are held back from the game under the same
// conditions as clicks.
bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

} // namespace

SimulatorPanel::SimulatorPanel(Window& window) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without these file names Dear ImGui writes no settings or log file into the working
    // directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // The backends keep their data in the current ImGui context, so they are set up after
    // CreateContext. No font is added here; the first Draw does that through UpdateFonts.
    ImGui_ImplSDL2_InitForOpenGL(window.SdlWindow(), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    pingDelay_ = SimulatedNetwork::kDefaultPingDelay;
    // Taken from the window, so that the flag and the strip's width agree from the start.
    visible_ = window.PanelWidth() > 0;
}

// debugView_ stays empty until the checkbox in DrawDebug is clicked. Until then the editor setting
// decides, and from then on the clicked value does.
bool SimulatorPanel::IsDebugViewOn() const {
    // Read while drawing rather than when made: the panel is made before the engine it shows.
    return debugView_.value_or(AppInfo::IsEditor());
}

// The flag and the window's panel width change together here: the flag decides whether Draw calls
// DrawPanel, the width how much room the strip is given.
void SimulatorPanel::SetVisible(bool visible) {
    visible_ = visible;
    window_.SetPanelWidth(visible ? kWidth : 0);
}

float SimulatorPanel::DialogScale(int width, int height) {
    // A screen of 540 by 960 gives sqrt(0.5 * 0.5) = 0.5. One of 1080 by 2400 gives sqrt(1 *
    // 1.25), about 1.12, so extra height enlarges the dialogs less than in proportion.
    return std::sqrt(static_cast<float>(width) / kDesignWidth * static_cast<float>(height) / kDesignHeight);
}

// Converts the game's width from drawable pixels to the window units Dear ImGui lays out in: 1080
// pixels at a framebuffer scale of 2 are 540 units. A scale of zero counts as 1 to avoid dividing
// by it.
float SimulatorPanel::GameWidthUnits() const {
    const float scale = ImGui::GetIO().DisplayFramebufferScale.x;
    return static_cast<float>(window_.GameWidth()) / (scale > 0 ? scale : 1.0f);
}

// The size of one design unit in window units. It relies on the framebuffer scale that the SDL
// backend sets in its NewFrame, so it is meant for use inside a frame.
float SimulatorPanel::DesignUnits() const {
    const float scale = ImGui::GetIO().DisplayFramebufferScale.y;
    return DialogScale(window_.GameWidth(), window_.GameHeight()) / (scale > 0 ? scale : 1.0f);
}

void SimulatorPanel::UpdateFonts() {
    // Made before the frame starts; the font texture is made again only when the game's screen
    // changed size enough to change a font's pixel size.
    int windowWidth = 1, windowHeight = 1;
    // The sizes are asked of SDL directly because Dear ImGui's display size and scale are not
    // refreshed until the SDL backend's NewFrame, which comes after this.
    SDL_GetWindowSize(window_.SdlWindow(), &windowWidth, &windowHeight);
    const float framebufferScale =
        static_cast<float>(window_.DrawableHeight()) / static_cast<float>(windowHeight);
    const float units = DialogScale(window_.GameWidth(), window_.GameHeight()) / framebufferScale;
    // Snaps the scale to steps in which the title is a whole number of pixels high. Small changes
    // of size therefore give exactly the same value, and the comparison below can be exact.
    const float scale = std::round(units * kDialogTitleSize) / kDialogTitleSize;
    if (scale == fontScale_)
        return;
    // A scale of 0 means that no fonts have been made yet, so a missing font file is reported once
    // and not at every later rebuild.
    const bool first = fontScale_ == 0;
    fontScale_ = scale;
    ImGuiIO& io = ImGui::GetIO();
    // This makes the old font pointers invalid, so each of the four must be set again before the
    // next frame uses them.
    io.Fonts->Clear();
    const bool haveFont = std::filesystem::exists(FontMetrics::kDefaultFontFile);
    if (!haveFont && first)
        Log::Error(std::string("The device simulator cannot read the interface font ") +
                   FontMetrics::kDefaultFontFile + "; its texts are drawn in a fallback font");
    // Dear ImGui sizes a font by the height from its ascent to its descent, the game by its em: the
    // ratio of the two, read once from a font made for it, turns the game's sizes into Dear ImGui's.
    if (haveFont && emRatio_ == 0) {
        // Static because the atlas keeps the pointer to the range instead of copying it. One glyph
        // is enough, as only the font's ascent is read.
        static constexpr ImWchar kSpace[] = {0x0020, 0x0020, 0};
        const ImFont* probe =
            io.Fonts->AddFontFromFileTTF(FontMetrics::kDefaultFontFile, 100, nullptr, kSpace);
        // The ascent is filled in by building the atlas, not by adding the font.
        io.Fonts->Build();
        // If the game's ascent at 100 were 90 and the probe's 75, the ratio would be 1.2, and an
        // em of 50 pixels would be asked for as 60. When the probe fails the ratio becomes 1,
        // which also keeps it from being tried again.
        emRatio_ = probe && probe->Ascent > 0 ? FontMetrics::Default().Ascent(100) / probe->Ascent : 1.0f;
        io.Fonts->Clear();
    }
    auto add = [&](float size) {
        ImFontConfig config;
        config.OversampleH = 2;
        // Keeps the text of a very small game screen from shrinking below 6 pixels.
        config.SizePixels = std::max(6.0f, size);
        if (!haveFont)
            return io.Fonts->AddFontDefault(&config);
        return io.Fonts->AddFontFromFileTTF(FontMetrics::kDefaultFontFile, config.SizePixels, &config,
                                            kGlyphRanges);
    };
    // Not multiplied by the scale: the panel's text keeps its size while the dialogs' text follows
    // the game's screen.
    panelFont_ = add(kPanelFontSize);
    // The game's sizes, their em in whole pixels.
    const float em = haveFont ? emRatio_ : 1.0f;
    titleFont_ = add(std::round(kDialogTitleSize * scale) * em);
    textFont_ = add(std::round(kDialogTextSize * scale) * em);
    buttonFont_ = add(std::round(kDialogButtonSize * scale) * em);
    io.FontDefault = panelFont_;
    // On the first call there is no texture to replace, and the OpenGL backend's NewFrame makes
    // it. After that a rebuilt atlas must be uploaded here, or the new glyph positions would be
    // read from the old texture.
    if (fontTextureMade_) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

SimulatorPanel::~SimulatorPanel() {
    // The reverse of the constructor's order: the backends are shut down while the context that
    // holds their data still exists.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// A permission without a question of its own is shown by its bare name.
std::string SimulatorPanel::QuestionFor(const std::string& name) {
    const std::string allow = std::string("Allow ") + kAppName + " to ";
    if (name == PermissionService::kFineLocation)
        return allow + "access this device's location?";
    if (name == PermissionService::kCamera)
        return allow + "take pictures and record video?";
    if (name == PermissionService::kPostNotifications)
        return allow + "send you notifications?";
    return name;
}

bool SimulatorPanel::HandleEvent(const SDL_Event& event) {
    // Both the press and the release of F1 are taken, so neither half is reported as free for the
    // game. Repeats are ignored, or holding the key would switch the panel on and off.
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat)
            SetVisible(!visible_);
        return true;
    }
    // Dear ImGui is given every event but F1, even those it does not capture, so that its record
    // of the pointer and keys stays complete.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // While a dialog is up, mouse and touch events are taken wherever they fall, not just over the
    // dialog, which makes it modal for the game.
    if (IsMouseEvent(event.type))
        return dialogShown_ || io.WantCaptureMouse;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT)
        return io.WantCaptureKeyboard || io.WantTextInput;
    return false;
}

// The font rebuild has to come before NewFrame, since the atlas may not change during a frame. The
// debug lines are drawn before the dialogs and share their background list, so a dialog's dimming
// covers them.
void SimulatorPanel::Draw() {
    UpdateFonts();
    ImGui_ImplOpenGL3_NewFrame();
    // The backend's first NewFrame has just made the font texture; from now on UpdateFonts must
    // replace it itself.
    fontTextureMade_ = true;
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Both are updated even while the panel is hidden, so hiding it does not stop the simulated
    // location or AR device.
    location_.Update();
    arDevice_.Update();
    if (IsDebugViewOn())
        DrawDebugView();
    if (visible_)
        DrawPanel();
    // One of the phone's dialogs at a time: the system's permission question comes first.
    dialogShown_ = DrawPermissionDialog() || DrawShareSheet();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Pushes the dialog's font and style and opens its window. EndDialog must follow whether this
// returns true or false, since the pushes and the Begin have happened either way.
bool SimulatorPanel::BeginDialog(const char* id) {
    // Over the game's screen only, the panel beside it left as it is.
    const ImGuiIO& io = ImGui::GetIO();
    const float gameWidth = GameWidthUnits();
    const float u = DesignUnits();
    // The background list lies above the game's image but beneath the ImGui windows, so the dialog
    // itself is not dimmed.
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(gameWidth, io.DisplaySize.y),
                                                  IM_COL32(0, 0, 0, 140));
    ImGui::SetNextWindowPos(ImVec2(gameWidth * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    // A height of 0 lets the window fit its content.
    ImGui::SetNextWindowSize(ImVec2(std::min(gameWidth * kDialogWidthShare, kDialogMaxWidth * u), 0),
                             ImGuiCond_Always);
    // Asked for in each frame the dialog is drawn, so that it stays in front of the panel.
    ImGui::SetNextWindowFocus();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kDialogPadding * u, kDialogPadding * u));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, kDialogRounding * u);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kDialogSpacing * u, kDialogSpacing * u * 0.5f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, kDialogButtonHeight * u * 0.5f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Rgb(242, 240, 245));
    ImGui::PushStyleColor(ImGuiCol_Text, Rgb(28, 27, 31));
    ImGui::PushStyleColor(ImGuiCol_Button, Rgb(kButtonRed, kButtonGreen, kButtonBlue));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Rgb(66, 140, 240));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Rgb(90, 160, 245));
    ImGui::PushFont(titleFont_);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    return ImGui::Begin(id, nullptr, flags);
}

// The counts must match BeginDialog's five colours and five style variables; a push added there
// needs its count raised here.
void SimulatorPanel::EndDialog() {
    ImGui::End();
    ImGui::PopFont();
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(5);
}

// Returns 0 for the left button, 1 for the right one and -1 while neither is pressed.
int SimulatorPanel::DialogButtons(const char* left, const char* right) {
    const float u = DesignUnits();
    ImGui::Dummy(ImVec2(0, kDialogSpacing * u * 0.5f));
    ImGui::PushFont(buttonFont_);
    ImGui::PushStyleColor(ImGuiCol_Text, Rgb(255, 255, 255));
    // Two equal buttons and the gap between them fill the line: 800 units with a gap of 20 give
    // 390 each.
    const float width = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
    int pressed = -1;
    if (ImGui::Button(left, ImVec2(width, kDialogButtonHeight * u)))
        pressed = 0;
    ImGui::SameLine();
    if (ImGui::Button(right, ImVec2(width, kDialogButtonHeight * u)))
        pressed = 1;
    ImGui::PopStyleColor();
    ImGui::PopFont();
    return pressed;
}

bool SimulatorPanel::DrawPermissionDialog() {
    // The list is held here by value, so the reference to the name below stays valid after
    // AnswerPending has dealt with the request.
    const std::vector<std::string> pending = PermissionService::PendingRequests();
    if (pending.empty())
        return false;
    // One dialog at a time, as the phone asks: the first request waiting.
    const std::string& name = pending.front();
    // Dear ImGui makes the window's identity from the part after the three hashes, so each
    // permission gets a window of its own.
    const std::string id = "###permission " + name;
    if (BeginDialog(id.c_str())) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(QuestionFor(name).c_str());
        ImGui::PopTextWrapPos();
        // With no button pressed the request is left pending, and the question is drawn again in
        // the next frame.
        const int pressed = DialogButtons("Allow", "Don't allow");
        if (pressed == 0)
            PermissionService::AnswerPending(name, PermissionService::Answer::Granted);
        else if (pressed == 1)
            PermissionService::AnswerPending(name, PermissionService::Answer::Denied);
    }
    EndDialog();
    return true;
}

bool SimulatorPanel::DrawShareSheet() {
    if (!ShareSheet::Pending())
        return false;
    // A copy: the buttons below close the sheet.
    const ShareSheet::Sheet sheet = *ShareSheet::Pending();
    if (BeginDialog("###share sheet")) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(sheet.title.c_str());
        ImGui::PushFont(textFont_);
        ImGui::PushStyleColor(ImGuiCol_Text, Rgb(73, 69, 79));
        ImGui::TextUnformatted(sheet.address.c_str());
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::PopTextWrapPos();
        const int pressed = DialogButtons("Copy address", "Close");
        if (pressed == 0) {
            // SDL returns a nonzero value on failure. That is logged, and the sheet closes all the
            // same.
            if (SDL_SetClipboardText(sheet.address.c_str()) != 0)
                Log::Warning(std::string("Cannot copy the address to the clipboard: ") + SDL_GetError());
            ShareSheet::Close();
        } else if (pressed == 1) {
            ShareSheet::Close();
        }
    }
    EndDialog();
    return true;
}

// Draws the debug segments through the main camera, cutting each at the near plane before
// projecting it. Without a main camera nothing is drawn.
void SimulatorPanel::DrawDebugView() {
    const std::vector<DebugLines::Segment>& lines = DebugLines::Lines();
    const Camera* camera = Camera::main();
    if (lines.empty() || !camera)
        return;
    // Screen points are drawable pixels from the lower left; Dear ImGui draws in window units from
    // the upper left.
    const ImGuiIO& io = ImGui::GetIO();
    const float scaleX = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f;
    const float scaleY = io.DisplayFramebufferScale.y > 0 ? io.DisplayFramebufferScale.y : 1.0f;
    const float height = Camera::PixelHeight();
    const float nearPlane = camera->nearClipPlane;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    // Over the game's screen, not over the panel beside it.
    draw->PushClipRect(ImVec2(0, 0), ImVec2(GameWidthUnits(), io.DisplaySize.y));
    for (const DebugLines::Segment& line : lines) {
        Vector3 from = line.from, to = line.to;
        // The part in front of the near plane only; depth runs straight along the segment.
        const float depthFrom = camera->WorldToScreenPoint(from).z;
        const float depthTo = camera->WorldToScreenPoint(to).z;
        // Past this test at least one end is at or beyond the near plane, so in either branch
        // below the two depths differ and the division is by a nonzero number.
        if (depthFrom < nearPlane && depthTo < nearPlane)
            continue;
        // With the near plane at 0.3 and depths of -0.7 and 1.3 the fraction is 1.0 / 2.0, so the
        // start moves to the middle of the segment, where the depth is 0.3.
        if (depthFrom < nearPlane)
            from = Vector3::LerpUnclamped(from, to, (nearPlane - depthFrom) / (depthTo - depthFrom));
        else if (depthTo < nearPlane)
            to = Vector3::LerpUnclamped(to, from, (nearPlane - depthTo) / (depthFrom - depthTo));
        // Projected again after the cut, because a point behind the camera would land at a
        // mirrored place on the screen.
        const Vector3 a = camera->WorldToScreenPoint(from);
        const Vector3 b = camera->WorldToScreenPoint(to);
        const ImU32 colour =
            ImGui::ColorConvertFloat4ToU32(ImVec4(line.color.r, line.color.g, line.color.b, line.color.a));
        // On a screen 1920 pixels high with a scale of 2, a point at y = 480 from the bottom is
        // drawn at (1920 - 480) / 2 = 720 from the top.
        draw->AddLine(ImVec2(a.x / scaleX, (height - a.y) / scaleY),
                      ImVec2(b.x / scaleX, (height - b.y) / scaleY), colour, kDebugLineWidth);
    }
    draw->PopClipRect();
}

void SimulatorPanel::DrawPanel() {
    // The whole strip beside the game's screen, however wide the window's user made it.
    const ImGuiIO& io = ImGui::GetIO();
    const float left = GameWidthUnits();
    ImGui::SetNextWindowPos(ImVec2(left, 0), ImGuiCond_Always);
    // At least one unit wide, because Dear ImGui reads a size of 0 as a request to fit the
    // content.
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, io.DisplaySize.x - left), io.DisplaySize.y),
                             ImGuiCond_Always);
    // Without NoBringToFrontOnFocus a click on the panel could raise it above other windows.
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("Device simulator (F1)", nullptr, flags)) {
        if (ImGui::CollapsingHeader("Location", ImGuiTreeNodeFlags_DefaultOpen))
            location_.Draw();
        if (ImGui::CollapsingHeader("AR device", ImGuiTreeNodeFlags_DefaultOpen))
            arDevice_.Draw();
        if (ImGui::CollapsingHeader("Network", ImGuiTreeNodeFlags_DefaultOpen))
            DrawNetwork();
        if (ImGui::CollapsingHeader("App", ImGuiTreeNodeFlags_DefaultOpen))
            DrawApp();
        if (ImGui::CollapsingHeader("Push", ImGuiTreeNodeFlags_DefaultOpen))
            DrawPush();
        if (ImGui::CollapsingHeader("Analytics", ImGuiTreeNodeFlags_DefaultOpen))
            DrawAnalytics();
        if (ImGui::CollapsingHeader("Debug", ImGuiTreeNodeFlags_DefaultOpen))
            DrawDebug();
    }
    // Called even when Begin returned false, as Dear ImGui requires.
    ImGui::End();
}

void SimulatorPanel::DrawNetwork() {
    bool simulate = SimulatedNetwork::IsEnabled();
    // The checkbox writes the new value into the local variable, so the controls below are enabled
    // or greyed in the same frame.
    if (ImGui::Checkbox("simulate the network", &simulate))
        SimulatedNetwork::SetEnabled(simulate);
    ImGui::BeginDisabled(!simulate);
    bool online = SimulatedNetwork::IsOnline();
    if (ImGui::Checkbox("online", &online))
        SimulatedNetwork::SetOnline(online);
    const float delay = SimulatedNetwork::PingDelay();
    // A negative delay stands for a ping that gets no answer.
    bool never = delay < 0;
    // While "never" is on, pingDelay_ is left alone; it keeps the last real delay, which unticking
    // the box restores.
    if (!never)
        pingDelay_ = delay;
    ImGui::BeginDisabled(never);
    if (ImGui::SliderFloat("ping delay", &pingDelay_, 0.0f, 5.0f, "%.2f s"))
        SimulatedNetwork::SetPingDelay(pingDelay_);
    ImGui::EndDisabled();
    if (ImGui::Checkbox("never", &never)) {
        if (never)
            SimulatedNetwork::SetPingNever();
        else
            SimulatedNetwork::SetPingDelay(pingDelay_);
    }
    ImGui::EndDisabled();
}

void SimulatorPanel::DrawApp() {
    Engine* engine = Engine::TryCurrent();
    // A disabled button does not report a press, so the engine pointer is not used below when it
    // is null.
    ImGui::BeginDisabled(engine == nullptr);
    if (ImGui::Button("Pause"))
        engine->SendApplicationPause(true);
    ImGui::SameLine();
    if (ImGui::Button("Resume"))
        engine->SendApplicationPause(false);
    if (ImGui::Button("Lose focus"))
        engine->SendApplicationFocus(false);
    ImGui::SameLine();
    if (ImGui::Button("Regain focus"))
        engine->SendApplicationFocus(true);
    ImGui::EndDisabled();
}

void SimulatorPanel::DrawPush() {
    ImGui::SetNextItemWidth(-1);
    // Both buttons send this one buffer. sizeof gives its capacity only while pushText_ is an
    // array, not a pointer.
    ImGui::InputTextWithHint("##push", "token or sender", pushText_, sizeof(pushText_));
    if (ImGui::Button("Send token"))
        PushService::SendToken(pushText_);
    ImGui::SameLine();
    if (ImGui::Button("Send message"))
        PushService::SendMessage(pushText_);
}

void SimulatorPanel::DrawAnalytics() {
    ImGui::Text("collection: %s", AnalyticsService::CollectionEnabled() ? "on" : "off");
    const AnalyticsService::ConsentMap& consent = AnalyticsService::Consent();
    if (consent.empty())
        ImGui::TextDisabled("no consent handed over yet");
    for (const auto& [type, status] : consent)
        ImGui::BulletText("%s: %s", AnalyticsService::Name(type), AnalyticsService::Name(status));
}

void SimulatorPanel::DrawDebug() {
    // A local copy, so that merely showing the box does not fill debugView_ and end its following
    // of the editor setting.
    bool debugView = this->IsDebugViewOn();
    if (ImGui::Checkbox("Debug view", &debugView))
        debugView_ = debugView;
}

} // namespace engine
