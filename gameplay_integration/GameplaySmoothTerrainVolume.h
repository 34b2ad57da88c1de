#pragma once

#include "GameplayVolume.h"

namespace orvalis {

/// A smooth-terrain volume in the scene. Its nodes of height 1 get a static rigid body along with each model.
class GameplaySmoothTerrainVolume : public GameplayVolume<SmoothTerrainVolume> {
public:
    static gameplay::RefPtr<GameplaySmoothTerrainVolume> create(int32_t lowerX, int32_t lowerY, int32_t lowerZ,
                                                                int32_t upperX, int32_t upperY, int32_t upperZ,
                                                                uint32_t baseNodeSize) {
        return gameplay::RefPtr<GameplaySmoothTerrainVolume>::adopt(
            new GameplaySmoothTerrainVolume(lowerX, lowerY, lowerZ, upperX, upperY, upperZ, baseNodeSize));
    }

private:
    using GameplayVolume::GameplayVolume;
};

} // namespace orvalis
