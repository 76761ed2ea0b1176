// build_map <extract.osm> <packed content folder> [--bundle NAME] [--prefix KEY] [--centre LAT,LNG]
//           [--tile-size METRES]
// Reads the OSM XML extract, builds the street map's tiles and street graph (see MapBuilder) and puts
// them into the bundle NAME (default "map") of the content packed in the folder, under the content
// keys "KEY/index", "KEY/graph" and "KEY/tiles/<column>_<row>" (default "maps/OldTown"), around the
// centre LAT,LNG (default 49.9985,10.0000) in tiles of METRES (default 200). Exit status 0 when
// written, 1 when the extract or the packed content is bad (the message on standard error), 2 for bad
// arguments.

#include "tools/build_map/MapBuilder.h"
#include "tools/build_map/MapBundleWriter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: build_map <extract.osm> <packed content folder> [--bundle NAME] [--prefix KEY] "
                 "[--centre LAT,LNG] [--tile-size METRES]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    const std::string extract = argv[1], folder = argv[2];
    std::string bundle = "map";
    mapbuild::MapBuilder::Options options;
    options.centreLat = 49.9985;
    options.centreLng = 10.0000;
    options.keyPrefix = "maps/OldTown";
    for (int i = 3; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[i + 1];
        char* end = nullptr;
        if (flag == "--bundle") {
            bundle = value;
        } else if (flag == "--prefix") {
            options.keyPrefix = value;
        } else if (flag == "--centre") {
            options.centreLat = std::strtod(value.c_str(), &end);
            if (*end != ',')
                return Usage();
            options.centreLng = std::strtod(end + 1, &end);
            if (*end != '\0')
                return Usage();
        } else if (flag == "--tile-size") {
            options.tileSize = std::strtod(value.c_str(), &end);
            if (*end != '\0' || !(options.tileSize > 0))
                return Usage();
        } else {
            return Usage();
        }
    }

    const auto start = std::chrono::steady_clock::now();
    mapbuild::MapBuilder builder(options);
    std::string error;
    if (!builder.Build(extract, error)) {
        std::fprintf(stderr, "build_map: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& warning : builder.Warnings())
        std::fprintf(stderr, "build_map: warning: %s: %s\n", extract.c_str(), warning.c_str());
    const auto built = std::chrono::steady_clock::now();
    int64_t size = 0;
    if (!mapbuild::MapBundleWriter::Write(folder, bundle, options.keyPrefix, builder.Files(), error, &size)) {
        std::fprintf(stderr, "build_map: %s\n", error.c_str());
        return 1;
    }
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf(
        "build_map: %zu tiles, %zu triangles, a street graph of %zu nodes and %zu edges, built in %.0f ms; "
        "bundle \"%s\" is now %lld bytes\n",
        builder.Tiles().size(), builder.TriangleCount(), builder.Graph().nodes.size(),
        builder.Graph().edges.size(), ms(built - start), bundle.c_str(), static_cast<long long>(size));
    return 0;
}
