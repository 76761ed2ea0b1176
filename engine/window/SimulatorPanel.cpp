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

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr const char* kAppName = "Grimsholt AR Trails";
/// The width of the debug view's lines, in window units.
constexpr float kDebugLineWidth = 2.0f;

ImVec4 Rgb(float r, float g, float b) {
    return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

} // namespace

SimulatorPanel::SimulatorPanel(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    pingDelay_ = SimulatedNetwork::kDefaultPingDelay;
}

bool SimulatorPanel::debugView() const {
    // Read while drawing rather than when made: the panel is made before the engine it shows.
    return debugView_.value_or(AppInfo::IsEditor());
}

SimulatorPanel::~SimulatorPanel() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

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
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat)
            visible_ = !visible_;
        return true;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    if (IsMouseEvent(event.type))
        return dialogShown_ || io.WantCaptureMouse;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT)
        return io.WantCaptureKeyboard || io.WantTextInput;
    return false;
}

void SimulatorPanel::Draw() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (debugView())
        DrawDebugView();
    if (visible_)
        DrawPanel();
    // One of the phone's dialogs at a time: the system's permission question comes first.
    dialogShown_ = DrawPermissionDialog() || DrawShareSheet();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool SimulatorPanel::BeginDialog(const char* id) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize, IM_COL32(0, 0, 0, 140));
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(std::min(io.DisplaySize.x * 0.85f, 420.0f), 0), ImGuiCond_Always);
    ImGui::SetNextWindowFocus();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(18, 18));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 10);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Rgb(245, 245, 245));
    ImGui::PushStyleColor(ImGuiCol_Text, Rgb(20, 20, 20));
    ImGui::PushStyleColor(ImGuiCol_Button, Rgb(kButtonRed, kButtonGreen, kButtonBlue));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Rgb(66, 140, 240));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Rgb(90, 160, 245));
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
    return ImGui::Begin(id, nullptr, flags);
}

void SimulatorPanel::EndDialog() {
    ImGui::End();
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(2);
}

bool SimulatorPanel::DrawPermissionDialog() {
    const std::vector<std::string> pending = PermissionService::PendingRequests();
    if (pending.empty())
        return false;
    // One dialog at a time, as the phone asks: the first request waiting.
    const std::string& name = pending.front();
    const std::string id = "###permission " + name;
    if (BeginDialog(id.c_str())) {
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(QuestionFor(name).c_str());
        ImGui::PopTextWrapPos();
        ImGui::Dummy(ImVec2(0, 10));
        ImGui::PushStyleColor(ImGuiCol_Text, Rgb(255, 255, 255));
        const float width = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
        if (ImGui::Button("Allow", ImVec2(width, 36)))
            PermissionService::AnswerPending(name, PermissionService::Answer::Granted);
        ImGui::SameLine();
        if (ImGui::Button("Don't allow", ImVec2(width, 36)))
            PermissionService::AnswerPending(name, PermissionService::Answer::Denied);
        ImGui::PopStyleColor();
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
        ImGui::PushStyleColor(ImGuiCol_Text, Rgb(90, 90, 90));
        ImGui::TextUnformatted(sheet.address.c_str());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
        ImGui::Dummy(ImVec2(0, 10));
        ImGui::PushStyleColor(ImGuiCol_Text, Rgb(255, 255, 255));
        const float width = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
        if (ImGui::Button("Copy address", ImVec2(width, 36))) {
            if (SDL_SetClipboardText(sheet.address.c_str()) != 0)
                Log::Warning(std::string("Cannot copy the address to the clipboard: ") + SDL_GetError());
            ShareSheet::Close();
        }
        ImGui::SameLine();
        if (ImGui::Button("Close", ImVec2(width, 36)))
            ShareSheet::Close();
        ImGui::PopStyleColor();
    }
    EndDialog();
    return true;
}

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
    for (const DebugLines::Segment& line : lines) {
        Vector3 from = line.from, to = line.to;
        // The part in front of the near plane only; depth runs straight along the segment.
        const float depthFrom = camera->WorldToScreenPoint(from).z;
        const float depthTo = camera->WorldToScreenPoint(to).z;
        if (depthFrom < nearPlane && depthTo < nearPlane)
            continue;
        if (depthFrom < nearPlane)
            from = Vector3::LerpUnclamped(from, to, (nearPlane - depthFrom) / (depthTo - depthFrom));
        else if (depthTo < nearPlane)
            to = Vector3::LerpUnclamped(to, from, (nearPlane - depthTo) / (depthFrom - depthTo));
        const Vector3 a = camera->WorldToScreenPoint(from);
        const Vector3 b = camera->WorldToScreenPoint(to);
        const ImU32 colour =
            ImGui::ColorConvertFloat4ToU32(ImVec4(line.color.r, line.color.g, line.color.b, line.color.a));
        draw->AddLine(ImVec2(a.x / scaleX, (height - a.y) / scaleY),
                      ImVec2(b.x / scaleX, (height - b.y) / scaleY), colour, kDebugLineWidth);
    }
}

void SimulatorPanel::DrawPanel() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 0), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Device simulator (F1)", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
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
    ImGui::End();
}

void SimulatorPanel::DrawNetwork() {
    bool simulate = SimulatedNetwork::IsEnabled();
    if (ImGui::Checkbox("simulate the network", &simulate))
        SimulatedNetwork::SetEnabled(simulate);
    ImGui::BeginDisabled(!simulate);
    bool online = SimulatedNetwork::IsOnline();
    if (ImGui::Checkbox("online", &online))
        SimulatedNetwork::SetOnline(online);
    const float delay = SimulatedNetwork::PingDelay();
    bool never = delay < 0;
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
    bool debugView = this->debugView();
    if (ImGui::Checkbox("Debug view", &debugView))
        debugView_ = debugView;
}

} // namespace engine
