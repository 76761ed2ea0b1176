#pragma once
// The shipped ghost ship placed on the water as the AR controller places it: under "Loaded AR Content"
// 4 m ahead of the camera (which stands at (0, 1.5, 0) looking along +z), turned so that the ship's
// length runs across the view and its crew stand about 4 m away, with the AR controller playing the
// ghost ship and holding a beam object of its own.

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/GhostShip/GhostShipManager.h"
#include "tests/game/GameFixture.h"

#include <string>

namespace testing_support {

class GhostShipFixture : public GameFixture {
protected:
    GhostShipFixture() {
        UseShippedContent(library);
        rig->nearest = experiences[7];
        beam = engine::GameObject::Create("Beam");
        beam->SetActive(false);
        beam->transform().SetParent(&camera->transform(), false);
        rig->beamWeapon = beam;
        camera->transform().SetPosition(engine::Vector3(0, 1.5f, 0));
    }

    /// Instances the content, as placed; false when it does not load.
    bool PlaceShip() {
        const engine::ContentTemplate* content = library.LoadTemplate("experiences/GhostShip");
        if (!content)
            return false;
        engine::GameObject* placed = engine::GameObject::Create("Loaded AR Content");
        placed->transform().SetPosition(engine::Vector3(0, 0, 4));
        placed->transform().SetEulerAngles(engine::Vector3(0, 270, 0));
        root = content->Instantiate(&placed->transform());
        ship = root ? root->GetComponent<Tovik::Games::GhostShipManager>() : nullptr;
        return ship != nullptr;
    }

    engine::GameObject* Crew(int k) const {
        return &root->transform().Find("World/Ship/Deck/Crew/CrewMember_" + std::to_string(k))->gameObject();
    }
    Tovik::Games::Banishable* Health(int k) const {
        return Crew(k)->GetComponent<Tovik::Games::Banishable>();
    }
    RoamingAI* Roamer(int k) const { return Crew(k)->GetComponent<RoamingAI>(); }
    int ActiveCrew() const {
        int n = 0;
        for (int k = 1; k <= 5; ++k)
            n += Crew(k)->activeSelf() ? 1 : 0;
        return n;
    }
    std::string Counter() const {
        return root->transform()
            .Find("GameCanvas/BottomToolbar/Counter")
            ->gameObject()
            .GetComponent<engine::UiText>()
            ->text;
    }
    bool Shown(const char* path) const {
        engine::Transform* t = root->transform().Find(path);
        return t && t->gameObject().activeSelf();
    }
    engine::Button* UiButton(const char* path) const { return ButtonBelow(*root, path); }
    /// Begin and both Game1 cards, as the player does.
    void StartPlay() { PressThroughCards(*root, 2); }
    /// A crew member arriving at the portal, as the portal reports it.
    void Arrive(int k) {
        Health(k)->banished = true;
        Tovik::Games::GamePortal::instance->onBanishCompleted.Invoke();
    }
    /// Runs frames until crew member k roams; false after `seconds`.
    bool UntilRoaming(int k, float seconds = 10) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (Roamer(k)->state == RoamingAI::State::Roaming)
                return true;
            Frames(1);
        }
        return false;
    }
    /// Turns the camera so that its forward ray passes through the crew member's collider centre.
    void Aim(int k) {
        const engine::Vector3 at = Crew(k)->transform().position() + engine::Vector3(0, 0.8f, 0);
        camera->transform().LookAt(at, engine::Vector3::Up());
    }

    engine::ContentLibrary library{types};
    engine::GameObject* root = nullptr;
    Tovik::Games::GhostShipManager* ship = nullptr;
    engine::GameObject* beam = nullptr;
};

} // namespace testing_support
