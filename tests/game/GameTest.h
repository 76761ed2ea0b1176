#pragma once
// An engine with every game type registered and a settings store of the test's own, which a restart
// opens again.

#include "engine/audio/AudioSettings.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/render/Texture.h"
#include "game/GameModule.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class GameTest : public EngineTest {
private:
    /// The generated sounds and pictures of the shipped content, where the game finds them.
    void UseShippedMedia() {
        engine::AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
        engine::Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    }
    bool shippedContent_ = false;

protected:
    GameTest() {
        RegisterGameTypes(types);
        engine::SettingsStore::Open(folder.File("settings.db"));
    }
    void Restart() override {
        EngineTest::Restart();
        engine::SettingsStore::Open(folder.File("settings.db"));
        if (shippedContent_)
            UseShippedMedia();
    }

    /// Opens the game's own content/ (of the source tree the tests run from) in `library` and makes it
    /// the engine's scene source.
    void UseShippedContent(engine::ContentLibrary& library) {
        const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
        library.Open(std::string(source ? source : ".") + "/content");
        engine->SetSceneSource(&library);
        shippedContent_ = true;
        UseShippedMedia();
    }

    /// Runs frames until `done` holds; false when it did not within `seconds`. Transfers and checks run
    /// on threads of their own in real time, so each frame is followed by a short sleep, and the wait
    /// lasts `seconds` of frames and of real time both, however busy the machine is.
    template <class Done>
    bool RunUntil(Done done, float seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        for (int i = 0; !done(); ++i) {
            if (i >= static_cast<int>(seconds * 60) && std::chrono::steady_clock::now() >= deadline)
                return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    /// Runs frames until a log line contains `text` (see RunUntil).
    bool RunUntilLog(const std::string& text, float seconds = 30) {
        return RunUntil([&] { return log.Contains(text); }, seconds);
    }

    /// An experience owned by the test.
    Tovik::DataAssets::ARExperience* Experience(int id, double latitude, double longitude,
                                                std::string name = "") {
        auto e = std::make_unique<Tovik::DataAssets::ARExperience>();
        e->experenceId = id;
        e->latitude = latitude;
        e->longitude = longitude;
        e->experienceName = name.empty() ? "Experience " + std::to_string(id) : name;
        assets.push_back(std::move(e));
        return static_cast<Tovik::DataAssets::ARExperience*>(assets.back().get());
    }
    Tovik::DataAssets::ARExperienceList* List(std::vector<Tovik::DataAssets::ARExperience*> live,
                                              std::vector<Tovik::DataAssets::ARExperience*> dev = {}) {
        auto l = std::make_unique<Tovik::DataAssets::ARExperienceList>();
        for (auto* e : live)
            l->liveExperiences.push_back(e);
        for (auto* e : dev)
            l->devExperiences.push_back(e);
        assets.push_back(std::move(l));
        return static_cast<Tovik::DataAssets::ARExperienceList*>(assets.back().get());
    }

    TempFolder folder;
    std::vector<std::unique_ptr<engine::Object>> assets;
};

} // namespace testing_support
