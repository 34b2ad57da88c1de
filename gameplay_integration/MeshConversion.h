#pragma once

#include "OrvalisCore/VoxelMesh.h"
#include "physics/PhysicsCollisionShape.h"
#include "scene/Model.h"

// Turns voxel meshes into what the engine draws and collides with. Each result is a copy.
namespace orvalis {

/// A vertex is `POSITION` (x, y, z, colour), where colour is 4096 red + 256 green + 16 blue + alpha.
gameplay::RefPtr<gameplay::Model> buildCubicModel(const CubeMesh& mesh);

/// A vertex is `POSITION` (x, y, z, 1), `TEXCOORD0` (the four weights, scaled to unit length) and `NORMAL` (x, y, z).
gameplay::RefPtr<gameplay::Model> buildSmoothModel(const SmoothMesh& mesh);

/// A custom shape with the mesh's triangles.
gameplay::PhysicsCollisionShape::Definition buildCollisionArrays(const SmoothMesh& mesh);

} // namespace orvalis
