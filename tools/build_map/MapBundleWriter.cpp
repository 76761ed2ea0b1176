/*
 * Rebuilds a packed bundle and its catalogue in memory, then writes both back. The catalogue tells
 * which archive file belongs to the bundle; that archive's entries outside the prefix are kept,
 * and the new files follow them. The encoded archive then supplies the size and hash for a fresh
 * copy of the catalogue. Writing comes last, so input that cannot be read or parsed leaves both
 * files untouched.
 */
#include "tools/build_map/MapBundleWriter.h"

#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/content/Sha256.h"
#include "tools/content_packer/BuildFiles.h"

#include <filesystem>

namespace mapbuild {

namespace fs = std::filesystem;

bool MapBundleWriter::Write(const std::string& folder, const std::string& bundle, const std::string& prefix,
                            const std::vector<std::pair<std::string, std::string>>& files, std::string& error,
                            int64_t* bundleSize) {
    const fs::path root(folder);
    const fs::path catalogueFile = root / "catalogue.json";
    std::string text;
    if (!tools::ReadWholeFile(catalogueFile, text)) {
        error = catalogueFile.string() + ": cannot open the file (pack the content first)";
        return false;
    }
    engine::ContentCatalogue catalogue;
    if (!catalogue.Parse(text, catalogueFile.string(), error))
        return false;
    const int index = catalogue.FindBundle(bundle);
    if (index < 0) {
        error = catalogueFile.string() + ": there is no bundle \"" + bundle + "\" to put the map in";
        return false;
    }
    // The slash is part of the match: prefix "maps/map" covers "maps/map/index" but not
    // "maps/map2/index".
    const std::string under = prefix + "/";
    auto ours = [&](const std::string& key) { return key.compare(0, under.size(), under) == 0; };

    const fs::path bundleFile = root / catalogue.Bundles()[static_cast<size_t>(index)].file;
    engine::ContentBundleFile archive;
    if (!archive.Read(bundleFile.string(), error))
        return false;
    std::vector<engine::ContentBundleFile::Entry> entries;
    for (const auto& entry : archive.Entries())
        if (!ours(entry.key))
            entries.push_back(entry);
    // Old entries under the prefix have been left out above, so a rerun does not double their
    // keys, and tiles that are no longer built disappear.
    for (const auto& [key, bytes] : files)
        entries.push_back({key, bytes});
    const std::string bytes = engine::ContentBundleFile::Encode(entries);

    engine::ContentCatalogue updated;
    for (const engine::ContentCatalogue::Bundle& b : catalogue.Bundles()) {
        engine::ContentCatalogue::Bundle copy = b;
        if (copy.name == bundle) {
            // Size and hash describe the encoded bytes that are written below, so they must be
            // taken after Encode.
            copy.size = static_cast<int64_t>(bytes.size());
            copy.sha256 = engine::Sha256::Hex(bytes);
        }
        updated.AddBundle(std::move(copy));
    }
    for (const engine::ContentCatalogue::Entry& entry : catalogue.Entries())
        if (!ours(entry.key))
            updated.AddEntry(entry);
    for (const auto& [key, unused] : files)
        updated.AddEntry({key, bundle, engine::ContentCatalogue::Kind::Asset});
    // Labels lose their keys under the prefix, since the new files may no longer hold them; the
    // new entries get no label here.
    for (const auto& [label, keys] : catalogue.Labels())
        for (const std::string& key : keys)
            if (!ours(key))
                updated.AddToLabel(label, key);

    if (!tools::WriteFileAtomically(bundleFile, bytes, error) ||
        !tools::WriteFileAtomically(catalogueFile, updated.ToJson(), error))
        return false;
    if (bundleSize)
        *bundleSize = static_cast<int64_t>(bytes.size());
    return true;
}

} // namespace mapbuild
