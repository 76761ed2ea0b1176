/*
 * Packs content entries into one length-prefixed byte string and reads such a string back. Decode
 * walks the bytes with a single offset that the small readers move forward, and it refuses the
 * input at the first thing that does not fit. Encode checks nothing, so a key given twice is
 * written twice and refused on reading.
 */
#include "engine/content/ContentBundleFile.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kMagic = "CBUNDLE1";

// Low byte first on any machine: 258 (0x102) is written as the bytes 02 01 00 00.
void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

bool GetU32(std::string_view bytes, size_t& at, uint32_t& value) {
    // Callers keep `at` within the bytes, so the subtraction cannot wrap round.
    if (bytes.size() - at < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    at += 4;
    return true;
}

bool GetBytes(std::string_view bytes, size_t& at, std::string& out) {
    uint32_t length = 0;
    // The length is compared with what is left, not added to `at`, so a huge value cannot overflow
    // the test.
    if (!GetU32(bytes, at, length) || bytes.size() - at < length)
        return false;
    out.assign(bytes.substr(at, length));
    at += length;
    return true;
}

} // namespace

std::string ContentBundleFile::Encode(const std::vector<Entry>& entries) {
    // The final size: 12 bytes of header, then 8 for the two lengths of an entry plus its bytes.
    // One entry with a 3-byte key and a 10-byte text makes 33.
    size_t size = kMagic.size() + 4;
    for (const Entry& e : entries)
        size += 8 + e.key.size() + e.text.size();
    std::string out;
    out.reserve(size);
    out += kMagic;
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const Entry& e : entries) {
        PutU32(out, static_cast<uint32_t>(e.key.size()));
        out += e.key;
        PutU32(out, static_cast<uint32_t>(e.text.size()));
        out += e.text;
    }
    return out;
}

bool ContentBundleFile::Decode(std::string_view bytes, const std::string& file, std::string& error) {
    entries_.clear();
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = file + ": not a content bundle (it does not start with \"CBUNDLE1\")";
        return false;
    }
    size_t at = kMagic.size();
    uint32_t count = 0;
    if (!GetU32(bytes, at, count)) {
        error = file + ": the bundle ends inside its header";
        return false;
    }
    // Filled aside and moved into entries_ once the whole input has passed, so a refused archive
    // leaves the object empty.
    std::vector<Entry> entries;
    std::set<std::string, std::less<>> keys;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!GetBytes(bytes, at, entry.key) || !GetBytes(bytes, at, entry.text)) {
            error =
                file + ": the bundle ends inside entry " + std::to_string(i) + " of " + std::to_string(count);
            return false;
        }
        if (!keys.insert(entry.key).second) {
            error = file + ": the bundle holds \"" + entry.key + "\" twice";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    if (at != bytes.size()) {
        error =
            file + ": " + std::to_string(bytes.size() - at) + " bytes follow the last entry of the bundle";
        return false;
    }
    entries_ = std::move(entries);
    return true;
}

bool ContentBundleFile::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the bundle";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Decode(buffer.view(), path, error);
}

// A linear search; the pointer is into entries_ and is good until the next Decode or Read.
const std::string* ContentBundleFile::Find(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &it->text;
}

} // namespace engine
