#pragma once

#include "GameplayVolume.h"

namespace orvalis {

/// Fills a volume from a file and marks all of it as modified. A missing path, a file that can't be opened and one
/// that ends too soon are fatal errors.
///
/// The file is a header of 6 bytes, which is skipped, and then the voxels of the volume's region from its lower
/// corner: little-endian, x fastest, then y, then z.
template <typename T>
void loadData(const char* path, Volume<T>& volume);

/// The script class that loads volumes.
class GameplayVolumeSerialisation {
public:
    template <typename T>
    static void gameplayLoadData(const char* path, GameplayVolume<T>* volume) {
        loadData(path, *volume->volume);
    }
};

} // namespace orvalis
