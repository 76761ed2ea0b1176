/*
 * Fills meshes from three sources: a glTF file, a generated cone or torus, or arrays handed in by
 * code. MeshGeometry and bounds both go through LoadMeshFile, which builds the geometry on first
 * demand, and every source ends in Assign, which stores the geometry, recomputes the box and
 * raises the version. For a file, ReadGltf parses it, then Reader walks the node tree, bakes the
 * node transforms into the vertices and converts them to the engine's axes and winding. Reading
 * fills a local geometry first, so a failed read leaves the mesh's own as it was.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

// The glTF reader, compiled here and nowhere else. It reads no images (the renderer's textures are
// texture assets), so it is built without stb: the system's stb library is the one the program links.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_JSON
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

namespace engine {

namespace {

/// A 4 x 4 matrix of glTF, column-major.
using Matrix = std::array<double, 16>;
constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Element (row r, column c) sits at c * 4 + r. The product applies b first and then a, which is
// why a node's world matrix is Multiply(parent, local).
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

/// The node's own transform: its matrix, else translation * rotation * scale.
Matrix LocalMatrix(const tinygltf::Node& node) {
    // A full matrix wins over the separate parts; the parts are read only when there is none.
    if (node.matrix.size() == 16) {
        Matrix m;
        std::copy(node.matrix.begin(), node.matrix.end(), m.begin());
        return m;
    }
    // Each part that is missing or of the wrong length takes its neutral value: no translation,
    // scale 1 and, below, the quaternion 0, 0, 0, 1.
    const double tx = node.translation.size() == 3 ? node.translation[0] : 0;
    const double ty = node.translation.size() == 3 ? node.translation[1] : 0;
    const double tz = node.translation.size() == 3 ? node.translation[2] : 0;
    const double sx = node.scale.size() == 3 ? node.scale[0] : 1;
    const double sy = node.scale.size() == 3 ? node.scale[1] : 1;
    const double sz = node.scale.size() == 3 ? node.scale[2] : 1;
    double x = 0, y = 0, z = 0, w = 1;
    if (node.rotation.size() == 4)
        x = node.rotation[0], y = node.rotation[1], z = node.rotation[2], w = node.rotation[3];
    // The rotation matrix of the unit quaternion, one column after another. A quarter turn about y
    // (y = w = 0.7071) gives the first column 0, 0, -1: the x axis lands on -z.
    const Matrix rotation = {1 - 2 * (y * y + z * z),
                             2 * (x * y + z * w),
                             2 * (x * z - y * w),
                             0,
                             2 * (x * y - z * w),
                             1 - 2 * (x * x + z * z),
                             2 * (y * z + x * w),
                             0,
                             2 * (x * z + y * w),
                             2 * (y * z - x * w),
                             1 - 2 * (x * x + y * y),
                             0,
                             0,
                             0,
                             0,
                             1};
    Matrix m = rotation;
    // Scaling whole columns applies the scale before the rotation, so an object stretches along
    // its own axes and not along its parent's.
    for (int r = 0; r < 3; ++r) {
        m[0 + r] *= sx;
        m[4 + r] *= sy;
        m[8 + r] *= sz;
    }
    m[12] = tx, m[13] = ty, m[14] = tz;
    return m;
}

// Double precision is kept through all the node transforms; ToEngine is where values drop to
// float.
struct Point {
    double x, y, z;
};

// Takes the point's fourth coordinate as 1, so the translation in elements 12 to 14 applies, and
// ignores the bottom row. Normals must not come through here; they use the cofactors.
Point TransformPoint(const Matrix& m, Point p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

/// The cofactors of the upper 3 x 3 part, which carry normals (up to their length) as the matrix
/// carries points, when the determinant is positive.
std::array<double, 9> Cofactors(const Matrix& m) {
    auto a = [&](int r, int c) { return m[c * 4 + r]; };
    std::array<double, 9> n{}; // row-major
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking the next two rows and columns cyclically builds the alternating signs in, so
            // no separate sign factor is needed. For a scale of (2, 1, 1) the result is the
            // diagonal 1, 2, 2: the normal (1, 1, 0) becomes (1, 2, 0), still at right angles to
            // the surface direction (1, -1, 0), which became (2, -1, 0).
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            n[r * 3 + c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
    return n;
}

// Expands along the top row, whose elements are 0, 4 and 8 in column-major order. Its sign is what
// matters to Primitive: negative means that the transform mirrors.
double Determinant(const Matrix& m) {
    const std::array<double, 9> n = Cofactors(m);
    return m[0] * n[0] + m[4] * n[1] + m[8] * n[2];
}

// Mirrors x to pass from glTF's axes to the engine's, for points and normals alike. The mirror
// reverses what a cross product yields, hence the changed corner order in Primitive: a (0, 0, 0),
// b (1, 0, 0), c (0, 1, 0) faces +z in the file, and here a, c, b with b at (-1, 0, 0) gives
// cross(c - a, b - a) = +z again.
Vector3 ToEngine(Point p) {
    return {static_cast<float>(-p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

Point Normalise(Point p) {
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // A direction of almost no length, such as the face of a triangle with no area, becomes zero
    // instead of being divided into infinities or NaN.
    return length > 1e-12 ? Point{p.x / length, p.y / length, p.z / length} : Point{0, 0, 0};
}

/// The elements of an accessor, checked to lie inside their buffer.
struct Elements {
    // Borrowed from the model's buffer, so the elements may be read only while the model lives.
    const unsigned char* data = nullptr;
    // Bytes from one element to the next; larger than the element itself when attributes are
    // interleaved.
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    bool normalized = false;

    /// Component `c` of element `i` as a number (integers scaled to 0..1 when normalised).
    double Get(size_t i, int c) const {
        // Multi-byte values are copied out with memcpy, since a stride or offset from the file
        // need not suit the alignment of the type.
        const unsigned char* p = data + i * stride;
        switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v;
            std::memcpy(&v, p + c * 4, 4);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // A normalised byte of 51 reads as 0.2, a plain one as 51.
            return normalized ? p[c] / 255.0 : p[c];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p + c * 2, 2);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, p + c * 4, 4);
            // A double holds every 32-bit integer exactly, so vertex indices pass through Get
            // unchanged.
            return v;
        }
        default:
            return 0;
        }
    }
};

// Turns a parsed model into one flat geometry: Read finds the root nodes, Node carries the
// transforms down the tree, and Primitive appends vertices and triangles through Open's view of
// the buffers. The first error stops the walk and is passed up with its reason.
class Reader {
public:
    // Holds references to both arguments, which must outlive the reader. Results are appended to
    // `out`, so it should start empty.
    Reader(const tinygltf::Model& model, Mesh::Geometry& out) : model_(model), out_(out) {}

    /// Reads the scene; false with `reason` set when the file cannot be used.
    bool Read(std::string& reason) {
        std::vector<int> roots;
        if (!model_.scenes.empty()) {
            // A default scene that is absent or out of range falls back to the first one.
            const int scene =
                model_.defaultScene >= 0 && model_.defaultScene < static_cast<int>(model_.scenes.size())
                    ? model_.defaultScene
                    : 0;
            roots = model_.scenes[static_cast<size_t>(scene)].nodes;
        } else {
            // Without scenes, the roots are the nodes that no other node lists as a child. Child
            // numbers out of range are passed over here and reported by Node when it reaches them.
            std::vector<bool> child(model_.nodes.size(), false);
            for (const tinygltf::Node& node : model_.nodes)
                for (int c : node.children)
                    if (c >= 0 && c < static_cast<int>(child.size()))
                        child[static_cast<size_t>(c)] = true;
            for (size_t n = 0; n < child.size(); ++n)
                if (!child[n])
                    roots.push_back(static_cast<int>(n));
        }
        for (int root : roots)
            if (!Node(root, kIdentity, 0, reason))
                return false;
        // Primitives of other kinds are skipped without an error, so a file of lines or points
        // alone ends up here.
        if (out_.triangles.empty()) {
            reason = "it has no triangles";
            return false;
        }
        return true;
    }

private:
    // Adds the node's mesh and then its children, with the transforms of all ancestors applied. A
    // mesh named by two nodes is added twice, once in each place.
    bool Node(int index, const Matrix& parent, size_t depth, std::string& reason) {
        if (index < 0 || index >= static_cast<int>(model_.nodes.size())) {
            reason = "the scene names node " + std::to_string(index) + ", which does not exist";
            return false;
        }
        // A path that repeats no node cannot be longer than the node count: with 3 nodes the
        // depths are 0 to 2. Going beyond the count therefore proves a cycle, which would
        // otherwise recurse until the stack ran out.
        if (depth > model_.nodes.size()) {
            reason = "node " + std::to_string(index) + " is its own ancestor";
            return false;
        }
        const tinygltf::Node& node = model_.nodes[static_cast<size_t>(index)];
        const Matrix world = Multiply(parent, LocalMatrix(node));
        if (node.mesh >= 0) {
            if (node.mesh >= static_cast<int>(model_.meshes.size())) {
                reason = "node " + std::to_string(index) + " names mesh " + std::to_string(node.mesh) +
                         ", which does not exist";
                return false;
            }
            const tinygltf::Mesh& mesh = model_.meshes[static_cast<size_t>(node.mesh)];
            for (size_t p = 0; p < mesh.primitives.size(); ++p)
                if (!Primitive(mesh.primitives[p], world, Describe(node.mesh, mesh, p), reason))
                    return false;
        }
        for (int child : node.children)
            if (!Node(child, world, depth + 1, reason))
                return false;
        return true;
    }

    static std::string Describe(int index, const tinygltf::Mesh& mesh, size_t primitive) {
        return "primitive " + std::to_string(primitive) + " of mesh " + std::to_string(index) +
               (mesh.name.empty() ? std::string() : " (\"" + mesh.name + "\")");
    }

    /// The elements of accessor `index`, of `type`; false with `reason` when they cannot be read.
    bool Open(int index, int type, const std::string& what, Elements& e, std::string& reason) const {
        if (index < 0 || index >= static_cast<int>(model_.accessors.size())) {
            reason = what + " names accessor " + std::to_string(index) + ", which does not exist";
            return false;
        }
        const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(index)];
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        // The accessor must have exactly the shape the caller asked for, as Get reads components
        // by number without knowing how many there are.
        if (a.type != type || size <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_BYTE ||
            a.componentType == TINYGLTF_COMPONENT_TYPE_SHORT ||
            a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE) {
            reason = what + " has components of a kind it cannot have";
            return false;
        }
        if (a.sparse.isSparse || a.bufferView < 0 ||
            a.bufferView >= static_cast<int>(model_.bufferViews.size())) {
            reason = what + " has no buffer view to read (sparse accessors are not read)";
            return false;
        }
        const tinygltf::BufferView& view = model_.bufferViews[static_cast<size_t>(a.bufferView)];
        // The view's own stride, or the packed element size when the view names none; not positive
        // when the two do not fit together.
        const int stride = a.ByteStride(view);
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model_.buffers.size()) || stride <= 0) {
            reason = what + " has a buffer view that cannot be read";
            return false;
        }
        const std::vector<unsigned char>& bytes = model_.buffers[static_cast<size_t>(view.buffer)].data;
        const size_t element = static_cast<size_t>(size) * static_cast<size_t>(components);
        const size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
        // stride 32 take 2 * 32 + 12 = 76 bytes. An empty accessor is handled apart because count
        // - 1 would wrap round.
        const size_t end =
            a.count == 0 ? start : start + static_cast<size_t>(stride) * (a.count - 1) + element;
        if (end > view.byteOffset + view.byteLength || end > bytes.size()) {
            reason = what + " runs past the end of its buffer";
            return false;
        }
        e.data = bytes.data() + start;
        e.stride = static_cast<size_t>(stride);
        e.count = a.count;
        e.componentType = a.componentType;
        e.normalized = a.normalized;
        return true;
    }

    // Appends one triangle primitive as one sub-mesh. Every check comes before the first write to
    // the output, so a primitive that is refused leaves nothing behind.
    bool Primitive(const tinygltf::Primitive& primitive, const Matrix& world, const std::string& what,
                   std::string& reason) {
        // Strips, fans, lines and points are passed over and get no sub-mesh, so sub-mesh numbers
        // count the triangle primitives only.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            return true;
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) {
            reason = what + " has no POSITION";
            return false;
        }
        Elements positions;
        if (!Open(position->second, TINYGLTF_TYPE_VEC3, what + ": POSITION", positions, reason))
            return false;
        if (positions.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            reason = what + ": POSITION is not made of floats";
            return false;
        }
        Elements normals, uv;
        const auto normal = primitive.attributes.find("NORMAL");
        const bool hasNormals = normal != primitive.attributes.end();
        if (hasNormals && !Open(normal->second, TINYGLTF_TYPE_VEC3, what + ": NORMAL", normals, reason))
            return false;
        const auto texcoord = primitive.attributes.find("TEXCOORD_0");
        const bool hasUv = texcoord != primitive.attributes.end();
        if (hasUv && !Open(texcoord->second, TINYGLTF_TYPE_VEC2, what + ": TEXCOORD_0", uv, reason))
            return false;
        // One index addresses position, normal and texture coordinates together, so the lists must
        // match in length.
        if ((hasNormals && normals.count != positions.count) || (hasUv && uv.count != positions.count)) {
            reason = what + " has attributes of different lengths";
            return false;
        }

        // Vertex numbers within this primitive, three to a triangle; they become numbers in the
        // whole mesh only when written out.
        std::vector<uint32_t> corners;
        if (primitive.indices >= 0) {
            Elements indices;
            if (!Open(primitive.indices, TINYGLTF_TYPE_SCALAR, what + ": indices", indices, reason))
                return false;
            if (indices.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
                reason = what + ": indices are not integers";
                return false;
            }
            corners.resize(indices.count);
            for (size_t i = 0; i < indices.count; ++i) {
                const double v = indices.Get(i, 0);
                // Corners index the positions directly further down, so an index equal to the
                // count is already one too many.
                if (v >= static_cast<double>(positions.count)) {
                    reason = what + ": index " + std::to_string(static_cast<uint64_t>(v)) +
                             " is past its last vertex";
                    return false;
                }
                corners[i] = static_cast<uint32_t>(v);
            }
        } else {
            // Without indices the vertices are taken in file order, each three in a row making a
            // triangle.
            corners.resize(positions.count);
            for (size_t i = 0; i < corners.size(); ++i)
                corners[i] = static_cast<uint32_t>(i);
        }
        // Drops an unfinished triangle at the end: 7 corners become 6. The loops below step by
        // three and rely on this.
        corners.resize(corners.size() / 3 * 3);
        // glTF's fronts turn anticlockwise. A mirroring transform turns them round; swapping two corners
        // turns them back.
        const bool mirrored = Determinant(world) < 0;
        if (mirrored)
            for (size_t t = 0; t < corners.size(); t += 3)
                std::swap(corners[t + 1], corners[t + 2]);
        // Mirroring x keeps what the camera sees, anticlockwise fronts included; the engine's turn
        // clockwise, so each triangle is written a, c, b.
        constexpr size_t kOrder[3] = {0, 2, 1};

        std::vector<Point> points(positions.count);
        for (size_t i = 0; i < positions.count; ++i)
            points[i] =
                TransformPoint(world, {positions.Get(i, 0), positions.Get(i, 1), positions.Get(i, 2)});
        const std::array<double, 9> n = Cofactors(world);
        // Under a mirroring transform the cofactors point normals the wrong way. Mirroring x alone
        // gives the diagonal 1, -1, -1, which turns an upward normal down; the factor -1 turns it
        // up again.
        const double sign = mirrored ? -1.0 : 1.0;
        auto uvOf = [&](size_t i) {
            // The v coordinate is counted from the other edge of the image, so 0.25 in the file
            // becomes 0.75. A primitive without texture coordinates gets zeros, which keeps the
            // list as long as the vertices.
            return hasUv ? Vector2(static_cast<float>(uv.Get(i, 0)), static_cast<float>(1.0 - uv.Get(i, 1)))
                         : Vector2(0, 0);
        };

        Mesh::SubMesh sub;
        // Taken before any triangle is appended, so the range starts where the previous primitive
        // ended.
        sub.indexStart = static_cast<int>(out_.triangles.size());
        sub.indexCount = static_cast<int>(corners.size());
        if (hasNormals) {
            // Vertices of earlier primitives come first in the shared list: after 100 of them,
            // corner 5 of this primitive is vertex 105.
            const uint32_t base = static_cast<uint32_t>(out_.vertices.size());
            for (size_t i = 0; i < positions.count; ++i) {
                const double x = normals.Get(i, 0), y = normals.Get(i, 1), z = normals.Get(i, 2);
                const Point moved = Normalise({sign * (n[0] * x + n[1] * y + n[2] * z),
                                               sign * (n[3] * x + n[4] * y + n[5] * z),
                                               sign * (n[6] * x + n[7] * y + n[8] * z)});
                out_.vertices.push_back(ToEngine(points[i]));
                out_.normals.push_back(ToEngine(moved));
                out_.uv.push_back(uvOf(i));
            }
            for (size_t t = 0; t < corners.size(); t += 3)
                for (size_t k : kOrder)
                    out_.triangles.push_back(base + corners[t + k]);
        } else {
            // Flat: every triangle gets corners of its own, facing the way its front does.
            for (size_t t = 0; t < corners.size(); t += 3) {
                // The points are already in world space and mirrored corners already swapped, so
                // the cross product of two edges is the outward side of the front without further
                // correction.
                const Point a = points[corners[t]], b = points[corners[t + 1]], c = points[corners[t + 2]];
                const Point u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
                const Vector3 face = ToEngine(
                    Normalise({u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}));
                for (size_t k : kOrder) {
                    // The index is the list's size before the push, that is, the number of the
                    // vertex about to be added. Nothing is shared here: a cube of 12 triangles
                    // gets 36 vertices, so each face keeps its own normal.
                    out_.triangles.push_back(static_cast<uint32_t>(out_.vertices.size()));
                    out_.vertices.push_back(ToEngine(points[corners[t + k]]));
                    out_.normals.push_back(face);
                    out_.uv.push_back(uvOf(corners[t + k]));
                }
            }
        }
        out_.subMeshes.push_back(sub);
        return true;
    }

    const tinygltf::Model& model_;
    Mesh::Geometry& out_;
};

// Reports each image as loaded without decoding it. Returning false would make the loader refuse
// the whole file over an image that is not needed.
bool NoImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
             void*) {
    return true;
}

/// Reads the glTF file at `path` into `out`; false with `reason` set when it cannot be used.
bool ReadGltf(const std::string& path, Mesh::Geometry& out, std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        reason = "there is no such file";
        return false;
    }
    // The content decides the format, not the file extension: a binary glTF starts with these four
    // letters. A file shorter than that leaves zeros in the array and goes to the text reader.
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
    const bool binary = std::string_view(magic, sizeof magic) == "glTF";
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&NoImage, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const bool read = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                             : loader.LoadASCIIFromFile(&model, &error, &warning, path);
    if (!read) {
        // Trailing line ends and spaces are cut so that the message fits inside the parentheses.
        while (!error.empty() && (error.back() == '\n' || error.back() == ' '))
            error.pop_back();
        reason = "not a glTF file it can read" + (error.empty() ? std::string() : " (" + error + ")");
        return false;
    }
    // Filled apart and moved over at the end, so `out` is unchanged when reading fails half way.
    Mesh::Geometry geometry;
    if (!Reader(model, geometry).Read(reason))
        return false;
    out = std::move(geometry);
    return true;
}

// Steps around a full turn, 15 degrees each, for both generated shapes.
constexpr int kShapeSegments = 24;
constexpr float kTau = 6.28318530717958647692f;

/// Appends vertex `p` with normal `n` and texture coordinates `uv`; returns its index.
uint32_t AddVertex(Mesh::Geometry& g, Vector3 p, Vector3 n, Vector2 uv) {
    g.vertices.push_back(p);
    // Callers may pass normals of any length; they become unit length here.
    g.normals.push_back(n.Normalized());
    g.uv.push_back(uv);
    return static_cast<uint32_t>(g.vertices.size() - 1);
}

/// Appends the triangle a, b, c with its corners in the order whose front faces along the normals
/// (cross(b - a, c - a) with them, clockwise on screen, as the built-in primitives turn).
void AddTriangle(Mesh::Geometry& g, uint32_t a, uint32_t b, uint32_t c) {
    // Needs all three vertices in place with their normals, since it compares the triangle's own
    // facing with their sum. Callers can therefore name corners in either order. A triangle
    // without area gives 0 and keeps the order it came in.
    const Vector3 facing = Vector3::Cross(g.vertices[b] - g.vertices[a], g.vertices[c] - g.vertices[a]);
    if (Vector3::Dot(facing, g.normals[a] + g.normals[b] + g.normals[c]) < 0)
        std::swap(b, c);
    g.triangles.insert(g.triangles.end(), {a, b, c});
}

// A point on a level circle about the y axis: angle 0 lies on +x, a quarter turn on +z.
Vector3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Builds a shape 1 high and 1 wide at the bottom, centred on the origin. A top diameter of 0 or
// less gives a pointed cone, 1 a cylinder. Each segment adds its own vertices: 7 with a point, 10
// with a flat top, so 168 or 240 in all.
Mesh::Geometry Cone(float topDiameter) {
    Mesh::Geometry g;
    const float bottom = 0.5f, top = std::max(0.0f, topDiameter) * 0.5f;
    for (int s = 0; s < kShapeSegments; ++s) {
        const float a0 = kTau * static_cast<float>(s) / kShapeSegments;
        const float a1 = kTau * static_cast<float>(s + 1) / kShapeSegments;
        const float u0 = static_cast<float>(s) / kShapeSegments,
                    u1 = static_cast<float>(s + 1) / kShapeSegments;
        // The side's normal leans up by the slope: (bottom - top) over a height of 1.
        auto normal = [&](float a) { return Vector3(std::cos(a), bottom - top, std::sin(a)); };
        const uint32_t b0 = AddVertex(g, Around(a0, bottom, -0.5f), normal(a0), {u0, 0});
        const uint32_t b1 = AddVertex(g, Around(a1, bottom, -0.5f), normal(a1), {u1, 0});
        const float mid = (a0 + a1) * 0.5f;
        // At a point both top vertices share one position, so they take the normal halfway across
        // the segment; a single normal for the whole tip could not suit every side.
        const uint32_t t0 = AddVertex(g, Around(a0, top, 0.5f), normal(top > 0 ? a0 : mid), {u0, 1});
        const uint32_t t1 = AddVertex(g, Around(a1, top, 0.5f), normal(top > 0 ? a1 : mid), {u1, 1});
        AddTriangle(g, b0, b1, t1);
        // With a pointed top this second triangle would have no area, so it is left out.
        if (top > 0)
            AddTriangle(g, b0, t1, t0);
        // The bottom and top discs, one slice per segment. They have vertices of their own because
        // their normals point straight down or up, unlike those of the side at the same rim.
        for (const auto& [y, radius] : {std::pair{-0.5f, bottom}, std::pair{0.5f, top}}) {
            if (radius <= 0)
                continue;
            // The cap's height also gives its direction: -0.5 becomes (0, -1, 0) once AddVertex
            // normalises it.
            const Vector3 n(0, y, 0);
            const uint32_t c = AddVertex(g, {0, y, 0}, n, {0.5f, 0.5f});
            const uint32_t e0 = AddVertex(g, Around(a0, radius, y), n,
                                          {0.5f + std::cos(a0) * 0.5f, 0.5f + std::sin(a0) * 0.5f});
            const uint32_t e1 = AddVertex(g, Around(a1, radius, y), n,
                                          {0.5f + std::cos(a1) * 0.5f, 0.5f + std::sin(a1) * 0.5f});
            AddTriangle(g, c, e0, e1);
        }
    }
    return g;
}

// Sweeps a circle of 12 sides around a ring of radius 0.5 lying flat about the y axis. A tube
// diameter of 0.2 gives an outer radius of 0.6, an inner one of 0.4 and a height of 0.2.
Mesh::Geometry Torus(float tubeDiameter) {
    Mesh::Geometry g;
    constexpr int kSides = 12;
    const float ring = 0.5f, tube = std::max(0.0f, tubeDiameter) * 0.5f;
    // Both loops include their end, doubling the seam vertices: the positions meet, but the
    // texture coordinates must reach 1 there and not jump back to 0. That makes 25 * 13 = 325
    // vertices.
    for (int s = 0; s <= kShapeSegments; ++s)
        for (int t = 0; t <= kSides; ++t) {
            const float a = kTau * static_cast<float>(s) / kShapeSegments;
            const float b = kTau * static_cast<float>(t) / kSides;
            const Vector3 out(std::cos(a), 0, std::sin(a));
            const Vector3 n = out * std::cos(b) + Vector3(0, std::sin(b), 0);
            AddVertex(g, out * ring + n * tube, n,
                      {static_cast<float>(s) / kShapeSegments, static_cast<float>(t) / kSides});
        }
    // Must match the order of the loops above: 13 vertices per step around the ring, so at(1, 0)
    // is 13.
    auto at = [](int s, int t) { return static_cast<uint32_t>(s * (kSides + 1) + t); };
    for (int s = 0; s < kShapeSegments; ++s)
        for (int t = 0; t < kSides; ++t) {
            AddTriangle(g, at(s, t), at(s + 1, t), at(s + 1, t + 1));
            AddTriangle(g, at(s, t), at(s + 1, t + 1), at(s, t + 1));
        }
    return g;
}

} // namespace

// Only the settings a mesh is built from are registered; vertices, box and version are derived
// from them.
void Mesh::Register(TypeRegistry& r) {
    r.Enum<Shape>("Mesh.Shape")
        .Value("None", Shape::None)
        .Value("Cone", Shape::Cone)
        .Value("Torus", Shape::Torus);
    r.Asset<Mesh>("Mesh")
        .Field("file", &Mesh::file)
        .Field("shape", &Mesh::shape)
        .Field("topDiameter", &Mesh::topDiameter)
        .Field("tubeDiameter", &Mesh::tubeDiameter);
}

// Reads at once and uses the path as given, without the search through folders that LoadMeshFile
// makes. On failure it returns null and hands the message to the caller instead of logging it.
std::unique_ptr<Mesh> Mesh::Load(const std::string& path, std::string& error) {
    Geometry geometry;
    std::string reason;
    if (!ReadGltf(path, geometry, reason)) {
        error = "cannot read \"" + path + "\": " + reason;
        return nullptr;
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::filesystem::path(path).stem().string());
    mesh->file = path;
    // Marks the file as read, so the first request for geometry does not read it again.
    mesh->fileTried_ = true;
    mesh->Assign(std::move(geometry));
    return mesh;
}

// Builds the geometry on first use and says whether there are triangles. It is const so that the
// const getters can call it; what it changes is the cached result.
bool Mesh::LoadMeshFile() const {
    if (fileTried_)
        return !geometry_.triangles.empty();
    // Set before the attempt, so a file that fails is logged once and not tried again at each
    // request.
    fileTried_ = true;
    // A file takes precedence: the shape counts only when no file is named.
    if (file.empty()) {
        if (shape == Shape::None)
            return false;
        // Whatever is neither None nor Cone is built as a torus, so a new shape needs a branch of
        // its own here.
        Geometry g = shape == Shape::Cone ? Cone(topDiameter) : Torus(tubeDiameter);
        // The generators set no sub-meshes, so one is added over all the indices; a pointed cone
        // has 24 * 2 * 3 = 144.
        g.subMeshes.push_back({0, static_cast<int>(g.triangles.size())});
        Assign(std::move(g));
        return true;
    }
    std::filesystem::path path(file);
    // A relative path is looked for in the content folder first and in the media folder only if it
    // is not there. When neither has it, the content path is kept, so that is the one the error
    // names. An absolute path is used as it is.
    if (path.is_relative()) {
        if (!Texture::ContentFolder().empty())
            path = std::filesystem::path(Texture::ContentFolder()) / path;
        std::error_code ec;
        if (!Texture::MediaFolder().empty() && !std::filesystem::exists(path, ec)) {
            const std::filesystem::path media = std::filesystem::path(Texture::MediaFolder()) / file;
            if (std::filesystem::exists(media, ec))
                path = media;
        }
    }
    Geometry geometry;
    std::string reason;
    if (!ReadGltf(path.string(), geometry, reason)) {
        Log::Error("Mesh \"" + (key().empty() ? name() : key()) + "\": cannot read \"" + path.string() +
                   "\": " + reason);
        return false;
    }
    Assign(std::move(geometry));
    return true;
}

// Takes geometry from code only if it is consistent throughout. A refused one is logged and
// changes nothing, so the earlier geometry, or a file still to be read, stays in force.
void Mesh::SetGeometry(Geometry g) {
    const size_t count = g.vertices.size();
    bool good = g.normals.size() == count && g.uv.size() == count && g.triangles.size() % 3 == 0;
    // Each index must name an existing vertex; a list without triangles passes.
    for (uint32_t index : g.triangles)
        good = good && index < count;
    // The sign checks come first because the casts would turn a negative number into a huge one,
    // and adding as size_t keeps two large ints from overflowing. A range starting at 6 with 6
    // indices needs at least 12 in the list.
    for (const SubMesh& s : g.subMeshes)
        good = good && s.indexStart >= 0 && s.indexCount >= 0 && s.indexCount % 3 == 0 &&
               static_cast<size_t>(s.indexStart) + static_cast<size_t>(s.indexCount) <= g.triangles.size();
    if (!good) {
        Log::Error("Mesh '" + name() +
                   "': SetGeometry needs a normal and texture coordinates per vertex, whole triangles of "
                   "vertex indices and sub-meshes inside the triangles");
        return;
    }
    // Keeps LoadMeshFile from later replacing this geometry with the file or shape.
    fileTried_ = true;
    Assign(std::move(g));
}

// The one place that stores geometry, so that box and version stay in step with it. It checks
// nothing: callers pass geometry they have built or checked.
void Mesh::Assign(Geometry g) const {
    geometry_ = std::move(g);
    bounds_ = Bounds();
    if (!geometry_.vertices.empty()) {
        // Starts from the first vertex, not from zero, so a mesh far from the origin gets a tight
        // box. Without vertices the default box stays.
        Vector3 lo = geometry_.vertices.front(), hi = lo;
        for (const Vector3& v : geometry_.vertices) {
            lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
            hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
        }
        bounds_.SetMinMax(lo, hi);
    }
    // Goes up with each replacement, so a changed number shows that the geometry is no longer the
    // one seen before.
    ++version_;
}

// The result of loading is not needed: after a failure the geometry is simply empty. The reference
// leads to the mesh's own storage, whose contents the next Assign replaces.
const Mesh::Geometry& Mesh::MeshGeometry() const {
    LoadMeshFile();
    return geometry_;
}

const Bounds& Mesh::bounds() const {
    // Loading comes first here too, or a mesh whose geometry was not yet asked for would report
    // the default box.
    LoadMeshFile();
    return bounds_;
}

} // namespace engine
