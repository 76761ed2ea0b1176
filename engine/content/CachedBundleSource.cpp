/*
 * Serves content entries as text from bundle files in a cache folder. The catalogue tells which
 * bundle has a key, and Read answers only for bundles marked as held through SetHeld. A bundle's
 * file is read at the first Read that needs it and stays in memory until the bundle is released or
 * Reset is called.
 */
#include "engine/content/CachedBundleSource.h"

#include "engine/content/ContentCatalogue.h"

namespace engine {

void CachedBundleSource::Reset(const ContentCatalogue* catalogue, std::string cacheFolder) {
    catalogue_ = catalogue;
    folder_ = std::move(cacheFolder);
    // Forgets the held marks too, so bundles must be held again after a reset.
    slots_.clear();
}

void CachedBundleSource::SetHeld(const std::string& bundle, bool held) {
    // Creates the slot when the bundle is new; holding alone loads nothing.
    Slot& slot = slots_[bundle];
    slot.held = held;
    if (!held)
        slot.archive.reset();
}

bool CachedBundleSource::IsInMemory(const std::string& bundle) const {
    auto it = slots_.find(bundle);
    return it != slots_.end() && it->second.archive != nullptr;
}

bool CachedBundleSource::Holds(std::string_view key) const {
    return catalogue_ && catalogue_->FindEntry(key);
}

// Builds a readable path for messages: folder "cache", bundle file "a.bin" and key "npc" give
// "cache/a.bin/npc.json". The entry itself lies inside the bundle file.
std::string CachedBundleSource::FileOf(std::string_view key) const {
    const ContentCatalogue::Entry* entry = catalogue_ ? catalogue_->FindEntry(key) : nullptr;
    const int bundle = entry ? catalogue_->FindBundle(entry->bundle) : -1;
    std::string file = folder_ + "/";
    file +=
        bundle >= 0 ? catalogue_->Bundles()[static_cast<size_t>(bundle)].file : std::string("(no bundle)");
    file += "/";
    file += key;
    file += ".json";
    return file;
}

bool CachedBundleSource::Read(std::string_view key, std::string& text, std::string& error) {
    const ContentCatalogue::Entry* entry = catalogue_ ? catalogue_->FindEntry(key) : nullptr;
    if (!entry) {
        error = FileOf(key) + ": no bundle holds this entry";
        return false;
    }
    const ContentCatalogue::Bundle& bundle =
        catalogue_->Bundles()[static_cast<size_t>(catalogue_->FindBundle(entry->bundle))];
    Slot& slot = slots_[bundle.name];
    if (!slot.held) {
        error = FileOf(key) + ": the bundle \"" + bundle.name +
                "\" is not loaded; load the entry through the content-bundle service first";
        return false;
    }
    if (!slot.archive) {
        auto archive = std::make_unique<ContentBundleFile>();
        if (!archive->Read(folder_ + "/" + bundle.file, error))
            return false;
        // Stored only after a successful read, so a failed one is tried again next time.
        slot.archive = std::move(archive);
    }
    const std::string* found = slot.archive->Find(key);
    if (!found) {
        error = FileOf(key) + ": the bundle file has no such entry";
        return false;
    }
    text = *found;
    return true;
}

} // namespace engine
