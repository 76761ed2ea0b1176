#pragma once
// A detail panel of one experience: its name, a subtitle, its description and its picture, with a play
// button whose listeners, added by whoever opens the panel, go when the panel is destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RawImage;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

namespace Tovik::UI {

class ExperienceSelectScreen : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::UiText> experienceTitleText;
    /// Not written by the panel.
    engine::Ref<engine::UiText> experienceSubTitleText;
    engine::Ref<engine::UiText> experinceDescriptionText;
    engine::Ref<engine::RawImage> experienceThumbnail;
    /// The experience shown; set by PopulateUIFromExperience.
    engine::Ref<DataAssets::ARExperience> assiciatedExperience;

    /// Keeps `experience` and shows its name, description and picture.
    void PopulateUIFromExperience(DataAssets::ARExperience* experience);

    void OnDestroy() override;
};

} // namespace Tovik::UI
