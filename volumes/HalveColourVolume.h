#pragma once

#include "OrvalisCore/Colour.h"
#include "OrvalisCore/DenseVolume.h"

namespace orvalis {

/// Fills `destinationRegion`, the destination's own region, with one voxel for every 2x2x2 of the source, counted from
/// the lower corner of `sourceRegion`. The source is a `SimpleVolume<Colour>` or a `DenseVolume<Colour>`.
///
/// A coarse voxel is solid only where all eight of its voxels are. A buried one has their mean colour. One on the
/// surface has the mean colour of the open faces among the 4x4x4 voxels around it, if there are any, so that a thin
/// layer of grass doesn't turn brown from afar.
template <typename Store>
void halveColourVolume(const Store& source, const Region& sourceRegion, DenseVolume<Colour>& destination,
                       const Region& destinationRegion);

} // namespace orvalis
