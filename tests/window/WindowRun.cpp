/*
 * Starts the program through the shell and brings its output and pictures back to the test.
 * RequireWindow has to come first, because it fills program_ and launcher_; Prepare calls it and
 * then writes the scene. The Run... methods differ only in the arguments they build, and all end
 * in RunCommand. Script, log, data and cache share folder_, so a second run in one test finds what
 * the first left there.
 */
#include "tests/window/WindowRun.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

void WindowRunTest::RequireWindow() {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    // Going up two folders assumes sibling folders in the build tree: a test at /b/tests/t looks
    // for /b/app/grimsholt.
    program_ = exe.parent_path().parent_path() / "app" / "grimsholt";
    if (!fs::exists(program_))
        GTEST_SKIP() << "the program is not built at " << program_;
    const bool haveVirtualDisplay = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    if (!haveVirtualDisplay && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no virtual display (xvfb-run) and no DISPLAY";
    launcher_ = haveVirtualDisplay ? "xvfb-run -a -s \"-screen 0 1280x1024x24\" " : "";
}

void WindowRunTest::Prepare(const std::string& sceneName, const std::string& sceneJson) {
    RequireWindow();
    // GTEST_SKIP returns from RequireWindow alone, so the skip has to be checked again here.
    if (IsSkipped())
        return;
    fs::create_directories(folder_.path() / "content" / "scenes");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the program starts.
    std::ofstream(folder_.File("content/build.json")) << R"({ "scenes": ["scenes/)" << sceneName << R"("] })";
    std::ofstream(folder_.File("content/scenes/" + sceneName + ".json")) << sceneJson;
    fs::create_directories(folder_.path() / "bundles");
}

bool WindowRunTest::RunScript(const std::string& script) {
    return Run(script, "--content '" + folder_.File("content") + "' --content-address '" +
                           folder_.File("bundles") + "'");
}

bool WindowRunTest::RunShippedScript(const std::string& script) {
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return Run(script, "--content '" + std::string(source ? source : ".") + "/content'");
}

bool WindowRunTest::Run(const std::string& script, const std::string& contentArguments) {
    std::ofstream(folder_.File("script.txt")) << script;
    return RunCommand("", "--script '" + folder_.File("script.txt") + "' " + contentArguments);
}

bool WindowRunTest::RunShippedFrames(int frames, const std::string& environment) {
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return RunCommand(environment, "--frames " + std::to_string(frames) + " --content '" +
                                       std::string(source ? source : ".") + "/content'");
}

// The assignments stand before the launcher, so xvfb-run passes them on to the program.
// `environment` follows ASAN_OPTIONS and can therefore replace it.
bool WindowRunTest::RunCommand(const std::string& environment, const std::string& arguments) {
    // Leaks reported in the display drivers are not the program's; they are not checked here.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + environment + " " + launcher_ + "'" +
                                program_.string() + "' " + arguments + " --data-dir '" +
                                folder_.File("data") + "' --cache-dir '" + folder_.File("cache") + "' >'" +
                                folder_.File("log.txt") + "' 2>&1";
    // The shell truncates the log on each run, so log_ holds the output of the last run only.
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(folder_.File("log.txt")).rdbuf();
    log_ = text.str();
    return status == 0;
}

Picture WindowRunTest::Read(const std::string& name) const {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(folder_.File(name).c_str(), &p.width, &p.height, &channels, 4);
    if (data) {
        // Four channels were requested, so a pixel takes four bytes even for a PNG without alpha.
        // After a failed load rgba stays empty and At must not be used.
        p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
        stbi_image_free(data);
    }
    return p;
}

} // namespace testing_support
