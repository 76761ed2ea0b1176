/*
 * Opens, replaces and closes named panels whose templates arrive asynchronously. LoadPanelFromName
 * hands a live panel to ShowLivePanel or starts LoadPanel, whose answer comes back in
 * OnPanelLoaded; that makes the instance and only then unloads the panel being replaced. The
 * methods share the breadcrumb history and the state in the table records: loadPending,
 * loadRequest, unloadPending and assetInScene. Load callbacks keep a record's index, so uiElements
 * must keep its order and size while a load is on its way.
 */
#include "game/Scripts/Managers/UIManager.h"

#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

#include <algorithm>

namespace Tovik::UI {

using Managers::OnSceneLoadedState;

void UIManager::Register(engine::TypeRegistry& r) {
    data::UIPanel::Register(r);
    r.Component<UIManager>("UIManager")
        .Field("breadcrumbs", &UIManager::breadcrumbs)
        .Field("backgroundDownloader", &UIManager::backgroundDownloader)
        .Field("uiElements", &UIManager::uiElements)
        .Method("LoadPanelFromNameAndAddBreadcrumb", &UIManager::LoadPanelFromNameAndAddBreadcrumb)
        .Method("GoBack", &UIManager::GoBack)
        .Method("OnExperienceDataDownloaded", &UIManager::OnExperienceDataDownloaded);
}

void UIManager::OnEnable() {
    if (!Utils::ClaimSingleton(instance, this, Utils::SingletonLifetime::Scene,
                               Utils::SingletonCopy::RemovesComponent))
        return;
    // The listener is added only for a controller found here; when the field is set already, the
    // event has to be connected elsewhere. The same test keeps a second enable from adding the
    // listener twice.
    if (!backgroundDownloader) {
        backgroundDownloader = engine::Engine::FindFirstObjectByType<Utils::BackgroundDownloader>();
        if (backgroundDownloader)
            backgroundDownloader->onExperienceDataDownloadComplete.AddListener(
                this, &UIManager::OnExperienceDataDownloaded);
    }
}

// The pointer goes into the storage of uiElements and is good only until that vector is resized.
// Callers subtract uiElements.data() from it to get the record's index: a pointer to the third
// record gives 2.
data::UIPanel* UIManager::GetPanelFromName(const std::string& name) {
    for (auto& panel : uiElements)
        if (panel.panelName == name)
            return &panel;
    return nullptr;
}

data::UIPanel* UIManager::ActiveLoadedPanel() {
    return breadcrumbs.empty() ? nullptr : GetPanelFromName(breadcrumbs.back());
}

// Unlike GetPanelFromName, this passes over a record that has the name but no instance. The index
// is -1 when nothing is found, which UnloadAfterAFrame relies on.
bool UIManager::isPanelLoaded(const std::string& panelName, int& index) {
    for (size_t i = 0; i < uiElements.size(); ++i)
        if (uiElements[i].panelName == panelName && uiElements[i].assetInScene) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

void UIManager::LoadPanelFromNameAndAddBreadcrumb(const std::string& name) {
    LoadPanelFromName(name, true, false);
}

void UIManager::LoadPanelFromName(const std::string& name, bool addToBreadcrumb, bool clearActive) {
    data::UIPanel* panel = GetPanelFromName(name);
    // Leaving before anything is written keeps the history and lastActivePanel as they were for an
    // unknown name.
    if (!panel)
        return;
    // What this request replaces is read now, before anything is pushed or instanced, and is never the
    // panel itself.
    std::string replace;
    // With the history {start, map}, a request for a third panel replaces "map", while a request
    // for "map" itself replaces nothing.
    if (!clearActive && !breadcrumbs.empty() && breadcrumbs.back() != name)
        replace = breadcrumbs.back();
    lastActivePanel = replace;
    // Asked for again, the panel stays: an unload asked before does not take it.
    for (auto& record : uiElements)
        if (record.panelName == name)
            record.unloadPending = false;
    // ShowLivePanel edits the history itself, so this branch comes before the push below;
    // otherwise a return to an older entry would first add a duplicate.
    if (panel->assetInScene) {
        ShowLivePanel(*panel, replace, addToBreadcrumb, clearActive);
        return;
    }
    // Remembers whether this very request added the entry, so that a failed load takes back no
    // entry but its own.
    bool pushed = false;
    if (addToBreadcrumb && (breadcrumbs.empty() || breadcrumbs.back() != name)) {
        breadcrumbs.push_back(name);
        pushed = true;
    }
    if (panel->loadPending)
        return; // on its way; that load replaces what it was asked to
    LoadPanel(static_cast<size_t>(panel - uiElements.data()), replace, pushed);
}

void UIManager::ShowLivePanel(data::UIPanel& panel, const std::string& replace, bool addToBreadcrumb,
                              bool clearActive) {
    const std::string name = panel.panelName;
    // With the history {start, map, a, b}, asking for "map" leaves b, then a, and ends with
    // {start, map}. The search has shown that the name is there, so the loop stops before the
    // history runs empty.
    if (addToBreadcrumb && !clearActive &&
        std::find(breadcrumbs.begin(), breadcrumbs.end(), name) != breadcrumbs.end()) {
        // A return to a panel still on screen: everything above it in the history goes.
        while (breadcrumbs.back() != name) {
            // Copied because pop_back destroys the string, and Leave still needs the name.
            const std::string above = breadcrumbs.back();
            breadcrumbs.pop_back();
            Leave(above);
        }
        // The panel to replace was the last entry, so the loop has already left it and no separate
        // unload is needed.
        lastActivePanel.clear();
        return;
    }
    if (addToBreadcrumb && (breadcrumbs.empty() || breadcrumbs.back() != name))
        breadcrumbs.push_back(name);
    if (panel.isAdditive || replace.empty())
        return;
    engine::Log::Message("Unloading last active");
    UnloadPanel(replace, true);
    lastActivePanel.clear();
}

void UIManager::LoadPanel(size_t record, const std::string& replace, bool pushed) {
    data::UIPanel& panel = uiElements[record];
    engine::Log::Message("Loading Panel: " + panel.panelName);
    // Returning before loadPending is set lets a later request for the panel try again.
    if (!backgroundDownloader) {
        engine::Log::Error("Cannot download asset, Error: there is no download controller in the scene");
        return;
    }
    panel.loadPending = true;
    // The number ties the answer to this request. If this load gets 5 and Leave raises the counter
    // to 6, the answer arrives with 5 and is dropped, even when a newer load of the panel already
    // runs as 7.
    const unsigned request = ++panel.loadRequest;
    engine::Ref<UIManager> self = this;
    backgroundDownloader->LoadAsset(panel.panelObjectReference, [self, record, request, replace,
                                                                 pushed](const Utils::TemplateLoad& load) {
        if (!self) {
            // The start scene went while the panel was on its way.
            if (load.succeeded())
                Utils::BackgroundDownloader::Bundles().Release(load);
            return;
        }
        self->OnPanelLoaded(record, request, replace, pushed, load);
    });
}

void UIManager::OnPanelLoaded(size_t record, unsigned request, const std::string& replace, bool pushed,
                              const Utils::TemplateLoad& load) {
    data::UIPanel& panel = uiElements[record];
    // loadPending is left alone here, since it may by now belong to a newer request for the same
    // panel.
    if (panel.loadRequest != request) {
        // Cancelled by a GoBack: nothing is shown and nothing replaced.
        if (load.succeeded())
            Utils::BackgroundDownloader::Bundles().Release(load);
        return;
    }
    panel.loadPending = false;
    if (!load.succeeded() || !load.Result()) {
        engine::Log::Error("Cannot download asset, Error: " + load.error());
        // The entry goes only while it is still the last one; if another panel has been opened
        // over it, popping would remove the wrong name.
        if (pushed && !breadcrumbs.empty() && breadcrumbs.back() == panel.panelName)
            breadcrumbs.pop_back();
        return;
    }
    // A record can track one instance, so one that is still there goes before the new one takes
    // its place.
    if (panel.assetInScene)
        engine::Engine::Destroy(panel.assetInScene.Get());
    engine::GameObject* instanceObject = load.Result()->Instantiate();
    // Without an instance there is no object to carry the load, so it is released here.
    if (!instanceObject) {
        Utils::BackgroundDownloader::Bundles().Release(load);
        return;
    }
    data::UIPanel& live = uiElements[record]; // the table is the same; re-read after the panel woke
    live.assetInScene = instanceObject;
    // The load is handed to a component on the instance. UnloadNow relies on this: it destroys the
    // object and makes no release call of its own.
    auto* release = instanceObject->AddComponent<AssetReleaseOnDestroy>();
    release->assetReference = live.panelObjectReference;
    release->SetLoad(load);
    if (live.panelName == "map")
        mapScreenUI = instanceObject->GetComponent<::MapScreenUI>();
    // A failed load has returned by now, so the panel it was to replace stays on screen.
    if (live.isAdditive || replace.empty())
        return;
    engine::Log::Message("Unloading last active");
    UnloadPanel(replace, true);
    lastActivePanel.clear();
}

void UIManager::UnloadPanel(const std::string& panelName, bool waitFrame) {
    engine::Log::Message("Unloading: " + panelName);
    if (!waitFrame) {
        UnloadNow(panelName);
        return;
    }
    // Records sharing the name are all marked, because which of them has the live instance is
    // decided only after the wait.
    for (auto& record : uiElements)
        if (record.panelName == panelName)
            record.unloadPending = true;
    StartRoutine(UnloadAfterAFrame(panelName));
}

// The name is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle once the wait is over.
engine::Routine UIManager::UnloadAfterAFrame(std::string panelName) {
    co_await engine::WaitForNextFrame();
    // The instance is looked for now, after the wait; asked for again during the wait, the panel stays.
    int index = -1;
    if (isPanelLoaded(panelName, index) && uiElements[static_cast<size_t>(index)].unloadPending) {
        UnloadNow(panelName);
        co_return;
    }
    if (index < 0)
        for (auto& record : uiElements)
            if (record.panelName == panelName)
                record.unloadPending = false; // nothing to take: a later load is not taken either
}

void UIManager::UnloadNow(const std::string& panelName) {
    int index = -1;
    if (!isPanelLoaded(panelName, index))
        return;
    data::UIPanel& panel = uiElements[static_cast<size_t>(index)];
    engine::Engine::Destroy(panel.assetInScene.Get());
    // Cleared at once, so isPanelLoaded and LoadPanelFromName stop treating the panel as live.
    panel.assetInScene = nullptr;
    panel.unloadPending = false;
    if (lastActivePanel == panelName)
        lastActivePanel.clear();
}

void UIManager::Leave(const std::string& panelName) {
    for (auto& record : uiElements)
        if (record.panelName == panelName && record.loadPending) {
            // Without this reset, a later request would take the cancelled load for one still on
            // its way and never start another.
            record.loadPending = false;
            ++record.loadRequest; // the load lands to nothing
        }
    UnloadPanel(panelName, true);
}

void UIManager::GoBack() {
    // Going back needs an entry to go back to, so a history of just {start} stays as it is.
    if (breadcrumbs.size() < 2) {
        engine::Log::Message("Cannot go back further.");
        return;
    }
    engine::Log::Message("Attempting to go back to: " + breadcrumbs[breadcrumbs.size() - 2]);
    // Read before the entry is popped. When the closed panel is additive, the one beneath was
    // never unloaded, so nothing has to be reopened.
    const data::UIPanel* current = GetPanelFromName(breadcrumbs.back());
    const bool additive = current && current->isAdditive;
    // Leave comes before pop_back because it receives a reference to the last entry's string.
    Leave(breadcrumbs.back());
    breadcrumbs.pop_back();
    if (additive)
        return;
    engine::Log::Message("Load last in breadcrumbs:" + breadcrumbs.back());
    data::UIPanel* previous = GetPanelFromName(breadcrumbs.back());
    if (!previous) {
        // An entry of the scene's initial history that names no panel: nothing to reopen.
        breadcrumbs.pop_back();
        return;
    }
    if (previous->assetInScene) {
        previous->unloadPending = false; // still on screen, about to go: it stays
        return;
    }
    if (previous->loadPending)
        return;
    // The closed panel has been dealt with, so there is nothing to replace. The entry was in the
    // history before this load, so pushed is false and a failure does not remove it.
    LoadPanel(static_cast<size_t>(previous - uiElements.data()), {}, false);
}

void UIManager::OnExperienceDataDownloaded() {
    auto state = OnSceneLoadedState::GameStates::Start;
    if (OnSceneLoadedState::instance)
        state = OnSceneLoadedState::instance->onSceneLoadState;
    else
        engine::Log::Error("There is no scene state; the start screen opens.");
    // Both screens go through the ordinary request path, so the first one enters the history like
    // any later panel.
    switch (state) {
    case OnSceneLoadedState::GameStates::Start:
    case OnSceneLoadedState::GameStates::AR:
        LoadPanelFromName("start", true, false);
        break;
    case OnSceneLoadedState::GameStates::Map:
        LoadPanelFromName("map", true, false);
        break;
    }
}

} // namespace Tovik::UI
