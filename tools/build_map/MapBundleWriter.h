#pragma once
// Puts the street map's files into a content bundle that has been packed already (by the content
// packer, see engine/content/ContentPacker.h): the files become entries of the bundle's archive and
// of the catalogue (kind "asset": they are read as bytes by key, never as JSON), the bundle's size and
// SHA-256 in the catalogue are brought up to date, and entries under the same key prefix from an
// earlier run are replaced. Both files are written to a temporary name and renamed into place.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mapbuild {

class MapBundleWriter {
public:
    /// Adds `files` (content key, bytes), all under `prefix` + "/", to the bundle named `bundle` of the
    /// packed content in `folder`. False with `error` set when the catalogue or the bundle cannot be
    /// read or written, or the catalogue has no such bundle. `bundleSize` receives the bundle's size.
    static bool Write(const std::string& folder, const std::string& bundle, const std::string& prefix,
                      const std::vector<std::pair<std::string, std::string>>& files, std::string& error,
                      int64_t* bundleSize = nullptr);
};

} // namespace mapbuild
