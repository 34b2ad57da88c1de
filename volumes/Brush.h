#pragma once

#include "OrvalisCore/DenseVolume.h"
#include "SmoothTerrainVolume.h"

#include <memory>

namespace orvalis {

enum class BrushKind : int32_t {
    AddMaterial = 0,      ///< Adds to one weight; a voxel that is too full for that is painted instead.
    SubtractMaterial = 1, ///< Takes from all weights.
    Paint = 2,            ///< Turns other materials into one, and keeps the total.
    Smooth = 3,           ///< Blends each weight toward the mean of its 3x3x3 neighbourhood.
};

/// What an editor keeps from one stroke to the next.
struct EditorState {
    SmoothTerrainVolume* volume = nullptr;
    /// The neighbourhood means of the last smoothing stroke. It is reused while strokes have the same box.
    std::unique_ptr<DenseVolume<TerrainVoxel>> smoothingBuffer;
};

/// Edits the voxels within `radius` of `centre`, and marks each with a stamp of its own.
///
/// At the centre, `strength` times `intensity` is the change in percent of a full weight, or for smoothing the blend in
/// steps of 0.255; it falls to 0.7 of that on the rim. `smoothingOffset` is added to each smoothed weight.
/// A NaN argument, an infinite centre or a material above 3 edits nothing.
void applyBrush(Vector3f centre, EditorState& editor, float radius, uint32_t material, BrushKind kind, float strength,
                float intensity, float smoothingOffset);

} // namespace orvalis
