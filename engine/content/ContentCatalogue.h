#pragma once
// The catalogue of a content address ("catalogue.json"): every bundle with its file name, size and
// SHA-256, the bundles it depends on, every entry key with its bundle and kind, and labels naming
// groups of entries.
//
//   {
//     "bundles": [ { "name": "screens-start", "file": "screens-start.bundle", "size": 1234,
//                    "sha256": "<64 hex digits>", "dependencies": ["shared"] } ],
//     "entries": [ { "key": "screens/start", "bundle": "screens-start", "kind": "template" } ],
//     "labels":  { "map": ["screens/start"] }
//   }
//
// A catalogue comes from a server too, so reading one checks everything it names: bundle names and
// file names are plain names (letters, digits, '.', '_', '-'; no leading '.'), so that a file name
// cannot reach outside the cache folder; dependencies and entries name known bundles; no bundle
// depends on itself through others; no size is beyond kMaxBundleBytes, nor their sum beyond
// kMaxTotalBytes, so that sums of sizes never overflow. Chains of dependencies may be as long as the
// catalogue: nothing here recurses along them.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentCatalogue {
public:
    enum class Kind { Template, Scene, Asset };

    /// The largest size a bundle may have (1 TiB): a larger one cannot be real.
    static constexpr int64_t kMaxBundleBytes = int64_t{1} << 40;
    /// The largest sum of the sizes of a catalogue's bundles (1 PiB).
    static constexpr int64_t kMaxTotalBytes = int64_t{1} << 50;

    struct Bundle {
        std::string name;
        std::string file;
        int64_t size = 0;
        std::string sha256;
        std::vector<std::string> dependencies; // direct ones, by name
    };
    struct Entry {
        std::string key;
        std::string bundle;
        Kind kind = Kind::Template;
    };

    /// Reads catalogue text; false with `error` set (naming `origin`, the file or address it came from).
    bool Parse(std::string_view text, const std::string& origin, std::string& error);
    /// The catalogue as JSON text, two-space indented, bundles and entries in their order.
    std::string ToJson() const;

    /// Adds a bundle (the packer builds catalogues this way); the caller keeps names unique.
    void AddBundle(Bundle bundle);
    /// Adds an entry of a bundle already added.
    void AddEntry(Entry entry);
    /// Adds `key` to the entries of `label`.
    void AddToLabel(const std::string& label, const std::string& key);

    const std::vector<Bundle>& Bundles() const { return bundles_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Label name to entry keys, in the order they were added.
    const std::map<std::string, std::vector<std::string>>& Labels() const { return labels_; }

    /// The bundle's index; -1 when there is none of that name.
    int FindBundle(std::string_view name) const;
    /// The entry of `key`; null when there is none.
    const Entry* FindEntry(std::string_view key) const;
    /// The bundles an entry key or a label needs, dependencies before what depends on them, each once.
    /// False with `error` set when `keyOrLabel` is neither.
    bool BundlesFor(std::string_view keyOrLabel, std::vector<int>& bundles, std::string& error) const;

    /// "template", "scene" or "asset".
    static const char* KindName(Kind kind);
    /// Whether `name` is a plain name fit for a bundle or its file.
    static bool IsPlainName(std::string_view name);

private:
    void AddWithDependencies(int bundle, std::vector<int>& out, std::vector<bool>& seen) const;
    /// Whether some bundle needs itself; `cycle` then holds the path, starting and ending with it.
    bool FindCycle(std::vector<int>& cycle) const;

    std::vector<Bundle> bundles_;
    std::vector<Entry> entries_;
    std::map<std::string, std::vector<std::string>> labels_;
    std::map<std::string, int, std::less<>> bundleIndex_;
    std::map<std::string, size_t, std::less<>> entryIndex_;
};

} // namespace engine
