#pragma once
// The game's own start scene, with its content bundles served from the packed content of this build
// into a cache of the test's own, on the simulated network.

#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/device/AppInfo.h"
#include "engine/device/PermissionService.h"
#include "engine/device/SimulatedNetwork.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testing_support {

class StartSceneTest : public GameTest {
protected:
    StartSceneTest() {
        engine::SimulatedNetwork::SetEnabled(true);
        UseShippedContent(library);
        StartBundles();
    }
    void StartBundles(int64_t bytesPerSecond = 0) {
        engine::ContentBundles::Options options;
        options.address = GRIMSHOLT_DEFAULT_CONTENT_ADDRESS;
        options.cacheFolder = folder.File("cache");
        options.library = &library;
        options.bytesPerSecond = bytesPerSecond;
        engine->Service<engine::ContentBundles>().Start(options);
    }

    /// The log lines that contain `text`, in order.
    std::vector<std::string> LinesWith(const std::string& text) const {
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos)
                out.push_back(line);
        return out;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* go = engine::Engine::Find(path);
        return go && go->activeInHierarchy();
    }

    engine::ContentLibrary library{types};
};

} // namespace testing_support
