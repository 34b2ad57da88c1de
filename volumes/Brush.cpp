#include "Brush.h"

#include "OrvalisCore/BoxFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvalis {
namespace {

/// The sphere that a stroke reaches, and how strong it is there. The precision of each step is part of the result.
struct Stroke {
    Vector3f centre;
    float radius;
    float strength;
    float intensity;
    float unit; ///< Scales the amount to what the kind of brush needs.

    /// The voxels of `valid` in the cube around the sphere.
    Region boxWithin(const Region& valid) const {
        Region box;
        for (int axis = 0; axis < 3; ++axis) {
            box.lower[axis] = floorToInt(centre[axis] - radius);
            box.upper[axis] = floorToInt(std::ceil(centre[axis] + radius));
        }
        return box.intersection(valid);
    }

    float distanceSquared(Vector3i p) const { return (centre - toFloats(p)).lengthSquared(); }

    /// Trims a run along x to the sphere, which may leave it empty.
    Region trim(Region run) const {
        while (!run.isEmpty() && distanceSquared(run.lower) > radius * radius)
            ++run.lower.x;
        while (!run.isEmpty() && distanceSquared(run.upper) > radius * radius)
            --run.upper.x;
        return run;
    }

    /// Always finite.
    float amountAt(Vector3i p) const {
        const float t = std::sqrt(distanceSquared(p)) / radius; // NaN at the centre of a brush of radius 0.
        const float falloff = (1 - (t > 0 ? std::min(t, 1.0F) : 0)) * 0.3F + 0.7F;
        const float amount = static_cast<float>(double{falloff} * strength * intensity * 255) * unit;
        constexpr float largest = std::numeric_limits<float>::max();
        return std::isnan(amount) ? 0 : std::clamp(amount, -largest, largest);
    }

    /// The amount in whole units of weight.
    uint8_t unitsAt(Vector3i p) const { return clampToByte(double{amountAt(p)} + 0.5); }
};

/// Calls `edit(voxel, position)` for each voxel of the box that is in the sphere, and stamps them in that order.
template <typename Edit>
void editSphere(SmoothTerrainVolume& volume, const Stroke& stroke, const Region& box, Edit edit) {
    for (int32_t z = box.lower.z; z <= box.upper.z; ++z) {
        for (int32_t y = box.lower.y; y <= box.upper.y; ++y) {
            const Region chord = stroke.trim({{box.lower.x, y, z}, {box.upper.x, y, z}});
            if (chord.isEmpty())
                continue;
            volume.store->editEachRun(chord, [&](Vector3i position, std::span<TerrainVoxel> run) {
                for (TerrainVoxel& voxel : run) {
                    edit(voxel, position);
                    ++position.x;
                }
            });
            volume.octreeRoot->markRunAsModified(chord, volume.timestamp + 1);
            volume.timestamp += chord.voxelCount();
        }
    }
}

void addWeight(TerrainVoxel& voxel, uint32_t material, uint8_t units) {
    if (voxel.totalWeight() + units > TerrainVoxel::weightMax)
        transferWeight(voxel, material, units);
    else
        voxel.setWeight(material, voxel.weight(material) + units);
}

void blendToward(TerrainVoxel& voxel, TerrainVoxel mean, float amount, float offset) {
    for (unsigned i = 0; i < TerrainVoxel::weightCount; ++i) {
        const double weight = voxel.weight(i);
        const auto blended = static_cast<float>(weight + (mean.weight(i) - weight) * amount);
        voxel.setWeight(i, clampToByte(double{blended} + offset));
    }
}

/// Filters the box before anything is written, so that the order of the writes can't matter.
const DenseVolume<TerrainVoxel>& neighbourhoodMeans(EditorState& editor, const Region& box) {
    std::unique_ptr<DenseVolume<TerrainVoxel>>& buffer = editor.smoothingBuffer;
    if (!buffer || buffer->validRegion() != box) {
        buffer.reset(); // First, so that the two never exist at once.
        buffer = std::make_unique<DenseVolume<TerrainVoxel>>(box);
    }
    BoxFilter(*editor.volume->store, box, *buffer).execute();
    return *buffer;
}

} // namespace

void applyBrush(Vector3f centre, EditorState& editor, float radius, uint32_t material, BrushKind kind, float strength,
                float intensity, float smoothingOffset) {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z) || std::isnan(radius) ||
        std::isnan(strength) || std::isnan(intensity) || std::isnan(smoothingOffset) ||
        material >= TerrainVoxel::weightCount)
        return;
    const Stroke stroke{centre, radius, strength, intensity, kind == BrushKind::Smooth ? 0.001F : 0.01F};
    const Region box = stroke.boxWithin(editor.volume->store->validRegion());
    if (box.isEmpty())
        return;

    const auto apply = [&](auto edit) { editSphere(*editor.volume, stroke, box, edit); };
    switch (kind) {
    case BrushKind::AddMaterial:
        apply([&](TerrainVoxel& voxel, Vector3i p) { addWeight(voxel, material, stroke.unitsAt(p)); });
        break;
    case BrushKind::SubtractMaterial:
        apply([&](TerrainVoxel& voxel, Vector3i p) { removeWeight(stroke.unitsAt(p), voxel); });
        break;
    case BrushKind::Paint:
        apply([&](TerrainVoxel& voxel, Vector3i p) { transferWeight(voxel, material, stroke.unitsAt(p)); });
        break;
    case BrushKind::Smooth: {
        const DenseVolume<TerrainVoxel>& means = neighbourhoodMeans(editor, box);
        apply([&](TerrainVoxel& voxel, Vector3i p) {
            blendToward(voxel, means.getVoxelUnchecked(p), stroke.amountAt(p), smoothingOffset);
        });
        break;
    }
    }
}

} // namespace orvalis
