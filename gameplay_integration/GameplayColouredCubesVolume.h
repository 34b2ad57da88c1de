#pragma once

#include "GameplayVolume.h"

namespace orvalis {

/// A coloured-cubes volume in the scene. Its colours are (red, green, blue, alpha), each from 0 to 1 in 15 steps.
class GameplayColouredCubesVolume : public GameplayVolume<ColouredCubesVolume> {
public:
    static gameplay::RefPtr<GameplayColouredCubesVolume> create(int32_t lowerX, int32_t lowerY, int32_t lowerZ,
                                                                int32_t upperX, int32_t upperY, int32_t upperZ,
                                                                uint32_t baseNodeSize) {
        return gameplay::RefPtr<GameplayColouredCubesVolume>::adopt(
            new GameplayColouredCubesVolume(lowerX, lowerY, lowerZ, upperX, upperY, upperZ, baseNodeSize));
    }

    /// All zero outside the volume.
    gameplay::Vector4 getVoxel(int32_t x, int32_t y, int32_t z) const;

    /// Writes nothing outside the volume. Without `markModified` the change doesn't show until something marks it.
    void setVoxel(int32_t x, int32_t y, int32_t z, const gameplay::Vector4& colour, bool markModified);

    void markRegionAsModified(const Region& region);

private:
    using GameplayVolume::GameplayVolume;
};

} // namespace orvalis
