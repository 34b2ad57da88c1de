#include "ColouredCubesVolume.h"

#include "HalveColourVolume.h"
#include "OrvalisCore/CubeMesher.h"
#include "Reduction.h"

namespace orvalis {
namespace {

/// Halves `region` of `source` as many times as it takes to make cubes of `step`, then meshes all but the outermost
/// layer, which is only there to be the neighbours of the rest.
template <typename Store>
void halveAndMesh(const Store& source, const Region& region, uint32_t step, CubeMesh& mesh) {
    const Reduction halving(region, 2, source.validRegion());
    DenseVolume<Colour> halved(halving.stored);
    halveColourVolume(source, halving.source, halved, halving.stored);
    if (step > 2)
        halveAndMesh(halved, halving.coarse, step / 2, mesh);
    else
        CubeMesher(halved, halving.coarse.grown(-1), mesh).execute();
}

} // namespace

void buildCubesMeshAtLod(uint32_t step, const ColouredCubesVolume& volume, const Region& region, CubeMesh& mesh) {
    if (step == 1) {
        CubeMesher(*volume.store, region, mesh).execute();
    } else if (step == 2 || step == 4) {
        halveAndMesh(*volume.store, region.grown(static_cast<int32_t>(step)), step, mesh);
        // The centre of a coarse cube goes to the centre of the voxels that it stands for.
        mesh.scale(static_cast<float>(step));
        mesh.translate(Vector3f::all(static_cast<float>(step - 1) / 2));
    }
}

void ColouredCubesVolume::buildNodeMesh(VolumeOctreeNode& node) {
    CubeMesh mesh;
    buildCubesMeshAtLod(1U << node.height, *this, node.region, mesh);
    node.cubicMesh = keepIfVisible(std::move(mesh));
}

} // namespace orvalis
