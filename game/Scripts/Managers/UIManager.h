#pragma once
// The panel manager of the start scene. Every screen is a panel: a template in a content bundle,
// instanced by name when asked for. It keeps a back history of panel names (the breadcrumbs), replaces
// the current panel once a new full panel is on screen, lets additive panels lie over the one beneath,
// and unloads panels one frame after they are asked to go. It opens the first screen when the download
// controller reports that its queue is done.
//
// Each request remembers, when it is made, which panel it is to replace, so that loads in flight at the
// same time (a double tap, a screen that opens another while it is being built) replace what they
// should and never leave an old screen on screen untracked. A panel with a load on its way or a live
// instance is not loaded a second time. The history and the screens stay in step:
//   - GoBack while the current panel is still loading cancels that load: it lands to nothing and
//     replaces nothing, so the panel beneath stays.
//   - Asking for a panel that is live already replaces what the request replaces, as a load would; when
//     the panel is in the history, that is a return to it: the history is cut back to its entry and
//     the panels above it go (the history never names one live panel twice).
//   - An unload with a one-frame wait looks for the live instance after the wait, so one that lands
//     meanwhile goes too; asking for the panel again during the wait keeps it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Scripts/Data/UIPanel.h"

#include <string>
#include <vector>

#include "game/Scripts/Utils/BackgroundDownloader.h"

class MapScreenUI;

namespace Tovik::UI {

class UIManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The live panel manager; the start scene makes a new one with each of its loads.
    static inline engine::Ref<UIManager> instance;

    /// The back history of panel names, oldest first; the last is the current panel.
    std::vector<std::string> breadcrumbs;
    /// The download controller; found in the scene when not set.
    engine::Ref<Utils::BackgroundDownloader> backgroundDownloader;
    /// The panel table, searched in order.
    std::vector<data::UIPanel> uiElements;
    /// The panel the panel being loaded now is to replace; empty when none.
    std::string lastActivePanel;
    /// The map screen of the latest "map" instance, set when that instance is made; the map's markers
    /// reach the screen through it. None once that instance is gone.
    engine::Ref<::MapScreenUI> mapScreenUI;

    void OnEnable() override;

    /// Opens the panel `name`: pushes it onto the history when `addToBreadcrumb` (unless it is the
    /// last entry already), and replaces the current panel once it is on screen unless `clearActive`.
    /// An unknown name does nothing.
    void LoadPanelFromName(const std::string& name, bool addToBreadcrumb, bool clearActive);
    void LoadPanelFromNameAndAddBreadcrumb(const std::string& name);
    /// Removes the panel's live instance, at once or one frame later; the history stays.
    void UnloadPanel(const std::string& panelName, bool waitFrame);
    /// Closes the current panel and reopens the previous one.
    void GoBack();
    /// Opens the first screen for the scene state: "start" (Start, AR) or "map" (Map).
    void OnExperienceDataDownloaded();

    /// The first record named `name`, or null.
    data::UIPanel* GetPanelFromName(const std::string& name);
    /// The record of the last breadcrumb, or null when the history is empty.
    data::UIPanel* ActiveLoadedPanel();
    /// True, with the index of the first record named `panelName` that has a live instance.
    bool isPanelLoaded(const std::string& panelName, int& index);

private:
    void LoadPanel(size_t record, const std::string& replace, bool pushed);
    void OnPanelLoaded(size_t record, unsigned request, const std::string& replace, bool pushed,
                       const Utils::TemplateLoad& load);
    /// The panel asked for is live already: replaces or returns to it (see the top of this file).
    void ShowLivePanel(data::UIPanel& panel, const std::string& replace, bool addToBreadcrumb,
                       bool clearActive);
    /// Cancels a load of the panel on its way, then unloads it one frame later.
    void Leave(const std::string& panelName);
    void UnloadNow(const std::string& panelName);
    engine::Routine UnloadAfterAFrame(std::string panelName);
};

} // namespace Tovik::UI
