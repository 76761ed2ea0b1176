/*
 * Splices settle and screenshot commands into a script's text in one pass, and counts pixels with
 * composable colour tests.
 */
#include "tests/window/ScriptPictures.h"

#include <cstdlib>
#include <fstream>

namespace testing_support {

std::string ScriptWithPictures(const std::string& name, const std::vector<Shot>& shots,
                               const std::string& last, const TempFolder& folder) {
    const char* dir = std::getenv("GRIMSHOLT_SOURCE_DIR");
    // A script that can't be opened gives no lines, so the result is empty too.
    std::ifstream in(std::string(dir ? dir : ".") + "/tests/app/scripts/" + name);
    std::string line, script;
    size_t next = 0;
    while (std::getline(in, line)) {
        script += line + "\n";
        // One shot at most is matched per line: two shots with the same `after` need two matching
        // lines.
        if (next < shots.size() && line.rfind(shots[next].after, 0) == 0) {
            script += shots[next].settle + "\nscreenshot \"" + folder.File(shots[next].file) + "\"\n";
            ++next;
        }
        // Tested after the shots, so a picture can still follow the last line itself.
        if (line.rfind(last, 0) == 0)
            return next == shots.size() ? script : std::string();
    }
    return {};
}

int Count(const Picture& p, int x0, int x1, int y0, int y1, const PixelTest& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* c = p.At(x, y);
            n += test(c[0], c[1], c[2]);
        }
    return n;
}

PixelTest Near(int r, int g, int b, int tolerance) {
    // Captures by value because the test outlives this call; r = 200 with tolerance 10 passes 190
    // to 210.
    return [=](int pr, int pg, int pb) {
        return std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance &&
               std::abs(pb - b) <= tolerance;
    };
}

} // namespace testing_support
