#include "GameplayVolumeSerialisation.h"

#include "core/Logger.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

namespace orvalis {
namespace {

static_assert(std::endian::native == std::endian::little, "voxels are copied from the file as they are");
static_assert(sizeof(Colour) == 2 && sizeof(TerrainVoxel) == 4);

constexpr long headerSize = 6;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Voxel `number` of a file that is being loaded into `region`, counted from the region's lower corner.
Vector3i offsetOf(size_t number, const Region& region) {
    const auto n = static_cast<int64_t>(number);
    const Vector3i size = region.size();
    return {static_cast<int32_t>(n % size.x), static_cast<int32_t>(n / size.x % size.y),
            static_cast<int32_t>(n / size.x / size.y)};
}

[[noreturn]] void failToRead(Vector3i voxel) {
    gameplay::fatalError("loadData", "Failed to read voxel " + std::to_string(voxel.x) + ", " +
                                         std::to_string(voxel.y) + ", " + std::to_string(voxel.z));
}

/// The box to read next, from `corner`: whole slices if they are small, or else whole rows. It is large enough to make
/// few system calls, and small enough to still be in the cache when it is copied to the blocks.
Region chunkAt(Vector3i corner, const Region& region) {
    constexpr int32_t chunkVoxels = 1 << 16;
    const int32_t rows = std::max(chunkVoxels / region.size().x, 1);
    const int32_t slices = std::max(rows / region.size().y, 1);
    const Vector3i left = region.upper - corner;
    return {corner, corner + Vector3i{left.x, std::min(rows - 1, left.y), std::min(slices - 1, left.z)}};
}

} // namespace

template <typename T>
void loadData(const char* path, Volume<T>& volume) {
    const std::unique_ptr<std::FILE, CloseFile> file(path ? std::fopen(path, "rb") : nullptr);
    if (!file)
        gameplay::fatalError("loadData", "Failed to open volume file");
    std::setvbuf(file.get(), nullptr, _IONBF, 0); // The chunks are the buffer.
    if (std::fseek(file.get(), headerSize, SEEK_SET) != 0)
        failToRead({});

    const Region region = volume.store->validRegion();
    std::vector<T> voxels;
    for (size_t loaded = 0; loaded < region.voxelCount(); loaded += voxels.size()) {
        const Region chunk = chunkAt(region.lower + offsetOf(loaded, region), region);
        voxels.resize(chunk.voxelCount());
        const size_t count = std::fread(voxels.data(), sizeof(T), voxels.size(), file.get());
        if (count < voxels.size())
            failToRead(offsetOf(loaded + count, region));
        volume.store->editEachRun(chunk, [chunk, from = voxels.data()](Vector3i start, std::span<T> run) {
            std::copy_n(from + chunk.indexOf(start), run.size(), run.begin());
        });
    }
    volume.octreeRoot->markAsModified(region, ++volume.timestamp);
}

template void loadData(const char*, Volume<Colour>&);
template void loadData(const char*, Volume<TerrainVoxel>&);

} // namespace orvalis
