#pragma once
// The component of the "progress" screen: a scrolling list with one card per experience of the current
// catalogue, in catalogue order, and a spacer named "Empty Space" (90 high) after the last card so that
// it scrolls clear of the screen's edge. The list is rebuilt from an empty container whenever the
// component is enabled.
//
// The card template is an object of the screen itself, kept inactive outside the container; each card
// is a copy of it under the container, named after its experience.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}

class ProgressScreenUI : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The object each card is copied from; carries an ExperienceCard.
    engine::Ref<engine::GameObject> experienceCardTemplate;
    /// Holds the cards, laid out by a vertical layout group of the screen.
    engine::Ref<engine::Transform> scrollViewContainer;

    void OnEnable() override;

    /// Rebuilds the list: the container's children go (at the end of the frame), then one card per
    /// experience and the spacer. Without a catalogue the list holds the spacer only, and the error is
    /// logged; without a progress keeper every card shows its locked face.
    void PopulateScrollView();
};
