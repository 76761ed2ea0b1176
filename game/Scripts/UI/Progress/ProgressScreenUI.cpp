/*
 * Builds a scrolling list out of the catalogue each time the screen is enabled, so that reopening
 * it shows the progress made since. The old children go, then the template is copied once per
 * entry, and a spacer closes the list. This code decides only the order, the number and the name
 * of a card; the card's content comes from ExperienceCard::ApplyExperience. A missing catalogue or
 * template skips the cards but not the spacer.
 */
#include "game/Scripts/UI/Progress/ProgressScreenUI.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/TovikExtensionMethods.h"
#include "game/Scripts/UI/Progress/ExperienceCard.h"
#include "game/UserManager.h"

void ProgressScreenUI::Register(engine::TypeRegistry& r) {
    r.Component<ProgressScreenUI>("ProgressScreenUI")
        .Field("experienceCardTemplate", &ProgressScreenUI::experienceCardTemplate)
        .Field("scrollViewContainer", &ProgressScreenUI::scrollViewContainer)
        .Method("PopulateScrollView", &ProgressScreenUI::PopulateScrollView);
}

void ProgressScreenUI::OnEnable() {
    PopulateScrollView();
}

void ProgressScreenUI::PopulateScrollView() {
    if (!scrollViewContainer)
        return;
    engine::Transform& container = *scrollViewContainer;
    // The old children stay in the container until the frame ends, beside the new ones, so nothing
    // below may rely on the container's child count.
    TovikExtensionMethods::DestroyChildren(container);

    const Tovik::GlobalSettings* settings = Tovik::GlobalSettings::instance.Get();
    if (!settings || !settings->aRExperienceList) {
        engine::Log::Error("There is no experience catalogue; the progress list is empty");
    } else if (!experienceCardTemplate) {
        engine::Log::Error("The progress screen has no card template");
    } else {
        if (!Tovik::User::UserManager::instance)
            engine::Log::Warning("There is no user manager; every card shows its locked face");
        // A copy of the list: a card's listeners never change it, but the catalogue is not ours.
        const auto experiences = settings->aRExperienceList->Experiences();
        // The full size, empty entries included, is the total that each card shows.
        const int count = static_cast<int>(experiences.size());
        for (int i = 0; i < count; ++i) {
            engine::GameObject* card =
                engine::ObjectCloner::Clone(*experienceCardTemplate, &container, false);
            if (!card)
                continue;
            // An empty entry still gets a card, unnamed and unfilled, and keeps its number: if the
            // fourth of 11 is empty, the next card shows "5/11".
            Tovik::DataAssets::ARExperience* experience = experiences[static_cast<size_t>(i)].Get();
            // Named after its experience, so that a card can be found by what it shows.
            if (experience)
                card->SetName(experience->experienceName);
            // The copy starts out inactive like its template, so it has to be switched on.
            card->SetActive(true);
            if (auto* filler = card->GetComponent<ExperienceCard>())
                filler->ApplyExperience(experience, i, count);
        }
    }

    // Placed after the branches so that it is added in the error cases too.
    engine::GameObject* spacer = engine::GameObject::Create("Empty Space");
    spacer->transform().SetParent(&container, false);
    engine::RectTransform::Ensure(*spacer);
    auto* element = spacer->AddComponent<engine::LayoutElement>();
    // Takes a share of spare width but none of spare height, so a short list does not stretch the
    // spacer beyond its minimum.
    element->flexibleWidth = 1;
    element->flexibleHeight = 0;
    element->minHeight = 90;
}
