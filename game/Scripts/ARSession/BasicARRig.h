#pragma once
// A reduced AR session controller for an AR scene that chooses no experience: it shows the scan prompt
// with its 20 s time-out, returns to the map from its back button, and its LoadARContent only switches
// the pop-ups to loading (nothing in it starts a content load).

#include "engine/ar/AREnvironmentProbeManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace Tovik::Managers {

class BasicARRig : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// May be none; only queried for a log line.
    engine::Ref<engine::AREnvironmentProbeManager> aREnvironmentProbeManager;
    engine::Ref<engine::Button> backToMapButton;
    /// The placed content instance.
    engine::Ref<engine::GameObject> loadedARAsset;
    engine::Ref<engine::GameObject> scanningPopup;
    engine::Ref<engine::GameObject> loadingPopup;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayout;
    engine::Ref<engine::UiText> scanningTextComp;
    std::string scanningText = "Scan the area to begin an AR experence";
    std::string scanTimeoutText = "Scan the area to begin an AR experence\nYou might need to be closer to a "
                                  "loaction on the map if your scaning is not finding a recognised area.";
    /// The pending time-out (20 s of real time); it ends with this component.
    engine::Tween delayShowTimeoutText;

    void Awake() override;
    void OnDisable() override;

    /// The map state, then the start scene in place of this one.
    void ReturnToMap();
    /// Switches to the loading pop-up and cancels the time-out; asks the connectivity test, whose
    /// answer is not used. `index` is not used either.
    void LoadARContent(int index);
    /// Places a finished content load under a new "Loaded AR Content" at the origin; a failed load is
    /// logged as an error and leaves the loading pop-up shown.
    void ContentPlaced(const Tovik::Utils::TemplateLoad& load);
};

} // namespace Tovik::Managers
