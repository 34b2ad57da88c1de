#pragma once

#include "OrvalisCore/Region.h"

namespace orvalis {

/// The geometry of a copy of some voxels at one coarse voxel for every `step` fine ones along each axis.
struct Reduction {
    /// The whole coarse grid. It has the same lower corner as the fine region that it stands for.
    Region coarse;
    /// The part of `coarse` that needs storing. The rest lies outside the source's voxels, and is zero.
    Region stored;
    /// The fine voxels that `stored` stands for.
    Region source;

    /// Reduces the region `fine` of a store whose voxels lie in `occupied`.
    Reduction(const Region& fine, int32_t step, const Region& occupied) {
        const auto toCoarse = [&](Vector3i p) { return fine.lower + (p - fine.lower) / step; };
        const auto toFine = [&](Vector3i p) { return fine.lower + (p - fine.lower) * step; };
        const Region overlap = fine.intersection(occupied);
        coarse = {fine.lower, toCoarse(fine.upper)};
        stored = overlap.isEmpty() ? Region::none() : Region{toCoarse(overlap.lower), toCoarse(overlap.upper)};
        source = {toFine(stored.lower), toFine(stored.upper) + Vector3i::all(step - 1)};
    }
};

} // namespace orvalis
