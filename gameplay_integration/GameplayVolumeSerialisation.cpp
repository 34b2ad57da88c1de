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

/// `number` counts the voxels of the file, whose sizes along the axes are `size`.
[[noreturn]] void failToRead(int64_t number, Vector3i size) {
    gameplay::fatalError("loadData", "Failed to read voxel " + std::to_string(number % size.x) + ", " +
                                         std::to_string(number / size.x % size.y) + ", " +
                                         std::to_string(number / size.x / size.y));
}

} // namespace

template <typename T>
void loadData(const char* path, Volume<T>& volume) {
    const std::unique_ptr<std::FILE, CloseFile> file(path ? std::fopen(path, "rb") : nullptr);
    if (!file)
        gameplay::fatalError("loadData", "Failed to open volume file");
    const Region region = volume.store->validRegion();
    if (std::fseek(file.get(), headerSize, SEEK_SET) != 0)
        failToRead(0, region.size());

    // A band of rows at a time: enough to make reading cheap, and few enough to still be in the cache when copied.
    constexpr int32_t bandHeight = 64;
    std::vector<T> voxels;
    for (int32_t z = region.lower.z; z <= region.upper.z; ++z) {
        for (Region rest = region.slice(z); !rest.isEmpty();) {
            Region band = rest;
            band.upper.y = rest.lower.y + std::min(bandHeight, rest.size().y) - 1;
            rest.lower.y = band.upper.y + 1;

            voxels.resize(std::max(voxels.size(), band.voxelCount()));
            const size_t count = std::fread(voxels.data(), sizeof(T), band.voxelCount(), file.get());
            if (count < band.voxelCount())
                failToRead(region.indexOf(band.lower) + static_cast<int64_t>(count), region.size());
            volume.store->editEachRun(band, [&](Vector3i start, std::span<T> run) {
                std::copy_n(voxels.begin() + band.indexOf(start), run.size(), run.begin());
            });
        }
    }
    volume.octreeRoot->markAsModified(region, ++volume.timestamp);
}

template void loadData(const char*, Volume<Colour>&);
template void loadData(const char*, Volume<TerrainVoxel>&);

} // namespace orvalis
