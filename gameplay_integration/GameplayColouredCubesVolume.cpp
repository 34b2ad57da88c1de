/*
 * Reads and writes voxels of a coloured-cubes volume as engine vectors, and marks changed places
 * in the octree so that their meshes can be brought up to date.
 */
#include "GameplayColouredCubesVolume.h"

namespace orvalis {

gameplay::Vector4 GameplayColouredCubesVolume::getVoxel(int32_t x, int32_t y, int32_t z) const {
    const Colour colour = volume->store->getVoxelAt(x, y, z);
    // A channel stored as 15 reads as 1, and one stored as 3 as 0.2.
    return gameplay::Vector4(colour.red(), colour.green(), colour.blue(), colour.alpha()) / float{Colour::channelMax};
}

void GameplayColouredCubesVolume::setVoxel(int32_t x, int32_t y, int32_t z, const gameplay::Vector4& colour,
                                           bool markModified) {
    volume->store->setVoxelAt(x, y, z, Colour(colour.x, colour.y, colour.z, colour.w));
    // The counter advances first, so the mark is newer than earlier synchronisations.
    if (markModified)
        volume->octreeRoot->markAsModified(x, y, z, ++volume->timestamp);
}

void GameplayColouredCubesVolume::markRegionAsModified(const Region& region) {
    volume->octreeRoot->markAsModified(region, ++volume->timestamp);
}

} // namespace orvalis
