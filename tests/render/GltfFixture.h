#pragma once
// Small glTF files for the mesh tests: the test gives the document's meshes, nodes and scenes as JSON
// and its data through Floats and Indices, and Write puts it on disk as a .gltf with its .bin, or as
// a .glb.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace render_test {

class GltfFixture {
public:
    /// An accessor over `values`, `type` "VEC2" or "VEC3" floats; its index.
    int Floats(const std::vector<float>& values, const char* type);
    /// An accessor over 16-bit triangle corner indices; its index.
    int Indices(const std::vector<uint16_t>& values);

    /// Writes the document to `path`: a .glb (one file) when its name ends in ".glb", else a .gltf
    /// with its buffer beside it in "<stem>.bin".
    void Write(const std::string& path) const;

    /// The document: the test adds "meshes", "nodes", "scenes" and "scene".
    nlohmann::json document = {{"asset", {{"version", "2.0"}}}};

private:
    int View(const void* data, size_t bytes);

    std::vector<uint8_t> bin_;
};

} // namespace render_test
