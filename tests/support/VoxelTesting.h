/*
 * Equips voxel tests with unusual floats, the six directions to a voxel's neighbours, readable
 * output for vectors and regions, a way to collect errors, and a measure of closed meshes.
 * CollectedErrors works by swapping the global throwHandler for as long as the object lives.
 */
#pragma once

#include "OrvalisCore/ErrorHandling.h"
#include "OrvalisCore/VoxelMesh.h"
#include "Scenes.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace orvalis {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

constexpr std::array<Vector3i, 6> faceNeighbours = {
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

inline std::ostream& operator<<(std::ostream& out, Vector3i v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& out, Vector3f v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& out, const Region& region) {
    return out << region.lower << " to " << region.upper;
}

/// While it lives, errors are collected here and the code that raised them carries on.
class CollectedErrors {
public:
    CollectedErrors() {
        // The list is static because the handler captures nothing. It outlives the object, so the
        // next one has to empty it.
        messages.clear();
        throwHandler = [](std::exception& error, const char*, int) { messages.emplace_back(error.what()); };
    }
    // This restores the default, not the handler found before, so these objects must not be
    // nested.
    ~CollectedErrors() { throwHandler = defaultThrowHandler; }

    static inline std::vector<std::string> messages;
};

/// The volume that a closed mesh encloses. It is negative if the triangles face inward.
template <typename Vertex>
double enclosedVolume(const VoxelMesh<Vertex>& mesh) {
    double sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3f a = mesh.vertices.at(mesh.indices[i]).position;
        const Vector3f b = mesh.vertices.at(mesh.indices[i + 1]).position;
        const Vector3f c = mesh.vertices.at(mesh.indices[i + 2]).position;
        // Adds a · (b × c), six times the signed volume of the tetrahedron from the origin to the
        // triangle. The unit points on x, y and z, in that order, add 1, thus a volume of 1/6.
        sum += a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sum / 6;
}

} // namespace orvalis
