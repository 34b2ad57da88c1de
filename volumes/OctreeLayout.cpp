#include "OctreeLayout.h"

#include "OrvalisCore/ErrorHandling.h"
#include "OrvalisCore/SimpleVolume.h"
#include "OrvalisCore/Utility.h"
#include "VolumeOctreeNode.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace orvalis {
namespace {

using AnyStore = SimpleVolume<Colour>; // The blocks lie the same way for every voxel type.

/// Building a mesh looks no further than this beyond a node.
constexpr int32_t meshingMargin = 16;

/// An octree node, with an allowance for the engine node that will mirror it.
constexpr double bytesPerNode = sizeof(VolumeOctreeNode) + 400;

/// For the allocator's own overhead, and the first meshes.
constexpr double headroom = 1.125;

std::nullopt_t refuse(const std::string& message, int line) {
    raiseInvalidArgument(message, __FILE__, line);
    return std::nullopt;
}

bool blockCountsFit(Vector3i blocks) {
    return std::max({blocks.x, blocks.y, blocks.z}) <= std::numeric_limits<uint16_t>::max() &&
           int64_t{blocks.x} * blocks.y * blocks.z <= std::numeric_limits<uint32_t>::max();
}

/// Centres a cube on the covered region, with any odd unit of slack above. Nothing if it leaves the 32-bit range.
std::optional<Region> placeRoot(const Region& region, int32_t layersBelow, Vector3i extent, int32_t side) {
    Region root;
    for (int axis = 0; axis < 3; ++axis) {
        const int32_t slack = side - extent[axis];
        const int64_t lower = int64_t{region.lower[axis]} - layersBelow - slack / 2;
        const int64_t upper = int64_t{region.upper[axis]} + 1 + (slack + 1) / 2;
        if (lower - meshingMargin < std::numeric_limits<int32_t>::min() ||
            upper + meshingMargin > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        root.lower[axis] = static_cast<int32_t>(lower);
        root.upper[axis] = static_cast<int32_t>(upper);
    }
    return root;
}

/// A little more than the octree will have.
double estimateNodeCount(Vector3i extent, uint32_t baseNodeSize, int rootHeight) {
    double count = 0;
    for (int height = 0; height <= rootHeight; ++height) {
        const auto across = [&](int32_t length) { return std::ceil(length / std::ldexp(baseNodeSize, height)) + 1; };
        count += across(extent.x) * across(extent.y) * across(extent.z);
    }
    return count;
}

/// Asks for the memory in one piece and gives it back untouched. A system that overcommits would grant the many small
/// allocations of a huge volume and kill the process as they were filled, but it does refuse one impossible request.
/// It doesn't count what other programs are using.
bool canAllocate(double bytes) {
    if (bytes >= static_cast<double>(std::numeric_limits<ptrdiff_t>::max()))
        return false;
    void* volatile probe = std::malloc(static_cast<size_t>(bytes)); // Volatile, or the request is optimised away.
    const bool granted = probe != nullptr;
    std::free(probe);
    return granted;
}

} // namespace

std::optional<OctreeLayout> planOctree(const Region& region, uint32_t baseNodeSize, Subdivision mode,
                                       size_t bytesPerVoxel) {
    if (region.isEmpty())
        return refuse("The upper corner of the volume's region is below its lower corner.", __LINE__);
    const Region blocks = AnyStore::blocksOf(region);
    if (!blockCountsFit(blocks.size()))
        return refuse("The volume's region is too large: it has more blocks than can be counted.", __LINE__);

    const Vector3i extent = region.size() + Vector3i::all(1);
    const uint32_t side = std::bit_ceil(static_cast<uint32_t>(std::max({extent.x, extent.y, extent.z})));

    const char* const badNodeSize = "The base node size must be a power of two.";
    if (baseNodeSize == 0)
        return refuse(badNodeSize, __LINE__);
    const int32_t rootHeight = logBase2(side / baseNodeSize);
    if (!std::has_single_bit(side / baseNodeSize))
        return std::nullopt; // logBase2 has reported it.
    if (!std::has_single_bit(baseNodeSize))
        return refuse(badNodeSize, __LINE__);

    const int32_t layersBelow = mode == Subdivision::Cells ? 1 : 0;
    const std::optional<Region> root = placeRoot(region, layersBelow, extent, static_cast<int32_t>(side));
    if (!root)
        return refuse("The volume's region is too far from the origin: its octree needs coordinates beyond 32 bits.",
                      __LINE__);

    const double bytes = static_cast<double>(blocks.voxelCount() * bytesPerVoxel) * std::pow(AnyStore::blockSide, 3) +
                         estimateNodeCount(extent, baseNodeSize, rootHeight) * bytesPerNode;
    if (!canAllocate(bytes * headroom))
        return refuse(
            "The volume needs about " + std::to_string(std::llround(bytes / (1 << 20))) +
                " MiB, which is more memory than can be had. Use a smaller region or a larger base node size.",
            __LINE__);

    const Region covered{region.lower - Vector3i::all(layersBelow), region.upper + Vector3i::all(1)};
    return OctreeLayout{covered, *root, static_cast<uint8_t>(rootHeight)};
}

} // namespace orvalis
