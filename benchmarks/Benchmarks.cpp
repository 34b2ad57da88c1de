/*
 * Times the volume code with Google Benchmark: meshing, brush strokes, ray casts, file loading and
 * updates without changes. The meshing cases share remeshAll, which marks the whole volume as
 * modified before each pass; some run it on a hilly landscape, others on a small volume filled by
 * a voxel function. The remaining cases each build a landscape before their timed loop, so that
 * building it isn't measured. The BENCHMARK lines register the cases, and main runs them inside
 * gameplay::runInGame.
 */
#include "Brush.h"
#include "GameplayRaycasting.h"
#include "GameplayVolumeSerialisation.h"
#include "InGame.h"
#include "VolumeTesting.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace orvalis {
namespace {

using benchmark::State;
using Cubes = GameplayColouredCubesVolume;
using Terrain = GameplaySmoothTerrainVolume;

// Both corners belong to the region, so it is 255 by 127 by 255 voxels.
constexpr Region landscapeRegion{{0, 0, 0}, {254, 126, 254}};

template <typename V>
gameplay::RefPtr<V> makeLandscape() {
    const auto [lower, upper] = landscapeRegion;
    gameplay::RefPtr<V> landscape = V::create(lower.x, lower.y, lower.z, upper.x, upper.y, upper.z, 32);
    fillWithHills(*landscape->volume, 40);
    return landscape;
}

template <typename T>
void remeshAll(State& state, Volume<T>& volume, int level) {
    while (state.KeepRunning()) {
        // Marks everything under a newer timestamp on each pass, so that no iteration is left with
        // a volume that is already up to date.
        volume.octreeRoot->markAsModified(volume.store->validRegion(), ++volume.timestamp);
        updateAtLevel(volume, level);
    }
}

template <typename V>
void meshLandscape(State& state) {
    // The temporary pointer lives until this whole expression ends, so the landscape outlasts the
    // loop in remeshAll. Binding the volume to a reference in a statement of its own would leave
    // it dangling.
    remeshAll(state, *makeLandscape<V>()->volume, static_cast<int>(state.range(0)));
}
// Registers three runs, in which range(0) is 0, 1 and 2.
BENCHMARK(meshLandscape<Cubes>)->ArgName("level")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(meshLandscape<Terrain>)->ArgName("level")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The bad cases, each as one node. From a side of 32 to 128 the rate of items should stay about the same, apart from
// page faults: noise and checkerboards of side 128 make meshes of hundreds of megabytes, all in fresh memory.

/// The items are the faces between solid and empty voxels, before merging.
void meshCubes(State& state, Colour (*voxelAt)(Vector3i, Random&), bool flat) {
    const auto side = static_cast<int32_t>(state.range(0));
    // A side of 32 gives bounds of 0 to 30, which is 31 voxels along an axis. A flat volume has 0
    // as both its y bounds, so it is a single layer.
    ColouredCubesVolume volume(0, 0, 0, side - 2, flat ? 0 : side - 2, side - 2, side);
    Random random;
    fill(*volume.store, [&](Vector3i p) { return voxelAt(p, random); });
    remeshAll(state, volume, 0);

    const auto isSolid = [&](Vector3i p) { return volume.store->getVoxelAt(p).isSolid(); };
    int64_t faces = 0;
    // Counted after the timed loop, so it costs the measurement nothing. Each pair of neighbours
    // is compared from its upper voxel, which counts a face once. Growing the region by 1 brings
    // in the outer faces on the upper sides: with an upper bound of 30, position 31 is compared
    // with 30.
    forEachPosition(volume.store->validRegion().grown(1), [&](Vector3i p) {
        for (int axis = 0; axis < 3; ++axis)
            faces += isSolid(p) != isSolid(p - Vector3i::along(axis, 1));
    });
    state.SetItemsProcessed(state.iterations() * faces);
}

/// The items are vertices.
void meshTerrain(State& state, TerrainVoxel (*voxelAt)(Vector3i, Random&)) {
    const auto side = static_cast<int32_t>(state.range(0));
    SmoothTerrainVolume volume(0, 0, 0, side - 2, side - 2, side - 2, side);
    Random random;
    fill(*volume.store, [&](Vector3i p) { return voxelAt(p, random); });
    remeshAll(state, volume, 0);
    // Reads the mesh that the last pass left on the root, so it has to follow remeshAll.
    state.SetItemsProcessed(state.iterations() * std::ssize(volume.octreeRoot->smoothMesh->vertices));
}

Colour cubeNoise(Vector3i /*p*/, Random& random) {
    // The mask keeps bits 0 and 12, which leaves four values: 0, 1, 0x1000 and 0x1001.
    return Colour(random.bits() & 0x1001);
}
Colour cubeCheckerboard(Vector3i p, Random& /*random*/) {
    // A step along one axis changes the sum by 1, so each voxel differs from its six direct
    // neighbours: (0, 0, 0) gives 0xFFFF and (1, 0, 0) gives 0.
    return Colour((p.x + p.y + p.z) % 2 == 0 ? 0xFFFF : 0);
}
template <int Count>
Colour colours(Vector3i /*p*/, Random& random) {
    // The number fills the bits below 0xF000. A Count of 4096 uses them all, from 0xF000 to
    // 0xFFFF; a larger one would spill into the upper four bits and repeat colours.
    return Colour(0xF000 | random.between(0, Count - 1));
}
TerrainVoxel terrainNoise(Vector3i /*p*/, Random& random) {
    return {random.bits()};
}
TerrainVoxel terrainCheckerboard(Vector3i p, Random& /*random*/) {
    // The remainder is taken first: a sum of 3 gives 1 * 255 = 255, and a sum of 4 gives 0.
    return weights((p.x + p.y + p.z) % 2 * 255, 0, 0, 0);
}

void bothNodeSizes(benchmark::internal::Benchmark* settings) {
    settings->ArgName("side")->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(meshCubes, noise, cubeNoise, false)->Apply(bothNodeSizes);
BENCHMARK_CAPTURE(meshCubes, checkerboard, cubeCheckerboard, false)->Apply(bothNodeSizes);
// Both planes are one layer of random colours. Two neighbours match about half the time with 2
// colours, but about once in 4096 with 4096, so the second plane offers hardly anything to merge.
BENCHMARK_CAPTURE(meshCubes, planeOf2Colours, colours<2>, true)->Apply(bothNodeSizes);
BENCHMARK_CAPTURE(meshCubes, planeOf4096Colours, colours<4096>, true)->Apply(bothNodeSizes);
BENCHMARK_CAPTURE(meshTerrain, noise, terrainNoise)->Apply(bothNodeSizes);
BENCHMARK_CAPTURE(meshTerrain, checkerboard, terrainCheckerboard)->Apply(bothNodeSizes);

/// A stroke of radius 16, on ground that is put back each time so that there is always something to do.
void strokeBrush(State& state, BrushKind kind) {
    const auto landscape = makeLandscape<Terrain>();
    SmoothTerrainVolume& volume = *landscape->volume;
    EditorState editor{&volume, nullptr};
    constexpr Vector3i centre{128, 40, 128};
    while (state.KeepRunning()) {
        applyBrush(toFloats(centre), editor, 16, 1, kind, 5, 1, 0);
        state.PauseTiming();
        // Restores the box from (112, 24, 112) to (144, 56, 144), with the same height of 40 that
        // makeLandscape uses. The timer is paused, so only the stroke counts.
        forEachPosition(Region{centre, centre}.grown(16),
                        [&](Vector3i p) { volume.store->setVoxelAt(p, hills<TerrainVoxel>(p, 40)); });
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(strokeBrush, add, BrushKind::AddMaterial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeBrush, subtract, BrushKind::SubtractMaterial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeBrush, paint, BrushKind::Paint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strokeBrush, smooth, BrushKind::Smooth)->Unit(benchmark::kMillisecond);

template <typename V>
void castRay(State& state) {
    const auto landscape = makeLandscape<V>();
    Random random;
    gameplay::Vector3 hit;
    while (state.KeepRunning()) {
        // Starts above the landscape and in front of it. After one length of its direction a ray
        // is at y = 150 - 110 = 40, with x from 28 to 228 and z from 10 to 250, so it comes down
        // over the landscape.
        const gameplay::Ray ray({128, 150, -50}, {random.real(-100, 100), -110, random.real(60, 300)});
        // The result isn't used, so without this the compiler could drop the work.
        benchmark::DoNotOptimize(GameplayRaycasting::gameplayRaycast(landscape.get(), ray, 1000, hit));
    }
}
BENCHMARK(castRay<Cubes>)->Unit(benchmark::kMicrosecond);
BENCHMARK(castRay<Terrain>)->Unit(benchmark::kMicrosecond);

template <typename V>
void loadFile(State& state) {
    const auto landscape = makeLandscape<V>();
    // The operand of sizeof isn't evaluated, so no voxel is read here.
    const size_t bytes = 6 + landscapeRegion.voxelCount() * sizeof(landscape->volume->store->getVoxelAt({}));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("orvalis-" + std::to_string(std::random_device()()))).string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first load.
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'v');
    while (state.KeepRunning())
        GameplayVolumeSerialisation::gameplayLoadData(path.c_str(), landscape.get());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}
BENCHMARK(loadFile<Cubes>)->Unit(benchmark::kMillisecond);
BENCHMARK(loadFile<Terrain>)->Unit(benchmark::kMillisecond);

/// What a frame pays when nothing has changed.
void idleUpdate(State& state) {
    const auto landscape = makeLandscape<Terrain>();
    const auto refresh = [&] { landscape->performUpdate({128, 150, -50}, 0.6F); };
    // Takes the new landscape's first update out of the measurement, since timing starts with the
    // loop.
    refresh();
    while (state.KeepRunning())
        refresh();
}
BENCHMARK(idleUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvalis

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv, so whatever is left is reported and ends
    // the program with 1 before the game starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    gameplay::runInGame([] { benchmark::RunSpecifiedBenchmarks(); });
    benchmark::Shutdown();
}
