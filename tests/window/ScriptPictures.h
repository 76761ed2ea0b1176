#pragma once
// The game's own play-through scripts (tests/app/scripts/) run in the window with pictures taken on the
// way, and the counts of the pixels in those pictures that the window tests check.

#include "tests/support/TempFolder.h"
#include "tests/window/WindowRun.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

/// Where a picture is taken: after the first line of the script that starts with `after` (and the
/// `settle` commands), as `file`.
struct Shot {
    std::string after;
    std::string settle;
    std::string file;
};

/// The play-through script `name` (a file of tests/app/scripts/) up to the line starting with `last`
/// (which is kept), with the pictures of `shots` taken on the way, in their order; empty when a line
/// named is not in the script.
std::string ScriptWithPictures(const std::string& name, const std::vector<Shot>& shots,
                               const std::string& last, const TempFolder& folder);

/// A test of a pixel's (r, g, b).
using PixelTest = std::function<bool(int, int, int)>;

/// How many pixels of the rows [y0, y1) (from the bottom) and the columns [x0, x1) pass `test`.
int Count(const Picture& p, int x0, int x1, int y0, int y1, const PixelTest& test);

/// Within `tolerance` of the colour #rrggbb given as (r, g, b).
PixelTest Near(int r, int g, int b, int tolerance);

} // namespace testing_support
