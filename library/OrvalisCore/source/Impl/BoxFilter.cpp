/*
 * Replaces each voxel of a region, as far as the destination holds it, with the mean of the 27
 * source voxels around it. A single sweep up z keeps three slices of unpacked weights. Slice z + 1
 * is copied into the window before slice z is written, so filtering a volume into itself still
 * reads unfiltered neighbours.
 */
#include "OrvalisCore/BoxFilter.h"

#include "OrvalisCore/SliceWindow.h"
#include "OrvalisCore/VoxelCursor.h"

#include <vector>

namespace orvalis {
namespace {

FloatWeights sum(const FloatWeights& a, const FloatWeights& b, const FloatWeights& c) {
    FloatWeights total{};
    for (size_t i = 0; i < total.size(); ++i)
        total[i] = a[i] + b[i] + c[i];
    return total;
}

TerrainVoxel meanOf27(FloatWeights total) {
    for (float& weight : total)
        weight /= 27;
    return packWeights(total);
}

} // namespace

// Separable: three voxels are added along z, three of those sums along y, and three of those along x. The sums are
// small whole numbers, so they are exact in any order.
void BoxFilter::execute() {
    const Region box = region_.intersection(destination_->validRegion());
    if (box.isEmpty())
        return;
    const Region withMargin = box.grown(1);
    // The cursor's default mode gives the zero voxel outside the source, and it still counts in
    // the division by 27.
    const VoxelCursor cursor(*source_);
    SliceWindow<3, FloatWeights> window(withMargin);
    const auto readSlice = [&] { window.advance(cursor, [](TerrainVoxel voxel) { return materialToFloats(voxel); }); };
    const size_t pitch = window.pitch();
    std::vector<FloatWeights> alongZ(window.area());
    std::vector<FloatWeights> alongZY(window.area());

    // For a box from z = 0 these load slices -1 and 0; the loop adds slice 1.
    readSlice();
    readSlice();
    for (int32_t z = box.lower.z; z <= box.upper.z; ++z) {
        readSlice();
        for (size_t i = 0; i < alongZ.size(); ++i)
            alongZ[i] = sum(window[0][i], window[1][i], window[2][i]);
        for (size_t i = pitch; i < alongZ.size() - pitch; ++i)
            alongZY[i] = sum(alongZ[i - pitch], alongZ[i], alongZ[i + pitch]);
        destination_->editEachRun(box.slice(z), [&](Vector3i start, std::span<TerrainVoxel> run) {
            // With a box 4 wide, pitch is 6 and the first voxel has index 7, so column[-1] stays
            // inside the row.
            const FloatWeights* column = &alongZY[withMargin.slice(z).indexOf(start)];
            for (TerrainVoxel& voxel : run) {
                voxel = meanOf27(sum(column[-1], column[0], column[1]));
                ++column;
            }
        });
    }
}

} // namespace orvalis
