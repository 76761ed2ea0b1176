/*
 * Copies an experience's name, description and picture into a detail panel and keeps a reference
 * to the experience. Filling the panel binds nothing to the play button, so whoever opens the
 * panel adds the listener, and OnDestroy drops it again. Until PopulateUIFromExperience is called,
 * the panel shows whatever it was laid out with.
 */
#include "game/Scripts/UI/Progress/ExperienceSelectScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"

namespace Tovik::UI {

void ExperienceSelectScreen::Register(engine::TypeRegistry& r) {
    using S = ExperienceSelectScreen;
    r.Component<S>("ExperienceSelectScreen")
        .Field("playButton", &S::playButton)
        .Field("experienceTitleText", &S::experienceTitleText)
        .Field("experienceSubTitleText", &S::experienceSubTitleText)
        .Field("experinceDescriptionText", &S::experinceDescriptionText)
        .Field("experienceThumbnail", &S::experienceThumbnail)
        .Field("assiciatedExperience", &S::assiciatedExperience)
        .Method("PopulateUIFromExperience", &S::PopulateUIFromExperience);
}

// A null experience empties the stored reference but leaves the texts and the picture as they
// were. Parts that are not set are skipped.
void ExperienceSelectScreen::PopulateUIFromExperience(DataAssets::ARExperience* experience) {
    assiciatedExperience = experience;
    if (!experience)
        return;
    if (experienceTitleText)
        experienceTitleText->text = experience->experienceName;
    if (experinceDescriptionText)
        experinceDescriptionText->text = experience->experienceDescription;
    if (experienceThumbnail)
        experienceThumbnail->texture = experience->experienceImage;
}

void ExperienceSelectScreen::OnDestroy() {
    // The listeners others added; those bound in content stay with the button.
    if (playButton)
        playButton->onClick.RemoveAllListeners();
}

} // namespace Tovik::UI
