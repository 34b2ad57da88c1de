#pragma once

#include "OrvalisCore/DenseVolume.h"
#include "OrvalisCore/MultiMaterial.h"
#include "OrvalisCore/SimpleVolume.h"

namespace orvalis {

/// Fills a dense store with the mean of each voxel's 3x3x3 neighbourhood, weight by weight and rounded to nearest.
/// Voxels outside the source count as zero; results outside the destination are dropped.
class BoxFilter {
public:
    BoxFilter(const SimpleVolume<TerrainVoxel>& source, const Region& region, DenseVolume<TerrainVoxel>& destination)
        : source_(&source), region_(region), destination_(&destination) {}

    void execute();

private:
    const SimpleVolume<TerrainVoxel>* source_;
    Region region_;
    DenseVolume<TerrainVoxel>* destination_;
};

} // namespace orvalis
