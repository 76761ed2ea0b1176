#pragma once
// A content bundle's archive: the content files of its entries, by content key, as one file.
//
// Format (all integers little-endian, no padding):
//   magic          8 bytes  "CBUNDLE1" (the last character is the format version)
//   entry count    u32
//   per entry, in the order they were packed:
//     key length   u32      then the key's bytes (UTF-8, the content key without ".json")
//     text length  u32      then the content file's bytes, exactly as they are in the content folder
// Nothing follows the last entry. Keys are unique. A reader refuses a file whose lengths run past its
// end, that has bytes left over, or that names a key twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ContentBundleFile {
public:
    struct Entry {
        std::string key;
        std::string text;
    };

    /// The archive bytes of `entries`, in their order.
    static std::string Encode(const std::vector<Entry>& entries);
    /// Reads archive bytes; false with `error` set (naming `file`) when they are not a valid archive.
    bool Decode(std::string_view bytes, const std::string& file, std::string& error);
    /// Reads the archive file at `path`; false with `error` set when it is missing or not valid.
    bool Read(const std::string& path, std::string& error);

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The text of `key`; null when the archive has no such entry.
    const std::string* Find(std::string_view key) const;

private:
    std::vector<Entry> entries_;
};

} // namespace engine
