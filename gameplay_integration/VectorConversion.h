/*
 * Copies vectors between the engine's type and the voxel code's, keeping axes and scale unchanged.
 */
#pragma once

#include "OrvalisCore/Vector.h"
#include "core/Math.h"

namespace orvalis {

inline Vector3f fromEngine(const gameplay::Vector3& v) {
    return {v.x, v.y, v.z};
}

inline gameplay::Vector3 toEngine(Vector3f v) {
    return {v.x, v.y, v.z};
}

} // namespace orvalis
