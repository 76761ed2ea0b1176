#pragma once
// A placed experience built in code: the trail's catalogue (ids 0 to 9 and the boss, 10) with the
// player's progress keeper, an ARRig playing one of them, a main camera at the origin looking along
// +z, and a content root holding a game manager, a banish portal 5 m ahead and a GameUI with its card,
// help button, toolbar and end screen. The content root is built inactive; Place() enables it, as the
// AR controller's placement does.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/Games/GameInstruction.h"
#include "game/Scripts/Games/GameManager.h"
#include "game/Scripts/Games/GamePortal.h"
#include "game/Scripts/Games/GameUI.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"

#include <string>
#include <vector>

namespace testing_support {

class GameFixture : public GameTest {
protected:
    using GamePhase = Tovik::Games::GamePhase;
    using GameUI = Tovik::Games::GameUI;

    GameFixture() {
        std::vector<Tovik::DataAssets::ARExperience*> trail;
        for (int id = 0; id <= 10; ++id)
            trail.push_back(Experience(id, 50 + id * 0.001, 10));
        trail.back()->isBossLevel = true;
        experiences = trail;
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<Tovik::GlobalSettings>()->aRExperienceList = List(trail);
        user = managers->AddComponent<Tovik::User::UserManager>();
        // Inactive: the games only ask it which experience it plays, and its own set-up needs the start
        // scene's managers.
        engine::GameObject* rigObject = engine::GameObject::Create("ARRig");
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<ARRig>();
        rig->nearest = trail[4];
        camera = engine::GameObject::Create("AR Camera")->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
    }
    ~GameFixture() override {
        Tovik::Games::GameManager::instance = nullptr;
        Tovik::Games::GamePortal::instance = nullptr;
        Tovik::GlobalSettings::instance = nullptr;
        Tovik::User::UserManager::instance = nullptr;
    }

    /// A card owned by the test.
    Tovik::DataAssets::GameInstruction* Card(std::string title, bool continueButton = true,
                                             std::string continueText = "Continue") {
        auto card = std::make_unique<Tovik::DataAssets::GameInstruction>();
        card->title = std::move(title);
        card->instructions = card->title + " body";
        card->allowContinueButton = continueButton;
        card->continueButtonText = std::move(continueText);
        assets.push_back(std::move(card));
        return static_cast<Tovik::DataAssets::GameInstruction*>(assets.back().get());
    }

    static engine::GameObject* Child(engine::GameObject* parent, std::string name, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(std::move(name));
        go->transform().SetParent(&parent->transform(), false);
        go->SetActive(active);
        return go;
    }
    static engine::Button* ButtonUnder(engine::GameObject* parent, std::string name, std::string label = "") {
        engine::GameObject* go = Child(parent, std::move(name));
        auto* button = go->AddComponent<engine::Button>();
        Child(go, "Label")->AddComponent<engine::UiText>()->text = std::move(label);
        return button;
    }

    /// Builds the content root with manager M (inactive until Place): ScanArea one card without a
    /// continue button, Game1 the cards `game1`, Game2 none.
    template <class M>
    M* Build(std::vector<Tovik::DataAssets::GameInstruction*> game1 = {}) {
        content = engine::GameObject::Create("Content");
        content->SetActive(false);
        M* made = content->AddComponent<M>();
        manager = made;
        engine::GameObject* world = Child(content, "World");
        engine::GameObject* portalObject = Child(world, "Portal");
        portalObject->transform().SetPosition(engine::Vector3(0, 0, 5));
        portalObject->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 1, 0.2f);
        portal = portalObject->AddComponent<Tovik::Games::GamePortal>();
        portal->spherecastRadius = 0.3f;
        portal->raycastLayer.value = 1; // Default

        engine::GameObject* canvas = Child(content, "GameCanvas");
        ui = canvas->AddComponent<GameUI>();
        manager->gameUI = ui;
        engine::GameObject* card = Child(canvas, "Card", false);
        ui->gameInstructions.container = card;
        ui->gameInstructions.title = Child(card, "Title")->AddComponent<engine::UiText>();
        ui->gameInstructions.instructions = Child(card, "Body")->AddComponent<engine::UiText>();
        ui->gameInstructions.continueButton = ButtonUnder(card, "ContinueButton");
        ui->helpButton = ButtonUnder(canvas, "HelpButton", "?");
        ui->bottomToolbar = Child(canvas, "BottomToolbar", false);
        engine::GameObject* end = Child(canvas, "EndUI");
        engine::GameObject* look = Child(end, "LookAtPortalScreen", false);
        engine::GameObject* completed = Child(end, "CompletedScreen", false);
        ui->gameEndUI.lookAtPortalScreen = look;
        ui->gameEndUI.completedScreen = completed;
        ui->gameEndUI.arrow = Child(end, "Arrow", false);
        ui->gameEndUI.endScreenText = Child(completed, "EndText")->AddComponent<engine::UiText>();
        ui->gameEndUI.bossText = "boss text";
        Child(completed, "BossNotice", false);
        skip = ButtonUnder(look, "SkipButton", "Skip");
        close = ButtonUnder(completed, "CloseButton", "Close");
        ui->gameEndUI.continueButtons = {skip, close};

        scanCard = Card("Scan", false);
        ui->phaseInstructions.resize(3);
        ui->phaseInstructions[0].instructions = {scanCard};
        for (auto* c : game1)
            ui->phaseInstructions[1].instructions.push_back(c);
        return made;
    }
    void Place() { content->SetActive(true); }
    /// Runs `s` seconds of frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    /// The button at `path` below `root` (a placed content's root).
    static engine::Button* ButtonBelow(const engine::GameObject& root, const char* path) {
        return root.transform().Find(path)->gameObject().GetComponent<engine::Button>();
    }
    /// Begin, then the continue button of each of the `cards` Game1 cards of the content below `root`,
    /// as the player presses them.
    void PressThroughCards(const engine::GameObject& root, int cards) {
        Frames(1);
        ButtonBelow(root, "GameCanvas/Card/BeginButton")->Click();
        for (int i = 0; i < cards; ++i)
            ButtonBelow(root, "GameCanvas/Card/ContinueButton")->Click();
        Frames(1);
    }
    /// Turns the camera to `yaw` degrees (0 looks along +z, at the portal).
    void Look(float yaw) { camera->transform().SetEulerAngles(engine::Vector3(0, yaw, 0)); }

    bool CardShown() const { return ui->gameInstructions.container->activeSelf(); }
    std::string CardTitle() const { return ui->gameInstructions.title->text; }
    bool Active(const char* path) const {
        engine::Transform* t = content->transform().Find(path);
        return t && t->gameObject().activeSelf();
    }
    void Continue() { ui->gameInstructions.continueButton->Click(); }
    /// Every experience id but `except` completed.
    void CompleteAllBut(int except) {
        for (int id = 0; id <= 9; ++id)
            if (id != except)
                engine::SettingsStore::SetString("experience:" + std::to_string(id), "True");
    }

    std::vector<Tovik::DataAssets::ARExperience*> experiences;
    Tovik::User::UserManager* user = nullptr;
    ARRig* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* content = nullptr;
    Tovik::Games::GameManager* manager = nullptr;
    Tovik::Games::GamePortal* portal = nullptr;
    GameUI* ui = nullptr;
    engine::Button* skip = nullptr;
    engine::Button* close = nullptr;
    Tovik::DataAssets::GameInstruction* scanCard = nullptr;
};

} // namespace testing_support
