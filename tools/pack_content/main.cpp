// pack_content <content folder> <output folder>: packs the bundles listed in the content folder's
// bundles.json into the output folder (one .bundle file each and catalogue.json). Exit status 0 when
// packed, 1 when the bundle list or a file it names is bad (the message on standard error), 2 for bad
// arguments.

#include "engine/content/ContentCatalogue.h"
#include "tools/content_packer/ContentPacker.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_content <content folder> <output folder>\n");
        return 2;
    }
    std::string error;
    engine::ContentCatalogue catalogue;
    if (!tools::ContentPacker::Pack(argv[1], argv[2], error, &catalogue)) {
        std::fprintf(stderr, "pack_content: %s\n", error.c_str());
        return 1;
    }
    std::printf("pack_content: %zu bundles, %zu entries -> %s\n", catalogue.Bundles().size(),
                catalogue.Entries().size(), argv[2]);
    return 0;
}
