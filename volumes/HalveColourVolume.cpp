#include "HalveColourVolume.h"

#include "OrvalisCore/SimpleVolume.h"
#include "SurfaceScanner.h"

#include <utility>
#include <vector>

namespace orvalis {
namespace {

/// Writes the mean of each 2x2x2 block in two slices' two rows, or nothing where a block has a gap.
void averageRow(const Colour* front, const Colour* back, size_t pitch, std::span<Colour> out) {
    for (size_t x = 0; x < out.size(); ++x) {
        // Eight channels add up to less than 256, so two sums share 16 bits and the loop runs in narrow lanes.
        uint16_t redAndBlue = 0;
        uint16_t greenAndCount = 0;
        const auto add = [&](Colour voxel) {
            redAndBlue += voxel.bits & 0x0F0F;
            greenAndCount += (voxel.bits >> 4 & 0x000F) | (voxel.isSolid() ? 0x0100 : 0);
        };
        for (const Colour* row : {front, front + pitch, back, back + pitch}) {
            add(row[2 * x]);
            add(row[2 * x + 1]);
        }
        const Colour mean = Colour::fromChannels((redAndBlue & 0xFF) / 8, (greenAndCount & 0xFF) / 8,
                                                 (redAndBlue >> 8) / 8, Colour::channelMax);
        out[x].bits = greenAndCount >> 8 == 8 ? mean.bits : 0;
    }
}

/// The first pass. `fine` has exactly twice the size of `coarse`.
template <typename Store>
void averageBlocks(const Store& source, const Region& fine, DenseVolume<Colour>& destination, const Region& coarse) {
    const VoxelCursor cursor(source);
    SliceWindow<2, Colour> window(fine);
    for (int32_t z = coarse.lower.z; z <= coarse.upper.z; ++z) {
        for (int i = 0; i < 2; ++i)
            window.advance(cursor, [](Colour voxel) { return voxel; });
        destination.editEachRun(coarse.slice(z), [&](Vector3i start, std::span<Colour> row) {
            const size_t first = 2 * window.pitch() * static_cast<size_t>(start.y - coarse.lower.y);
            averageRow(window[0] + first, window[1] + first, window.pitch(), row);
        });
    }
}

/// The colours of some open faces, added up. The 384 faces of 64 voxels fit.
struct FaceSum {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    uint16_t faces = 0;

    void add(unsigned r, unsigned g, unsigned b, unsigned count) {
        red += r;
        green += g;
        blue += b;
        faces += count;
    }
    void add(Colour colour, unsigned count) {
        add(colour.red() * count, colour.green() * count, colour.blue() * count, count);
    }
    void add(const FaceSum& other) { add(other.red, other.green, other.blue, other.faces); }

    Colour mean() const { return Colour::fromChannels(red / faces, green / faces, blue / faces, Colour::channelMax); }
};

/// The second pass. The 4x4x4 neighbourhoods of adjacent coarse voxels overlap by half, so the source's open faces are
/// added up once, in 2x2x2 bins that are offset by one voxel; a neighbourhood is then eight bins.
template <typename Store>
void recolourSurface(const Store& source, const Region& fine, DenseVolume<Colour>& destination, const Region& coarse) {
    const Region binned = fine.grown(1);
    SurfaceScanner fineSurface(source, binned);
    SurfaceScanner coarseSurface(destination, coarse);
    GridArray<2, FaceSum> lowerBins;
    GridArray<2, FaceSum> upperBins;

    const auto binNextLayer = [&] {
        std::swap(lowerBins, upperBins);
        upperBins.resize({coarse.size().y + 1, coarse.size().x + 1});
        for (int i = 0; i < 2; ++i) {
            fineSurface.scanNextSlice([&](Vector3i position, unsigned openFaces) {
                const Vector3i bin = (position - binned.lower) / 2;
                upperBins(bin.y, bin.x).add(source.getVoxelUnchecked(position), openFaces);
            });
        }
    };

    binNextLayer();
    for (int32_t z = coarse.lower.z; z <= coarse.upper.z; ++z) {
        binNextLayer();
        coarseSurface.scanNextSlice([&](Vector3i position, unsigned /*openFaces*/) {
            const Vector3i bin = position - coarse.lower;
            FaceSum sum;
            for (GridArray<2, FaceSum>* bins : {&lowerBins, &upperBins})
                for (int corner = 0; corner < 4; ++corner)
                    sum.add((*bins)(bin.y + corner / 2, bin.x + corner % 2));
            if (sum.faces > 0)
                destination.setVoxelAt(position, sum.mean());
        });
    }
}

} // namespace

template <typename Store>
void halveColourVolume(const Store& source, const Region& sourceRegion, DenseVolume<Colour>& destination,
                       const Region& destinationRegion) {
    if (destinationRegion.isEmpty())
        return;
    const Region fine{sourceRegion.lower, sourceRegion.lower + destinationRegion.size() * 2 - Vector3i::all(1)};
    averageBlocks(source, fine, destination, destinationRegion);
    recolourSurface(source, fine, destination, destinationRegion);
}

template void halveColourVolume(const SimpleVolume<Colour>&, const Region&, DenseVolume<Colour>&, const Region&);
template void halveColourVolume(const DenseVolume<Colour>&, const Region&, DenseVolume<Colour>&, const Region&);

} // namespace orvalis
