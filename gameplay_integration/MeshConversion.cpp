/*
 * Turns voxel meshes into engine models and collision arrays. Both model builders go through
 * `buildModel`, where the vertex type selects the `pack` overload. The format that a builder
 * passes must match the floats that `pack` returns, in number and order: 4 for cubes, 11 for
 * smooth terrain.
 */
#include "MeshConversion.h"

#include "graphics/MeshPart.h"

#include <algorithm>
#include <cmath>

namespace orvalis {

using gameplay::Mesh;
using gameplay::Model;
using gameplay::RefPtr;
using gameplay::VertexFormat;

namespace {

std::array<float, 4> pack(const CubeVertex& vertex) {
    const auto [p, colour] = vertex;
    // Each channel takes four bits: red 15, green 0, blue 0 and alpha 15 give 61440 + 15 = 61455.
    // The largest result, 65535, is still exact as a float.
    const unsigned packed = colour.red() << 12 | colour.green() << 8 | colour.blue() << 4 | colour.alpha();
    return {p.x, p.y, p.z, static_cast<float>(packed)};
}

std::array<float, 11> pack(const SmoothVertex& vertex) {
    const auto [p, n, material] = vertex;
    // Weights that are all zero have no direction, so they count as the first material.
    FloatWeights w = materialToFloats(material == TerrainVoxel{} ? TerrainVoxel{1} : material);
    // Scales the weights to a vector of length 1, so four equal weights become 0.5 each.
    const float length = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2] + w[3] * w[3]);
    for (float& weight : w)
        weight /= length;
    return {p.x, p.y, p.z, 1, w[0], w[1], w[2], w[3], n.x, n.y, n.z};
}

template <typename Vertex>
RefPtr<Model> buildModel(const VoxelMesh<Vertex>& source, const VertexFormat& format) {
    const size_t vertexCount = source.vertices.size();
    // The arrays lie back to back, so the mesh can read them as one run of floats, 16 or 44 bytes
    // to a vertex.
    const auto packed = std::make_unique_for_overwrite<decltype(pack(Vertex{}))[]>(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        packed[i] = pack(source.vertices[i]);

    const RefPtr<Mesh> mesh = Mesh::createMesh(format, vertexCount, false);
    mesh->setPrimitiveType(Mesh::TRIANGLES);
    mesh->setVertexData(packed.get(), 0, vertexCount);
    mesh->setBoundingBox({{0, 0, 0}, {16, 16, 16}}); // The same whatever the node's size, so never cull by it.
    mesh->addPart(Mesh::TRIANGLES, Mesh::INDEX32, source.indices.size(), false)
        ->setIndexData(source.indices.data(), 0, source.indices.size());
    return Model::create(mesh.get());
}

} // namespace

RefPtr<Model> buildCubicModel(const CubeMesh& mesh) {
    return buildModel(mesh, {{VertexFormat::POSITION, 4}});
}

RefPtr<Model> buildSmoothModel(const SmoothMesh& mesh) {
    return buildModel(mesh, {{VertexFormat::POSITION, 4}, {VertexFormat::TEXCOORD0, 4}, {VertexFormat::NORMAL, 3}});
}

gameplay::PhysicsCollisionShape::Definition buildCollisionArrays(const SmoothMesh& mesh) {
    auto positions = std::make_unique<float[]>(3 * mesh.vertices.size());
    // Flattens the positions, so the y of vertex 2 lands at 3 * 2 + 1 = 7.
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
            positions[3 * i + axis] = mesh.vertices[i].position[axis];
    auto indices = std::make_unique<uint32_t[]>(mesh.indices.size());
    std::copy(mesh.indices.begin(), mesh.indices.end(), indices.get());
    // The counts are of vertices and indices, not of floats or triangles. The definition takes
    // over both arrays, so they don't depend on the source mesh.
    return gameplay::PhysicsCollisionShape::custom(std::move(positions), static_cast<int32_t>(mesh.vertices.size()),
                                                   std::move(indices), static_cast<int32_t>(mesh.indices.size()));
}

} // namespace orvalis
