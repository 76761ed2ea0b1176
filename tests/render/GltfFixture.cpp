/*
 * Builds a glTF 2.0 asset in memory and writes it to disk. Floats and Indices append raw bytes to
 * one shared buffer through View, then add an accessor for the new view and return its index,
 * which the caller puts into the document's meshes. Write pads and completes copies of both, so a
 * fixture can be changed and written again.
 */
#include "tests/render/GltfFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace render_test {

namespace {
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;

// Shifting gives the low byte first whatever the host's byte order, as GLB requires: 12 becomes 0c
// 00 00 00.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
} // namespace

int GltfFixture::View(const void* data, size_t bytes) {
    // Pads before the offset is read, so that each view starts on a multiple of four: after three
    // indices (6 bytes) the next view starts at 8.
    while (bin_.size() % 4)
        bin_.push_back(0);
    document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", bin_.size()}, {"byteLength", bytes}});
    const auto* b = static_cast<const uint8_t*>(data);
    bin_.insert(bin_.end(), b, b + bytes);
    return static_cast<int>(document["bufferViews"].size()) - 1;
}

int GltfFixture::Floats(const std::vector<float>& values, const char* type) {
    // Anything but "VEC2" counts as three wide, so 12 floats as "VEC3" give a count of 4.
    const size_t width = std::string(type) == "VEC2" ? 2 : 3;
    const int view = View(values.data(), values.size() * sizeof(float));
    document["accessors"].push_back(
        {{"bufferView", view}, {"componentType", kFloat}, {"count", values.size() / width}, {"type", type}});
    return static_cast<int>(document["accessors"].size()) - 1;
}

int GltfFixture::Indices(const std::vector<uint16_t>& values) {
    const int view = View(values.data(), values.size() * sizeof(uint16_t));
    document["accessors"].push_back({{"bufferView", view},
                                     {"componentType", kUnsignedShort},
                                     {"count", values.size()},
                                     {"type", "SCALAR"}});
    return static_cast<int>(document["accessors"].size()) - 1;
}

void GltfFixture::Write(const std::string& path) const {
    std::vector<uint8_t> bin = bin_;
    while (bin.size() % 4)
        bin.push_back(0);
    nlohmann::json doc = document;
    const std::filesystem::path file(path);
    if (file.extension() == ".glb") {
        doc["buffers"] = {{{"byteLength", bin.size()}}};
        std::string json = doc.dump();
        // Spaces keep the padded chunk valid JSON; the lengths below must be taken after this.
        while (json.size() % 4)
            json.push_back(' ');
        std::string out = "glTF";
        Put32(out, 2);
        Put32(out, static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        Put32(out, static_cast<uint32_t>(json.size()));
        out += "JSON";
        out += json;
        Put32(out, static_cast<uint32_t>(bin.size()));
        // The explicit length keeps the closing zero byte, which a plain C string would drop.
        out += std::string("BIN\0", 4);
        out.append(bin.begin(), bin.end());
        std::ofstream(path, std::ios::binary) << out;
        return;
    }
    const std::string binName = file.stem().string() + ".bin";
    doc["buffers"] = {{{"uri", binName}, {"byteLength", bin.size()}}};
    std::ofstream(path, std::ios::binary) << doc.dump(1);
    std::ofstream(file.parent_path() / binName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
}

} // namespace render_test
