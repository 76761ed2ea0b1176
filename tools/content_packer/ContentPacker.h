#pragma once
// The packing step: reads the bundle list "bundles.json" of a content folder and writes, into an
// output folder, one archive per bundle ("<name>.bundle", see ContentBundleFile) and "catalogue.json"
// (see ContentCatalogue). A build step, not part of the game: the build runs it through
// tools/pack_content; tests and benchmarks run it in-process.
//
// bundles.json:
//   { "bundles": [ { "name": "screens-start", "entries": ["screens/start", ...], "labels": ["map"] } ] }
// "labels" is optional; an empty list of bundles is allowed and gives an empty catalogue.
//
// An entry's kind: a file with "asset" is a data asset; an object-tree file ("objects") is a scene when
// its key is under "scenes/" or the build list names it, else a template.
//
// Dependencies: a bundle depends directly on every other bundle holding an entry that one of its
// entries names, by asset reference ({"asset": key}) or as an asset-reference field's key text; in the
// files both are string values, so any string value equal to another bundle's entry key counts. A
// cycle of bundles is an error, so is an unknown member, a key in two bundles, a key without a file,
// or a file that is not JSON; each names bundles.json and the place in it. Nothing is written unless
// the whole list is good; every file is written to a temporary name and renamed into place, and
// bundle files of earlier runs that the list no longer names are removed.

#include <string>

namespace engine {
class ContentCatalogue;
}

namespace tools {

using engine::ContentCatalogue;

class ContentPacker {
public:
    /// Packs `contentFolder` into `outputFolder` (created when missing). False with `error` set, and
    /// nothing written, when the bundle list or a file it names is bad. `catalogue`, when given,
    /// receives what was written.
    static bool Pack(const std::string& contentFolder, const std::string& outputFolder, std::string& error,
                     ContentCatalogue* catalogue = nullptr);
};

} // namespace tools
