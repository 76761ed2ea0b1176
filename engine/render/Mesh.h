#pragma once
// A mesh asset: triangles the content names by key, read from a glTF 2.0 file beside the asset (`file`:
// a .gltf with the buffer files it names, or a .glb), looked up as texture files are (in
// Texture::ContentFolder, then in Texture::MediaFolder). The file is read once, when the geometry is
// first asked for (LoadMeshFile), or the geometry is given in code (SetGeometry). A file that is
// missing, is not glTF, has a triangle primitive without POSITION or has no triangles at all logs one
// error naming the mesh and the file, and the mesh stays empty: no geometry is taken from it.
//
// What is read: the triangle primitives of the meshes that the nodes of the file's scene place (its
// default scene, else its first; a file without scenes places every root node), each moved by its
// node's transform and those of the node's parents into the mesh's own space. Primitives drawn as
// points, lines, strips or fans are left out. Each primitive read is one sub-mesh, in the scene's
// order, drawn with the renderer's material slot of the same index. Normals come from the file; a
// primitive without them gets each triangle's own (flat) normal. Texture coordinates come from
// TEXCOORD_0, (0, 0) without it. Images and materials in the file are not read: the renderer's
// materials give the colour and the texture.
//
// glTF is right-handed and the engine left-handed: x is mirrored (x becomes -x), so that +y stays up,
// +z forward and the model looks as it does in glTF, and each triangle's last two corners swap places,
// so that its front turns clockwise on screen as those of the built-in primitive meshes do. v is
// flipped (v becomes 1 - v), so that v = 0 is an image's bottom row as in Texture. Main thread only.
//
// Without a file, a mesh can be one of the shapes the built-in primitive meshes lack (`shape`), built in
// code on first use with smooth normals, one sub-mesh, and fronts turning as the primitives' do:
//   { "asset": "Mesh", "fields": { "shape": "Cone", "topDiameter": 0.4 } }

#include "engine/core/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class Mesh : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// A range of `triangles`: the corners of one sub-mesh's triangles.
    struct SubMesh {
        int indexStart = 0;
        /// Three a triangle.
        int indexCount = 0;
    };
    /// Vertices with one normal and one pair of texture coordinates each, the triangles as three
    /// vertex indices apiece, and the sub-meshes covering the triangles.
    struct Geometry {
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<uint32_t> triangles;
        std::vector<SubMesh> subMeshes;
    };

    /// Reads the glTF file at `path` (taken as it is, not looked up in the folders) into a new mesh
    /// named after the file. Null, with `error` naming the file and what is wrong with it, when it cannot
    /// be used.
    static std::unique_ptr<Mesh> Load(const std::string& path, std::string& error);

    /// Shapes built in code, in the mesh's own space (metres), 24 segments around the y axis.
    enum class Shape {
        None,  ///< no shape: the geometry comes from `file` or SetGeometry
        Cone,  ///< height 1 along y (-0.5..0.5), diameter 1 at the bottom, `topDiameter` at the top; capped
        Torus, ///< a ring in the xz plane around y, its tube's centre line of diameter 1, the tube
               ///< `tubeDiameter` across (so it spans 1 + tubeDiameter)
    };

    /// The glTF file, relative to the content folder (an absolute path is taken as it is); empty for a
    /// mesh made in code. Read once: changing it after the first read has no effect.
    std::string file;
    /// The shape built when there is no file; read once, as the file is.
    Shape shape = Shape::None;
    /// Cone: the top's diameter; 0 is a point, between 0 and 1 a frustum.
    float topDiameter = 0;
    /// Torus: the tube's diameter.
    float tubeDiameter = 0.2f;

    /// Reads `file` now when it has not been read (or tried) yet; true when the mesh has triangles.
    bool LoadMeshFile() const;

    /// Replaces the geometry. It needs one normal and one pair of texture coordinates per vertex,
    /// whole triangles of indices below the vertex count and sub-meshes inside the triangles; else
    /// nothing changes and an error is logged. The file, if any, is not read after this.
    void SetGeometry(Geometry geometry);

    /// The geometry, read from `file` on first use.
    const Geometry& MeshGeometry() const;
    const std::vector<Vector3>& vertices() const { return MeshGeometry().vertices; }
    const std::vector<Vector3>& normals() const { return MeshGeometry().normals; }
    const std::vector<Vector2>& uv() const { return MeshGeometry().uv; }
    const std::vector<uint32_t>& triangles() const { return MeshGeometry().triangles; }
    const std::vector<SubMesh>& subMeshes() const { return MeshGeometry().subMeshes; }
    int vertexCount() const { return static_cast<int>(vertices().size()); }
    int triangleCount() const { return static_cast<int>(triangles().size() / 3); }
    int subMeshCount() const { return static_cast<int>(subMeshes().size()); }
    /// The box around the vertices in the mesh's own space; empty at the origin without vertices.
    const Bounds& bounds() const;

    /// Number of times the geometry was set (read from the file or given in code); a backend uploads
    /// again when it differs from what it last saw.
    int Version() const { return version_; }

private:
    void Assign(Geometry geometry) const;

    mutable Geometry geometry_;
    mutable Bounds bounds_;
    mutable int version_ = 0;
    mutable bool fileTried_ = false;
};

} // namespace engine
