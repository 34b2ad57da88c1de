#pragma once

#include "Brush.h"
#include "GameplaySmoothTerrainVolume.h"

namespace orvalis {

/// The four brushes of one smooth-terrain volume, which must outlive the editor. `applyBrush` explains the arguments.
class GameplaySmoothTerrainVolumeEditor {
public:
    explicit GameplaySmoothTerrainVolumeEditor(GameplaySmoothTerrainVolume* volume)
        : state_{volume->volume.get(), nullptr} {}

    void addMaterial(const gameplay::Vector3& centre, float radius, uint32_t material, float strength, float intensity);
    void subtractMaterial(const gameplay::Vector3& centre, float radius, float strength, float intensity);
    void applyPaint(const gameplay::Vector3& centre, float radius, uint32_t material, float strength, float intensity);
    void smooth(const gameplay::Vector3& centre, float radius, float strength, float intensity, float smoothingOffset);

private:
    EditorState state_;
};

} // namespace orvalis
