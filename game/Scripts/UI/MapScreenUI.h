#pragma once
// The component of the "map" screen: what the player sees over the map. It asks the map manager to
// show the map object while the screen exists, and carries the experience card (with its in-range
// text, its continue and close buttons and the boss lock), the bottom bar (share, progress, locate-me
// and scan), the first-run guides, the one-time survey pop-up and the controls of the avatar choice,
// whose models and cameras live on the map object.
//
// Opening order: Awake registers the screen, asks for the map and attaches the screen's own actions;
// then, when an avatar is stored, the screen goes straight to the Map state (guides and survey run
// now), else it opens the avatar choice once the map object is there, and the guides and the survey
// run at its confirm. The guide that goes with the card (index 1) opens the card of the experience
// nearest to the player once the map object and its player marker exist; with an empty catalogue it
// opens none.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RawImage;
class Texture;
class TypeRegistry;
class UiText;
class VerticalLayoutGroup;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

class MapScreenUI : public engine::Behaviour {
public:
    /// The screen's mode; nothing depends on its value.
    enum class UIState { AvatarSelection = 0, Map = 1, Portals = 2 };

    /// One first-run guide overlay.
    struct Guide {
        static void Register(engine::TypeRegistry& registry);
        /// The overlay.
        engine::Ref<engine::GameObject> guideObject;
        /// The button that closes it.
        engine::Ref<engine::Button> button;
        /// Closed on this device (read from the settings store, not content).
        bool seen = false;
    };

    /// The experience card.
    struct SelectedExperienceRef {
        static void Register(engine::TypeRegistry& registry);
        /// Shown and hidden by activating it.
        engine::Ref<engine::GameObject> rootObject;
        /// A text of the card this screen does not write.
        engine::Ref<engine::UiText> experienceCount;
        engine::Ref<engine::UiText> title;
        engine::Ref<engine::UiText> body;
        /// Shown instead of the continue button on a locked boss card.
        engine::Ref<engine::GameObject> bossLockedText;
        engine::Ref<engine::Button> continueButton;
        engine::Ref<engine::Button> closeButton;
        std::string continueButtonDefaultText = "Show me how to get there";
        std::string continueButtonScanText = "Start scanning";
        /// The experience's picture; its object carries a RatioFitter.
        engine::Ref<engine::RawImage> backgroundImg;
        /// The experience the card shows (written by the screen).
        engine::Ref<Tovik::DataAssets::ARExperience> loadedExperience;
    };

    /// The bottom bar.
    struct BottomButtonsRef {
        static void Register(engine::TypeRegistry& registry);
        /// The bar's root object.
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::Button> share;
        /// Carries its own content binding (it opens "progress"); the screen attaches nothing.
        engine::Ref<engine::Button> portals;
        /// Locate-me: shown while the map looks at a pinned place.
        engine::Ref<engine::Button> gps;
        engine::Ref<engine::Button> Scan;
    };

    static void Register(engine::TypeRegistry& registry);

    /// The registered map screen; a destroyed screen counts as absent.
    static inline engine::Ref<MapScreenUI> instance;

    engine::Ref<engine::VerticalLayoutGroup> layoutGroup;
    UIState uIState = UIState::AvatarSelection;
    /// The guides in the order they show; a guide's index is the number in its settings key "seen_N".
    std::vector<Guide> guideOrder;
    SelectedExperienceRef selectedExperience;
    BottomButtonsRef bottomButtons;
    /// The card layout's bottom padding while the bottom bar is hidden.
    int bottomPaddingWithoutToolbar = 100;
    engine::Ref<engine::GameObject> avatarSelectionRoot;
    engine::Ref<engine::UiText> avatarName;
    engine::Ref<engine::Button> nextAvatarButton;
    engine::Ref<engine::Button> previousAvatarButton;
    /// Confirms the avatar choice.
    engine::Ref<engine::Button> avatarSelectionNextBtn;
    /// The survey pop-up.
    engine::Ref<engine::GameObject> popup;
    /// What the share button shares, and under which title.
    std::string shareTitle = "Play Grimsholt AR Trails!";
    std::string shareAddress = "https://www.grimsholt-trails.example/grimsholt/";
    /// The survey page OpenSurvey opens.
    std::string surveyAddress = "https://www.grimsholt-trails.example/grimsholt/survey/";

    void Awake() override;
    void OnDisable() override;

    /// Opens the card of `experience`; none does nothing. `setGuideSeen` marks the card of the guide
    /// at index 1: leaving the card by either button closes that guide.
    void ShowExperience(Tovik::DataAssets::ARExperience* experience, bool setGuideSeen);
    /// Leaves the avatar choice for the Map state (guides, survey); with `animateCam` the view flies
    /// from the avatar camera to the orbit camera and the choice is stored.
    void SkipAvatar(bool animateCam);
    /// Opens the avatar choice once the map object is loaded (the cameras are left as they are).
    void ShowAvatarSelection();
    /// The card layout's bottom padding: 0 with the bottom bar shown, else bottomPaddingWithoutToolbar.
    void RefreshLayout();
    /// Opens the survey page in the device's browser.
    void OpenSurvey();
    /// A guide's button: stores it as seen and shows the next one.
    void CloseGuide(int index);

    /// Shows the guide due (the first not seen) and, for the guide at index 1, the nearest
    /// experience's card.
    void RefreshGuides();

private:
    void OnContinueButton(bool inRange, bool setGuideSeen);
    void Share();
    void GpsButton();
    void ScanButton();
    void NextAvatar();
    void PreviousAvatar();
    void ConfirmAvatar();
    void ShowAvatarName();
    static void SetRawImageKeepAspect(engine::RawImage& image, engine::Texture* texture);
    engine::Routine AvatarSelectionWhenLoaded();
    engine::Routine GuideCardWhenReady();

    /// The screen's own actions on its buttons, removed when it is disabled (OnDisable).
    std::vector<engine::Connection> attached_;
    /// The card's continue and close actions, replaced by each card.
    engine::Connection cardContinue_, cardClose_;
    engine::RoutineHandle guideCard_;
};
